/*
 * Tests opening saved lists through mnu_open and saving them again with mnu_save, against the
 * ListFolder fixture's context, recorded main controls, scripted UI answers and hooks. Round trips
 * check that open then save gives the file back byte for byte, with and without a simulated read
 * of the list's kind. Refused opens are checked with Snapshot, which must compare equal before and
 * after. The remaining cases cover the XT restriction, the row-count and read-first questions, the
 * main list's lines, turnout correction, the choice of explanation file and the firmware menu.
 */
#include "lists/lists_test_support.h"
#include "lists/opened_views.h"
#include "lists/saved_list.h"
#include "tests/support/image_builder.h"
#include "tests/support/list_ends.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

// A golden saved list and what a read of a decoder of its kind leaves.
struct Fixture
{
    // name is a file in the fixture folder; typ, firmware, rows and kennung are what simulateRead
    // is given in AfterAReadOfTheListsKind.
    const char* name;
    int typ, firmware, rows;
    const char* kennung;
};

const Fixture kFixtures[] = {
    {"mv04.mvr", 0, 0, 180, "04"},    {"mv05.mvr", 5, 0, 180, "25"},    {"mv07_v0.mvr", 7, 0, 182, "27"},
    {"mv07_v3.mvr", 7, 3, 184, "27"}, {"mv07_v6.mvr", 7, 6, 182, "27"}, {"mv08_akku.mvr", 8, 5, 176, "28"},
    {"an07.mvr", 57, 0, 181, "A7"},   {"xt.mvr", 80, 4, 176, "80"},
};

// One instance per kFixtures entry, named by the test-name generator in INSTANTIATE_TEST_SUITE_P.
struct RoundTrip : ListFolder, testing::WithParamInterface<Fixture>
{
    // Opens the list, saves it over itself and compares; twice.
    void openAndSaveTwice()
    {
        const QString path = fixture(QLatin1String(GetParam().name));
        // The bytes as found, before any save; every round compares against these, not against the
        // previous round's output.
        const QByteArray original = fileBytes(path);
        ASSERT_FALSE(original.isEmpty());
        // The second round opens what the first round wrote, so a save whose output opens
        // differently than the original would show up there.
        for (int round = 1; round <= 2; ++round) {
            open(path);
            // Queued before mnu_save because the save puts the question expected as T112; Yes lets
            // it write.
            ui.answerMessage(Answer::Yes, QStringLiteral("T112"));
            mnu_save(ctx, haupt);
            EXPECT_EQ(fileBytes(path).toStdString(), original.toStdString()) << "round " << round;
        }
    }
};

TEST_P(RoundTrip, WithoutDecoder)
{
    openAndSaveTwice();
}

TEST_P(RoundTrip, AfterAReadOfTheListsKind)
{
    const Fixture& f = GetParam();
    // A read of the list's own family, firmware variant and row count before opening, so the
    // trailer and the read agree.
    simulateRead(f.typ, f.firmware, f.rows, QLatin1String(f.kennung));
    openAndSaveTwice();
}

INSTANTIATE_TEST_SUITE_P(Lists, RoundTrip, testing::ValuesIn(kFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             // The part of the file name before the first dot, e.g. "mv07_v3.mvr"
                             // gives the test name "mv07_v3".
                             return QString::fromLatin1(info.param.name).section(u'.', 0, 0).toStdString();
                         });

TEST_F(ListFolder, HeaderKeepsItsFirstVariantOnly)
{
    QStringList lines = readTextLines(fixture(QStringLiteral("mv05.mvr"))).value();
    // A header naming a second variant after the first; the saved header keeps only "*0".
    lines[0] = QStringLiteral("CV-Liste MV05*0*6");
    const QString path = write(QStringLiteral("stacked.mvr"), lines);
    open(path);
    ui.answerMessage(Answer::Yes, QStringLiteral("T112"));
    mnu_save(ctx, haupt);
    EXPECT_EQ(firstOf(readTextLines(path).value()), QStringLiteral("CV-Liste MV05*0"));
}

// Rows of fewer fields than a save writes, ";;" (no CV number, no value) among them, and the end of
// the CV rows with a tab behind it: the opened list is saved as it stands, byte for byte.
TEST_F(ListFolder, ShortRowsAndATabBehindTheEndOfTheRowsSaveAsTheyStand)
{
    QStringList lines = readTextLines(fixture(QStringLiteral("mv07_v3.mvr"))).value();
    // j is the one-based line number of "Ende CV"; if it is missing, indexOf gives -1 and j is 0,
    // which the next check catches.
    const int j = int(lines.indexOf(QStringLiteral("Ende CV"))) + 1;
    ASSERT_GT(j, 150);
    // lines[j - 1] is the "Ende CV" line itself.
    lines[j - 1] = QStringLiteral("Ende CV\t ");
    // lines[3] to lines[5] are the rows of CV3 to CV5, since lines[0] is the header.
    lines[3] = QStringLiteral(";;");
    lines[4] = QStringLiteral("4;3");
    lines[5] = QStringLiteral("5;3;3");
    const QString path = write(QStringLiteral("short_rows.mvr"), lines);
    const QByteArray original = fileBytes(path);
    for (int round = 1; round <= 2; ++round) {
        open(path);
        ASSERT_EQ(ctx.editor.cv_anzahl, j - 2);
        ui.answerMessage(Answer::Yes, QStringLiteral("T112"));
        mnu_save(ctx, haupt);
        // A leftover scripted answer means a question came that the save does not normally put;
        // the joined messages show which.
        ASSERT_TRUE(ui.allUsed()) << ui.messages.join(u'|').toStdString();
        EXPECT_EQ(fileBytes(path).toStdString(), original.toStdString()) << "round " << round;
    }
}

// The state an opened list leaves, to show that a refused open changes none of it.
struct Snapshot
{
    // value is CV1's value column and header the first list line, so a refused open that touched
    // either the table or the lines shows.
    QString title, savedPath, value, header;
    QStringList list;
    int rows;

    static Snapshot of(const Context& ctx, const RecordingControls& haupt)
    {
        return {haupt.caption(MainControl::Hauptform),
                ctx.editor.savedList.path,
                ctx.editor.cv_tabelle(1, 2),
                ctx.editor.listen_zeilen[1],
                haupt.list,
                ctx.editor.cv_anzahl};
    }
    // Defaulted member-wise comparison, including the recorded main list.
    bool operator==(const Snapshot&) const = default;
};

TEST_F(ListFolder, BadFilesAreRefusedWithFileAndLineAndChangeNothing)
{
    // A successful open first, so there is a state that each refused file must leave as it is.
    open(fixture(QStringLiteral("mv05.mvr")));
    const Snapshot before = Snapshot::of(ctx, haupt);
    const QStringList good = readTextLines(fixture(QStringLiteral("mv07_v0.mvr"))).value();
    const int j = 184; // the line "Ende CV"
    ASSERT_EQ(good[j - 1], QStringLiteral("Ende CV"));
    struct Case
    {
        QString name;
        QByteArray bytes;
        QString expected;
    };
    QStringList longFile = good, fields = good, noEnd = good, star = good, type = good, version = good,
                word = good;
    while (longFile.size() <= 550)
        longFile.insert(1, good[1]);
    fields[9] = QStringLiteral("9;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16");
    noEnd.removeAt(j - 1);
    star[0] = QStringLiteral("CV-Liste MV07*");
    type[j + 5] = QStringLiteral(" x ");
    version[j + 7] = QStringLiteral("eins");
    word[5] = QStringLiteral("5;world;255;Höchstgeschwindigkeit;;;;;;;;;0 - 255;--");
    // Files that are no CV list at all; the random bytes come from a fixed seed.
    QByteArray noise(3000, 0);
    // A fixed seed keeps the noise the same on each run; only the start of its refusal is
    // expected, since its line is not fixed here.
    QRandomGenerator seeded(46);
    for (char& byte : noise)
        byte = char(seeded.bounded(256));
    // CV3 (line 4) with numbers it never holds: halves belong to CV99, the bytes to every CV.
    const auto cv3 = [&](const char* value) {
        QStringList lines = good;
        lines[3] = QStringLiteral("3;%1;3;Beschreibung CV 3;;;;;;;;;0 - 255;").arg(QLatin1String(value));
        return textFileBytes(lines);
    };
    const Case cases[] = {
        {QStringLiteral("long.mvr"), textFileBytes(longFile), QStringLiteral("T701 551: T702")},
        {QStringLiteral("half.mvr"), cv3("12,5"), QStringLiteral("T701 4: T713")},
        {QStringLiteral("negative.mvr"), cv3("-3"), QStringLiteral("T701 4: T713")},
        {QStringLiteral("byte.mvr"), cv3("300"), QStringLiteral("T701 4: T713")},
        {QStringLiteral("word16.mvr"), cv3("32767"), QStringLiteral("T701 4: T713")},
        {QStringLiteral("fields.mvr"), textFileBytes(fields), QStringLiteral("T701 10: T704")},
        {QStringLiteral("noend.mvr"), textFileBytes(noEnd), QStringLiteral("T701 197: T705")},
        {QStringLiteral("star.mvr"), textFileBytes(star), QStringLiteral("T701 1: T706")},
        {QStringLiteral("type.mvr"), textFileBytes(type), QStringLiteral("T701 190: T707")},
        {QStringLiteral("version.mvr"), textFileBytes(version), QStringLiteral("T701 192: T708")},
        {QStringLiteral("word.mvr"), textFileBytes(word), QStringLiteral("T701 6: T711")},
        {QStringLiteral("text.mvr"), "this is not a CV list", QStringLiteral("T701 2: T741")},
        {QStringLiteral("hello.mvr"), "this is not a CV list\r\nhello;world\r\n",
         QStringLiteral("T701 2: T711")},
        {QStringLiteral("empty.mvr"), QByteArray(), QStringLiteral("T701 1: T741")},
        {QStringLiteral("noise.mvr"), noise, QStringLiteral("T701 ")},
    };
    for (const Case& c : cases) {
        // Written into the list folder, where the file dialog answer points.
        const QString path = listFolder() + QLatin1Char('/') + c.name;
        ASSERT_TRUE(writeFileAtomically(path, c.bytes));
        // The refusal names the file with T700, then the line and the reason after a line break.
        ui.answerMessage(Answer::Ok, path + QStringLiteral(" T700\r\n") + c.expected);
        ui.answerFile(path);
        mnu_open(ctx, haupt, hooks);
        EXPECT_TRUE(ui.allUsed()) << c.name.toStdString() << " was not refused with its file and line";
        EXPECT_TRUE(Snapshot::of(ctx, haupt) == before)
            << c.name.toStdString() << " changed what the program holds";
    }
}

TEST_F(ListFolder, AfterAnXtReadOnlyReceiverListsOpen)
{
    // A read of family 80, so refusedAsNoXtList applies.
    simulateRead(80, 4, 176, QStringLiteral("80"));
    // A list line is put in so that a refused open that cleared the main list would change the
    // snapshot.
    haupt.list = QStringList{QStringLiteral("module line")};
    const Snapshot before = Snapshot::of(ctx, haupt);
    const QString vehicle = fixture(QStringLiteral("mv07_v0.mvr"));
    // The same text refusedAsNoXtList builds: path, two line breaks, message 36.
    ui.answerMessage(Answer::Ok, vehicle + QStringLiteral("\r\n\r\nT036"));
    ui.answerFile(vehicle);
    mnu_open(ctx, haupt, hooks);
    EXPECT_TRUE(Snapshot::of(ctx, haupt) == before);

    // A loaded XT standard list is no read of a module: vehicle lists open.
    ctx.decoder.bild_familie = 8;
    // 182 is the row count of mv07_v0, which the next test shows after an open.
    ctx.editor.cv_anzahl = 182;
    open(vehicle);
    // The family now comes from the file's trailer, not from the read.
    EXPECT_EQ(ctx.decoder.decoder_typ, 7);
}

// Yes cancels the opening, and so does Escape on the box.
TEST_F(ListFolder, RowCountQuestionYesOrEscapeKeepsTheState)
{
    // A read of 180 rows while mv07_v0 has 182, so cancelledForRowCount puts its question.
    simulateRead(7, 0, 180, QStringLiteral("27"));
    const Snapshot before = Snapshot::of(ctx, haupt);
    const QString path = fixture(QStringLiteral("mv07_v0.mvr"));
    ui.answerMessage(Answer::Yes, QStringLiteral("T037\r\nT038"));
    ui.answerFile(path);
    mnu_open(ctx, haupt, hooks);
    EXPECT_TRUE(Snapshot::of(ctx, haupt) == before);

    // Escape answers the box with its escapeAnswer, Yes, so it cancels too.
    ui.answerFile(path).pressOnMessage(Qt::Key_Escape, QStringLiteral("T037"));
    mnu_open(ctx, haupt, hooks);
    EXPECT_TRUE(ui.allUsed());
    EXPECT_TRUE(Snapshot::of(ctx, haupt) == before);

    // No lets the open go on, and the file's 182 rows and path are taken.
    ui.answerMessage(Answer::No, QStringLiteral("T037"));
    ui.answerFile(path);
    mnu_open(ctx, haupt, hooks);
    EXPECT_EQ(ctx.editor.cv_anzahl, 182);
    EXPECT_EQ(ctx.editor.savedList.path, path);
}

TEST_F(ListFolder, ReadFirstOrCancelOpensNoFile)
{
    // No read and family 0, so askReadFirst offers the read; Yes runs the lese_alle_cv hook and
    // mnu_open returns before the file dialog.
    ui.answerMessage(Answer::Yes, QStringLiteral("T020\r\nT021\r\n\r\nT022\r\nT023\r\n"));
    mnu_open(ctx, haupt, hooks);
    EXPECT_EQ(reads, 1);
    // The offer's box title is message 283.
    EXPECT_EQ(ui.lastRequest().title, QStringLiteral("T283"));

    // Declining the read, then an empty file name: mnu_open shows message 223 and opens nothing.
    ui.answerMessage(Answer::No).answerFile(QString()).answerMessage(Answer::Ok, QStringLiteral("T223"));
    mnu_open(ctx, haupt, hooks);
    EXPECT_TRUE(ctx.editor.savedList.path.isEmpty());
}

TEST_F(ListFolder, OpenedListShowsItsOwnValuesWhateverTheBufferHolds)
{
    // Before any read: an MV04 list without CV99.
    open(fixture(QStringLiteral("mv04.mvr")));
    // The MV04 list has no CV99 line, so index 94 already holds CV100.
    EXPECT_EQ(haupt.list.value(93), QStringLiteral("CV98 = 98"));
    EXPECT_EQ(haupt.list.value(94), QStringLiteral("CV100 = 100"));
    EXPECT_EQ(lastOf(haupt.list), QStringLiteral("MV04"));

    // After a read of sublevel 3 whose image computes CV99 as 0: the list's own CV99.
    ImageBuilder mv04(0);
    // An image of sublevel 3 whose byte 157 is 0 sits in the receive buffer; the opened list must
    // still show its own CV99.
    mv04.fillPattern().sublevel(3).byte(157, 0);
    ctx.link.empfangs_puffer = mv04.reply();
    simulateRead(0, 0, 180, QStringLiteral("04"));
    open(fixture(QStringLiteral("mv04.mvr")));
    EXPECT_EQ(haupt.list.value(94), QStringLiteral("CV99 = 99"));
    EXPECT_EQ(ctx.editor.cv_tabelle(99, 2), QStringLiteral("99"));

    // A variant-6 list after a read of another family's image of sublevel 4.
    ImageBuilder mv08(8);
    // An image of family 8 while an MV07 list of variant 6 is opened: the lines come from the
    // file.
    mv08.fillPattern().sublevel(4);
    ctx.link.empfangs_puffer = mv08.reply();
    simulateRead(8, 6, 182, QStringLiteral("28"));
    ctx.decoder.decoder_sublevel = 4;
    open(fixture(QStringLiteral("mv07_v6.mvr")));
    for (const char* line : {"CV150 = 150", "CV99 = 99", "CV170 = 170", "C 15.März.2018 #12  AB"})
        EXPECT_TRUE(haupt.list.contains(QString::fromUtf8(line))) << line;
    EXPECT_EQ(ctx.editor.cv_tabelle(150, 2), QStringLiteral("150"));

    // An XT list after a CV write, whose reply is one byte.
    ctx.link.empfangs_puffer = QByteArray(1, '\x06');
    simulateRead(80, 4, 176, QStringLiteral("80"));
    open(fixture(QStringLiteral("xt.mvr")));
    EXPECT_TRUE(haupt.list.contains(QStringLiteral("CV100 = 100")));
    EXPECT_EQ(lastOf(haupt.list), QStringLiteral("M 02.Jan.2021 #45  ZZ"));
    // The identity comes from the trailer of xt.mvr.
    EXPECT_EQ(ctx.decoder.ident_text1, QStringLiteral("RI05-ZO "));
}

TEST_F(ListFolder, BatteryListShowsItsStoredLinesAndTail)
{
    ImageBuilder mv08(8);
    mv08.fillPattern().byte(792, 1);
    ctx.link.empfangs_puffer = mv08.reply();
    open(fixture(QStringLiteral("mv08_akku.mvr")));
    EXPECT_EQ(ctx.decoder.variante, 161);
    // The battery view is headed by text 574.
    EXPECT_EQ(haupt.list.value(0), QStringLiteral("T574:"));
    EXPECT_EQ(haupt.list.value(163), QStringLiteral("CV167 = 3,7 Volt (17)"));
    EXPECT_EQ(haupt.list.value(169), QStringLiteral("CV172 = 12   || 3,5 Volt (70)"));
    EXPECT_EQ(haupt.list.value(176), QStringLiteral("Ende CV"));
    EXPECT_EQ(lastOf(haupt.list), QStringLiteral("Fahrstufe 25 = 225"));
    EXPECT_FALSE(haupt.list.contains(QStringLiteral("Kalibrierung")));

    // Without the computed tables the tail still ends before "Ende FS".
    QStringList lines = readTextLines(fixture(QStringLiteral("mv08_akku.mvr"))).value();
    // Lines containing "Berechnete" are dropped; the tail must still end at the last speed step.
    lines.removeIf([](const QString& line) { return line.contains(QLatin1String("Berechnete")); });
    open(write(QStringLiteral("plain.mvr"), lines));
    EXPECT_EQ(lastOf(haupt.list), QStringLiteral("Fahrstufe 25 = 225"));
}

TEST_F(ListFolder, ClosingLinesTitleAndEnabling)
{
    const QString path = fixture(QStringLiteral("mv05.mvr"));
    open(path);
    // From 134 on, the ten lines appendIdentityLines adds: blank, text 441, ident_wert59, blank,
    // the four identity texts, the processor and "MV05", which modelLine gives for family 5.
    EXPECT_EQ(haupt.list.mid(134), (QStringList{QString(), "T441", "59", QString(), "IDENT-1 ", "Text 2  ",
                                                "Text 3  ", "C 15.März.2018 #12  AB", "ATmega328", "MV05"}));
    EXPECT_EQ(haupt.caption(MainControl::Hauptform), QStringLiteral(" [ mv05.mvr ]"));
    EXPECT_EQ(ctx.editor.savedList.path, path);
    EXPECT_TRUE(haupt.enabled.contains(MainControl::CV_Wert));
    EXPECT_TRUE(haupt.menusVisible.value(QStringLiteral("mnu_vergleichen")));
    // mv05's firmware line "Firmware_Version: 0" has '0' at index 18, within '0' to '3', so
    // checkFirmwareLine hides the menu.
    EXPECT_FALSE(haupt.menusVisible.value(QStringLiteral("mnu_Firmware"), true));
    EXPECT_EQ(ctx.decoder.decoder_typ, 5);
    // takeTrailer copies the trailer's family into tableFamily as well as into decoder_typ.
    EXPECT_EQ(ctx.editor.tableFamily, 5) << "the list's decoder decides who takes its values";
    EXPECT_TRUE(ctx.decoder.ist_atmega328);
    EXPECT_EQ(ctx.link.kennung_vorher, QStringLiteral("25"));
    // The selected CV with its explanation as choosing a CV shows it: line 1, a blank line, then
    // one line each.
    EXPECT_EQ(haupt.caption(MainControl::CV_Wert), QStringLiteral("1"));
    EXPECT_EQ(haupt.caption(MainControl::Zusatz_Text), QStringLiteral("CV_exp.txt\r\n\r\nzweite Zeile\r\n"));

    // After mv05 decoder_typ is 5, so askReadFirst asks nothing, withoutDecoder is false and the
    // row-count question comes; No lets the open go on.
    ui.answerMessage(Answer::No, QStringLiteral("T037"));
    open(fixture(QStringLiteral("an07.mvr")));
    // The ten added lines end with text 846, the model line of family 57 for languages 1 to 5.
    EXPECT_EQ(haupt.list.size(), 147 + 10);
    EXPECT_EQ(lastOf(haupt.list), QStringLiteral("T846"));
}

TEST_F(ListFolder, TurnoutPositionOutsideTheModeIsCorrectedOnce)
{
    QStringList lines = readTextLines(fixture(QStringLiteral("xt.mvr"))).value();
    // CV40's value 1 lies outside the range of the turnout mode the fixture's CV39 holds.
    lines[40] = QStringLiteral("40;1;1;Empfänger CV 40;;;;;;;;;0 - 255;");
    const QString path = write(QStringLiteral("turnout.mvr"), lines);
    correction = 4;
    open(path);
    // Only CV40 was asked, so CV41 of the fixture lies within its range.
    EXPECT_EQ(corrections, QList<int>{40});
    // The confirmed value goes into the table and the list is built again with it.
    EXPECT_EQ(ctx.editor.cv_tabelle(40, 2), QStringLiteral("4"));
    EXPECT_TRUE(haupt.list.contains(QStringLiteral("CV40 = 4")));

    // A cancelled window keeps the value and asks nothing more.
    correction = 0;
    corrections.clear();
    open(path);
    EXPECT_EQ(corrections, QList<int>{40});
    EXPECT_EQ(ctx.editor.cv_tabelle(40, 2), QStringLiteral("1"));
}

TEST_F(ListFolder, ExplanationFileByListVersionFamilyVariantAndLanguage)
{
    struct Case
    {
        int listVersion, typ, firmware, rows, language;
        const char* file;
    };
    const Case cases[] = {
        {0, 8, 5, 182, 3, "CV_exp_EN.txt"},
        {0, 1, 0, 180, 1, "CV_exp.txt"},
        {0, 80, 0, 176, 5, "CV_exp_receiver_fr.txt"},
        {1, 4, 0, 180, 2, "CV_exp_Mai10_4_NL.txt"},
        {1, 1, 0, 180, 1, "CV_exp_v1_5.txt"},
        {1, 6, 0, 180, 4, "CV_exp_Mai10_6_ES.txt"},
        {1, 7, 0, 182, 1, "CV_exp_mv07_F3.txt"},
        {1, 7, 5, 176, 1, "CV_exp_mv07_F5.txt"},
        {1, 8, 8, 183, 1, "CV_exp_mv08.txt"},
        {1, 8, 8, 183, 2, "CV_exp_mv08_NL.txt"},
        {1, 57, 0, 181, 5, "CV_exp_an07_FR.txt"},
        {1, 80, 0, 176, 2, "CV_exp_receiver_nl.txt"},
        {1, 81, 0, 176, 4, "CV_exp_receiver_es.txt"},
        {1, 3, 0, 180, 1, ""},
        {1, 7, 0, 180, 6, ""},
    };
    for (const Case& c : cases) {
        ctx.decoder.listen_version = c.listVersion;
        ctx.decoder.decoder_typ = c.typ;
        ctx.decoder.firmware_nr = c.firmware;
        ctx.editor.cv_anzahl = c.rows;
        ctx.texts.sprach_index = c.language;
        EXPECT_EQ(openedListExplanationFile(ctx), QLatin1String(c.file)) << c.typ << "/" << c.language;
    }
}

TEST_F(ListFolder, MissingExplanationFileLeavesNoOldExplanation)
{
    // "alt" is put into row 5 to show that the failed read clears the whole table, not only the
    // rows a file would fill.
    QFile::remove(folder.filePath(QStringLiteral("CV_exp_an07.txt")));
    ctx.editor.erklaerungen(5, 1) = QStringLiteral("alt");
    const QString missing = folder.filePath(QStringLiteral("CV_exp_an07.txt"));
    // A fresh fixture has no read and family 0, so the read-first offer comes; No opens without a
    // decoder.
    ui.answerMessage(Answer::No, QStringLiteral("T020"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T001 ") + missing + QStringLiteral(" T002"));
    ui.answerFile(fixture(QStringLiteral("an07.mvr")));
    mnu_open(ctx, haupt, hooks);
    EXPECT_TRUE(ctx.editor.erklaerungen(1, 1).isEmpty());
    EXPECT_TRUE(ctx.editor.erklaerungen(5, 1).isEmpty());
    // The list still opens when its explanations cannot be read.
    EXPECT_EQ(ctx.editor.cv_anzahl, 181);
}

TEST_F(ListFolder, SecondXtModuleKindOpensInItsOwnForm)
{
    QStringList lines = readTextLines(fixture(QStringLiteral("xt.mvr"))).value();
    // Index 183 is the trailer's family line, here changed to family 81.
    lines[177 + 6] = QStringLiteral(" 81 ");
    open(write(QStringLiteral("xt81.mvr"), lines));
    EXPECT_EQ(ctx.decoder.decoder_typ, 81);
    EXPECT_EQ(ctx.editor.erklaerungen(1, 1), QStringLiteral("CV_exp_Receiver.txt"));
    // buildMainList empties the CV_Zeile caption and family 81 leaves it so.
    EXPECT_EQ(haupt.caption(MainControl::CV_Zeile), QString());
    EXPECT_TRUE(haupt.list.contains(QStringLiteral("CV100 = 100")));
}

// The highest CV that the main list shows a line of.
int highestListedCv(const QStringList& list)
{
    // Matches lines such as "CV150 = 150" and captures the CV number.
    static const QRegularExpression label(QStringLiteral("^CV(\\d+) +="));
    int highest = 0;
    for (const QString& line : list) {
        const QRegularExpressionMatch match = label.match(line);
        if (match.hasMatch())
            highest = qMax(highest, match.captured(1).toInt());
    }
    return highest;
}

// An opened MV07/MV08 list gets its view by its rows and firmware variant.
TEST_F(ListFolder, OpenedMv0708ListViewByRowsAndVariant)
{
    const QStringList model = readTextLines(fixture(QStringLiteral("mv07_v0.mvr"))).value();
    // Everything from "Ende CV" on, appended to each generated list so it carries a valid trailer.
    const QStringList trailer = model.mid(model.indexOf(QStringLiteral("Ende CV")));
    struct Case
    {
        int rows, firmware;
        bool battery; // the battery view, headed by text 574
        int highestCv;
    };
    const Case cases[] = {
        {184, 3, false, 184}, // zeige_liste_datei_184
        {182, 0, false, 182}, // zeige_liste_datei
        {182, 8, true, 177},  // zeige_liste_akku
        {183, 8, false, 160}, // the inline layout
    };
    writeTextLines(folder.filePath(QStringLiteral("CV_exp_mv07.txt")),
                   {QStringLiteral("001;1"), QStringLiteral("x")});
    for (const Case& c : cases) {
        // The header names the firmware variant; each row is "n;n;0;Text;...".
        QStringList lines{QStringLiteral("Liste*%1").arg(c.firmware)};
        for (int cv = 1; cv <= c.rows; ++cv)
            lines << QStringLiteral("%1;%1;0;Text;;;;;;;;;0 - 255;").arg(cv);
        // Reset before each open, since each open takes the family from the file's trailer.
        ctx.decoder.decoder_typ = 0; // opened without a decoder: the header names the variant
        open(write(QStringLiteral("view.mvr"), lines + trailer));
        ASSERT_FALSE(haupt.list.isEmpty());
        // The battery view is expected only for 182 rows of variant 8; 183 rows of variant 8 give
        // the inline layout.
        EXPECT_EQ(firstOf(haupt.list) == QStringLiteral("T574:"), c.battery) << c.rows << "/" << c.firmware;
        EXPECT_EQ(highestListedCv(haupt.list), c.highestCv) << c.rows << "/" << c.firmware;
    }
}

// After a decoder read the opened list is shown for the decoder's firmware variant, whatever its
// header names.
TEST_F(ListFolder, OpenedListKeepsTheFirmwareOfTheDecoderRead)
{
    // A read of variant 4 and 182 rows, matching mv07_v0's row count, so no row-count question
    // comes.
    simulateRead(7, 4, 182, QStringLiteral("27"));
    open(fixture(QStringLiteral("mv07_v0.mvr")));
    // takeFile takes the file's firmware variant only without a decoder or before any read, so the
    // read's 4 stays.
    EXPECT_EQ(ctx.decoder.firmware_nr, 4);
    EXPECT_EQ(ctx.editor.savedList.path, listFolder() + QStringLiteral("/mv07_v0.mvr"));
}

// A firmware-4 list is explained as a read of its decoder is: firmware 4's own file gives CV2's row
// over the main file's. A file of its own without a block for each of its rows is told at the
// open, with the file and the line where the blocks end, and every row stays the main file's.
TEST_F(ListFolder, AFirmware4ListTakesItsOwnRowsOrTellsWhyNot)
{
    QStringList lines = readTextLines(fixture(QStringLiteral("mv07_v0.mvr"))).value();
    ASSERT_FALSE(lines.isEmpty());
    // A header naming variant 4, so the explanations get firmware 4's own rows over the main file.
    lines[0] = QStringLiteral("CV-Liste MV07*4");
    const QString list = write(QStringLiteral("firmware4.mvr"), lines);
    open(list);
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(ctx.editor.erklaerungen(2, 1), QStringLiteral("Firmware 41 1")) << "firmware 4's row of CV2";

    const QString own = folder.filePath(QStringLiteral("CV_exp_Firmware4.txt"));
    writeTextLines(own, explanationFile(QStringLiteral("Firmware 4"), 30, 1));
    ui.answerMessage(Answer::Ok, QStringLiteral("T001 ") + own + QStringLiteral(" T700\r\nT701 61: T812"));
    open(list);
    EXPECT_TRUE(ui.allUsed()) << "the short file is told";
    EXPECT_EQ(ctx.editor.erklaerungen(2, 1), QStringLiteral("CV2 erklärt")) << "the main file's row of CV2";
}

// Variants 0 to 3 have no firmware update: their firmware line hides the menu.
TEST_F(ListFolder, FirmwareLineOfVariant3HidesTheFirmwareMenu)
{
    QStringList lines = readTextLines(fixture(QStringLiteral("mv05.mvr"))).value();
    // The index in lines of the firmware line; greater than 0 also shows it was found.
    const qsizetype firmwareLine = lines.indexOf(QStringLiteral("Firmware_Version: 0"));
    ASSERT_GT(firmwareLine, 0);
    // Variant 3 lies within '0' to '3' and hides the menu; variant 4 leaves it visible.
    for (const auto& [variant, visible] : {std::pair{"3", false}, {"4", true}}) {
        lines[firmwareLine] = QStringLiteral("Firmware_Version: ") + QLatin1String(variant);
        // Removed so that the default true reads as visible when no open hides it.
        haupt.menusVisible.remove(QStringLiteral("mnu_Firmware"));
        open(write(QStringLiteral("firmware.mvr"), lines));
        EXPECT_EQ(haupt.menusVisible.value(QStringLiteral("mnu_Firmware"), true), visible) << variant;
    }
}

} // namespace
