/*
 * Tests the standard-list loads against a temporary program folder filled with synthetic lists and
 * explanation files whose contents name their own file, so each assertion can see which language
 * form was read. The Loading fixture numbers every message and caption text, writes every member's
 * files, marks a decoder as read so that no question is asked, and records the main list and
 * captions in RecordingControls. simulateRead leaves the family fields and a 513-byte image whose
 * byte p holds p mod 251. The tests check CV99 and the module values against that image and the
 * firmware lines against its family.
 */
#include "lists/mvr_file.h"
#include "loaders/standard_list_loader.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "readout/description_again.h"
#include "readout/readout_test_support.h"
#include "tests/support/own_program_folder.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scripted_ui.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every synthetic list and explanation file holds this many CV rows, so each load should leave
// cv_anzahl at 200.
constexpr int kCvRows = 200;

// The files of each command by language, as the commands name them.
struct MemberFiles
{
    const char* menu;
    // The index is sprach_index minus 1; MV04 to MV06 repeat one name because writeFiles writes no
    // language form for them.
    QStringList lists;        // sprach_index 1 to 5
    QStringList explanations; // sprach_index 1 to 5
};

QStringList five(const char* name)
{
    // Five copies of one name, for a member whose files do not change with the language.
    return QStringList(5, QLatin1String(name));
}

const QList<MemberFiles>& memberFiles()
{
    // The entries follow the order of loaderMembers(), and the main test's expected[] relies on
    // that order by index.
    static const QList<MemberFiles> files{
        {"mnu_MV04", five("CV_Standart180.txt"), five("CV_exp.txt")},
        {"mnu_MV04_neu", five("CV_Standart172.txt"), five("CV_exp_v1.txt")},
        {"mnu_MV05", five("CV_Standart172_v1_5.txt"), five("CV_exp_v1_5.txt")},
        {"mnu_MV06", five("CV_Standart172_v1_6.txt"), five("CV_exp_v1_6.txt")},
        {"mnu_MV07",
         {"CV_Standart_mv07.txt", "CV_Standart_mv07nl.txt", "CV_Standart_mv07en.txt",
          "CV_Standart_mv07es.txt", "CV_Standart_mv07fr.txt"},
         {"CV_exp_mv07.txt", "CV_exp_mv07_NL.txt", "CV_exp_mv07_EN.txt", "CV_exp_mv07_ES.txt",
          "CV_exp_mv07_FR.txt"}},
        {"mnu_MV08",
         {"CV_Standart_mv08.txt", "CV_Standart_mv08nl.txt", "CV_Standart_mv08en.txt",
          "CV_Standart_mv08es.txt", "CV_Standart_mv08fr.txt"},
         {"CV_exp_mv08.txt", "CV_exp_mv08_NL.txt", "CV_exp_mv08_EN.txt", "CV_exp_mv08_ES.txt",
          "CV_exp_mv08_FR.txt"}},
        {"mnu_movrix_xt_list",
         {"CV_Standart_receiver.txt", "CV_Standart_receiver_nl.txt", "CV_Standart_receiver_en.txt",
          "CV_Standart_receiver_es.txt", "CV_Standart_receiver_fr.txt"},
         {"CV_exp_receiver.txt", "CV_exp_receiver_nl.txt", "CV_exp_receiver_en.txt", "CV_exp_receiver_es.txt",
          "CV_exp_receiver_fr.txt"}},
    };
    return files;
}

// A program folder where every list holds its own name as header and "v<cv>" as values, and every
// explanation file names itself in line 1 of each block (three lines per block).
// The states a load may meet: the family handled before, with or without a read of it.
QList<std::pair<int, bool>> priorStates()
{
    // Each family is paired with no read and with a read. The image checks accept family 0 for
    // CV99, 7 for CV160 and CV161, and 80 and 81 for the receiver's module values, and none of
    // them accepts 57.
    QList<std::pair<int, bool>> states;
    for (int family : {0, 7, 57, 80, 81})
        states << std::pair{family, false} << std::pair{family, true};
    return states;
}

class Loading : public testing::Test, protected OwnProgramFolder
{
  protected:
    Loading()
    {
        for (int n = 1; n <= 1000; ++n) {
            // Message text n becomes "NNN TNNN" and caption n "NNN CNNN" plus a tab. A shown text
            // can then be traced to its number, for example message 203 to "T203".
            ctx.texts.texte_var[n] = QStringLiteral("%1 T%1").arg(n, 3, 10, QLatin1Char('0'));
            ctx.texts.texte_cap[n] = QStringLiteral("%1 C%1\t").arg(n, 3, 10, QLatin1Char('0'));
        }
        writeFiles();
        // A decoder counts as read, so readInsteadOfLoading asks nothing unless a test clears this
        // flag.
        ctx.editor.decoder_gelesen = true;
        // cvIndex 0 selects the first row, whose value v1 the main test finds in CV_Wert.
        haupt.cvIndex = 0;
    }

    void writeFiles() const
    {
        for (const MemberFiles& member : memberFiles()) {
            // Each list's header is its own file name, so listen_zeilen[1] shows which language
            // form was loaded.
            for (const QString& name : member.lists)
                writeTextLines(folder.filePath(name), listFile(name));
            for (const QString& name : member.explanations)
                writeTextLines(folder.filePath(name), explanationFile(name));
        }
    }

    static QStringList listFile(const QString& header)
    {
        QStringList lines{header};
        for (int cv = 1; cv <= kCvRows; ++cv)
            lines << QStringLiteral("%1;v%1;f%1;d%1;;;;;;;;;p%1").arg(cv);
        return lines;
    }

    static QStringList explanationFile(const QString& name)
    {
        QStringList lines;
        // Each block header "NNN;3" is followed by three lines: the file's name, b<cv> and c<cv>.
        // erklaerungen(cv, 1) therefore names the file, and (cv, 0) holds the header.
        for (int cv = 1; cv <= kCvRows; ++cv)
            lines << QStringLiteral("%1;3").arg(cv, 3, 10, QLatin1Char('0')) << name
                  << QStringLiteral("b%1").arg(cv) << QStringLiteral("c%1").arg(cv);
        return lines;
    }

    void load(const char* menu)
    {
        // The read callback only counts its calls, so a test can see whether the load ran a read
        // instead.
        lade_standard_liste(ctx, haupt, *loaderMember(QLatin1String(menu)), [this] { ++reads; });
    }

    // What a read of a decoder of `family` leaves: its image with byte p = p mod 251.
    void simulateRead(int family, int sublevel, int firmware = 0, int variante = 0)
    {
        // The family goes into both decoder_typ and bild_familie, as after a read of that family.
        ctx.decoder.decoder_typ = family;
        ctx.decoder.bild_familie = family;
        ctx.decoder.decoder_sublevel = sublevel;
        ctx.decoder.firmware_nr = firmware;
        ctx.decoder.variante = variante;
        ctx.decoder.bild_kopie.clear();
        // 513 bytes cover the receiver's 85-byte check and byte 157, which the CV99 test changes.
        for (int p = 1; p <= 513; ++p)
            ctx.decoder.bild_kopie.append(char(p % 251));
    }

    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }

    RecordingControls haupt;
    int reads = 0;
};

TEST_F(Loading, EveryMemberInEveryLanguageWhateverWasHandledBefore)
{
    struct Expected
    {
        int lines;
        const char* closing;
        int decoder_typ;
        const char* typ_code;
        bool atmega168, atmega328;
        int listen_version;
        const char* version;
        bool cv99; // layout A shows CV99 after a read of its kind
    };
    // One row per memberFiles() entry, in the same order: the list length without extra lines, the
    // closing line (message texts for the two MV04 members), and the family values the load must
    // apply.
    const Expected expected[] = {
        {137, "T203", 0, "04", true, false, 0, "T299", false},
        {137, "T204", 0, "14", true, false, 0, "T298", true},
        {137, "MV05", 1, "15", false, true, 1, "T298", true},
        {137, "MV06", 2, "16", false, true, 1, "T298", true},
        {157, "MV07", 7, "27", false, true, 1, "T298", false},
        {157, "MV08", 8, "28", false, true, 1, "T298", false},
        {149, "RI05-ZO", 80, "80", false, true, 1, "T298", false},
    };
    for (int m = 0; m < memberFiles().size(); ++m) {
        const MemberFiles& files = memberFiles()[m];
        const Expected& e = expected[m];
        for (int language = 1; language <= 5; ++language) {
            for (const auto& [before, read] : priorStates()) {
                SCOPED_TRACE(QStringLiteral("%1 language %2 after %3%4")
                                 .arg(QLatin1String(files.menu))
                                 .arg(language)
                                 .arg(before)
                                 .arg(read ? " read" : "")
                                 .toStdString());
                if (read) {
                    // Firmware 2, variant 1 and sublevel 3 meet every condition, so a family-0
                    // read adds CV99 and a family-7 read adds CV160 and CV161.
                    simulateRead(before, 3, 2, 1);
                } else {
                    // -1 matches no family range and is neither 7 nor 8, so a load without a read
                    // adds no image lines.
                    ctx.decoder.bild_familie = -1;
                }
                ctx.texts.sprach_index = language;
                ctx.decoder.decoder_typ = before;
                // After a read of its kind layout A adds CV99 (sublevel 3), layout B CV160 and CV161.
                const int extra = read && before == 0 && e.cv99           ? 1
                                  : read && before == 7 && e.lines == 157 ? 2
                                                                          : 0;
                // This saved-list path must be cleared by every successful load.
                ctx.editor.savedList.path = path("CV_listen/x.mvr");
                // A value beyond the loaded rows, which the table replacement must remove.
                ctx.editor.cv_tabelle(kCvRows + 1, 2) = QStringLiteral("left over");
                load(files.menu);
                const EditorState& editor = ctx.editor;
                EXPECT_EQ(editor.listen_zeilen[1], files.lists[language - 1]);
                EXPECT_EQ(editor.erklaerungen(1, 1), files.explanations[language - 1]);
                EXPECT_EQ(editor.cv_anzahl, kCvRows);
                EXPECT_EQ(editor.cv_tabelle(kCvRows, 2), QStringLiteral("v200"));
                EXPECT_EQ(editor.cv_tabelle(kCvRows + 1, 2), QString());
                ASSERT_EQ(haupt.list.size(), e.lines + extra);
                // The closing line between two blank lines ends every member's list.
                EXPECT_EQ(haupt.list.mid(e.lines + extra - 3),
                          (QStringList{QStringLiteral(" "), QLatin1String(e.closing), QStringLiteral(" ")}));
                EXPECT_EQ(ctx.decoder.decoder_typ, e.decoder_typ);
                EXPECT_EQ(ctx.editor.tableFamily, e.decoder_typ);
                EXPECT_EQ(ctx.decoder.typ_code, QLatin1String(e.typ_code));
                EXPECT_EQ(ctx.decoder.ist_atmega168, e.atmega168);
                EXPECT_EQ(ctx.decoder.ist_atmega328, e.atmega328);
                EXPECT_EQ(ctx.decoder.listen_version, e.listen_version);
                EXPECT_EQ(ctx.decoder.decoder_version, QLatin1String(e.version));
                EXPECT_EQ(haupt.captions[MainControl::Hauptform], QStringLiteral("R07_30C889"));
                EXPECT_EQ(haupt.captions[MainControl::Alle_speichern], QStringLiteral("C887"));
                EXPECT_EQ(haupt.captions[MainControl::CV_Wert], QStringLiteral("v1"));
                // The explanation as line 1, a blank line, then one line each.
                EXPECT_EQ(haupt.captions[MainControl::Zusatz_Text],
                          files.explanations[language - 1] + "\r\n\r\nb1\r\nc1\r\n");
                // After the load the editor does not count CV1 as being edited, even though its
                // value is shown.
                EXPECT_FALSE(editor.anzeige_aktiv);
                EXPECT_TRUE(editor.savedList.path.isEmpty());
                EXPECT_FALSE(haupt.isVisible(MainControl::Enter_Taste));
                EXPECT_TRUE(haupt.enabled.contains(MainControl::Alle_speichern));
                EXPECT_TRUE(haupt.menusVisible.value(QStringLiteral("mnu_vergleichen")));
            }
        }
    }
    // No load in any language or prior state showed a message or ran a read.
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(reads, 0);
}

TEST_F(Loading, WithoutAnyDecoderReadTheUserMayReadInstead)
{
    ctx.editor.decoder_gelesen = false;
    // Yes is given to the question built from texts 20 and 21, a blank line, then 22 and 23.
    ui.answerMessage(Answer::Yes, QStringLiteral("T020\r\nT021\r\n\r\nT022\r\nT023\r\n"));
    load("mnu_MV07");
    EXPECT_EQ(reads, 1);
    // The question's title is message text 283.
    EXPECT_EQ(ui.lastRequest().title, QStringLiteral("T283"));
    // The load stopped after the read, so neither the list nor the CV rows were filled.
    EXPECT_TRUE(haupt.list.isEmpty());
    EXPECT_EQ(ctx.editor.cv_anzahl, 0);

    // With No the load goes on and takes MV07's family values.
    ui.answerMessage(Answer::No, QStringLiteral("T020"));
    load("mnu_MV07");
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(ctx.decoder.decoder_typ, 7);
    load("mnu_MV07"); // decoder_typ 7 now: no question
    EXPECT_TRUE(ui.allUsed());
}

struct LocaleGuard
{
    // The cases expect a comma under de_DE and a point under en_US for the same byte.
    explicit LocaleGuard(const char* name) { qputenv("ORDAVI_LOCALE", name); }
    ~LocaleGuard() { qunsetenv("ORDAVI_LOCALE"); }
};

TEST_F(Loading, Cv99ComesFromTheKeptImageOfARead)
{
    struct Case
    {
        int byte157;
        const char* locale;
        const char* text;
    };
    // Each case gives a raw byte at position 157, the locale, and the text that CV99 must show in
    // both the list and column 2.
    const Case cases[] = {{0, "de_DE", "0"},    {1, "de_DE", "75,5"},   {1, "en_US", "75.5"},
                          {2, "en_US", "75"},   {152, "de_DE", "0"},    {200, "en_US", "-24"},
                          {3, "de_DE", "74,5"}, {255, "en_US", "-51.5"}};
    for (const Case& c : cases) {
        LocaleGuard guard(c.locale);
        // Family 2 at sublevel 3 meets MV05's CV99 condition.
        simulateRead(2, 3);
        // Index 156 is byte 157 in keptByte's count, which starts at 1.
        ctx.decoder.bild_kopie[156] = char(c.byte157);
        ctx.link.empfangs_puffer = QByteArray(3, 'x'); // a later reply: never read
        load("mnu_MV05");
        // 137 lines plus the CV99 line.
        ASSERT_EQ(haupt.list.size(), 138) << c.byte157;
        // CV99 sits between CV98 and CV100 at index 94.
        EXPECT_EQ(haupt.list[93], QStringLiteral("CV98 = v98"));
        EXPECT_EQ(haupt.list[94], QStringLiteral("CV99 = ") + QLatin1String(c.text)) << c.byte157;
        EXPECT_EQ(haupt.list[95], QStringLiteral("CV100 = v100"));
        EXPECT_EQ(ctx.editor.cv_tabelle(99, 2), QLatin1String(c.text));
    }
}

TEST_F(Loading, NoCv99WithoutAReadOfThatKindAtSublevel3)
{
    struct Case
    {
        const char* menu;
        int family, sublevel;
        bool image;
    };
    // Each case breaks one condition: family 80 or 8 is outside 0 to 6, sublevel 2 or 4 is not 3,
    // the image is cut short, MV04 is not marked for CV99, or no image family is set at all.
    const Case cases[] = {{"mnu_MV05", 80, 3, true},     {"mnu_MV05", 8, 3, true},  {"mnu_MV05", 1, 2, true},
                          {"mnu_MV05", 1, 4, true},      {"mnu_MV05", 1, 3, false}, {"mnu_MV04", 0, 3, true},
                          {"mnu_MV04_neu", -1, 3, false}};
    for (const Case& c : cases) {
        simulateRead(c.family, c.sublevel);
        if (!c.image)
            ctx.decoder.bild_kopie.truncate(100);
        load(c.menu);
        ASSERT_EQ(haupt.list.size(), 137) << c.menu << " " << c.family;
        // Without CV99, index 94 holds CV100 and column 2 keeps the list's v99.
        EXPECT_EQ(haupt.list[94], QStringLiteral("CV100 = v100"));
        EXPECT_EQ(ctx.editor.cv_tabelle(99, 2), QStringLiteral("v99"));
    }
}

TEST_F(Loading, LayoutBShowsFirmwareLinesAndTheSupplementOnlyAfterTheirFamily)
{
    // No supplement file: the list loads with the main explanation of CV160.
    simulateRead(8, 3, 4, 0);
    // Firmware 4 with variant 0 shows CV160 but not CV161, giving 158 lines; no supplement file
    // exists yet.
    load("mnu_MV08");
    EXPECT_EQ(haupt.list.size(), 158);
    EXPECT_EQ(ctx.editor.erklaerungen(160, 1), QStringLiteral("CV_exp_mv08.txt"));

    // "160;9 skipped" comes before the header and is ignored. "CV16002" opens a two-line block,
    // and "after" stays outside it.
    writeTextLines(path("CV_exp_mv08_V1.txt"),
                   {QStringLiteral("160;9 skipped"), QStringLiteral("CV16002"), QStringLiteral("s1"),
                    QStringLiteral("s2"), QStringLiteral("after")});
    simulateRead(8, 3, 4, 1);
    load("mnu_MV08");
    ASSERT_EQ(haupt.list.size(), 159);
    EXPECT_EQ(haupt.list.mid(153, 3),
              (QStringList{QStringLiteral("CV159 = v159"), QStringLiteral("CV160 = v160"),
                           QStringLiteral("CV161 = v161")}));
    EXPECT_EQ(haupt.list[91], QStringLiteral("CV70 - CV80 T300"));
    const ExplanationTable& exp = ctx.editor.erklaerungen;
    EXPECT_EQ(exp(160, 0), QStringLiteral("CV16002"));
    EXPECT_EQ(exp(160, 1), QStringLiteral("s1"));
    EXPECT_EQ(exp(160, 2), QStringLiteral("s2"));
    EXPECT_EQ(exp(160, 3), QString()); // replaced whole: the main file's third line is gone

    // Firmware 0 reads no supplement, although the file is there.
    simulateRead(8, 3, 0, 0);
    load("mnu_MV08");
    EXPECT_EQ(haupt.list.size(), 157);
    // Row 160 has the main file's header "160;3" at index 0 again.
    EXPECT_EQ(exp(160, 0), QStringLiteral("160;3"));

    // The English list reads the English supplement.
    writeTextLines(path("CV_exp_mv08_V1_EN.txt"), {QStringLiteral("CV16001"), QStringLiteral("english")});
    // sprach_index 3 reads the _EN supplement, whose "CV16001" takes one line.
    ctx.texts.sprach_index = 3;
    simulateRead(8, 3, 4, 0);
    load("mnu_MV08");
    EXPECT_EQ(exp(160, 1), QStringLiteral("english"));
    // German is restored for the cases that follow.
    ctx.texts.sprach_index = 1;

    // After a read of another family the firmware values are foreign: up to CV159, no supplement.
    simulateRead(1, 3, 4, 1);
    load("mnu_MV08");
    ASSERT_EQ(haupt.list.size(), 157);
    EXPECT_EQ(haupt.list[153], QStringLiteral("CV159 = v159"));
    EXPECT_EQ(exp(160, 1), QStringLiteral("CV_exp_mv08.txt"));

    // A saved list of family 8 opened without a read gave firmware and variant.
    ctx.decoder.bild_familie = -1;
    ctx.decoder.decoder_typ = 8;
    ctx.editor.savedList.opened = true;
    // decoder_typ 8 with an open saved list makes firmware78 hold for MV07. CV160 and CV161 then
    // show with firmware 4 and variant 1 from the last simulateRead.
    load("mnu_MV07");
    EXPECT_EQ(haupt.list.size(), 159);
    // No note, because no MV07 supplement file exists.
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(Loading, SupplementWithoutItsBlockKeepsTheMainExplanation)
{
    // No line starts with "CV160", so the load completes with a note and message text 720 is
    // expected.
    writeTextLines(path("CV_exp_mv07_V1.txt"), {QStringLiteral("160;1"), QStringLiteral("cv160")});
    simulateRead(7, 3, 2, 0);
    ui.answerMessage(Answer::Ok, QStringLiteral("T720"));
    load("mnu_MV07");
    // Firmware 2 with variant 0 shows CV160 only, giving 158 lines.
    EXPECT_EQ(haupt.list.size(), 158);
    EXPECT_EQ(ctx.editor.erklaerungen(160, 1), QStringLiteral("CV_exp_mv07.txt"));
    EXPECT_EQ(ctx.decoder.decoder_typ, 7);
    EXPECT_TRUE(ui.allUsed());
}

TEST_F(Loading, ReceiverListTakesModuleValuesOnlyFromAnXtImage)
{
    // Family 81 also lies in the receiver's range, so CV117 comes from its byte.
    simulateRead(81, 3);
    load("mnu_movrix_xt_list");
    EXPECT_EQ(haupt.list[91], QStringLiteral("CV117 = 24"));
    simulateRead(80, 3);
    load("mnu_movrix_xt_list");
    ASSERT_EQ(haupt.list.size(), 149);
    // The rows outside the module ranges keep the list's values.
    EXPECT_EQ(haupt.list[0], QStringLiteral("CV1  = v1"));
    // Byte p holds p mod 251: CV117 byte 24, CV118 byte 25, CV120 byte 33, CV135 byte 48,
    // CV140 byte 49, CV176 byte 85.
    const std::pair<int, const char*> imageCvs[] = {{117, "24"}, {118, "25"}, {120, "33"},
                                                    {135, "48"}, {140, "49"}, {176, "85"}};
    for (const auto& [cv, value] : imageCvs) {
        EXPECT_TRUE(haupt.list.contains(QStringLiteral("CV%1 = %2").arg(cv).arg(QLatin1String(value)))) << cv;
        EXPECT_EQ(ctx.editor.cv_tabelle(cv, 2), QLatin1String(value)) << cv;
    }
    // CV116 and CV119 lie outside the module ranges and keep the list's values.
    EXPECT_EQ(haupt.list[90], QStringLiteral("CV116 = v116"));
    EXPECT_EQ(ctx.editor.cv_tabelle(119, 2), QStringLiteral("v119"));

    // For family 8, family 57 and no image family, every module CV keeps the list's value.
    for (int family : {8, 57, -1}) {
        simulateRead(family, 3);
        load("mnu_movrix_xt_list");
        ASSERT_EQ(haupt.list.size(), 149);
        EXPECT_EQ(haupt.list[91], QStringLiteral("CV117 = v117")) << family;
        EXPECT_EQ(haupt.list[145], QStringLiteral("CV176 = v176")) << family;
    }
}

TEST_F(Loading, AFaultyFileChangesNothing)
{
    struct Case
    {
        const char* file;
        QStringList lines; // empty: the file is missing
        const char* message;
    };
    QStringList wideLine = listFile(QStringLiteral("header"));
    wideLine[5] = QStringLiteral("5;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16");
    QStringList badBlock = explanationFile(QStringLiteral("bad"));
    badBlock[8] = QStringLiteral("003;x");
    QStringList longSupplement{QStringLiteral("CV16071")};
    for (int n = 1; n <= 71; ++n)
        longSupplement << QStringLiteral("line");
    // Only the missing list's message ends with two line breaks, because MV08 keeps
    // breaksAfterMissingList.
    const Case cases[] = {
        {"CV_Standart_mv08.txt", {}, "T001 %1/CV_Standart_mv08.txt T002\r\nT825\r\n\r\n"},
        {"CV_exp_mv08.txt", {}, "T001 %1/CV_exp_mv08.txt T002"},
        {"CV_Standart_mv08.txt", wideLine, "T001 %1/CV_Standart_mv08.txt T700\r\nT701 6: T704"},
        {"CV_exp_mv08.txt", badBlock, "T001 %1/CV_exp_mv08.txt T700\r\nT701 9: "},
        {"CV_exp_mv08_V1.txt", longSupplement, "T001 %1/CV_exp_mv08_V1.txt T700\r\nT701 1: T722"},
        {"CV_exp_mv08_V1.txt",
         {QStringLiteral("CV16003"), QStringLiteral("one")},
         "T001 %1/CV_exp_mv08_V1.txt T700\r\nT701 3: T723"},
    };
    for (const Case& c : cases) {
        const QString file = path(c.file);
        if (c.lines.isEmpty())
            QFile::remove(file);
        else
            writeTextLines(file, c.lines);
        // Family 8 with firmware 4 makes the MV08 load read the supplement, so the supplement
        // faults are reached.
        simulateRead(8, 3, 4, 0);
        // This is the state before the load, which each refusal must leave unchanged.
        haupt.list = QStringList{QStringLiteral("before")};
        ctx.editor.cv_anzahl = 5;
        ctx.editor.listen_zeilen[1] = QStringLiteral("old");
        ctx.editor.cv_tabelle(1, 2) = QStringLiteral("old");
        ctx.editor.erklaerungen(1, 1) = QStringLiteral("old");
        ctx.editor.savedList.path = QStringLiteral("kept.mvr");
        // Each refusal must show exactly this message, with the folder path filled in.
        ui.answerMessage(Answer::Ok, QString::fromLatin1(c.message).arg(folder.path()));
        load("mnu_MV08");
        EXPECT_TRUE(ui.allUsed()) << c.file;
        EXPECT_EQ(haupt.list, QStringList{QStringLiteral("before")}) << c.file;
        EXPECT_EQ(ctx.editor.cv_anzahl, 5);
        EXPECT_EQ(ctx.editor.listen_zeilen[1], QStringLiteral("old"));
        EXPECT_EQ(ctx.editor.cv_tabelle(1, 2), QStringLiteral("old"));
        EXPECT_EQ(ctx.editor.erklaerungen(1, 1), QStringLiteral("old"));
        EXPECT_EQ(ctx.decoder.decoder_typ, 8);
        EXPECT_EQ(ctx.editor.savedList.path, QStringLiteral("kept.mvr"));
        // The folder is restored for the next case. The supplement is removed again because
        // writeFiles never writes it.
        writeFiles();
        QFile::remove(path("CV_exp_mv08_V1.txt"));
    }
}

// A supplement's block may end on the file's last line; a "CV160" header that is the last line
// opens no block and leaves the main explanation; one line short is refused.
TEST_F(Loading, SupplementBlockUpToTheFilesLastLine)
{
    struct Case
    {
        QStringList supplement;
        const char* line1;   // of row 160 after the load
        const char* refused; // the reason of the refusal, or ""
    };
    const Case cases[] = {
        {{"CV16002", "s1", "s2"}, "s1", ""},
        {{"x", "CV16003"}, "CV_exp_mv08.txt", ""},
        {{"CV160"}, "CV_exp_mv08.txt", ""},
        {{"CV16003", "s1", "s2"}, "", "T723"},
    };
    for (const Case& c : cases) {
        writeTextLines(path("CV_exp_mv08_V1.txt"), c.supplement);
        simulateRead(8, 3, 4, 0);
        if (*c.refused)
            ui.answerMessage(Answer::Ok, QLatin1String(c.refused));
        load("mnu_MV08");
        EXPECT_TRUE(ui.allUsed()) << c.supplement.join(u'|').toStdString();
        if (*c.refused)
            continue;
        EXPECT_EQ(ctx.decoder.decoder_typ, 8);
        EXPECT_EQ(ctx.editor.erklaerungen(160, 1), QLatin1String(c.line1))
            << c.supplement.join(u'|').toStdString();
    }
    // Only the refused case showed a message; a header on the last line gives no note.
    EXPECT_EQ(ui.messages.size(), 1);
}

// An explanation of one line shows it with its empty second line, as choosing the CV does; one of
// two lines shows line 1, a blank line and line 2, each ended.
TEST_F(Loading, ExplanationOfOneLineShowsItsEmptySecondLine)
{
    // Block 1 has one explanation line and block 2 has two.
    writeTextLines(path("CV_exp_mv07.txt"),
                   {QStringLiteral("001;1"), QStringLiteral("one"), QStringLiteral("002;2"),
                    QStringLiteral("first"), QStringLiteral("second")});
    load("mnu_MV07");
    EXPECT_EQ(haupt.captions[MainControl::Zusatz_Text], QStringLiteral("one\r\n\r\n\r\n"));
    // cvIndex 1 selects CV2.
    haupt.cvIndex = 1;
    load("mnu_MV07");
    EXPECT_EQ(haupt.captions[MainControl::Zusatz_Text], QStringLiteral("first\r\n\r\nsecond\r\n"));
}

// A load replaces the list whole: a save after a shorter list writes nothing of the longer one.
TEST_F(Loading, AShorterListLeavesNothingOfTheLongerOneToSave)
{
    simulateRead(8, 3, 2, 0);
    ctx.decoder.byte80_option = 1; // an option decoder: a save writes 184 rows
    load("mnu_MV08");
    QStringList shorter = listFile(QStringLiteral("short"));
    // A header plus 172 rows makes the MV04 list shorter than the MV08 one loaded before.
    writeTextLines(path("CV_Standart172.txt"), shorter.mid(0, 173));
    load("mnu_MV04_neu");
    EXPECT_EQ(ctx.editor.cv_anzahl, 172);
    const QStringList saved = savedListLines(ctx, haupt.list);
    // "Ende CV" follows the 184 rows of an option decoder. Rows 173 to 184 are empty because the
    // shorter load cleared them.
    ASSERT_EQ(saved.indexOf(QStringLiteral("Ende CV")), 185);
    EXPECT_EQ(saved[172], QStringLiteral("172;v172;f172;d172;;;;;;;;;p172"));
    for (int row = 173; row <= 184; ++row)
        EXPECT_EQ(saved[row], QStringLiteral(";;;")) << row;
}

// A list may describe every row of the table, CV1 to CV256.
TEST_F(Loading, AListOfEveryTableRowLoads)
{
    QStringList full{QStringLiteral("full")};
    // 256 rows fill the table up to its last row.
    for (int cv = 1; cv <= 256; ++cv)
        full << QStringLiteral("%1;v%1").arg(cv);
    writeTextLines(path("CV_Standart_mv08.txt"), full);
    load("mnu_MV08");
    EXPECT_EQ(ctx.editor.cv_anzahl, 256);
    EXPECT_EQ(ctx.editor.cv_tabelle(256, 2), QStringLiteral("v256"));

    writeTextLines(path("CV_Standart_mv08.txt"), full << QStringLiteral("257;v257"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T701 258: T703"));
    load("mnu_MV08");
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(ctx.editor.cv_tabelle(256, 2), QStringLiteral("v256"));
}

// A missing list is named with texts 1 and 2 and the cause; only the newer MV04 list's message ends there.
TEST_F(Loading, MissingListMessageByCommand)
{
    // breaksAfterMissingList is true for mnu_MV04 and false for mnu_MV04_neu in the member table.
    for (const auto& [menu, file, breaks] : {std::tuple{"mnu_MV04", "CV_Standart180.txt", "\r\n\r\n"},
                                             {"mnu_MV04_neu", "CV_Standart172.txt", ""}}) {
        QFile::remove(path(file));
        ui.answerMessage(Answer::Ok);
        load(menu);
        ASSERT_FALSE(ui.messages.isEmpty());
        EXPECT_EQ(ui.lastMessage(), QStringLiteral("T001 ") + path(file) + QStringLiteral(" T002\r\nT825") +
                                        QLatin1String(breaks));
    }
}

// A change of language reads the member's files again in the new one, a file the member reads in
// every language in the new one where it ships; the values, a typed value and the file Save writes
// to stay.
TEST_F(Loading, AChangeOfLanguageReadsTheMembersFilesInTheNewOne)
{
    // Only MV05's list gets an English form. Its explanation has none, so the German file is read.
    writeTextLines(path("CV_Standart172_v1_5_EN.txt"),
                   listFile(QStringLiteral("CV_Standart172_v1_5_EN.txt")));
    const struct
    {
        const char* menu;
        const char* list;
        const char* explanation; // the German file where the language has none
    } cases[] = {
        {"mnu_MV07", "CV_Standart_mv07en.txt", "CV_exp_mv07_EN.txt"},
        {"mnu_MV05", "CV_Standart172_v1_5_EN.txt", "CV_exp_v1_5.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        ctx.texts.sprach_index = 1;
        // Each case starts in German with column 15 of CV3 empty.
        ctx.editor.cv_tabelle(3, 15).clear();
        load(c.menu);
        // A typed value, column 15 and a save path that the reread must keep.
        ctx.editor.cv_tabelle(3, 2) = QStringLiteral("7");
        ctx.editor.cv_tabelle(3, 15) = QStringLiteral("9");
        ctx.editor.savedList.path = path("CV_listen/saved.mvr");

        ctx.texts.sprach_index = 3;
        // Runs the callback that rememberDescriptions kept from the load.
        describeTableAgain(ctx);

        EXPECT_EQ(ctx.editor.listen_zeilen[1], QLatin1String(c.list));
        EXPECT_EQ(ctx.editor.erklaerungen(3, 1), QLatin1String(c.explanation));
        // Column 4 comes from the English list, reread in the new language.
        EXPECT_EQ(ctx.editor.cv_tabelle(3, 4), QStringLiteral("d3"));
        EXPECT_EQ(ctx.editor.cv_tabelle(3, 2), QStringLiteral("7"));
        EXPECT_EQ(ctx.editor.cv_tabelle(3, 15), QStringLiteral("9"));
        EXPECT_EQ(ctx.editor.savedList.path, path("CV_listen/saved.mvr"));
    }
    // Both rereads found their files and showed no message.
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QStringLiteral(" | ")).toStdString();
}

} // namespace
