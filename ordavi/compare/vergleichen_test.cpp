/*
 * Tests the comparison dialog through the fixture's scripted user interface. File, input, message
 * and print answers are queued beforehand, and allUsed confirms that each one was asked for. The
 * main window's controls are recorded, and list files are written into a temporary program folder.
 * The tests cover the captions and menus, the expert password, refused and failed lists,
 * successive comparisons, printing and the heading layout.
 */
#include "compare/compare_test_support.h"
#include "compare/vergleichen.h"
#include "readout/readout_test_support.h"
#include "tests/support/list_ends.h"
#include "tests/support/scoped_env.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace {

class VergleichenTest : public CompareFixture
{
  protected:
    QStringList shown() const
    {
        QStringList lines;
        for (int i = 0; i < window.List1->count(); ++i)
            lines << window.List1->item(i)->text();
        return lines;
    }

    // This is declared before the window so that the program folder already points at the test
    // folder when the dialog is built.
    ScopedEnv programDir{"ORDAVI_PROGRAM_DIR", dir.path()};
    RecordingControls haupt;
    // The fixture's width is used so that the shown lines match the fixture's row().
    Vergleichen window{ctx, haupt, nullptr, width};
};

TEST_F(VergleichenTest, Captions)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("C812"));
    EXPECT_EQ(window.Command1->text(), QStringLiteral("C814")); // "Schließen" closes
    EXPECT_EQ(window.Command2->text(), QStringLiteral("C813")); // "Drucken" prints
    EXPECT_EQ(window.Label1[0]->text(), QStringLiteral("C815"));
    EXPECT_EQ(window.Label1[1]->text(), QStringLiteral("C816"));

    QStringList menus;
    // Every menu's title is collected with its actions, separators left out.
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        menus << menu->title();
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                menus << action->text();
        }
    }
    // The standard lists carry the main window's names for them; the receiver's list its own.
    EXPECT_EQ(menus, (QStringList{"U168", "U169", "U170", "U301", "U004", "U005", "U007", "U006", "U008",
                                  "U009", "U171", "U172", "U173"}));
}

TEST_F(VergleichenTest, ExpertModePassword)
{
    EXPECT_TRUE(window.mnu_expert_aus->isChecked());
    // A change of case, a trailing blank or an empty answer is each refused with message 236, and
    // the mode stays off.
    for (const char* wrong : {"rubo", "RUBO", "Rubo ", ""}) {
        ui.answerInput(QString::fromLatin1(wrong)).answerMessage(Answer::Ok, QStringLiteral("T236"));
        window.mnu_expert_ein->trigger();
        EXPECT_EQ(ctx.options.expert_modus, 0) << wrong;
        EXPECT_FALSE(window.mnu_expert_ein->isChecked());
    }
    ui.answerInput(QStringLiteral("Rubo"));
    window.mnu_expert_ein->trigger();
    EXPECT_EQ(ctx.options.expert_modus, -1);
    EXPECT_TRUE(window.mnu_expert_ein->isChecked());
    EXPECT_FALSE(window.mnu_expert_aus->isChecked());
    EXPECT_EQ(settings.value(QStringLiteral("Expert")), QStringLiteral("1"));
    EXPECT_EQ(lastOf(ui.prompts), QStringLiteral("T900"));

    // A new dialog reads the mode from ctx, so it opens checked as on.
    Vergleichen reopened(ctx, haupt, nullptr, width);
    EXPECT_TRUE(reopened.mnu_expert_ein->isChecked());
    // No input is queued here; allUsed at the end confirms that no password was asked for.
    reopened.mnu_expert_ein->trigger(); // already on: no password
    reopened.mnu_expert_aus->trigger();
    EXPECT_EQ(ctx.options.expert_modus, 0);
    EXPECT_EQ(settings.value(QStringLiteral("Expert")), QStringLiteral("0"));
    EXPECT_TRUE(reopened.mnu_expert_aus->isChecked());
    EXPECT_TRUE(ui.allUsed());
}

TEST_F(VergleichenTest, ExpertPasswordComesFromTheSettings)
{
    // Once the setting names a password, the built-in one no longer opens expert mode.
    settings.setValue(QStringLiteral("Expert_Password"), QStringLiteral("Moor"));
    ui.answerInput(QStringLiteral("Rubo")).answerMessage(Answer::Ok, QStringLiteral("T236"));
    window.mnu_expert_ein->trigger();
    EXPECT_EQ(ctx.options.expert_modus, 0);
    ui.answerInput(QStringLiteral("Moor"));
    window.mnu_expert_ein->trigger();
    EXPECT_EQ(ctx.options.expert_modus, -1);
    EXPECT_TRUE(ui.allUsed());
}

TEST_F(VergleichenTest, StandardListMenuOfAnotherFamily)
{
    // Decoder 15 does not suit the MV05 list, so the family message is shown and nothing is
    // listed.
    ctx.decoder.kennung_zahl = 15;
    ui.answerMessage(Answer::Ok, QStringLiteral("T175\r\n\r\nT176  MV05\r\nT177 = "));
    window.standardListMenu(QStringLiteral("mnu_MV05"))->trigger();
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("T175\r\n\r\nT176  MV05\r\nT177 = "));
    EXPECT_EQ(window.List1->count(), 0);
    EXPECT_FALSE(window.mnu_movrix_xt_list->isVisible());
    EXPECT_TRUE(ui.allUsed());

    // In expert mode the list is compared all the same, by the list's family: with an MV07 connected
    // the MV05 list stops at CV139, so its CV150 is not compared, and the type row names both.
    ctx.options.expert_modus = -1;
    connect(7);
    list(QStringLiteral("CV_Standart172_v1_5.txt"), 200, {{150, QStringLiteral("8")}});
    window.standardListMenu(QStringLiteral("mnu_MV05"))->trigger();
    EXPECT_EQ(window.Label1[1]->text(), QStringLiteral("CV_Standart172_v1_5.txt"));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral(" "), QString(), QStringLiteral("T441"),
                                    row(QStringLiteral("12"), {}), row(QStringLiteral("A"), {}),
                                    row(QStringLiteral("B"), {}), row(QStringLiteral("C"), {}),
                                    row(QStringLiteral("X 01.Jan.2010 #12  ab"), {}),
                                    row(QStringLiteral("MV07"), QStringLiteral("MV05"))}));
    ctx.options.expert_modus = 0;

    ctx.decoder.decoder_typ = 80;
    EXPECT_TRUE(Vergleichen(ctx, haupt, nullptr, width).mnu_movrix_xt_list->isVisible());
    ctx.decoder.decoder_typ = 81;
    // Only decoder type 80 shows the receiver's list.
    EXPECT_FALSE(Vergleichen(ctx, haupt, nullptr, width).mnu_movrix_xt_list->isVisible());
}

TEST_F(VergleichenTest, MenusInTurnShowOnlyTheirOwnList)
{
    connect(7);
    ctx.decoder.kennung_zahl = 27;
    ctx.texts.sprach_index = 3;
    list(QStringLiteral("cv_standart_MV07EN.txt"), 200, {{150, QStringLiteral("8")}});
    window.standardListMenu(QStringLiteral("mnu_MV07"))->trigger();
    // The first line is the separator, then the first difference, CV150.
    EXPECT_EQ(shown().mid(0, 2),
              (QStringList{QStringLiteral(" "), row(QStringLiteral("CV150 = 0"), QStringLiteral("8"))}));
    EXPECT_EQ(window.Label1[1]->text(), QStringLiteral("cv_standart_MV07EN.txt"));
    EXPECT_TRUE(haupt.hidden.contains(MainControl::Programm_Kennung));
    // Each shown comparison clears the main window's CV line.
    EXPECT_EQ(haupt.captions.value(MainControl::CV_Zeile), QString());

    const QString saved = list(QStringLiteral("saved.mvr"), 120, {{29, QStringLiteral("3")}});
    ui.answerFile(saved);
    window.mnu_saved->trigger();
    EXPECT_EQ(shown().mid(0, 2),
              (QStringList{QStringLiteral(" "), row(QStringLiteral("CV29 = 0"), QStringLiteral("3"))}));
    EXPECT_EQ(shown().value(2), row(QStringLiteral("CV121 = 0"), {}));

    // A cancelled file choice shows message 223 and keeps the previous lines.
    ui.answerFile({}).answerMessage(Answer::Ok, QStringLiteral("T223"));
    window.mnu_saved->trigger();
    EXPECT_EQ(shown().value(1), row(QStringLiteral("CV29 = 0"), QStringLiteral("3")));
    EXPECT_TRUE(ui.allUsed());
}

TEST_F(VergleichenTest, ARefusedListClosesTheWindow)
{
    connect(0);
    const QString a = list(QStringLiteral("a.mvr"), 160, {}, trailer(0));
    const QString b = list(QStringLiteral("b.mvr"), 161, {}, trailer(0));
    // These two lists are refused with message T167/T168, which rejects and hides the open dialog.
    ui.answerFile(a).answerFile(b).answerMessage(Answer::Ok, QStringLiteral("T167\r\nT168"));
    window.open();
    window.mnu_saved_2->trigger();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(ui.allUsed());
}

TEST_F(VergleichenTest, PrintoutInTheListFont)
{
    connect(0);
    const QString a = list(QStringLiteral("a.mvr"), 160, {{29, QStringLiteral("1")}}, trailer(0));
    const QString b = list(QStringLiteral("b.mvr"), 160, {}, trailer(0));
    ui.answerFile(a).answerFile(b);
    window.mnu_saved_2->trigger();
    ASSERT_EQ(window.Label1[0]->text(), QStringLiteral("a.mvr"));
    ASSERT_EQ(window.List1->count(), 12);

    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    // The first click has an empty heading, the second a cancelled print dialog; neither may write
    // the PDF.
    ui.answerInput(QString()); // no heading: nothing printed, no print dialog
    window.Command2->click();
    ui.answerInput(QStringLiteral("Heading")).answerPrintDialog(false, pdf);
    window.Command2->click();
    EXPECT_FALSE(QFile::exists(pdf));
    ui.answerInput(QStringLiteral("Heading")).answerPrintDialog(true, pdf);
    window.Command2->click();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The lines are printed in the list's fixed-pitch font, the only font of the document.
    const QString family = QFontInfo(window.List1->font()).family().remove(QLatin1Char(' '));
    EXPECT_TRUE(bytes.contains("/BaseFont /"));
    const QByteArray named = bytes.mid(bytes.indexOf("/BaseFont /"), 60);
    EXPECT_TRUE(named.contains(family.toLatin1())) << named.toStdString() << " / " << family;
    EXPECT_EQ(window.List1->currentRow(), 0);
    // The header line heads the columns with the two file names, as the window does.
    EXPECT_EQ(ui.printedLines.value(4), row(QStringLiteral("a.mvr"), QStringLiteral("b.mvr")));

    // A printer that fails.
    ui.answerInput(QStringLiteral("Heading"))
        .answerPrintDialog(true, dir.filePath(QStringLiteral("missing/out.pdf")))
        .answerMessage(Answer::Ok, QStringLiteral("T229"));
    // A file in a folder that does not exist makes printing fail, which shows message 229.
    window.Command2->click();
    EXPECT_TRUE(ui.allUsed());
}

// A speed-step list chosen as a saved list, alone or as the second of two, is no CV list: the
// window says so with the file and its first line, and keeps the comparison and the headings it
// showed, which name no file it did not take.
TEST_F(VergleichenTest, ASpeedStepListIsNoCvList)
{
    connect(0);
    const QString saved = list(QStringLiteral("saved.mvr"), 120, {{29, QStringLiteral("3")}});
    ui.answerFile(saved);
    window.mnu_saved->trigger();
    const QStringList compared = shown();
    ASSERT_EQ(compared.value(1), row(QStringLiteral("CV29 = 0"), QStringLiteral("3")));

    const QString steps = dir.filePath(QStringLiteral("FS_Werk.fcr"));
    ASSERT_TRUE(
        writeTextLines(steps, {QStringLiteral("CV-Nummer;CV-Wert;CV-Text"),
                               QStringLiteral("97;1;Fahrstufe 1"), QStringLiteral("96;61;Fahrstufe 2")}));
    // The refusal names the file and quotes its first line.
    const QString refusal = QStringLiteral("T001 ") + steps + QStringLiteral(" T700\r\nT701 1: T940");
    ui.answerFile(steps).answerMessage(Answer::Ok, refusal);
    window.mnu_saved->trigger();
    ui.answerFile(saved).answerFile(steps).answerMessage(Answer::Ok, refusal);
    window.mnu_saved_2->trigger();
    EXPECT_TRUE(ui.allUsed());
    // The list and both headings stay those of the saved-list comparison.
    EXPECT_EQ(shown(), compared);
    EXPECT_EQ(window.Label1[0]->text(), QStringLiteral("C815"));
    EXPECT_EQ(window.Label1[1]->text(), QStringLiteral("saved.mvr"));
}

// After two lists, a comparison with the decoder heads the left column as the decoder's again.
TEST_F(VergleichenTest, DecoderHeadingReturnsAfterTwoLists)
{
    connect(0);
    ctx.decoder.kennung_zahl = 4;
    const QString a = list(QStringLiteral("a.mvr"), 160, {}, trailer(0));
    const QString b = list(QStringLiteral("b.mvr"), 160, {}, trailer(0));
    list(QStringLiteral("CV_Standart180.txt"), 180, {});
    // After two lists, both a saved list and a standard list head the left column as the decoder's
    // again.
    for (const char* menu : {"mnu_saved", "mnu_MV04"}) {
        ui.answerFile(a).answerFile(b);
        window.mnu_saved_2->trigger();
        ASSERT_EQ(window.Label1[0]->text(), QStringLiteral("a.mvr"));
        // Only the saved-list menu asks for a file.
        if (QLatin1String(menu) == QLatin1String("mnu_saved"))
            ui.answerFile(a);
        window.standardListMenu(QLatin1String(menu))->trigger();
        EXPECT_EQ(window.Label1[0]->text(), QStringLiteral("C815")) << menu;
    }
    EXPECT_TRUE(ui.allUsed());
}

// The two file dialogs of "two saved lists" name which list they ask for; a cancel at the second
// compares nothing.
TEST_F(VergleichenTest, TwoListDialogsAndACancelAtTheSecond)
{
    connect(0);
    const QString a = list(QStringLiteral("a.mvr"), 160, {}, trailer(0));
    ui.answerFile(a).answerFile({}).answerMessage(Answer::Ok, QStringLiteral("T223"));
    window.mnu_saved_2->trigger();
    EXPECT_EQ(ui.fileTitles, (QStringList{QStringLiteral("T438"), QStringLiteral("T439")}));
    EXPECT_EQ(window.List1->count(), 0);
    EXPECT_EQ(window.Label1[0]->text(), QStringLiteral("C815"));
    EXPECT_TRUE(ui.allUsed());
}

// Both headings show their whole text in every language at the window's smallest size.
TEST_F(VergleichenTest, HeadingsReadableInEveryLanguage)
{
    const std::pair<const char*, const char*> headings[] = {
        {"Werte aus dem Decoder:", "Werte aus der Datei:"},
        {"Waarden uit de decoder:", "Waarden uit het bestand:"},
        {"Values from the decoder:", "Values from the file:"},
        {"Valores del decodificador:", "Valores del archivo:"},
        {"Valeurs du décodeur :", "Valeurs du fichier :"},
    };
    for (const auto& [decoder, file] : headings) {
        // Each language's headings go into the caption table in the same form, number, text and
        // tab.
        ctx.texts.texte_cap[815] = QStringLiteral("815 ") + QString::fromUtf8(decoder) + QLatin1Char('\t');
        ctx.texts.texte_cap[816] = QStringLiteral("816 ") + QString::fromUtf8(file) + QLatin1Char('\t');
        Vergleichen shown(ctx, haupt);
        shown.show();
        // The dialog is shrunk to its smallest size before the headings are measured.
        shown.resize(shown.minimumSizeHint());
        QCoreApplication::processEvents();
        const QRect right = shown.Label1[1]->geometry();
        for (const QLabel* label : shown.Label1) {
            const QRect room = label->contentsRect();
            // The word-wrapped bounding box gives the room each heading's whole text needs.
            const QRect needed = label->fontMetrics().boundingRect(room, Qt::TextWordWrap, label->text());
            EXPECT_LE(needed.width(), room.width()) << decoder;
            EXPECT_LE(needed.height(), room.height()) << decoder;
        }
        // The left heading must end before the right one starts.
        EXPECT_LT(shown.Label1[0]->geometry().right(), right.left()) << decoder;
    }
}

} // namespace
