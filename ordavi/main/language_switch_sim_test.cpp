#include "compare/vergleichen.h"
#include "platform/program_folder.h"
#include "program/all_windows.h"
#include "tests/support/scoped_env.h"
#include "tests/support/write_path_window.h"
#include "texts/main_menu.h"
#include "tools/decoder-sim/family_image.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <ostream>

namespace {

// A decoder read in French, then German chosen from the language menu: the CV chosen, the value
// typed for it and written by write-all.
struct Walk
{
    const char* name;
    QByteArray family;
    QByteArray image;
    int cv;
    // The CV's boxes as the German standard list of the decoder read fills them.
    const char* factory;
    const char* permitted;
    const char* description;
    int typed;
    // The write buttons and the two menus the read words for the device it read.
    const char* writeAll;
    const char* singleWrite;
    const char* resetMenu;
    const char* printMenu;
    // The write frame: CV - 1, the value and their sum.
    QByteArray frame;
};

void PrintTo(const Walk& walk, std::ostream* out)
{
    *out << walk.name;
}

QByteArray withByte(QByteArray image, int position, int value)
{
    image[position - 1] = char(value);
    return image;
}

// The shipped files, with a French message table that names the two memory layouts in words of
// its own, as a translation may: the shipped tables name them alike in every language.
class FrenchLayoutNames
{
  public:
    FrenchLayoutNames() { fill(); }

  private:
    void fill()
    {
        for (const QFileInfo& file : QDir(shipped_).entryInfoList(QDir::Files)) {
            const QString copy = folder_.filePath(file.fileName());
            if (file.fileName() != QLatin1String("Franz_var.txt")) {
                EXPECT_TRUE(QFile::link(file.filePath(), copy)) << copy.toStdString();
                continue;
            }
            QFile in(file.filePath());
            QFile out(copy);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) << copy.toStdString();
            QList<QByteArray> lines = in.readAll().split('\n');
            lines[298 - 1] = "0298Disposition A\r";
            lines[299 - 1] = "0299Disposition B\r";
            out.write(lines.join('\n'));
        }
    }

    const QString shipped_ = programFolder();
    QTemporaryDir folder_;
    const ScopedEnv programDir_{"ORDAVI_PROGRAM_DIR", folder_.path()};
};

// The main window on the simulator, with the French layout names.
class FrenchLayoutWindow : public SimulatedDecoderWindow
{
  protected:
    // Reads a decoder of `family` holding `image` with French chosen from the language menu.
    void readInFrench(const QByteArray& family, const QByteArray& image)
    {
        startWindow(family, image);
        registerAllWindows(windows);
        pick("mnu_franz");
        widgets.Start->click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    }

    void pick(const char* menu)
    {
        QAction* item = window.findChild<QAction*>(QLatin1String(menu));
        ASSERT_TRUE(item) << menu;
        item->trigger();
    }

    // Types the CV's number into the chooser and presses Enter.
    void chooseCv(int cv)
    {
        QLineEdit* edit = widgets.CV_Nummer->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, QString::number(cv));
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QString menu(const char* name) const { return menuCaption(*menuEntry(window, QLatin1String(name))); }

    const FrenchLayoutNames names;
};

class LanguageSwitchTest : public FrenchLayoutWindow, public testing::WithParamInterface<Walk>
{
};

// Everything the read established survives the change of language: the family and the memory
// layout the lists were chosen by, the lists' factory and permitted values, the captions naming
// the device read, and write-all, which confirms the decoder it read and writes the value typed.
TEST_P(LanguageSwitchTest, KeepsWhatTheReadEstablished)
{
    const Walk& w = GetParam();
    readInFrench(w.family, w.image);
    pick("mnu_german");
    chooseCv(w.cv);
    EXPECT_EQ(widgets.find<QLineEdit>("CV_Fabrik")->text(), QLatin1String(w.factory));
    EXPECT_EQ(widgets.Grenzwert->text(), QLatin1String(w.permitted));
    EXPECT_EQ(widgets.Bezeichnung->toPlainText(), QString::fromUtf8(w.description));
    EXPECT_EQ(writeButtonCaptions(),
              QStringList({QString::fromUtf8(w.writeAll), QString::fromUtf8(w.singleWrite)}));
    EXPECT_EQ(QStringList({menu("mnu_reset"), menu("mnu_FzCVdrucken")}),
              QStringList({QString::fromUtf8(w.resetMenu), QString::fromUtf8(w.printMenu)}));

    typeValue(QString::number(w.typed));
    EXPECT_EQ(widgets.CV_Wert->text(), QString::number(w.typed));
    ASSERT_TRUE(ui.allUsed()) << "the value typed is refused: " << shownMessages().toStdString();
    ui.messages.clear();
    sim.clearRecords();
    const bool module = w.family == "80";
    if (!module)
        ui.answerMessage(Answer::No, text(200));
    confirmAll();
    ui.answerMessage(Answer::Ok, text(module ? 892 : 198));
    ui.answerMessage(Answer::Ok, text(module ? 893 : 628));
    widgets.Alle_speichern->click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "ER", "%", "EWS", w.frame, "%", "ER"}));
}

const Walk kWalks[] = {
    {"older_decoder", "04", defaultImage("04"), 5, "255", "0 - 255", "Höchstgeschwindigkeit", 200,
     "Alle geänderten CVs in den Decoder speichern", "CV 5 in den Decoder speichern",
     "Reset der CVs im Fahrzeug", "Fahrzeug CV ausdrucken", QByteArray("\x04\xC8\xCC", 3)},
    {"MV05_layout_172", "15", defaultImage("15"), 5, "255", "0 - 255", "Höchstgeschwindigkeit", 200,
     "Alle geänderten CVs in den Decoder speichern", "CV 5 in den Decoder speichern",
     "Reset der CVs im Fahrzeug", "Fahrzeug CV ausdrucken", QByteArray("\x04\xC8\xCC", 3)},
    // Bytes 1 and 2 adding up to 184: the lists of that layout permit the top step up to 184.
    {"MV05_layout_184", "15", withByte(defaultImage("15"), 2, 21), 5, "184", "0 - 184",
     "Höchstgeschwindigkeit", 150, "Alle geänderten CVs in den Decoder speichern",
     "CV 5 in den Decoder speichern", "Reset der CVs im Fahrzeug", "Fahrzeug CV ausdrucken",
     QByteArray("\x04\x96\x9A", 3)},
    {"MV07_firmware_4", "27", withByte(defaultImage("27"), 73, 4), 5, "255", "0 - 255",
     "Höchstgeschwindigkeit", 200, "Alle geänderten CVs in den Decoder speichern",
     "CV 5 in den Decoder speichern", "Reset der CVs im Fahrzeug", "Fahrzeug CV ausdrucken",
     QByteArray("\x04\xC8\xCC", 3)},
    {"module", "80", defaultImage("80"), 98, "2", "0 - 31", "Betriebsart des Moduls", 5,
     "Alle geänderten CVs in das Modul speichern", "CV 98 in das Modul speichern", "Reset der CVs im Modul",
     "Modul CV ausdrucken", QByteArray("\x61\x05\x66", 3)},
};

INSTANTIATE_TEST_SUITE_P(ReadInFrench, LanguageSwitchTest, testing::ValuesIn(kWalks),
                         [](const testing::TestParamInfo<Walk>& info) { return info.param.name; });

// A list saved after the change names the memory layout read in the language now loaded, which the
// list's later opening understands; the French name would name no layout there.
TEST_F(FrenchLayoutWindow, ASaveAfterTheChangeNamesTheLayoutInTheNewLanguage)
{
    readInFrench("15", withByte(defaultImage("15"), 2, 21));
    pick("mnu_german");
    const QString path = folder.filePath(QStringLiteral("saved.mvr"));
    ui.answerFile(path);
    pick("mnu_save_as");
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();

    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    const qsizetype end = lines.indexOf("Ende CV\r");
    ASSERT_GE(end, 0);
    // The ninth line after "Ende CV" names the layout.
    EXPECT_EQ(lines.value(end + 9), QByteArray("Layout B\r"));
}

// A list keeps the name of the memory layout in the language it was saved in. After a change of
// language the comparison takes a list saved in French for the layout it names, with the decoder
// read and with a list saved in German, and so does the opening of that list.
TEST_F(FrenchLayoutWindow, AListSavedInAnotherLanguageNamesItsLayoutStill)
{
    readInFrench("15", withByte(defaultImage("15"), 2, 21));
    const QString french = folder.filePath(QStringLiteral("french.mvr"));
    ui.answerFile(french);
    pick("mnu_save_as");
    pick("mnu_german");
    const QString german = folder.filePath(QStringLiteral("german.mvr"));
    ui.answerFile(german);
    pick("mnu_save_as");
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();

    // The headings each comparison leaves: the file compared, or the two lists compared.
    const auto compare = [this, french, german] {
        QStringList headings;
        ui.onModal([&](QDialog& dialog) {
            auto* window = dynamic_cast<Vergleichen*>(&dialog);
            if (!window) {
                ADD_FAILURE() << "another window opened: " << dialog.objectName().toStdString();
                return dialog.result();
            }
            ui.answerFile(french);
            window->mnu_saved->trigger();
            headings << window->Label1[1]->text();
            ui.answerFile(french).answerFile(german);
            window->mnu_saved_2->trigger();
            headings << window->Label1[0]->text() << window->Label1[1]->text();
            return int(QDialog::Accepted);
        });
        pick("mnu_vergleichen");
        return headings;
    };
    const QStringList compared{QStringLiteral("french.mvr"), QStringLiteral("french.mvr"),
                               QStringLiteral("german.mvr")};
    ui.messages.clear();
    EXPECT_EQ(compare(), compared) << "the comparison takes the French list for the layout it names";
    EXPECT_TRUE(ui.messages.isEmpty()) << "the comparison refused a list: " << shownMessages().toStdString();

    ui.answerFile(french);
    pick("mnu_open");
    ASSERT_TRUE(ctx.editor.savedList.opened) << "the French list opens after the change of language";
    EXPECT_EQ(compare(), compared) << "the list opened names the layout of the list compared";
    EXPECT_TRUE(ui.messages.isEmpty()) << "the comparison refused a list: " << shownMessages().toStdString();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

class TakenOverTableLanguage : public WritePathWindow
{
};

// A speed table taken over waits to be written by the single-write button, which names it: a change
// of language words the button anew and leaves it writing the table, its 28 steps from step 1.
TEST_F(TakenOverTableLanguage, TheSingleWriteButtonStillWritesTheTable)
{
    readForPaths("27", defaultImage("27"));
    ASSERT_TRUE(takeOverStandardCurve()) << shownMessages().toStdString();
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    window.findChild<QAction*>(QStringLiteral("mnu_english"))->trigger();
    auto* single = widgets.find<QPushButton>("Einzelne_speichern");
    EXPECT_EQ(single->text(), QStringLiteral("Write speed steps to the decoder"));

    sim.clearRecords();
    ui.answerMessage(Answer::Ok, text(198));
    single->click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    QList<int> written;
    const QList<QByteArray> requests = sim.requests();
    for (int i = 1; i < requests.size(); ++i) {
        if (requests[i - 1] == "EWS")
            written << quint8(requests[i].at(0)) + 1;
    }
    QList<int> steps;
    for (int cv = 97; cv >= 70; --cv)
        steps << cv;
    EXPECT_EQ(written, steps);
}

} // namespace
