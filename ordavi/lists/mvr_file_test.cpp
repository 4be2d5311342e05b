#include "lists/lists_test_support.h"
#include "lists/mvr_file.h"

#include <QDir>

namespace {

// A saved list of `rows` CV lines and a vehicle trailer.
QStringList savedFile(int rows, const QString& header = QStringLiteral("Liste*0"))
{
    QStringList lines{header};
    for (int r = 1; r <= rows; ++r)
        lines << QStringLiteral("%1;3;3;CV %1;;;;;;;;;0 - 255;").arg(r);
    lines << QStringLiteral("Ende CV") << QStringLiteral("59") << QStringLiteral("A") << QStringLiteral("B")
          << QStringLiteral("C") << QStringLiteral("C 15.Jan.2018 #12  AB") << QStringLiteral(" 7 ")
          << QStringLiteral("ATmega328") << QStringLiteral(" 1 ") << QStringLiteral("Layout B")
          << QStringLiteral("27") << QStringLiteral(" ") << QStringLiteral("Firmware_Version: 0")
          << QStringLiteral("Ende FS");
    return lines;
}

TEST(MvrReader, RefusesEachLimitAndBadNumberWithItsLine)
{
    struct Case
    {
        const char* what;
        QStringList lines;
        FileFault fault;
        int line;
    };
    QStringList tooLong = savedFile(182);
    while (tooLong.size() <= 550)
        tooLong << QStringLiteral(" ");
    QStringList tooManyFields = savedFile(182);
    tooManyFields[4] = QStringLiteral("4;3;3;a;b;c;d;e;f;g;h;i;j;k;l;m;n");
    QStringList noEnd = savedFile(182);
    noEnd.removeAll(QStringLiteral("Ende CV"));
    QStringList badType = savedFile(182);
    badType[183 + 6] = QStringLiteral(" sieben ");
    QStringList badVersion = savedFile(182);
    badVersion[183 + 8] = QString();
    QStringList wordValue = savedFile(182);
    wordValue[4] = QStringLiteral("4;vier;3;CV 4;;;;;;;;;0 - 255;");
    // Numbers a CV never holds: line 4 holds CV3, line 100 CV99, line 71 CV70.
    const auto withValue = [](int cv, const char* value, int family = 7) {
        QStringList lines = savedFile(182);
        lines[cv] = QStringLiteral("%1;%2;3;CV %1;;;;;;;;;0 - 255;").arg(cv).arg(QLatin1String(value));
        lines[183 + 6] = QStringLiteral(" %1 ").arg(family);
        return lines;
    };
    const QString text = QStringLiteral("this is not a CV list");
    const Case cases[] = {
        {"551 lines", tooLong, FileFault::MoreThan550Lines, 551},
        {"257 rows", savedFile(257), FileFault::MoreThan256Cvs, 258},
        {"17 fields", tooManyFields, FileFault::MoreThan16Fields, 5},
        {"no end of CVs", noEnd, FileFault::NoEndOfCvs, 197},
        {"star without digit", savedFile(182, QStringLiteral("Liste*x5")), FileFault::NoFirmwareNumber, 1},
        {"type no number", badType, FileFault::FamilyNotNumber, 190},
        {"list version no number", badVersion, FileFault::ListVersionNotNumber, 192},
        {"trailer cut short", savedFile(182).mid(0, 188), FileFault::FamilyNotNumber, 189},
        // Files that are no CV list: their text would reach the decoder as 0.
        {"empty file", {}, FileFault::NoCvLines, 1},
        {"a line of text", {text}, FileFault::NoCvLines, 2},
        {"lines without a CV", {text, QStringLiteral("hello world"), {}}, FileFault::NoCvLines, 4},
        {"a trailer without rows", savedFile(0), FileFault::NoCvLines, 2},
        {"hello;world", {text, QStringLiteral("hello;world")}, FileFault::CvValueNotNumber, 2},
        {"a CV row with a word", wordValue, FileFault::CvValueNotNumber, 5},
        {"a short list with a word",
         {text, QStringLiteral("1;3"), QStringLiteral("2; x ;")},
         FileFault::CvValueNotNumber,
         3},
        {"CV3 with a half", withValue(3, "12,5"), FileFault::CvValueNotHeld, 4},
        {"CV3 with a fraction", withValue(3, "12.0"), FileFault::CvValueNotHeld, 4},
        {"CV3 negative", withValue(3, "-3"), FileFault::CvValueNotHeld, 4},
        {"CV3 above a byte", withValue(3, "300"), FileFault::CvValueNotHeld, 4},
        {"CV3 at 16 bits", withValue(3, "32767"), FileFault::CvValueNotHeld, 4},
        {"CV100 with a half", withValue(100, "12.5"), FileFault::CvValueNotHeld, 101},
        {"CV101 negative", withValue(101, "-7"), FileFault::CvValueNotHeld, 102},
        {"CV99 below its lowest half", withValue(99, "-52"), FileFault::CvValueNotHeld, 100},
        {"CV99 above a byte", withValue(99, "255,5"), FileFault::CvValueNotHeld, 100},
        {"CV99 with a quarter", withValue(99, "3,25"), FileFault::CvValueNotHeld, 100},
        {"an MV05's speed step above a byte", withValue(70, "300", 1), FileFault::CvValueNotHeld, 71},
        {"an XT module's CV70 above a byte", withValue(70, "300", 80), FileFault::CvValueNotHeld, 71},
        {"an MV07's CV2 above a byte", withValue(2, "300"), FileFault::CvValueNotHeld, 3},
        {"an MV07's CV71 negative", withValue(71, "-1"), FileFault::CvValueNotHeld, 72},
        // A speed-step list and a brake list hold lines of a CV number and a value, of other CVs.
        {"a speed-step list",
         {QStringLiteral("CV-Nummer;CV-Wert;CV-Text"), QStringLiteral("97;45;Fahrstufe 1"),
          QStringLiteral("96;50;Fahrstufe 2")},
         FileFault::StepOrBrakeList,
         1},
        {"a brake list of the braking editor",
         {QStringLiteral("CV-Nummer;CV-Wert;CV-Text;"), QStringLiteral("48;10;Bremswert")},
         FileFault::StepOrBrakeList,
         1},
        {"a short list's CV3 above a byte",
         {text, QStringLiteral("1;3"), QStringLiteral("2;3"), QStringLiteral("3;256")},
         FileFault::CvValueNotHeld,
         4},
    };
    for (const Case& c : cases) {
        const MvrRead read = readMvr(c.lines, QStringLiteral("/x/y.mvr"), std::nullopt);
        ASSERT_FALSE(read) << c.what;
        EXPECT_EQ(read.problem.fault, c.fault) << c.what;
        EXPECT_EQ(read.problem.line, c.line) << c.what;
        EXPECT_EQ(read.problem.path, QStringLiteral("/x/y.mvr"));
    }
}

TEST(MvrReader, TakesHeaderRowsAndTrailer)
{
    const MvrRead read = readMvr(savedFile(182, QStringLiteral("Liste*5*6")), {}, std::nullopt);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.file->firmware, 5);
    EXPECT_EQ(read.file->cv_anzahl, 182);
    ASSERT_TRUE(read.file->trailer) << "the list's trailer is read";
    const MvrTrailer& t = *read.file->trailer;
    EXPECT_EQ(t.ident_wert59, QStringLiteral("59"));
    EXPECT_EQ(t.ident_text4, QStringLiteral("C 15.Jan.2018 #12  AB"));
    EXPECT_EQ(t.decoder_typ, 7);
    EXPECT_EQ(t.processor, MvrProcessor::ATmega328);
    EXPECT_EQ(t.listen_version, 1);
    EXPECT_EQ(t.decoder_version, QStringLiteral("Layout B"));
    EXPECT_EQ(t.kennung_vorher, QStringLiteral("27"));

    const MvrRead twelve = readMvr(savedFile(182, QStringLiteral("Liste*12")), {}, std::nullopt);
    ASSERT_TRUE(twelve) << "a header with firmware 12: line " << twelve.problem.line;
    EXPECT_EQ(twelve.file->firmware, 12);
    const MvrRead noStar = readMvr(savedFile(182, QStringLiteral("Liste")), {}, std::nullopt);
    ASSERT_TRUE(noStar) << "a header without firmware: line " << noStar.problem.line;
    EXPECT_FALSE(noStar.file->firmware);

    // A file with "Ende CV" has a trailer whatever its length; one without it of at most 150
    // lines has none, and every line is a row.
    const MvrRead shortSaved = readMvr(savedFile(40), {}, std::nullopt);
    ASSERT_TRUE(shortSaved) << "a saved list of 40 rows: line " << shortSaved.problem.line;
    EXPECT_EQ(shortSaved.file->cv_anzahl, 40) << "the trailer of a short list holds no CV row";
    ASSERT_TRUE(shortSaved.file->trailer);
    EXPECT_EQ(shortSaved.file->trailer->decoder_typ, 7);
    // "Ende CV" with blanks and tabs behind it ends the rows too, in a short list and a long one;
    // "Ende CVs" does not, and a long list without its end is refused.
    for (const char* end : {"Ende CV   ", "Ende CV\t", "Ende CV\t  \t "}) {
        for (const int rows : {40, 182}) {
            QStringList lines = savedFile(rows);
            lines[rows + 1] = QLatin1String(end);
            const MvrRead read = readMvr(lines, {}, std::nullopt);
            ASSERT_TRUE(read && read.file->trailer)
                << '"' << end << "\" behind " << rows << " rows: line " << read.problem.line;
            EXPECT_EQ(read.file->cv_anzahl, rows);
            EXPECT_EQ(read.file->trailer->kennung_vorher, QStringLiteral("27"));
        }
    }
    QStringList notTheEnd = savedFile(182);
    notTheEnd[183] = QStringLiteral("Ende CVs");
    EXPECT_EQ(readMvr(notTheEnd, {}, std::nullopt).problem.fault, FileFault::NoEndOfCvs);
    const QStringList older = savedFile(149).mid(0, 150);
    const MvrRead plain = readMvr(older, {}, std::nullopt);
    ASSERT_TRUE(plain) << "150 lines without a trailer: line " << plain.problem.line;
    EXPECT_EQ(plain.file->cv_anzahl, 150);
    EXPECT_FALSE(plain.file->trailer);

    // The XT trailer: the line after the list version is "80", and there is no version text.
    QStringList xt = savedFile(176);
    xt.replace(176 + 7, QStringLiteral(" 80 "));
    xt.replace(176 + 8, QStringLiteral("ATmega168"));
    xt.replace(176 + 10, QStringLiteral("80"));
    xt.replace(176 + 11, QStringLiteral(" "));
    const MvrRead xtRead = readMvr(xt, {}, std::nullopt);
    ASSERT_TRUE(xtRead && xtRead.file->trailer) << "the XT trailer: line " << xtRead.problem.line;
    const MvrTrailer x = *xtRead.file->trailer;
    EXPECT_EQ(x.decoder_typ, 80);
    EXPECT_EQ(x.processor, MvrProcessor::ATmega168);
    EXPECT_EQ(x.kennung_vorher, QStringLiteral("80"));
    EXPECT_TRUE(x.decoder_version.isEmpty());
}

// The values the program writes pass: none (empty), bytes as whole numbers, CV99's halves and
// negatives from (152 - 255) / 2 up to a written 255, the scaled speed table of an MV07 or MV08 with
// firmware 4 (CV70 to CV97 up to 32767), and rows beside lines that hold no CV.
TEST(MvrReader, TakesEveryValueTheProgramWrites)
{
    QStringList lines = savedFile(182);
    lines[1] = QStringLiteral("1;;3;CV 1");
    lines[2] = QStringLiteral("2;255;");
    lines[3] = QStringLiteral("3;0;3;CV 3");
    lines[70] = QStringLiteral("70;32767;0;CV 70");
    lines[97] = QStringLiteral("97;3000");
    lines[99] = QStringLiteral("99;-51,5;0;CV 99");
    lines[102] = QStringLiteral("Nur Text");
    lines[103] = QString();
    lines[104] = QStringLiteral("104;007;007;$zwei$");
    for (const char* cv99 : {"-51,5", "-3,5", "-0,5", "0", "75.5", "255"}) {
        lines[99] = QStringLiteral("99;%1;0;CV 99").arg(QLatin1String(cv99));
        for (const char* family : {" 7 ", " 8 "}) {
            lines[183 + 6] = QLatin1String(family);
            const MvrRead read = readMvr(lines, {}, std::nullopt);
            ASSERT_TRUE(read) << cv99 << family << ": " << int(read.problem.fault) << " line "
                              << read.problem.line;
            EXPECT_EQ(read.file->cv_anzahl, 182);
        }
    }
}

// A list without trailer belongs to the family of the table it joins, which its save records: it
// holds firmware 4's scaled speed table (CV70 to CV97 up to 32767) only where that family is an
// MV07's or MV08's, so that every list that opens can be saved and opened again. A comparison,
// which fills no table, takes it as any family's.
TEST(MvrReader, AListWithoutTrailerIsJudgedByTheFamilyItJoins)
{
    const auto list = [](int cv, const char* value) {
        QStringList lines{QStringLiteral("Liste")};
        for (int r = 1; r <= 100; ++r)
            lines << QStringLiteral("%1;%2;3;CV %1").arg(r).arg(QLatin1String(r == cv ? value : "3"));
        return lines;
    };
    const auto notHeld = FileFault::CvValueNotHeld;
    const struct
    {
        int cv;
        const char* value;
        std::optional<int> family;
        std::optional<FileFault> refusal;
    } cases[] = {
        {70, "32767", 7, std::nullopt},
        {97, "32767", 8, std::nullopt},
        {70, "256", 7, std::nullopt},
        {70, "32767", std::nullopt, std::nullopt},
        {70, "255", 0, std::nullopt},
        // Beyond the 16-bit numbers the program keeps no number at all.
        {70, "32768", 7, FileFault::CvValueNotNumber},
        {70, "256", 0, notHeld},
        {97, "32767", 5, notHeld},
        {70, "300", 80, notHeld},
        {69, "256", 7, notHeld},
        {98, "256", 8, notHeld},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "CV" << c.cv << " = " << c.value << ", family " << (c.family ? *c.family : -1));
        const MvrRead read = readMvr(list(c.cv, c.value), {}, c.family);
        EXPECT_EQ(bool(read), !c.refusal);
        if (c.refusal) {
            EXPECT_EQ(read.problem.fault, *c.refusal);
            EXPECT_EQ(read.problem.line, c.cv + 1);
        }
    }
    // A trailer names the family itself.
    QStringList mv07 = savedFile(182);
    mv07[70] = QStringLiteral("70;32767;0;CV 70");
    EXPECT_TRUE(readMvr(mv07, {}, 0));
}

// An older saved list is a shipped list saved as it was: the rows of every list the program ships
// open, as they stand where the list is short enough to need no trailer, else behind one.
TEST(MvrReader, TheRowsOfEveryShippedListOpen)
{
    const QDir folder(programFolder());
    int lists = 0;
    for (const QString& name : folder.entryList({QStringLiteral("CV_*.txt")}, QDir::Files)) {
        if (name.startsWith(QLatin1String("CV_exp"), Qt::CaseInsensitive) ||
            name.startsWith(QLatin1String("CV_Hilfe")))
            continue;
        const QString path = folder.filePath(name);
        MvrRead read = readMvrFile(path, std::nullopt);
        if (!read && read.problem.fault == FileFault::NoEndOfCvs)
            read = readMvr(readTextLines(path).value() + savedFile(0).mid(1), path, std::nullopt);
        EXPECT_TRUE(read) << name.toStdString() << ": line " << read.problem.line << ", fault "
                          << int(read.problem.fault);
        ++lists;
    }
    EXPECT_GE(lists, 300);
}

// A saved list's lines end with CR LF; a CR that ends no line is part of its line, read as a
// blank, so the rows behind it stay where they are. A file of CR lines alone still splits at each.
TEST_F(ListFolder, AStrayCarriageReturnStaysInItsLine)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"CR LF lines",
         "Liste\r\n1;3;3;Be\rschreibung\r\n2;5\r;5;B\r\n",
         {"Liste", "1;3;3;Be schreibung", "2;5 ;5;B"}},
        {"LF lines", "Liste\n1;3;3;Be\rschreibung\n2;5;5;B\n", {"Liste", "1;3;3;Be schreibung", "2;5;5;B"}},
        {"CR lines", "Liste\r1;3;3;A\r2;5;5;B\r", {"Liste", "1;3;3;A", "2;5;5;B"}},
        {"no end on the last line", "Liste\r\n1;3;3;A", {"Liste", "1;3;3;A"}},
    };
    const QString path = listFolder() + QStringLiteral("/stray.mvr");
    for (const Case& c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        const MvrRead read = readMvrFile(path, std::nullopt);
        ASSERT_TRUE(read) << c.what;
        EXPECT_EQ(read.file->lines, c.lines) << c.what;
        EXPECT_EQ(read.file->cv_anzahl, int(c.lines.size())) << c.what;
    }
}

TEST(MvrReader, XtIdentityCountsOnlyAfterTheHeader)
{
    MvrFile file;
    file.lines = {QStringLiteral("RI05-ZO list"), QStringLiteral("1;2;3")};
    EXPECT_FALSE(holdsXtIdentity(file));
    file.lines << QStringLiteral("xRI05-ZOx");
    EXPECT_TRUE(holdsXtIdentity(file));
}

// A CV line is the row's three table cells and the list line's fields behind its third ";". A line
// of one or two ";" has nothing behind its fields and gets back as many as it had, so that a row
// nobody changed, ";;" among them, is written as it stands.
TEST(MvrWriter, CvLineKeepsTheTextBehindTheThirdSemicolon)
{
    const struct
    {
        const char* listLine;
        QStringList fields;
        const char* line;
    } cases[] = {
        {"1;2;3;rest;x", {"1", "9", "3"}, "1;9;3;rest;x"},
        {"1;2;3;", {"1", "2", "3"}, "1;2;3;"},
        {";a;b;c;d", {"", "a", "b"}, ";a;b;c;d"},
        {";0;;", {"", "0", ""}, ";0;;"},
        {"", {"", "0", ""}, ";0;;"},
        {"abc", {"abc", "", ""}, "abc;;;abc"},
        {";;", {"", "", ""}, ";;"},
        {";;", {"", "7", ""}, ";7;"},
        {"a;b;c", {"a", "b", "c"}, "a;b;c"},
        {"a;b", {"a", "b", ""}, "a;b"},
        {"5;3", {"5", "7", ""}, "5;7"},
        {"5;", {"5", "", ""}, "5;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cvLine(c.fields, QLatin1String(c.listLine)), QLatin1String(c.line))
            << "list line \"" << c.listLine << "\", cells " << c.fields.join(u'|').toStdString();
}

struct Writer : ListFolder
{
    // A decoder's list of `count` rows as a read leaves it.
    void decoderList(int typ, int firmware, int count)
    {
        ctx.decoder.decoder_typ = typ;
        ctx.editor.tableFamily = typ;
        ctx.decoder.firmware_nr = firmware;
        ctx.editor.cv_anzahl = count;
        ctx.editor.listen_zeilen[1] = QStringLiteral("Standardliste");
        for (int r = 1; r <= 256; ++r) {
            ctx.editor.cv_tabelle(r, 1) = QString::number(r);
            ctx.editor.cv_tabelle(r, 2) = QStringLiteral("v%1").arg(r);
            ctx.editor.cv_tabelle(r, 3) = QStringLiteral("f%1").arg(r);
            ctx.editor.listen_zeilen[r + 1] = QStringLiteral("%1;0;0;Text %1;;;;").arg(r);
        }
        ctx.decoder.ident_wert59 = QStringLiteral("59");
        ctx.decoder.ident_text1 = QStringLiteral("T1");
        ctx.decoder.ident_text2 = QStringLiteral("T2");
        ctx.decoder.ident_text3 = QStringLiteral("T3");
        ctx.decoding.signatur_teil1 = QStringLiteral("C");
        ctx.decoding.signatur_teil2 = 2018;
        ctx.decoding.signatur_teil3 = QStringLiteral("15");
        ctx.decoding.signatur_teil4 = QStringLiteral("März");
        ctx.decoding.signatur_teil5 = 1;
        ctx.decoding.signatur_teil6 = 2;
        ctx.decoding.signatur_rest = QStringLiteral("AB");
        ctx.decoder.decoder_version = QStringLiteral("Layout B");
        ctx.link.kennung_vorher = QStringLiteral("27");
        ctx.decoder.listen_version = 1;
        ctx.decoder.ist_atmega328 = true;
    }
};

TEST_F(Writer, RowCountByFamilyFirmwareAndOption)
{
    struct Case
    {
        int typ, firmware, listVersion, byte80, count, rows;
    };
    const Case cases[] = {
        {7, 0, 1, 0, 183, 183}, {80, 0, 1, 0, 190, 176}, {80, 0, 0, 0, 190, 190}, {8, 3, 1, 1, 183, 184},
        {8, 3, 1, 0, 183, 183}, {57, 0, 1, 0, 181, 181}, {0, 0, 1, 0, 181, 181},
    };
    for (const Case& c : cases) {
        decoderList(c.typ, c.firmware, c.count);
        ctx.decoder.listen_version = c.listVersion;
        ctx.decoder.byte80_option = c.byte80;
        const QStringList lines = savedListLines(ctx, {});
        EXPECT_EQ(lines.indexOf(QStringLiteral("Ende CV")), c.rows + 1) << c.typ << "/" << c.firmware;
        EXPECT_EQ(lines.count(QStringLiteral("Ende CV")), 1);
    }
}

TEST_F(Writer, NewTrailerOfAVehicleAndOfTheXtModule)
{
    decoderList(7, 3, 183);
    QStringList lines = savedListLines(ctx, {});
    EXPECT_EQ(lines.value(0), QStringLiteral("Standardliste*3"));
    EXPECT_EQ(lines.value(1), QStringLiteral("1;v1;f1;Text 1;;;;"));
    EXPECT_EQ(lines.mid(184),
              (QStringList{"Ende CV", "59", "T1", "T2", "T3", "C 15.März.2018 #12  AB", " 7 ", "ATmega328",
                           " 1 ", "Layout B", "27", " ", "Firmware_Version: 0", "Ende FS"}));
    // The firmware line names variants from 4 on.
    ctx.decoder.firmware_nr = 4;
    EXPECT_EQ(savedListLines(ctx, {}).mid(196), (QStringList{"Firmware_Version: 4", "Ende FS"}));

    decoderList(80, 12, 177);
    ctx.decoder.ist_atmega328 = false;
    lines = savedListLines(ctx, {});
    EXPECT_EQ(lines.value(0), QStringLiteral("Standardliste*12"));
    EXPECT_EQ(lines.mid(177 + 6),
              (QStringList{" 80 ", "ATmega?", " 1 ", "80", " ", "Firmware_Version: 12", "Ende FS"}));
}

TEST_F(Writer, BatteryDecoderListTakesItsTextsAndSpeedTablesFromTheMainList)
{
    decoderList(8, 5, 176);
    const QStringList mainList{QStringLiteral("CV166 = 1"), QStringLiteral("CV167 = 3,2 Volt (12)"),
                               QStringLiteral("CV172 = 9   || 0 Volt"), QStringLiteral("T575 Berechnete x"),
                               QStringLiteral("Fahrstufe 28 = 1")};
    const QStringList lines = savedListLines(ctx, mainList);
    EXPECT_EQ(lines.value(166), QStringLiteral("166;v166;f166;Text 166;;;;"));
    EXPECT_EQ(lines.value(167), QStringLiteral("167;v167;f167;Text 167;;;;*CV167 = 3,2 Volt (12)"));
    EXPECT_EQ(lines.value(168), QStringLiteral("168;v168;f168;Text 168;;;;"));
    EXPECT_EQ(lines.value(172), QStringLiteral("172;v172;f172;Text 172;;;;*CV172 = 9   || 0 Volt"));
    EXPECT_EQ(lines.mid(lines.indexOf(QStringLiteral("Firmware_Version: 5")) + 1),
              (QStringList{" ", "T575 Berechnete x", "Fahrstufe 28 = 1", "Ende FS"}));

    // Without a line naming the computed tables the block is one blank line.
    const QStringList bare = savedListLines(ctx, mainList.mid(0, 3));
    EXPECT_EQ(bare.mid(bare.size() - 3), (QStringList{"Firmware_Version: 5", " ", "Ende FS"}));
}

} // namespace
