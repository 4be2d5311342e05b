#include "dialogs/automatics/automatic_editor_window.h"
#include "dialogs/automatics/automatic_windows.h"
#include "dialogs/driving/bremsen.h"
#include "dialogs/driving/driving_windows.h"
#include "dialogs/driving/list_procedures.h"
#include "platform/text_file.h"
#include "tests/support/hauptform_sim_support.h"
#include "tests/support/list_widget_line.h"
#include "tests/support/main_list_marks.h"
#include "tools/decoder-sim/family_image.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <cctype>
#include <functional>
#include <map>
#include <ostream>

namespace {

using Values = CvValues;

// What the main list shows after a window or a list did its work on an MV07 read with its speed
// steps all 3 (step 28 excepted), the turnout type 2 (positions 0 and 1) and the braking values 20,
// 60, 30 and 40.
class PendingMarksTest : public SimulatedDecoderWindow
{
  public:
    void SetUp() override
    {
        QByteArray image = defaultImage("27");
        image[73 - 1] = 3;
        for (int step = 1; step <= 27; ++step)
            image[57 - 2 * step - 1] = 3;
        for (const auto& [cv, value] : {std::pair{39, 2}, {48, 20}, {52, 60}, {53, 30}, {54, 40}})
            image[positionOf(cv) - 1] = char(value);
        startWindow("27", image);
        registerDrivingWindows(windows);
        registerAutomaticWindows(windows);
        window.Start_Click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_TRUE(ui.messages.isEmpty()) << shownMessages().toStdString();
    }

    static int positionOf(int cv) { return layouts::positionOf(layouts::Layout::OneKilobyte, cv); }

    // Types `value` for `cv` and commits it; the CV's pending value is then `pending`, the value
    // itself unless the check refused it.
    void type(int cv, int value, const QString& pending = {})
    {
        window.selectCvIndex(cv - 1);
        widgets.CV_Wert->setText(QString::number(value));
        window.Enter_Taste_Click();
        ASSERT_EQ(ctx.editor.cv_tabelle(cv, 15), pending.isEmpty() ? QString::number(value) : pending)
            << shownMessages().toStdString();
    }

    template <typename Window> void answer(std::function<int(Window&)> act)
    {
        ui.onModal([act](QDialog& dialog) {
            auto* shown = dynamic_cast<Window*>(&dialog);
            EXPECT_TRUE(shown) << "another window opened: " << dialog.objectName().toStdString();
            return shown ? act(*shown) : int(QDialog::Rejected);
        });
    }

    // A speed-step or brake list in the test's folder: the header, then the given data lines.
    QString listFile(const QString& name, const QStringList& data)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(writeTextLines(path, QStringList{QStringLiteral("CV-Nummer;CV-Wert;CV-Text")} + data));
        return path;
    }

    // The main window reads a brake list with the given data lines.
    void readBrakeList(const QStringList& data)
    {
        const QString path = listFile(QStringLiteral("own.bcr"), data);
        ui.answerMessage(Answer::Ok, text(189));
        lese_abs_liste(ctx, window.controls(), path);
    }

    // Write-all with the speed steps included: the values its confirmation list offers, all of them
    // written.
    Values writeAll()
    {
        sim.clearRecords();
        ui.messages.clear();
        QStringList offered;
        ui.answerMessage(Answer::Yes, text(200));
        confirmAll(&offered);
        ui.answerMessage(Answer::Ok).answerMessage(Answer::Ok, text(628));
        window.Alle_speichern_Click();
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        return offeredValues(offered);
    }

    using SimulatedDecoderWindow::ctx;
    using SimulatedDecoderWindow::text;
    using SimulatedDecoderWindow::ui;
    using SimulatedDecoderWindow::window;
    using SimulatedDecoderWindow::windows;
};

struct PathCase
{
    const char* name;
    Values typed;
    // What the path does after the values were typed.
    std::function<void(PendingMarksTest&)> act;
    Values waiting;
};

void PrintTo(const PathCase& path, std::ostream* out)
{
    *out << path.name;
}

class PendingMarksPaths : public PendingMarksTest, public testing::WithParamInterface<PathCase>
{
};

// After a change of language the main list keeps its lines, values and marks in the words of the
// new language, and the shown CV's description and explanation come from the new language's files.
TEST_F(PendingMarksTest, ALanguageChangeKeepsTheListInTheNewLanguage)
{
    type(3, 9);
    const int lines = widgets.List1->count();
    ASSERT_EQ(widgets.Bezeichnung->toPlainText(), QStringLiteral("Zweite kurze Adresse"));
    window.findChild<QAction*>(QStringLiteral("mnu_english"))->trigger();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_EQ(widgets.List1->count(), lines);
    EXPECT_EQ(lineOf(*widgets.List1, 0), QStringLiteral("Speed step table of the decoder:"));
    EXPECT_EQ(lineOf(*widgets.List1, 1), QStringLiteral("SpeedStep  1 = 3"));
    EXPECT_EQ(lineOf(*widgets.List1, 206), QStringLiteral("Standard speed step table"));
    EXPECT_EQ(lineOf(*widgets.List1, 32), QStringLiteral("CV3  = 0          [9]"));
    EXPECT_EQ(widgets.List1->currentRow(), 32) << "the shown CV's line";
    EXPECT_EQ(widgets.Bezeichnung->toPlainText(), QStringLiteral("Second short address"));
    EXPECT_TRUE(widgets.Zusatz_Text->toPlainText().startsWith(QStringLiteral("Second short address\n")));
    EXPECT_EQ(widgets.CV_Wert->text(), QStringLiteral("9"));
}

// After each path the main list marks exactly the values that wait, and write-all offers and
// writes exactly those: a value a window wrote waits no longer, a list value equal to the
// decoder's takes a typed one back, and every rebuild of the list marks what still waits.
TEST_P(PendingMarksPaths, WriteAllWritesExactlyTheMarkedValues)
{
    for (const auto& [cv, value] : GetParam().typed)
        type(cv, value);
    GetParam().act(*this);
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_GT(widgets.List1->count(), 200);

    EXPECT_EQ(markedValues(*widgets.List1, text(301)), GetParam().waiting);
    EXPECT_EQ(writeAll(), GetParam().waiting);
    for (const auto& [cv, value] : GetParam().waiting)
        EXPECT_TRUE(sim.requests().contains(cvFrame(cv, value))) << "CV" << cv;
    EXPECT_EQ(sim.requests().count("EWS"), int(GetParam().waiting.size())) << "no other CV is written";
}

const PathCase kPaths[] = {
    {"the braking editor writes CV48",
     {{3, 9}, {48, 7}},
     [](PendingMarksTest& t) {
         t.answer<Bremsen>([](Bremsen& bremsen) {
             bremsen.findChild<QAction*>(QStringLiteral("mnu_CI26"))->trigger();
             bremsen.OKButton_Click();
             return bremsen.result();
         });
         t.ui.answerMessage(Answer::Ok, t.text(246));
         t.windows.runCommand(QStringLiteral("mnu_bremsen"));
     },
     {{3, 9}}},
    {"the bus automatic writes its CVs",
     {{3, 9}, {103, 5}},
     [](PendingMarksTest& t) {
         t.answer<AutomaticEditorWindow>([](AutomaticEditorWindow& editor) {
             editor.cmdOK->click();
             return editor.result();
         });
         t.ui.answerMessage(Answer::Yes, t.text(257));
         t.windows.open(QStringLiteral("Busautomatik"));
     },
     {{3, 9}}},
    {"a brake list holds the decoder's CV48",
     {{48, 7}},
     [](PendingMarksTest& t) {
         t.readBrakeList({"48;20;", "52;61;", "53;30;", "54;40;"});
     },
     {{52, 61}}},
    {"a brake list holds the decoder's values alone",
     {{3, 9}, {48, 7}},
     [](PendingMarksTest& t) {
         t.readBrakeList({"48;20;", "52;60;", "53;30;", "54;40;"});
     },
     {{3, 9}}},
    {"a speed-step list holds the decoder's step",
     {{3, 9}, {95, 40}},
     [](PendingMarksTest& t) {
         QStringList steps;
         for (int cv = 97; cv >= 70; --cv)
             steps << QStringLiteral("%1;%2;").arg(cv).arg(cv == 94 ? 25 : cv == 70 ? 163 : 3);
         const QString path = t.listFile(QStringLiteral("own.fcr"), steps);
         t.ui.answerMessage(Answer::Ok, t.text(189));
         lese_fs_liste(t.ctx, t.window.controls(), path);
     },
     {{3, 9}, {94, 25}}},
    {"a refused turnout position takes the typed one back",
     {{3, 9}, {40, 1}},
     [](PendingMarksTest& t) {
         t.ui.answerMessage(Answer::Ok, t.text(193));
         t.type(40, 9, QStringLiteral("0"));
     },
     {{3, 9}}},
    {"the decoder is read from the menu",
     {{3, 9}, {48, 7}},
     [](PendingMarksTest& t) { t.window.runMenuCommand(QStringLiteral("mnu_read_all")); },
     {{3, 9}, {48, 7}}},
    {"the language changes",
     {{3, 9}, {48, 7}},
     [](PendingMarksTest& t) { t.window.findChild<QAction*>(QStringLiteral("mnu_english"))->trigger(); },
     {{3, 9}, {48, 7}}},
};

INSTANTIATE_TEST_SUITE_P(Paths, PendingMarksPaths, testing::ValuesIn(kPaths),
                         [](const testing::TestParamInfo<PathCase>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
