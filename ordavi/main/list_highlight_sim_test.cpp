#include "dialogs/driving/curve_generators.h"
#include "dialogs/driving/speed_table_window.h"
#include "link/korrektur_dialog.h"
#include "program/all_windows.h"
#include "tests/support/hauptform_sim_support.h"
#include "tests/support/image_builder.h"
#include "tools/decoder-sim/family_image.h"

#include <QAction>
#include <ostream>

namespace {

class ListHighlightTest;

// A way the main list or the shown CV changes, and the CV the value box shows after it.
struct HighlightPath
{
    const char* name;
    void (ListHighlightTest::*run)();
    const char* shownCv;   // the chooser's entry after the path
    const char* shownLine; // how the line of that CV begins
};

class ListHighlightTest : public SimulatedDecoderWindow
{
  public:
    // The simulator's MV07 with firmware 3, read with the read button.
    void readMv07()
    {
        QByteArray image = defaultImage("27");
        image[73 - 1] = 3;
        readDecoder("27", image);
    }

    void readDecoder(const QByteArray& family, const QByteArray& image)
    {
        startWindow(family, image);
        registerAllWindows(windows);
        widgets.Start->click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_TRUE(ui.messages.isEmpty()) << shownMessages().toStdString();
    }

    // The menu item as the user picks it.
    void pick(const char* menu)
    {
        QAction* item = window.findChild<QAction*>(QLatin1String(menu));
        ASSERT_TRUE(item) << menu;
        ASSERT_TRUE(item->isEnabled()) << menu;
        item->trigger();
    }

    void choose(int cv) { window.selectCvIndex(cv - 1); }

    // Saves the list shown and opens it again.
    void saveAndOpen()
    {
        ui.answerFile(savedPath);
        pick("mnu_save_as");
        ui.answerFile(savedPath);
        pick("mnu_open");
    }

    // --- The paths

    // The program's own read fails on a damaged image: the list comes back as it was.
    void failedRead()
    {
        readMv07();
        choose(47);
        sim.setFault({SimFault::Kind::WrongCheckByte, "ER"});
        ui.answerMessage(Answer::Ok, text(273));
        pick("mnu_read_all");
    }

    void openedList()
    {
        readMv07();
        choose(47);
        saveAndOpen();
    }

    // A three-way turnout (CV39 = 3) whose positions do not suit it: opening its list raises the
    // correction of each position, which points at the position's line; both are cancelled.
    void moduleListWithCorrections()
    {
        readDecoder(
            "80",
            ImageBuilder(80).listenVersion(1).text(481, "RI05-ZO ").cv(39, 3).cv(40, 1).cv(41, 1).data());
        choose(42);
        const auto cancel = [](QDialog& dialog) {
            auto* correction = dynamic_cast<KorrekturDialog*>(&dialog);
            EXPECT_TRUE(correction) << "another window opened: " << dialog.objectName().toStdString();
            if (correction)
                correction->Command2_Click();
            return int(QDialog::Rejected);
        };
        ui.onModal(cancel).onModal(cancel);
        saveAndOpen();
    }

    // The step and braking lists of a drive, whose load highlights step 9 of the speed table.
    void driveListsLoaded()
    {
        readMv07();
        choose(48);
        ui.answerMessage(Answer::Ok, text(189));
        pick("mnu_Eg_CI26_1");
    }

    // The editor's table taken over rebuilds the list and highlights its first line.
    void speedTableTakenOver()
    {
        readMv07();
        ui.onModal([](QDialog& dialog) {
            auto* editor = dynamic_cast<Fahrstufen*>(&dialog);
            EXPECT_TRUE(editor) << "another window opened: " << dialog.objectName().toStdString();
            if (editor) {
                editor->generate(Curve::Standard);
                editor->Uebernehmen_Click();
            }
            return dialog.result();
        });
        pick("mnu_fahrstufen");
    }

    const QString savedPath = folder.filePath(QStringLiteral("highlight.mvr"));
};

class ListHighlightPathTest : public ListHighlightTest, public testing::WithParamInterface<HighlightPath>
{
};

void PrintTo(const HighlightPath& path, std::ostream* out)
{
    *out << path.name;
}

// Whatever the path did to the main list and its highlight on its way, once it has ended the
// highlighted line is the line of the CV whose value the value box shows, and only that one.
TEST_P(ListHighlightPathTest, TheHighlightedLineIsTheShownCvsLine)
{
    (this->*GetParam().run)();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_EQ(widgets.CV_Nummer->currentText(), QLatin1String(GetParam().shownCv));
    const QListWidgetItem* highlighted = widgets.List1->currentItem();
    ASSERT_TRUE(highlighted) << "no line highlighted";
    EXPECT_TRUE(highlighted->text().startsWith(QLatin1String(GetParam().shownLine)))
        << highlighted->text().toStdString();
    EXPECT_EQ(widgets.List1->selectedItems().size(), 1);
}

// A CV of the speed table shows on its step line and on its own line: chosen, it highlights the
// first; double-clicked on its own line, the list stays on that line.
TEST_F(ListHighlightTest, TheLineTheUserPointedAtStaysWhenItShowsTheCv)
{
    readMv07();
    choose(90);
    ASSERT_TRUE(widgets.List1->currentItem());
    EXPECT_EQ(widgets.List1->currentItem()->text(), QStringLiteral("Fahrstufe  8 = 43"));
    const QList<QListWidgetItem*> own =
        widgets.List1->findItems(QStringLiteral("CV90 "), Qt::MatchStartsWith);
    ASSERT_EQ(own.size(), 1);
    widgets.List1->setCurrentItem(own.first());
    window.List1_DblClick();
    EXPECT_EQ(widgets.List1->currentItem(), own.first())
        << widgets.List1->currentItem()->text().toStdString();
}

const HighlightPath kPaths[] = {
    {"failed_read", &ListHighlightTest::failedRead, "47", "CV47 "},
    {"opened_list", &ListHighlightTest::openedList, "47", "CV47 "},
    {"module_list_with_corrections", &ListHighlightTest::moduleListWithCorrections, "42", "CV42 "},
    {"drive_lists_loaded", &ListHighlightTest::driveListsLoaded, "48", "CV48 "},
    {"speed_table_taken_over", &ListHighlightTest::speedTableTakenOver, "1", "CV1 "},
};

INSTANTIATE_TEST_SUITE_P(Paths, ListHighlightPathTest, testing::ValuesIn(kPaths),
                         [](const testing::TestParamInfo<HighlightPath>& info) { return info.param.name; });

} // namespace
