/*
 * Tests lade_automatik_vorgabe against the preset and explanation files in the program folder, or
 * in a temporary folder named by ORDAVI_PROGRAM_DIR. The PresetLoad fixture scripts the picker and
 * the explanation choice through PresetLoadSteps and counts how often each step runs. ScriptedUi
 * checks each message that appears and supplies its answer. The tests cover loaded values and file
 * names per family and language, cancel paths that must leave the table alone, the extended
 * record, and rereading after a change of language.
 */
#include "dialogs/automatics/extended_settings.h"
#include "dialogs/automatics/preset_loader.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "readout/description_again.h"
#include "readout/readout_test_support.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scripted_ui.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The shipped preset lists in the program folder; the picker and the explanation choice are
// scripted, and no link is ever opened: a load touches only the table and the main list.
class PresetLoad : public testing::Test
{
  protected:
    // Every text and caption from 1 to 1000 carries its number, so a message or caption is checked
    // by number: message 287 is expected as "T287" and caption 887 as "C887".
    PresetLoad()
    {
        for (int n = 1; n <= 1000; ++n) {
            ctx.texts.texte_var[n] = QStringLiteral("    T%1").arg(n);
            ctx.texts.texte_cap[n] = QStringLiteral("    C%1\t").arg(n);
        }
        // A decoder counted as read keeps readInsteadOfLoading from asking; CancelPathsLoadNothing
        // clears this to take that path.
        ctx.editor.decoder_gelesen = true;
        // CV100's value and the saved-list path stay as set here only when a load ends before
        // changing the table.
        ctx.editor.cv_tabelle(100, 2) = QStringLiteral("before");
        ctx.editor.savedList.path = QStringLiteral("saved.txt");
    }

    // Runs the loader for each member whose menu matches; the twelve menus are distinct, so at
    // most one load runs, and an unknown menu loads nothing.
    void load(const char* menu)
    {
        for (const PresetMember& member : presetMembers()) {
            if (member.menu == QLatin1String(menu))
                lade_automatik_vorgabe(ctx, haupt, presets, member, steps);
        }
    }

    // Column 2 of the table holds CV n's value; column 4 holds its description and column 15 a
    // typed value.
    QString cv(int n) const { return ctx.editor.cv_tabelle(n, 2); }

    ScriptedUi ui;
    SettingsStore settings{QString()};
    Context ctx{ui, settings};
    RecordingControls haupt;
    AutomaticPresets presets;
    int reads = 0;
    int picks = 0;
    int choices = 0;
    // Defaults: a read request is only counted, the picker returns 0 as if closed, and the
    // explanation choice reports no cancel. Tests replace pick and chooseExplanation as they need.
    PresetLoadSteps steps{[this] { ++reads; }, [this] { return countPick(0); },
                          [this] { return countChoice(false); }};

    int countPick(int choice)
    {
        ++picks;
        return choice;
    }
    bool countChoice(bool abbruch)
    {
        ++choices;
        return abbruch;
    }
};

TEST_F(PresetLoad, FireBrigadePresetThreeOfMv05)
{
    // A path left from an earlier load must not count as a choice; the load clears it, so the
    // quiet fallback is read.
    presets.erklaerung_pfad = QStringLiteral("the file of an earlier load");
    // Like the real picker, the scripted pick stores its choice in presets before returning it.
    steps.pick = [this] { return presets.fw_auswahl = 3; };
    load("mnu_MV05_FW");
    // The fire brigade's preset 3: distance control off (11 -> 10), light 2 off.
    const std::pair<int, const char*> expected[] = {{100, "10"}, {103, "20"}, {104, "5"},
                                                    {105, "10"}, {106, "2"},  {109, "5"},
                                                    {110, "10"}, {111, "1"},  {112, "3"}};
    for (const auto& [n, value] : expected)
        EXPECT_EQ(cv(n), QLatin1String(value)) << "CV" << n;
    EXPECT_EQ(presets.erklaerung_pfad, programFile(QStringLiteral("CV_exp_v1_5.txt")));
    EXPECT_TRUE(ui.messages.isEmpty()); // the quiet fallback
    EXPECT_EQ(haupt.list.mid(haupt.list.size() - 3), (QStringList{" ", "MV05", " "}));
    // Captions 887 and 889 come from the MV05 family's values that the load takes over.
    EXPECT_EQ(haupt.captions.value(MainControl::Alle_speichern), QStringLiteral("C887"));
    EXPECT_EQ(haupt.captions.value(MainControl::Hauptform), QStringLiteral("R07_30C889"));
    EXPECT_EQ(ctx.decoder.decoder_typ, 1);
    EXPECT_EQ(ctx.decoder.typ_code, QStringLiteral("15"));
    // A load replaces the list, so the path of the earlier saved list is dropped.
    EXPECT_TRUE(ctx.editor.savedList.path.isEmpty());
    EXPECT_FALSE(ctx.editor.erklaerungen(100, 0).isEmpty());
    // Nothing went to the decoder: the load leaves the writing to the main window's write-all.
    EXPECT_EQ(reads, 0);
    EXPECT_FALSE(ctx.link.MSComm1.isOpen());
    EXPECT_TRUE(ctx.link.sende_puffer.isEmpty());
}

TEST_F(PresetLoad, BusPresetTwoOfMv07WithCancelledExplanation)
{
    // Language 3 gives the "_EN" files, as the expected fallback name shows.
    ctx.texts.sprach_index = 3;
    steps.pick = [this] { return presets.bus_auswahl = 2; };
    steps.chooseExplanation = [] { return true; };
    // A cancelled choice shows the member's message, 287 for the MV07 bus.
    ui.answerMessage(Answer::Ok, QStringLiteral("T287"));
    load("mnu_MV07_Bus");
    EXPECT_EQ(cv(100), QStringLiteral("15"));
    EXPECT_EQ(cv(111), QStringLiteral("123"));
    EXPECT_EQ(cv(112), QStringLiteral("3"));
    EXPECT_EQ(presets.erklaerung_pfad, programFile(QStringLiteral("CV_exp_mv07_EN.txt")));
    EXPECT_EQ(haupt.list.mid(haupt.list.size() - 3), (QStringList{" ", "MV07", " "}));
    EXPECT_EQ(ctx.decoder.decoder_typ, 7);
}

// The preset's descriptions and the explanations it falls back to are those of the user's language.
TEST_F(PresetLoad, PresetAndExplanationsInTheChosenLanguage)
{
    struct Case
    {
        const char* menu;
        int language;
        bool cancelled;
        const char* explanation;
        const char* cv100; // the description of CV100
        const char* cv1;   // Bezeichnung: the description of the selected CV1
    };
    // Languages 5, 2, 3 and 4 give the suffixes _FR, _NL, _EN and _ES. Only the MV04 fire-brigade
    // case is cancelled; the others name no file, so they fall back quietly.
    const Case cases[] = {
        {"mnu_MV05_FW", 5, false, "CV_exp_v1_5_FR.txt", "Régulation de distance arrière",
         "Adresse courte (première adresse)"},
        {"mnu_MV06_Bus", 2, false, "CV_exp_v1_6_NL.txt", "Afstandsregeling achter",
         "Korte adres (eerste adres)"},
        {"mnu_MV04_FW_09", 3, true, "CV_exp_EN.txt", "Rear distance control",
         "Short address (first address)"},
        {"mnu_MV04_Bus_08", 4, false, "CV_exp_ES.txt", "Control de distancia trasero",
         "Dirección corta (primera dirección)"},
    };
    steps.pick = [] { return 2; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        ctx.texts.sprach_index = c.language;
        steps.chooseExplanation = [&c] { return c.cancelled; };
        // Only the cancelled case expects a message: 224, the cancel message of the MV04
        // fire-brigade members.
        if (c.cancelled)
            ui.answerMessage(Answer::Ok, QStringLiteral("T224"));
        load(c.menu);
        EXPECT_EQ(presets.erklaerung_pfad, programFile(QLatin1String(c.explanation)));
        // A description appears in column 4 of the table and in column 1 of the explanations.
        EXPECT_EQ(ctx.editor.cv_tabelle(100, 4), QString::fromUtf8(c.cv100));
        EXPECT_EQ(ctx.editor.erklaerungen(100, 1), QString::fromUtf8(c.cv100));
        EXPECT_EQ(haupt.captions.value(MainControl::Bezeichnung), QString::fromUtf8(c.cv1));
    }
    EXPECT_TRUE(ui.allUsed());
}

// A folder without the language's files gives the German ones.
TEST_F(PresetLoad, GermanFilesWhereTheLanguageHasNone)
{
    QTemporaryDir folder;
    // Points programFile at the temporary folder for the scope of this test.
    const ScopedEnv programDir{"ORDAVI_PROGRAM_DIR", folder.path()};
    // Only German names are written, so French (5) finds no _FR file and must read these.
    writeTextLines(folder.filePath(QStringLiteral("CV_MV05_Bus_V1.txt")),
                   listFile(QStringLiteral("Bus"), 112));
    writeTextLines(folder.filePath(QStringLiteral("CV_exp_v1_5.txt")),
                   explanationFile(QStringLiteral("E"), 112));
    ctx.texts.sprach_index = 5;
    steps.pick = [] { return 1; };
    load("mnu_MV05_Bus");
    EXPECT_EQ(ctx.editor.cv_tabelle(100, 4), QStringLiteral("Bus 100"));
    EXPECT_EQ(presets.erklaerung_pfad, folder.filePath(QStringLiteral("CV_exp_v1_5.txt")));
    EXPECT_EQ(ctx.editor.erklaerungen(100, 1), QStringLiteral("E100 1"));
}

// A change of language reads the preset and the explanations the choice named again, in the new
// language (from Dutch to English here); the values, the typed ones too, stay.
TEST_F(PresetLoad, AChangeOfLanguageReadsThePresetAndTheChosenExplanationsAgain)
{
    QTemporaryDir folder;
    const ScopedEnv programDir{"ORDAVI_PROGRAM_DIR", folder.path()};
    // Dutch and English forms of preset 1 and of an explanation file that is no member's fallback,
    // so the reread can find it only through the chosen name.
    for (const char* tag : {"_NL", "_EN"}) {
        writeTextLines(folder.filePath(QStringLiteral("CV_MV05_Bus_V1%1.txt").arg(QLatin1String(tag))),
                       listFile(QStringLiteral("Bus%1").arg(QLatin1String(tag)), 112));
        writeTextLines(folder.filePath(QStringLiteral("CV_exp_Mai10_5%1.txt").arg(QLatin1String(tag))),
                       explanationFile(QStringLiteral("Mai%1 ").arg(QLatin1String(tag)), 112));
    }
    // If the reread fell back instead of rereading the chosen file, the explanations would start
    // with "fallback" and the checks below would fail.
    writeTextLines(folder.filePath(QStringLiteral("CV_exp_v1_5_EN.txt")),
                   explanationFile(QStringLiteral("fallback "), 112));
    ctx.texts.sprach_index = 2;
    steps.pick = [] { return 1; };
    steps.chooseExplanation = [this] {
        // The choice names the Dutch file; the load keeps its German name for the reread.
        presets.erklaerung_pfad = programFile(QStringLiteral("CV_exp_Mai10_5_NL.txt"));
        return false;
    };
    load("mnu_MV05_Bus");
    ASSERT_EQ(ctx.editor.cv_tabelle(100, 4), QStringLiteral("Bus_NL 100"));
    ASSERT_EQ(ctx.editor.erklaerungen(100, 1), QStringLiteral("Mai_NL 100 1"));
    // A value, and a typed value in column 15, that the reread must leave alone.
    ctx.editor.cv_tabelle(100, 2) = QStringLiteral("14");
    ctx.editor.cv_tabelle(100, 15) = QStringLiteral("12");

    ctx.texts.sprach_index = 3;
    // Calls the describer that the load remembered, now with language 3.
    describeTableAgain(ctx);

    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(ctx.editor.cv_tabelle(100, 4), QStringLiteral("Bus_EN 100"));
    EXPECT_EQ(ctx.editor.erklaerungen(100, 1), QStringLiteral("Mai_EN 100 1"));
    EXPECT_EQ(ctx.editor.cv_tabelle(100, 2), QStringLiteral("14"));
    EXPECT_EQ(ctx.editor.cv_tabelle(100, 15), QStringLiteral("12"));
}

// Each command reads its own preset file; with the explanation choice cancelled it tells its own
// message and reads its family's explanations, and the main window then holds that family.
TEST_F(PresetLoad, EachCommandReadsItsOwnFilesAndTellsItsOwnMessage)
{
    const struct
    {
        const char* menu;
        const char* presetFour;
        int cancelMessage;
        const char* explanations; // in French
        int family;
        const char* typCode;
        const char* listLine;
    } members[] = {
        {"mnu_MV07_Bus", "CV_MV07_Bus_V4.txt", 287, "CV_exp_mv07_FR.txt", 7, "27", "MV07"},
        {"mnu_MV07_FW", "CV_MV07_FW_V4.txt", 227, "CV_exp_mv07_FR.txt", 7, "27", "MV07"},
        {"mnu_MV08_Bus", "CV_MV08_Bus_V4.txt", 288, "CV_exp_mv08_FR.txt", 8, "28", "MV08"},
        {"mnu_MV08_FW", "CV_MV08_FW_V4.txt", 228, "CV_exp_mv08_FR.txt", 8, "28", "MV08"},
        {"mnu_MV06_Bus", "CV_MV06_Bus_V4.txt", 286, "CV_exp_v1_6.txt", 2, "16", "MV06"},
        {"mnu_MV06_FW", "CV_MV06_FW_V4.txt", 226, "CV_exp_v1_6.txt", 2, "16", "MV06"},
        {"mnu_MV05_Bus", "CV_MV05_Bus_V4.txt", 289, "CV_exp_v1_5.txt", 1, "15", "MV05"},
        {"mnu_MV05_FW", "CV_MV05_FW_V4.txt", 225, "CV_exp_v1_5.txt", 1, "15", "MV05"},
        {"mnu_MV04_Bus_09", "CV_MV04_Bus_V4_09.txt", 222, "CV_exp.txt", 0, "14", "T204"},
        {"mnu_MV04_FW_09", "CV_MV04_FW_V4_09.txt", 224, "CV_exp.txt", 0, "14", "T204"},
        {"mnu_MV04_Bus_08", "CV_MV04_Bus_V4_08.txt", 222, "CV_exp.txt", 0, "04", "T203"},
        {"mnu_MV04_FW_08", "CV_MV04_FW_V4_08.txt", 224, "CV_exp.txt", 0, "04", "T203"},
    };
    // French, preset 4 and a cancelled choice for every command, so each reads its fallback
    // explanations and shows its own cancel message.
    ctx.texts.sprach_index = 5;
    steps.pick = [] { return 4; };
    steps.chooseExplanation = [] { return true; };
    for (const auto& m : members) {
        SCOPED_TRACE(m.menu);
        // A program folder that holds only the files the command is to read: any other file it
        // asked for would be missing and told.
        QTemporaryDir folder;
        // Copied out of the real program folder before the ScopedEnv below moves programFile into
        // the temporary folder; after that, programFile would point at the copies.
        for (const char* name : {m.presetFour, m.explanations})
            ASSERT_TRUE(QFile::copy(programFile(QLatin1String(name)), folder.filePath(QLatin1String(name))));
        const ScopedEnv programFolder("ORDAVI_PROGRAM_DIR", folder.path());
        // Reset each round so the check below sees this command's load and not the previous one's.
        ctx.editor.cv_tabelle(100, 2) = QStringLiteral("before");
        ui.answerMessage(Answer::Ok, QStringLiteral("T%1").arg(m.cancelMessage));

        load(m.menu);

        EXPECT_TRUE(ui.allUsed());
        EXPECT_NE(cv(100), QStringLiteral("before"));
        // MV05, MV06 and MV04 expect their German explanation names, the only ones copied; MV07
        // and MV08 have French files.
        EXPECT_EQ(presets.erklaerung_pfad, folder.filePath(QLatin1String(m.explanations)));
        EXPECT_EQ(ctx.decoder.decoder_typ, m.family);
        EXPECT_EQ(ctx.decoder.typ_code, QLatin1String(m.typCode));
        // The closing line is the second last. The MV04 families close with text 204 or 203, shown
        // as "T204" and "T203".
        EXPECT_EQ(haupt.list.value(haupt.list.size() - 2), QLatin1String(m.listLine));
    }
}

// An explanation file that cannot be read is told; the preset still loads.
TEST_F(PresetLoad, UnreadableExplanationFileIsTold)
{
    const QString missing = programFile(QStringLiteral("CV_exp_missing.txt"));
    steps.pick = [] { return 1; };
    steps.chooseExplanation = [this, missing] {
        presets.erklaerung_pfad = missing;
        return false;
    };
    // The message for an unreadable file: text 1, the path, then text 2.
    ui.answerMessage(Answer::Ok, QStringLiteral("T1 ") + missing + QStringLiteral(" T2"));
    load("mnu_MV05_FW");
    EXPECT_TRUE(ui.allUsed());
    // Preset 1 of the fire brigade still loads, so CV100 is 11.
    EXPECT_EQ(cv(100), QStringLiteral("11"));
}

TEST_F(PresetLoad, RecordAppliesOnlyWhenConfirmedInThisLoad)
{
    presets.erweitert_aktiv = true; // left over from an earlier load
    // Record slot 4 is the one that lands in CV103.
    presets.records.bus_werte[4] = 33;
    steps.pick = [this] { return presets.bus_auswahl = 1; };
    // The load resets the flag at its start, so the stale record is ignored and CV103 keeps preset
    // 1's 20.
    load("mnu_MV04_Bus_08");
    EXPECT_EQ(cv(103), QStringLiteral("20"));
    EXPECT_EQ(haupt.list.mid(haupt.list.size() - 3), (QStringList{" ", "T203", " "}));

    // This pick sets the flag as a confirmed extended dialog would, so the record applies.
    steps.pick = [this] {
        presets.erweitert_aktiv = true;
        return presets.bus_auswahl = 1;
    };
    load("mnu_MV04_Bus_08");
    EXPECT_EQ(cv(103), QStringLiteral("33"));
}

// The list takes the layout of the preset's own family, whatever family was handled before.
TEST_F(PresetLoad, ListInTheLayoutOfThePresetFamily)
{
    struct Case
    {
        const char* menu;
        int before;
        int lines;
        const char* closing;
        const char* cv100; // preset 1: bus 15, fire brigade 11
    };
    const Case cases[] = {{"mnu_MV04_Bus_08", 7, 137, "T203", "CV100 = 15"},
                          {"mnu_MV04_FW_09", 8, 137, "T204", "CV100 = 11"},
                          {"mnu_MV08_Bus", 0, 157, "MV08", "CV100 = 15"},
                          {"mnu_MV06_FW", 7, 137, "MV06", "CV100 = 11"}};
    steps.pick = [] { return 1; };
    for (const Case& c : cases) {
        ctx.decoder.decoder_typ = c.before;
        ctx.decoder.bild_familie = -1;
        load(c.menu);
        ASSERT_EQ(haupt.list.size(), c.lines) << c.menu;
        EXPECT_EQ(haupt.list.mid(c.lines - 3), (QStringList{" ", c.closing, " "})) << c.menu;
        EXPECT_EQ(haupt.list[94], QLatin1String(c.cv100)) << c.menu;
    }
}

TEST_F(PresetLoad, CancelPathsLoadNothing)
{
    struct Case
    {
        const char* name;
        bool read;
        int answer;
        int choice;
        int reads, picks;
        bool typed = false; // a typed value waits to be written and the user keeps it
    };
    // Picker closed (0) and out of range (5) end after one pick. "Read instead" answers message 20
    // with Yes, which calls lese_alle_cv and never picks. "Typed value kept" answers message 880
    // with No after the preset list was read.
    const Case cases[] = {
        {"picker closed", true, 0, 0, 0, 1},
        {"choice out of range", true, 0, 5, 0, 1},
        {"read instead", false, Answer::Yes, 1, 1, 0},
        {"typed value kept", true, Answer::No, 1, 0, 1, true},
    };
    for (const Case& c : cases) {
        // The counters are reset each round so the expectations below count only this case.
        reads = picks = choices = 0;
        ctx.editor.decoder_gelesen = c.read;
        if (!c.read)
            ui.answerMessage(c.answer, QStringLiteral("T20"));
        // Cleared in the other cases, so only the last case asks message 880.
        ctx.editor.cv_tabelle(100, 15) = c.typed ? QStringLiteral("typed") : QString();
        if (c.typed)
            ui.answerMessage(c.answer, QStringLiteral("T880"));
        steps.pick = [this, &c] { return countPick(c.choice); };
        load("mnu_MV06_Bus");
        EXPECT_EQ(cv(100), QStringLiteral("before")) << c.name;
        EXPECT_EQ(ctx.editor.savedList.path, QStringLiteral("saved.txt")) << c.name;
        EXPECT_TRUE(haupt.list.isEmpty()) << c.name;
        EXPECT_EQ(reads, c.reads) << c.name;
        EXPECT_EQ(picks, c.picks) << c.name;
        // No case reaches the explanation choice.
        EXPECT_EQ(choices, 0) << c.name;
        EXPECT_TRUE(ui.allUsed()) << c.name;
    }
    // The last case's typed value survives the refused load.
    EXPECT_EQ(ctx.editor.cv_tabelle(100, 15), QStringLiteral("typed"));
}

TEST_F(PresetLoad, MissingPresetFileEndsAfterItsMessage)
{
    presets.erweitert_aktiv = true;
    // A copy of the first member whose preset pattern names no file.
    PresetMember member = presetMembers().first();
    member.presetPattern = QStringLiteral("missing_V%1.txt");
    steps.pick = [] { return 1; };
    ui.answerMessage(Answer::Ok, QStringLiteral("missing_V1.txt"));
    lade_automatik_vorgabe(ctx, haupt, presets, member, steps);
    EXPECT_EQ(cv(100), QStringLiteral("before"));
    // The explanation choice is never reached, and neither the table nor the list changes.
    EXPECT_EQ(choices, 0);
    EXPECT_TRUE(haupt.list.isEmpty());
}

} // namespace
