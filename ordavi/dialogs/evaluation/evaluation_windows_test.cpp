/*
 * Tests the evaluation editors, the command picker, the battery settings dialog and the menu
 * registration as widgets against a simulated receiver module. Tests call the dialogs' click
 * handlers directly and answer modal windows through ui.onModal and queued message answers. pick()
 * and the editor's pause hook let a test act in the middle of a flow. Grid coordinates given to
 * the editor count from one and model indices count from zero, as the checks on cell (1,2) and
 * index (0,1) show.
 */
#include "dialogs/evaluation/akku_test.h"
#include "dialogs/evaluation/command_picker.h"
#include "dialogs/evaluation/evaluation_editor.h"
#include "dialogs/evaluation/evaluation_grid_model.h"
#include "dialogs/evaluation/evaluation_windows.h"
#include "link/link_fixture_test_support.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

namespace {

// The header background of the column that the last chosen place points at.
const QString green = QStringLiteral("#00ff00");

class EvaluationWindows : public LinkTest
{
  protected:
    EvaluationWindows()
    {
        sim.setFamily("80");
        ctx.decoder.decoder_typ = 80;
        // A save makes some eighty exchanges, none of which should run out of time on a busy machine.
        ctx.link.replyTimeMs = 5000;
        ctx.link.Timer1.setInterval(ctx.link.replyTimeMs);
        ctx.decoder.decoder_sublevel = 3;
        ctx.decoder.xt_version = 2;
        // Menu text 142 holds the help entry; the class editor shows it as " Hilfe".
        ctx.texts.texte_mnu[142] = QStringLiteral("    Hilfe\t");
    }

    // The grid columns whose title carries the highlight.
    static QList<int> highlighted(const EvaluationEditor& editor)
    {
        QList<int> columns;
        const EvaluationGridModel& model = editor.gridModel();
        for (int c = 0; c < model.columnCount(); ++c) {
            const QVariant brush = model.headerData(c, Qt::Horizontal, Qt::BackgroundRole);
            // Columns are returned counted from one, so model column 15 is reported as 16.
            if (brush.isValid() && brush.value<QBrush>().color().name() == green)
                columns << c + 1;
        }
        return columns;
    }

    // Answers the next picker: chooses `command` (none: -1) and presses `apply` or "Abbrechen".
    void pick(int command, bool apply)
    {
        // Handles the next modal window only. A window of another type records a failure and
        // closes with its own result.
        ui.onModal([command, apply](QDialog& dialog) {
            auto* picker = dynamic_cast<CommandPicker*>(&dialog);
            if (!picker) {
                ADD_FAILURE() << "another window opened in place of the command picker: "
                              << dialog.objectName().toStdString();
                return dialog.result();
            }
            // Index -1 leaves the combo with no selection.
            picker->Combo1->setCurrentIndex(command);
            // Command2 applies the choice and Command1 is "Abbrechen".
            apply ? picker->Command2_Click() : picker->Command1_Click();
            return picker->result();
        });
    }
};

TEST_F(EvaluationWindows, EditorsShowTheirTextsPlacesAndGrid)
{
    // CV103 = 9 is in the 16-entry class list. CV104 = 16 is beyond it, so place 4 shows no
    // selection.
    ctx.editor.cv_tabelle(103, 2) = QStringLiteral("9");
    ctx.editor.cv_tabelle(104, 2) = QStringLiteral("16");
    EvaluationEditor classes(ctx, haupt, EvaluationKind::VehicleClass);
    EXPECT_EQ(classes.objectName(), "G_Receiver");
    EXPECT_EQ(classes.windowTitle(), "C319");
    EXPECT_EQ(classes.mnu_help->text(), " Hilfe");
    EXPECT_EQ(classes.Label2[0]->text(), "C320");
    EXPECT_EQ(classes.Label1[0]->text(), "C322C323");
    EXPECT_EQ(classes.Label4->text(), "C326C327");
    EXPECT_EQ(classes.Frame1->title(), "C216");
    EXPECT_EQ(classes.Command4->text(), "C331");
    EXPECT_EQ(classes.Label3[7]->text(), "CV108");
    EXPECT_EQ(classes.Platz[2]->objectName(), "G_Platz3");
    EXPECT_EQ(classes.Platz[2]->count(), 16);
    EXPECT_EQ(classes.Platz[2]->currentText(), "9");
    EXPECT_EQ(classes.Platz[3]->currentIndex(), -1) << "a stored class the box does not list";
    EXPECT_FALSE(classes.Platz[0]->isEditable());
    const EvaluationGridModel& model = classes.gridModel();
    // Model column 15 is class 15, bound to CV135 (CV120 plus 15).
    EXPECT_EQ(model.headerData(15, Qt::Horizontal, Qt::DisplayRole).toString(), "G = 15 CV135");
    EXPECT_EQ(model.headerData(6, Qt::Vertical, Qt::DisplayRole).toString(), "C338");
    EXPECT_EQ(model.data(model.index(6, 0), Qt::DisplayRole).toString(), "0");
    EXPECT_EQ(highlighted(classes), QList<int>{1});

    EvaluationEditor numbers(ctx, haupt, EvaluationKind::VehicleNumber);
    EXPECT_EQ(numbers.objectName(), "F_Receiver");
    // Only the class editor has a help menu entry.
    EXPECT_EQ(numbers.mnu_help, nullptr);
    EXPECT_EQ(numbers.windowTitle(), "C213");
    EXPECT_EQ(numbers.Label1[1]->text(), "C219C220");
    EXPECT_EQ(numbers.Command1->text(), "C223");
    // Number places and the number grid have 32 entries each, against 16 for classes.
    EXPECT_EQ(numbers.Platz[7]->count(), 32);
    EXPECT_EQ(numbers.gridModel().columnCount(), 32);
}

TEST_F(EvaluationWindows, PlacesMoveTheColumnHighlight)
{
    EvaluationEditor editor(ctx, haupt, EvaluationKind::VehicleClass);
    // Index 15 in place 2 highlights column 16: the highlight follows the place clicked last, at
    // its index plus one.
    editor.Platz[1]->setCurrentIndex(15);
    editor.Platz_Click(2);
    EXPECT_EQ(highlighted(editor), QList<int>{16});
    editor.Platz[4]->setCurrentIndex(3);
    editor.Platz_Click(5);
    EXPECT_EQ(highlighted(editor), QList<int>{4});

    // Command4 resets all eight places to index 0 and moves the highlight back to column 1.
    editor.Command4_Click();
    for (QComboBox* place : editor.Platz)
        EXPECT_EQ(place->currentIndex(), 0) << "all eight places";
    EXPECT_EQ(highlighted(editor), QList<int>{1});
}

TEST_F(EvaluationWindows, DoubleClicksEditTheGridAndPickCommands)
{
    auto& t = ctx.editor.cv_tabelle;
    t(39, 2) = QStringLiteral("2");
    t(40, 2) = QStringLiteral("1");
    t(121, 2) = QStringLiteral("48"); // class 1: rows 5 and 6 on
    t(44, 2) = QStringLiteral("5");
    t(53, 2) = QStringLiteral("130"); // class 10 carries the flag
    EvaluationEditor editor(ctx, haupt, EvaluationKind::VehicleClass);

    // Row 7 is the command row. A double-click there opens the picker for that column, and
    // applying 12 also clears row 6 of column 2.
    pick(12, true);
    editor.Grid1_DblClick(7, 2);
    EXPECT_EQ(editor.grid().command(2), 12);
    EXPECT_EQ(editor.grid().cell(6, 2), "         0") << "the pick clears row 6";
    // Neither an empty selection nor Abbrechen changes the command.
    pick(-1, true);
    editor.Grid1_DblClick(7, 2);
    EXPECT_EQ(editor.grid().command(2), 12) << "nothing selected keeps the command";
    pick(30, false);
    editor.Grid1_DblClick(7, 2);
    EXPECT_EQ(editor.grid().command(2), 12) << "Abbrechen keeps the command";
    // The current cell stays on the command row, which is model row 6.
    EXPECT_EQ(editor.Grid1->currentIndex().row(), 6);

    // One Ok answer for a message keyed M904 covers the two double-clicks. Afterwards cell (1,2)
    // reads X, padded to ten characters.
    ui.answerMessage(Answer::Ok, QStringLiteral("M904"));
    editor.Grid1_DblClick(5, 2);
    editor.Grid1_DblClick(1, 2);
    EXPECT_EQ(editor.grid().cell(1, 2), "         X");

    // A double-click in row 8 of column 13 only shows a message that names the column as [13].
    ui.answerMessage(Answer::Ok);
    editor.Grid1_DblClick(8, 13);
    EXPECT_EQ(ui.lastMessage(), "M95\r\n\r\nM96 [13] M97M98");

    // After Command2, column 2's command reads 0 while cell (1,2) keeps its X; the model shows
    // that cell unpadded at index (0,1).
    editor.Command2_Click();
    EXPECT_EQ(editor.grid().command(2), 0);
    EXPECT_EQ(editor.grid().cell(1, 2), "         X");
    EXPECT_EQ(editor.gridModel().data(editor.gridModel().index(0, 1), Qt::DisplayRole).toString(), "X");
}

TEST_F(EvaluationWindows, PickersListTheCommandsOfTheModule)
{
    // Label1 shows the column less one and Label2 its command CV: class column 16 gives 15 and
    // CV58 (43 plus 15), and number column 32 gives 31 and CV91 (60 plus 31). In these cases a
    // nonzero xt_byte477 lists 71 commands and zero lists 69.
    const struct
    {
        EvaluationKind kind;
        int column, xtByte477;
        const char *name, *label1, *label2;
        int entries;
    } cases[] = {
        {EvaluationKind::VehicleClass, 1, 0, "F_Gattung", "C208 0", "C209 43", 69},
        {EvaluationKind::VehicleClass, 16, 7, "F_Gattung", "C208 15", "C209 58", 71},
        {EvaluationKind::VehicleNumber, 1, 255, "F_Fahrzeugnummer", "C131 0", "C132 60", 71},
        {EvaluationKind::VehicleNumber, 32, 0, "F_Fahrzeugnummer", "C131 31", "C132 91", 69},
        {EvaluationKind::VehicleClass, 2, 1, "F_Gattung", "C208 1", "C209 44", 71},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::to_string(c.column));
        ctx.decoder.xt_byte477 = c.xtByte477;
        // Opened twice: every opening builds its texts and list afresh.
        for (int opening = 0; opening < 2; ++opening) {
            // The last argument is the current command, which selects combo index 5.
            CommandPicker picker(ctx, c.kind, c.column, 5);
            EXPECT_EQ(picker.objectName(), c.name);
            EXPECT_EQ(picker.Label1->text(), c.label1);
            EXPECT_EQ(picker.Label2->text(), c.label2);
            ASSERT_EQ(picker.Combo1->count(), c.entries);
            // Each entry shows the command number right-aligned in two places, then its text.
            EXPECT_EQ(picker.Combo1->itemText(0), " 0 = C134");
            EXPECT_EQ(picker.Combo1->itemText(9), " 9 = C143");
            EXPECT_EQ(picker.Combo1->itemText(68), "68 = C202");
            // Entries 69 and 70 appear only in the 71-entry lists.
            if (c.entries == 71) {
                EXPECT_EQ(picker.Combo1->itemText(69), "69 =     C989");
                EXPECT_EQ(picker.Combo1->itemText(70), "70 =     C990");
            }
            EXPECT_EQ(picker.Combo1->currentIndex(), 5);
            EXPECT_FALSE(picker.Combo1->isEditable());
        }
    }
    EXPECT_EQ(CommandPicker(ctx, EvaluationKind::VehicleClass, 1, 5).windowTitle(), "C205");
    EXPECT_EQ(CommandPicker(ctx, EvaluationKind::VehicleNumber, 1, 5).Command2->text(), "C130");

    // A command the list does not offer shows no selection and comes back unchanged.
    ctx.decoder.xt_byte477 = 0;
    // With xt_byte477 = 0 the list stops at 68, so command 70 has no entry.
    CommandPicker beyond(ctx, EvaluationKind::VehicleClass, 1, 70);
    EXPECT_EQ(beyond.Combo1->currentIndex(), -1);
    // Applying with no selection returns the command passed in.
    beyond.Command2_Click();
    EXPECT_EQ(beyond.befehl(), 70);
    CommandPicker chosen(ctx, EvaluationKind::VehicleClass, 1, 70);
    chosen.Combo1->setCurrentIndex(12);
    chosen.Command2_Click();
    EXPECT_EQ(chosen.befehl(), 12);
}

TEST_F(EvaluationWindows, AkkuTestSetsTheBatteryBits)
{
    auto& t = ctx.editor.cv_tabelle;
    t(99, 2) = QStringLiteral("16");
    t(100, 2) = QStringLiteral("145");
    // CV176 = 133 is 128 plus 5, so the 128 box is ticked and the field shows 5.
    t(176, 2) = QStringLiteral("133");
    AkkuTest dialog(ctx);
    EXPECT_EQ(dialog.windowTitle(), "M577");
    EXPECT_EQ(dialog.CV176_128->text(), "C524C525");
    EXPECT_TRUE(dialog.Wert0->isChecked());
    EXPECT_TRUE(dialog.Check5->isChecked());
    EXPECT_EQ(dialog.Combo1->currentText(), "C139");
    EXPECT_EQ(dialog.CV176->text(), "5");
    EXPECT_TRUE(dialog.CV176_128->isChecked());
    EXPECT_FALSE(dialog.Combo1->isEnabled()) << "CV176 is shown, not edited";
    EXPECT_FALSE(dialog.CV176->isEnabled());
    EXPECT_FALSE(dialog.CV176_128->isEnabled());

    // Unticking Check5 and Wert0 and then confirming turns CV99's 16 into 0 and CV100's 145 into
    // 128.
    dialog.Check5->setChecked(false);
    dialog.Check5_Click();
    dialog.Wert0->setChecked(false);
    dialog.Wert0_Click();
    dialog.Command1_Click();
    const BatteryChoice confirmed = dialog.choice();
    EXPECT_EQ(confirmed.outcome, BatteryChoice::Outcome::Confirmed);
    EXPECT_EQ(confirmed.akku_flags1, 0) << "unticking clears bit 4 of CV99";
    EXPECT_EQ(confirmed.akku_flags2, 128);

    t(99, 2) = QStringLiteral("3");
    t(100, 2) = QStringLiteral("0");
    // Opening the dialog fills an empty CV176 with "0".
    t(176, 2).clear();
    AkkuTest cancelled(ctx);
    EXPECT_EQ(t(176, 2), "0");
    EXPECT_EQ(cancelled.Combo1->currentIndex(), 0);
    EXPECT_FALSE(cancelled.CV176_128->isChecked());
    EXPECT_FALSE(cancelled.Check5->isChecked());
    // Ticking Check5 adds 16 to CV99's 3, giving 19. "Abbrechen" still reports these flags,
    // together with the Cancelled outcome.
    cancelled.Check5->setChecked(true);
    cancelled.Check5_Click();
    cancelled.Command2_Click();
    EXPECT_EQ(cancelled.choice().outcome, BatteryChoice::Outcome::Cancelled);
    EXPECT_EQ(cancelled.choice().akku_flags1, 19);
}

// The close box of the battery settings confirms them as they stand, and so does Enter, which
// presses "CV's speichern"; Escape is "Abbrechen".
TEST_F(EvaluationWindows, AkkuTestCloseBoxConfirmsEscapeCancels)
{
    using Outcome = BatteryChoice::Outcome;
    const struct
    {
        const char* way;
        std::function<void(AkkuTest&)> close;
        Outcome outcome;
    } cases[] = {
        {"close box", [](AkkuTest& dialog) { dialog.close(); }, Outcome::Confirmed},
        {"Enter", [](AkkuTest& dialog) { QTest::keyClick(dialog.Check5, Qt::Key_Return); },
         Outcome::Confirmed},
        {"Escape", [](AkkuTest& dialog) { QTest::keyClick(dialog.Check5, Qt::Key_Escape); },
         Outcome::Cancelled},
    };
    for (const auto& c : cases) {
        AkkuTest dialog(ctx);
        dialog.show();
        // The keys go to a focused child, as they would when a user presses them inside the
        // dialog.
        dialog.Check5->setFocus();
        c.close(dialog);
        EXPECT_FALSE(dialog.isVisible()) << c.way;
        EXPECT_EQ(dialog.choice().outcome, c.outcome) << c.way;
    }
}

TEST_F(EvaluationWindows, MenusOpenTheEditorsAndReadUnlessCancelled)
{
    WindowRegistry windows;
    registerEvaluationWindows(windows);
    int reads = 0;
    // The last argument counts the module reads the registry starts after a window closes.
    windows.setEnvironment(ctx, haupt, nullptr, [&] { ++reads; });

    // Command3 ends the class editor without starting a read, so reads stays 0.
    ui.onModal([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "G_Receiver");
        if (auto* editor = dynamic_cast<EvaluationEditor*>(&dialog))
            editor->Command3_Click();
        else
            ADD_FAILURE() << "another window opened in place of the editor: "
                          << dialog.objectName().toStdString();
        return 0;
    });
    windows.runCommand(QStringLiteral("mnu_auswerten_G"));
    EXPECT_EQ(reads, 0);

    // Closed by its close box: nothing written, but the module is read again.
    ui.onModal([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "F_Receiver");
        dialog.close();
        return 0;
    });
    windows.runCommand(QStringLiteral("mnu_auswerten_F"));
    EXPECT_EQ(reads, 1);
    // The two combined evaluations, registered without an opener, are reported as pending.
    EXPECT_EQ(windows.pendingWindows(), (QStringList{"GF_Receiver", "GPF_Receiver"}));
}

TEST_F(EvaluationWindows, SaveFromTheEditorTakesNoInputWhileItRuns)
{
    auto& t = ctx.editor.cv_tabelle;
    for (int cv : {24, 98, 99, 100})
        t(cv, 2) = QStringLiteral("0");
    // With CV99 at 16 and the dialog's Check5 unticked, the confirmed battery choice writes CV99 =
    // 0.
    t(99, 2) = QStringLiteral("16");
    EvaluationEditor editor(ctx, haupt, EvaluationKind::VehicleNumber);
    editor.Platz[0]->setCurrentIndex(4);
    int pauses = 0;
    // Every pause checks that the grid is disabled and tries a double-click and a second save; the
    // save in progress must ignore both.
    editor.setPause([&](double) {
        ++pauses;
        EXPECT_FALSE(editor.Grid1->isEnabled());
        editor.Grid1_DblClick(1, 1);
        editor.Command1_Click();
    });
    ui.answerMessage(Answer::Yes, QStringLiteral("M480"));
    ui.onModal([](QDialog& dialog) {
        auto* akku = dynamic_cast<AkkuTest*>(&dialog);
        if (!akku) {
            ADD_FAILURE() << "another window opened in place of the battery test: "
                          << dialog.objectName().toStdString();
            return 0;
        }
        akku->Check5->setChecked(false);
        akku->Check5_Click();
        akku->Command1_Click();
        return 0;
    });
    ui.answerMessage(Answer::Ok, QStringLiteral("M146"));
    editor.Command1_Click();
    EXPECT_EQ(editor.grid().cell(1, 1), "         0") << "the double-click during the save was ignored";
    EXPECT_FALSE(editor.result().cancelled);
    // Battery (CV99, CV100, CV101 to CV108), 8 places, 32 columns, CV120 to CV127.
    EXPECT_EQ(pauses, 10 + 8 + 32 + 8);
    // Place 1 at index 4 is stored as 4 in CV111.
    EXPECT_EQ(quint8(sim.image().at(layouts::positionOf(layouts::Layout::Xt80, 111) - 1)), 4);
    EXPECT_EQ(quint8(sim.image().at(layouts::positionOf(layouts::Layout::Xt80, 99) - 1)), 0);
}

TEST_F(EvaluationWindows, AnEditorWhoseSaveDidNotWriteEverythingStaysOpenWithItsValues)
{
    auto& t = ctx.editor.cv_tabelle;
    for (int cv : {24, 98, 99, 100})
        t(cv, 2) = QStringLiteral("0");
    EvaluationEditor editor(ctx, haupt, EvaluationKind::VehicleNumber);
    // Pauses return at once, so the save does not wait them out.
    editor.setPause([](double) {});
    editor.show();
    editor.Platz[0]->setCurrentIndex(4);

    // A silent module makes the first save fail; the editor must stay open with its place kept and
    // its grid enabled.
    sim.setFault(simFault(SimFault::Kind::Silence));
    useSilentModuleTimers(ctx.link);
    ui.answerMessage(Answer::No, QStringLiteral("M480")).answerMessage(Answer::Ok, QStringLiteral("M950"));
    editor.Command1_Click();
    ASSERT_TRUE(ui.allUsed());
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.Platz[0]->currentIndex(), 4);
    EXPECT_TRUE(editor.Grid1->isEnabled()) << "ready for another try";

    // The line is back: the same values go out and the editor closes as a save does. Its answers
    // get the fixture's long reply time again, so a busy machine cannot turn them into a silence.
    sim.setFault({});
    ctx.link.replyTimeMs = 5000;
    ctx.link.Timer1.setInterval(ctx.link.replyTimeMs);
    ui.answerMessage(Answer::No, QStringLiteral("M480")).answerMessage(Answer::Ok, QStringLiteral("M146"));
    editor.Command1_Click();
    EXPECT_TRUE(ui.allUsed());
    EXPECT_FALSE(editor.isVisible());
    EXPECT_FALSE(editor.result().cancelled);
    EXPECT_EQ(quint8(sim.image().at(layouts::positionOf(layouts::Layout::Xt80, 111) - 1)), 4);
}

} // namespace
