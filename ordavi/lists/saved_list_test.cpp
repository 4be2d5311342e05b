#include "lists/list_actions.h"
#include "lists/lists_test_support.h"
#include "lists/opened_views.h"
#include "lists/saved_list.h"
#include "readout/lese_alle_cv.h"
#include "tests/support/file_size_limit.h"
#include "tools/decoder-sim/family_image.h"

namespace {

TEST_F(ListFolder, SaveWithoutAListShowsTheMessageOnly)
{
    for (void (*command)(Context&, MainControls&) : {&mnu_save, &mnu_save_as}) {
        ui.answerMessage(Answer::Ok, QStringLiteral("T077\r\n\r\nT078"));
        command(ctx, haupt);
    }
    EXPECT_TRUE(QDir(listFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(ListFolder, SaveWritesToTheOpenedListAfterAsking)
{
    const QString path = fixture(QStringLiteral("mv05.mvr"));
    const QByteArray original = fileBytes(path);
    open(path);
    ctx.editor.cv_tabelle(1, 2) = QStringLiteral("42");

    ui.answerMessage(Answer::No, QStringLiteral("T001 mv05.mvr T112\r\n\r\nT113"));
    mnu_save(ctx, haupt);
    EXPECT_EQ(ui.lastRequest().defaultAnswer, Answer::No);
    EXPECT_EQ(fileBytes(path), original);

    ui.answerMessage(Answer::Yes, QStringLiteral("T112"));
    mnu_save(ctx, haupt);
    EXPECT_EQ(readTextLines(path).value_or(QStringList{}).value(1),
              QStringLiteral("1;42;1;Beschreibung CV 1;;;;;;;;;0 - 255;"));
}

TEST_F(ListFolder, SaveAfterAListLoadAsksForAName)
{
    open(fixture(QStringLiteral("mv05.mvr")));
    const QString preset = folder.filePath(QStringLiteral("preset.txt"));
    writeTextLines(preset, {QStringLiteral("Vorgabe"), QStringLiteral("1;5;5;Adresse")});
    ASSERT_TRUE(action_1(ctx, preset));
    EXPECT_TRUE(ctx.editor.savedList.path.isEmpty());

    // A bare name gets the extension.
    ui.answerFile(listFolder() + QStringLiteral("/neu"));
    mnu_save(ctx, haupt);
    const QString written = listFolder() + QStringLiteral("/neu.mvr");
    EXPECT_EQ(ctx.editor.savedList.path, written);
    EXPECT_EQ(haupt.caption(MainControl::Hauptform), QStringLiteral(" [ neu.mvr ]"));
    EXPECT_EQ(readTextLines(written).value_or(QStringList{}).value(1).left(5), QStringLiteral("1;5;5"));
}

TEST_F(ListFolder, SaveAsRefusesTheProgramFolderAndACancelledDialog)
{
    open(fixture(QStringLiteral("mv05.mvr")));
    const QString before = ctx.editor.savedList.path;
    const QString dataFile = folder.filePath(QStringLiteral("CV_exp.txt"));
    const QByteArray data = fileBytes(dataFile);
    ui.answerFile(dataFile).answerMessage(Answer::Ok, QStringLiteral("T710"));
    mnu_save_as(ctx, haupt);
    EXPECT_EQ(fileBytes(dataFile), data);

    ui.answerFile(QString()).answerMessage(Answer::Ok, QStringLiteral("T223"));
    mnu_save_as(ctx, haupt);
    EXPECT_EQ(ctx.editor.savedList.path, before);
}

TEST_F(ListFolder, FailedWriteKeepsTheOldFileAndNamesTheReason)
{
    open(fixture(QStringLiteral("mv05.mvr")));
    const QString path = listFolder() + QStringLiteral("/alt.mvr");
    QFile oldFile(path);
    ASSERT_TRUE(oldFile.open(QIODevice::WriteOnly));
    oldFile.write("alte Liste\r\n");
    oldFile.close();
    const QByteArray old = fileBytes(path);
    ASSERT_FALSE(old.isEmpty());
    ctx.editor.savedList.opened = false;
    const QString signature = ctx.decoder.ident_text4;

    ui.answerMessage(Answer::Yes, QStringLiteral("T112"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T001 ") + path + QStringLiteral(" T709\r\n"));
    {
        // Room for a few bytes only, as on a full disk.
        const FileSizeLimit nearlyFull(64);
        EXPECT_EQ(save_data(ctx, haupt, path), SaveResult::Failed);
    }
    EXPECT_EQ(fileBytes(path), old);
    EXPECT_EQ(ctx.decoder.ident_text4, signature);
    EXPECT_FALSE(ui.lastMessage().endsWith(QStringLiteral("T709\r\n")));
}

// A Save As that cannot write its file leaves the current saved list and the title as they were:
// the next Save goes to the list opened before.
TEST_F(ListFolder, FailedSaveAsChangesNothing)
{
    const QString opened = fixture(QStringLiteral("mv05.mvr"));
    open(opened);
    ui.answerFile(listFolder() + QStringLiteral("/voll.mvr"))
        .answerMessage(Answer::Ok, QStringLiteral("T709"));
    {
        // Room for a few bytes only, as on a full disk.
        const FileSizeLimit nearlyFull(64);
        mnu_save_as(ctx, haupt);
    }
    EXPECT_EQ(ctx.editor.savedList.path, opened);
    EXPECT_EQ(ctx.editor.aktuelle_datei, opened);
    EXPECT_EQ(haupt.caption(MainControl::Hauptform), QStringLiteral(" [ mv05.mvr ]"));

    ui.answerMessage(Answer::No, QStringLiteral("T001 mv05.mvr T112"));
    mnu_save(ctx, haupt);
    EXPECT_TRUE(ui.allUsed());
}

// A list of 550 lines that does not end with "Ende FS" would grow by that line beyond what a saved
// list may hold: Save keeps the file the list came from and says why.
TEST_F(ListFolder, SaveNeverWritesAListThatCouldNotBeOpenedAgain)
{
    QStringList lines{QStringLiteral("CV-Liste MV05*0")};
    for (int cv = 1; cv <= 180; ++cv)
        lines << QStringLiteral("%1;%1;%1;Beschreibung").arg(cv);
    lines << QStringLiteral("Ende CV") << QStringLiteral("59") << QStringLiteral("IDENT-1") << QString()
          << QString() << QString() << QStringLiteral(" 5 ") << QStringLiteral("ATmega328")
          << QStringLiteral(" 0 ");
    while (lines.size() < 550)
        lines << QStringLiteral("Notiz %1").arg(lines.size());
    const QString path = write(QStringLiteral("lang.mvr"), lines);
    const QByteArray original = fileBytes(path);
    open(path);
    ASSERT_TRUE(ctx.editor.savedList.opened) << ui.messages.join(u'|').toStdString();
    haupt.setCaption(MainControl::Hauptform, QStringLiteral("vorher"));

    ui.answerMessage(Answer::Ok, QStringLiteral("T001 ") + path + QStringLiteral(" T709\r\nT701 551: T702"));
    mnu_save(ctx, haupt);
    EXPECT_TRUE(ui.allUsed()) << ui.messages.join(u'|').toStdString();
    EXPECT_EQ(fileBytes(path), original);
    EXPECT_EQ(haupt.caption(MainControl::Hauptform), QStringLiteral("vorher"));
}

// A list without trailer that holds firmware 4's scaled speed table (CV70 to CV97 up to 32767)
// opens where the table belongs to an MV07 or MV08, and its save, which records that family in its
// trailer, opens and saves again as written. Where the table belongs to no such decoder the open
// refuses the list with file and line, so that no save of an opened list is ever refused for it.
TEST_F(ListFolder, AScaledSpeedTableWithoutTrailerOpensWhereItsSaveOpensAgain)
{
    QStringList lines{QStringLiteral("CV-Liste MV07*4")};
    for (int cv = 1; cv <= 100; ++cv)
        lines << QStringLiteral("%1;%2;3;Beschreibung").arg(cv).arg(cv == 70 ? 32767 : cv == 97 ? 256 : 3);
    const QString path = write(QStringLiteral("scaled.mvr"), lines);
    const QString saved = listFolder() + QStringLiteral("/scaled_saved.mvr");

    ui.answerMessage(Answer::No, QStringLiteral("T020"));
    ui.answerFile(path).answerMessage(Answer::Ok, path + QStringLiteral(" T700\r\nT701 71: T713"));
    mnu_open(ctx, haupt, hooks);
    EXPECT_TRUE(ui.allUsed()) << ui.messages.join(u'|').toStdString();
    EXPECT_FALSE(ctx.editor.savedList.opened);

    for (const auto& [typ, kennung] : {std::pair{7, "27"}, {8, "28"}}) {
        SCOPED_TRACE(kennung);
        simulateRead(typ, 4, 200, QLatin1String(kennung));
        open(path);
        ASSERT_TRUE(ctx.editor.savedList.opened) << ui.messages.join(u'|').toStdString();
        EXPECT_EQ(ctx.editor.cv_tabelle(70, 2), QStringLiteral("32767"));
        QFile::remove(saved);
        ui.answerFile(saved);
        mnu_save_as(ctx, haupt);
        const QByteArray bytes = fileBytes(saved);
        ASSERT_TRUE(bytes.contains("\r\n70;32767;3;Beschreibung\r\n"))
            << ui.messages.join(u'|').toStdString();

        open(saved);
        ASSERT_TRUE(ui.allUsed()) << ui.messages.join(u'|').toStdString();
        ui.answerMessage(Answer::Yes, QStringLiteral("T112"));
        mnu_save(ctx, haupt);
        EXPECT_TRUE(ui.allUsed()) << ui.messages.join(u'|').toStdString();
        EXPECT_EQ(fileBytes(saved).toStdString(), bytes.toStdString()) << "the second save";
    }
}

TEST_F(ListFolder, Action1ReadsAListAndRefusesOneBeyondTheTable)
{
    ctx.editor.listen_zeilen[5] = QStringLiteral("older");
    ctx.editor.cv_tabelle(1, 5) = QStringLiteral("kept");
    const QString path = folder.filePath(QStringLiteral("preset.txt"));
    writeTextLines(path,
                   {QStringLiteral("Kopf"), QStringLiteral("1;3;4;Eins$Zwei;x"), QStringLiteral("2;7")});
    ASSERT_TRUE(action_1(ctx, path));
    EXPECT_EQ(ctx.editor.cv_anzahl, 3);
    EXPECT_EQ(ctx.editor.cv_tabelle(1, 4), QStringLiteral("Eins\r\nZwei"));
    EXPECT_EQ(ctx.editor.cv_tabelle(1, 5), QStringLiteral("x"));
    EXPECT_EQ(ctx.editor.cv_tabelle(2, 2), QStringLiteral("7"));
    EXPECT_TRUE(ctx.editor.cv_tabelle(3, 1).isEmpty());
    EXPECT_EQ(ctx.editor.listen_zeilen[5], QStringLiteral("older"));

    const QString wide = folder.filePath(QStringLiteral("wide.txt"));
    writeTextLines(wide,
                   {QStringLiteral("Kopf"), QStringLiteral("1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17")});
    ui.answerMessage(Answer::Ok, wide + QStringLiteral(" T700\r\nT701 2: T704"));
    EXPECT_FALSE(action_1(ctx, wide));
    const QString missing = folder.filePath(QStringLiteral("missing.txt"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T001 ") + missing + QStringLiteral(" T002\r\nT825"));
    EXPECT_FALSE(action_1(ctx, missing));
    EXPECT_EQ(ctx.editor.cv_anzahl, 3);
    EXPECT_EQ(ctx.editor.cv_tabelle(2, 2), QStringLiteral("7"));
}

TEST_F(ListFolder, Action2ReplacesTheExplanationsAndShowsTheSelectedCv)
{
    ctx.editor.erklaerungen(3, 1) = QStringLiteral("old");
    ctx.editor.cv_tabelle(2, 2) = QStringLiteral("9");
    ctx.editor.cv_tabelle(2, 13) = QStringLiteral("0 - 9");
    haupt.cvIndex = 1;
    action_2(ctx, haupt, folder.filePath(QStringLiteral("CV_exp.txt")));
    EXPECT_TRUE(ctx.editor.erklaerungen(3, 1).isEmpty());
    EXPECT_EQ(ctx.editor.aktuelle_cv, 2);
    EXPECT_EQ(haupt.caption(MainControl::CV_Wert), QStringLiteral("9"));
    EXPECT_EQ(haupt.caption(MainControl::Grenzwert), QStringLiteral("0 - 9"));
    EXPECT_EQ(haupt.caption(MainControl::Zusatz_Text), QStringLiteral("CV2 erklärt\r\n\r\n\r\n"));
    EXPECT_TRUE(haupt.enabled.contains(MainControl::Einzelne_speichern));
    EXPECT_TRUE(ctx.editor.daten_gueltig);

    const QString missing = folder.filePath(QStringLiteral("CV_exp_fehlt.txt"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T001 ") + missing);
    action_2(ctx, haupt, missing);
    EXPECT_TRUE(ctx.editor.erklaerungen(2, 1).isEmpty());
}

// A list saved right after a read of a simulated decoder opens again without the question about
// its number of CVs, and saving the opened list writes the same bytes.
class SimulatedDecoderList : public SimulatedReadTest
{
  protected:
    SimulatedDecoderList()
    {
        for (int n = 1; n <= 1000; ++n)
            ctx.texts.texte_var[n] = QStringLiteral("%1 T%1").arg(n, 3, 10, QLatin1Char('0'));
    }
};

TEST_F(SimulatedDecoderList, SavedListReopensWithoutQuestionAndSavesUnchanged)
{
    struct Case
    {
        const char* family;
        std::vector<std::pair<int, int>> bytes; // image byte, value
        int rows; // the CV lines of the file: every CV of the list the read chose, or 184 or 176
    };
    // Byte 73 is the firmware variant of the 1 KB families, byte 80 their option byte; byte 192
    // of the receiver module its list version.
    const Case cases[] = {
        {"04", {}, 172},
        {"14", {}, 172},
        {"25", {}, 172},
        {"26", {}, 172},
        {"27", {}, 200},
        {"28", {{73, 4}}, 200},
        {"27", {{73, 2}, {80, 1}}, 184},
        {"A7", {}, 181},
        {"80", {}, 190},
        {"80", {{192, 1}}, 176},
    };
    for (const Case& c : cases) {
        QByteArray image = defaultImage(c.family);
        for (const auto& [position, value] : c.bytes)
            image[position - 1] = char(value);
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.family)).arg(c.bytes.size()).toStdString());
        sim.setFamily(c.family);
        sim.setImage(image);
        lese_alle_cv(ctx, haupt);
        ASSERT_TRUE(ctx.editor.decoder_gelesen);

        // From here on a program folder of the test's own, with the explanations the list asks for.
        const ScopedEnv programDir("ORDAVI_PROGRAM_DIR", folder.path());
        writeTextLines(folder.filePath(openedListExplanationFile(ctx)),
                       {QStringLiteral("001;1"), QStringLiteral("erklärt")});
        writeTextLines(folder.filePath(QStringLiteral("CV_exp_Firmware4.txt")),
                       explanationFile(QStringLiteral("Firmware 4"), 31, 1));
        const QString path = folder.filePath(QStringLiteral("%1.mvr").arg(QLatin1String(c.family)));
        QFile::remove(path);
        ASSERT_EQ(save_data(ctx, haupt, path), SaveResult::Written);
        const QByteArray saved = fileBytes(path);

        OpenHooks hooks{[] {}, [](int) {}};
        ui.answerFile(path);
        mnu_open(ctx, haupt, hooks);
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(u'|').toStdString();
        EXPECT_TRUE(ctx.editor.savedList.opened);
        EXPECT_EQ(ctx.editor.cv_anzahl, c.rows);

        ui.answerMessage(Answer::Yes, QStringLiteral("T112"));
        ASSERT_EQ(save_data(ctx, haupt, path), SaveResult::Written);
        EXPECT_EQ(fileBytes(path), saved);
        ui.messages.clear();
    }
}

} // namespace
