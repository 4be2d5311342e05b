/*
 * Tests the three comparisons, the printout and the standard-list menus by writing list files into
 * the test folder and checking each outcome's end, lines and headings together with the messages
 * recorded during the call. A test first sets the decoder side in ctx through connect and the
 * editor tables, then builds a list with a chosen CV count, chosen values and an optional trailer,
 * and runs one compare function on it. Where a message is expected, its answer and text are queued
 * before the call. Refusal and failure cases plant a value in cv_tabelle_b and check it
 * afterwards, so they show that input is checked before any table is emptied. Expert mode is
 * switched through ctx.options.expert_modus, 0 against -1, to show which checks turn into
 * questions or are skipped.
 */
#include "compare/compare_test_support.h"
#include "compare/comparison.h"
#include "tests/support/list_ends.h"
#include "tests/support/scoped_env.h"

namespace {

// Adds the expected-line builders shared by the comparisons with the decoder; TwoListsTest builds
// on it for two lists.
class ComparisonTest : public CompareFixture
{
  protected:
    // The block below the difference lines of a comparison with the decoder.
    static QStringList calibration(const QStringList& right, const QStringList& tail)
    {
        // The decoder side's identity texts, the same five that fileIdentity gives for a list's
        // trailer, so with a trailer every identity row has two equal cells.
        const QStringList left{QStringLiteral("12"), QStringLiteral("A"), QStringLiteral("B"),
                               QStringLiteral("C"), QStringLiteral("X 01.Jan.2010 #12  ab")};
        // Unlike the two-list block, the heading here is a single text, not a row with two cells.
        QStringList lines{QString(), QStringLiteral("T441")};
        // right.value(i) gives an empty string past the end of right, so calibration({}, ...)
        // yields rows with an empty right cell, e.g. row("12", "") for a list without identity.
        for (int i = 0; i < left.size(); ++i)
            lines << row(left[i], right.value(i));
        // The tail holds the processor and type rows, which differ by family and by whether the
        // list has a trailer.
        return lines + tail;
    }
    static QStringList fileIdentity()
    {
        return {QStringLiteral("12"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                QStringLiteral("X 01.Jan.2010 #12  ab")};
    }
};

// Families 0 and 7 open their differences with a " " line and end with a processor row and a type
// row; families 80 and 81 have no " " line and no type row.
TEST_F(ComparisonTest, SavedListAgainstTheDecoderByFamily)
{
    struct Case
    {
        int family;
        const char* processor;
        int cv;
        QStringList differences;
        QStringList tail;
    };
    const QString p168 = QStringLiteral("ATmega168"), p328 = QStringLiteral("ATmega328");
    const Case cases[] = {
        {0,
         "ATmega168",
         29,
         {QStringLiteral(" "), row(QStringLiteral("CV29 = 0"), QStringLiteral("9"))},
         {row(p168, p168), row(QStringLiteral("MV04"), QStringLiteral("MV04"))}},
        {7,
         "ATmega328",
         150,
         {QStringLiteral(" "), row(QStringLiteral("CV150 = 0"), QStringLiteral("9"))},
         {row(p328, p328), row(QStringLiteral("MV07"), QStringLiteral("MV07"))}},
        {80, "ATmega328", 176, {row(QStringLiteral("CV176 = 0"), QStringLiteral("9"))}, {row(p328, p328)}},
        {81, "ATmega328", 29, {row(QStringLiteral("CV29 = 0"), QStringLiteral("9"))}, {row(p328, p328)}},
    };
    for (const Case& c : cases) {
        connect(c.family, QString::fromLatin1(c.processor));
        // Families 80 and above keep "A7"; the others get "04" on the next line.
        ctx.link.kennung_vorher = QStringLiteral("A7"); // a receiver list stores no identification
        if (c.family < 80)
            ctx.link.kennung_vorher = QStringLiteral("04");
        // The left cell of each difference row is the decoder's value, here 0, and the right cell
        // is the list's value, here 9.
        const QString path = list(QStringLiteral("f%1.mvr").arg(c.family), 180, {{c.cv, QStringLiteral("9")}},
                                  trailer(c.family, QString::fromLatin1(c.processor)));
        const CompareOutcome outcome = compareSavedList(ctx, path, width);
        ASSERT_EQ(outcome.end, CompareEnd::Compared) << c.family << ui.messages.join(QLatin1Char('|'));
        EXPECT_EQ(outcome.lines, c.differences + calibration(fileIdentity(), c.tail)) << c.family;
        // The right heading is the file name alone, without the folder that list() writes into.
        EXPECT_EQ(outcome.rightHeading, QStringLiteral("f%1.mvr").arg(c.family));
        EXPECT_EQ(outcome.leftHeading, QStringLiteral("C815"));
    }
    // None of the four comparisons showed a message.
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Identity texts of bytes 0 and control bytes, the decoder's and a list's, show a blank for each
// such byte in the identity block, against the decoder and between two lists.
TEST_F(ComparisonTest, IdentityControlBytesShowBlank)
{
    connect(7);
    // Three characters, of which only the first is printable; the expected left cell "A  " has one
    // blank for each of the other two.
    ctx.decoder.ident_text1 = QString::fromLatin1("A\0\x01", 3);
    QStringList withControlBytes = trailer(7);
    withControlBytes[2] = QString::fromLatin1("\0\x1b\x41\t", 4);
    const QString path = list(QStringLiteral("f.mvr"), 180, {}, withControlBytes);
    const CompareOutcome decoder = compareSavedList(ctx, path, width);
    ASSERT_EQ(decoder.end, CompareEnd::Compared) << ui.messages.join(QLatin1Char('|'));
    EXPECT_TRUE(decoder.lines.contains(row(QStringLiteral("A  "), QStringLiteral("  A "))))
        << decoder.lines.join(QLatin1Char('|'));

    // Comparing the file with itself puts the list's identity, with its blanks, in both cells.
    const CompareOutcome lists = compareTwoLists(ctx, path, path, width);
    ASSERT_EQ(lists.end, CompareEnd::Compared) << ui.messages.join(QLatin1Char('|'));
    EXPECT_TRUE(lists.lines.contains(row(QStringLiteral("  A "), QStringLiteral("  A "))))
        << lists.lines.join(QLatin1Char('|'));
}

TEST_F(ComparisonTest, SavedListWithoutTrailerUsesTheConnectedFamilyAndNoIdentity)
{
    connect(7);
    // The list holds only 149 CVs; emptying the decoder's CVs from 150 on leaves both sides empty
    // there, so no difference rows appear past CV149.
    for (int cv = 150; cv <= 256; ++cv)
        ctx.editor.cv_tabelle(cv, 2).clear();
    // No trailer is passed, so the identity cells stay empty and no processor row appears, while
    // the type row still comes from the connected family 7.
    const QString path = list(QStringLiteral("short.mvr"), 149, {{145, QStringLiteral("3")}});
    const CompareOutcome outcome = compareSavedList(ctx, path, width);
    ASSERT_EQ(outcome.end, CompareEnd::Compared);
    EXPECT_EQ(outcome.lines,
              (QStringList{QStringLiteral(" "), row(QStringLiteral("CV145 = 0"), QStringLiteral("3"))} +
               calibration({}, {row(QStringLiteral("MV07"), QStringLiteral("MV07"))})));
}

// A saved list of a few CVs holds its trailer as every saved list does: its lines are the
// decoder's identity, never CV rows, as when the list is opened; also where blanks or tabs follow
// the words "Ende CV".
TEST_F(ComparisonTest, AShortSavedListIsComparedWithItsTrailer)
{
    connect(7, QStringLiteral("ATmega328"));
    // The list holds 40 CVs; emptying the decoder's values from CV41 on keeps the CVs the list
    // lacks out of the difference rows.
    for (int cv = 41; cv <= 256; ++cv)
        ctx.editor.cv_tabelle(cv, 2).clear();
    // Each form of the end marker, with blanks or tabs after it, must be read as the marker so
    // that the lines after it count as trailer.
    for (const char* endOfCvs : {"Ende CV", "Ende CV  ", "Ende CV\t", "Ende CV \t "}) {
        SCOPED_TRACE(endOfCvs);
        QStringList tail = trailer(7, QStringLiteral("ATmega328"));
        // The trailer's first line is the marker; only its trailing whitespace varies between the
        // cases.
        tail[0] = QLatin1String(endOfCvs);
        const QString path = list(QStringLiteral("short.mvr"), 40, {{29, QStringLiteral("9")}}, tail);
        const CompareOutcome outcome = compareSavedList(ctx, path, width);
        ASSERT_EQ(outcome.end, CompareEnd::Compared) << ui.messages.join(QLatin1Char('|'));
        const QString p328 = QStringLiteral("ATmega328");
        EXPECT_EQ(outcome.lines,
                  (QStringList{QStringLiteral(" "), row(QStringLiteral("CV29 = 0"), QStringLiteral("9"))} +
                   calibration(fileIdentity(),
                               {row(p328, p328), row(QStringLiteral("MV07"), QStringLiteral("MV07"))})));
    }
}

TEST_F(ComparisonTest, StandardListsAgainstTheDecoder)
{
    connect(0);
    // A standard list has no trailer: its identity cells stay empty, and its file name becomes the
    // right heading.
    const QString mv04 = list(QStringLiteral("CV_Standart180.txt"), 200, {{29, QStringLiteral("6")}});
    CompareOutcome outcome = compareStandardList(ctx, mv04, 0, width);
    ASSERT_EQ(outcome.end, CompareEnd::Compared);
    EXPECT_EQ(outcome.rightHeading, QStringLiteral("CV_Standart180.txt"));
    EXPECT_EQ(outcome.lines,
              (QStringList{QStringLiteral(" "), row(QStringLiteral("CV29 = 0"), QStringLiteral("6"))} +
               calibration({}, {row(QStringLiteral("MV04"), QStringLiteral("MV04"))})));

    // The MV07 list against the MV04 decoder: compared as an MV07 list, the type row names both.
    const QString mv07 = list(QStringLiteral("CV_Standart_mv07.txt"), 255, {{159, QStringLiteral("6")}});
    // A family-7 list against a family-0 decoder is compared by the given family; CV159 appears,
    // and the type row shows the decoder's type on the left and the list's on the right.
    outcome = compareStandardList(ctx, mv07, 7, width);
    EXPECT_EQ(outcome.lines,
              (QStringList{QStringLiteral(" "), row(QStringLiteral("CV159 = 0"), QStringLiteral("6"))} +
               calibration({}, {row(QStringLiteral("MV04"), QStringLiteral("MV07"))})));

    // For family 80 there is no " " line and the block has no processor or type row, although
    // connect named a processor.
    connect(80, QStringLiteral("ATmega328"));
    const QString receiver =
        list(QStringLiteral("CV_Standart_receiver.txt"), 200, {{22, QStringLiteral("6")}});
    const QStringList expected =
        QStringList{row(QStringLiteral("CV22 = 0"), QStringLiteral("6"))} + calibration({}, {});
    // Both values of xt_version must give the same lines.
    for (int xt : {1, 2}) {
        ctx.decoder.xt_version = xt;
        EXPECT_EQ(compareStandardList(ctx, receiver, 80, width).lines, expected) << xt;
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ComparisonTest, AShorterListShowsNoValueOfAnEarlierOne)
{
    connect(0);
    const QString longList = list(QStringLiteral("long.mvr"), 180, {{120, QStringLiteral("7")}}, trailer(0));
    ASSERT_EQ(compareSavedList(ctx, longList, width).end, CompareEnd::Compared);
    // The comparison leaves the list's values in column 2 of cv_tabelle_b, which the next
    // comparison must replace.
    EXPECT_EQ(ctx.editor.cv_tabelle_b(120, 2), QStringLiteral("7"));
    const QString shortList = list(QStringLiteral("short.mvr"), 100, {});
    const CompareOutcome outcome = compareSavedList(ctx, shortList, width);
    // CV101 on lacks in the short list: empty, never the long list's 7, and no identity of it.
    EXPECT_EQ(outcome.lines.mid(0, 3), (QStringList{QStringLiteral(" "), row(QStringLiteral("CV101 = 0"), {}),
                                                    row(QStringLiteral("CV102 = 0"), {})}));
    // One " " line, 39 difference rows beginning at CV101, and an 8-line block: the empty line,
    // the heading, five identity rows and the type row. There is no processor row, since the short
    // list has no trailer.
    EXPECT_EQ(outcome.lines.size(), 1 + 39 + 8);
    EXPECT_EQ(lastOf(outcome.lines), row(QStringLiteral("MV04"), QStringLiteral("MV04")));
    // The last identity row has an empty right cell, so nothing of the long list's trailer is left
    // over.
    EXPECT_EQ(outcome.lines[outcome.lines.size() - 2], row(QStringLiteral("X 01.Jan.2010 #12  ab"), {}));

    // Each standard-list menu in turn: the shorter MV04 list after the MV07 list.
    const QString mv07 = list(QStringLiteral("CV_Standart_mv07.txt"), 200, {{150, QStringLiteral("8")}});
    ASSERT_EQ(compareStandardList(ctx, mv07, 7, width).end, CompareEnd::Compared);
    const QString mv04 = list(QStringLiteral("CV_Standart180.txt"), 180, {});
    // The MV04 list holds 180 CVs without values, after a 200-CV MV07 list with CV150 = 8.
    EXPECT_EQ(firstOf(compareStandardList(ctx, mv04, 0, width).lines), QStringLiteral(" "));
    // CV150 now holds the shorter list's own 0, not the 8 of the list before it.
    EXPECT_EQ(ctx.editor.cv_tabelle_b(150, 2), QStringLiteral("0"));
    // CV190 lies past the 180 CVs of the shorter list and is empty, not kept from the MV07 list.
    EXPECT_EQ(ctx.editor.cv_tabelle_b(190, 2), QString());
}

TEST_F(ComparisonTest, BrokenListsAreRefusedWithFileAndLine)
{
    connect(0);
    // Every call below fails; this value must survive all of them.
    ctx.editor.cv_tabelle_b(29, 2) = QStringLiteral("kept");
    // A second end marker after the trailer.
    const QStringList doubled = trailer(0) << QStringLiteral("Ende CV");
    QStringList blanks = trailer(0);
    // The marker with a trailing blank, plus a second marker with two blanks appended below, still
    // counts as a repeated marker.
    blanks[0] = QStringLiteral("Ende CV ");
    struct Case
    {
        QString path;
        const char* where;
    };
    const Case cases[] = {
        {list(QStringLiteral("rows257.mvr"), 257, {}, trailer(0)), "T701 258: T703"},
        {list(QStringLiteral("doubled.mvr"), 160, {}, doubled), "T701 175: T740"},
        {list(QStringLiteral("blanks.mvr"), 160, {}, blanks << QStringLiteral("Ende CV  ")),
         "T701 175: T740"},
        {list(QStringLiteral("half.mvr"), 160, {{3, QStringLiteral("12,5")}}, trailer(0)), "T701 4: T713"},
        {list(QStringLiteral("fields.mvr"), 160, {{40, QStringLiteral("1;2;3;4;5;6;7;8;9;10;11;12;13;14")}},
              trailer(0)),
         "T701 41: T704"},
        {list(QStringLiteral("nomarker.mvr"), 151, {}), "T701 153: T705"},
        {list(QStringLiteral("empty.mvr"), 0, {}), "T701 2: T741"},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        // Two answers: one for the saved-list comparison and one for the two-list comparison of
        // the same file.
        ui.answerMessage(Answer::Ok).answerMessage(Answer::Ok);
        EXPECT_EQ(compareSavedList(ctx, c.path, width).end, CompareEnd::Failed) << c.where;
        ASSERT_EQ(ui.messages.size(), 1);
        // The message names both the file and the line with its reason.
        EXPECT_TRUE(ui.messages.value(0).contains(c.path)) << ui.messages.value(0);
        EXPECT_TRUE(ui.messages.value(0).contains(QLatin1String(c.where))) << ui.messages.value(0);
        // The same file given as both lists fails as well.
        EXPECT_EQ(compareTwoLists(ctx, c.path, c.path, width).end, CompareEnd::Failed);
    }
    // After all fourteen failing calls, the planted value is still there.
    EXPECT_EQ(ctx.editor.cv_tabelle_b(29, 2), QStringLiteral("kept"));
}

TEST_F(ComparisonTest, AStandardListBeyond256LinesIsRefusedWithFileAndLine)
{
    connect(0);
    ctx.editor.cv_tabelle_b(29, 2) = QStringLiteral("kept");
    const QString path = list(QStringLiteral("CV_Standart180.txt"), 256, {});
    // The queued answer carries the expected message text, which must contain the path.
    ui.answerMessage(Answer::Ok, path);
    EXPECT_EQ(compareStandardList(ctx, path, 0, width).end, CompareEnd::Failed);
    EXPECT_TRUE(ui.lastMessage().contains(QLatin1String("T701 257"))) << ui.lastMessage();
    EXPECT_EQ(ctx.editor.cv_tabelle_b(29, 2), QStringLiteral("kept"));
}

TEST_F(ComparisonTest, BatteryListsBehindTheTrailerCompare)
{
    connect(8);
    QStringList tail = trailer(8);
    // 300 lines after the trailer and the "Ende FS" marker; lines past the trailer do not count
    // toward the CV limit and do not make the list fail.
    for (int i = 0; i < 300; ++i)
        tail << QStringLiteral("%1;%1").arg(i);
    tail << QStringLiteral("Ende FS");
    const QString path = list(QStringLiteral("battery.mvr"), 200, {}, tail);
    EXPECT_EQ(compareSavedList(ctx, path, width).end, CompareEnd::Compared);
}

TEST_F(ComparisonTest, SavedListChecksAgainstTheDecoder)
{
    struct Case
    {
        const char* decoderProcessor;
        QStringList fileTrailer;
        QString message;
    };
    QStringList otherLayout = trailer(0);
    otherLayout[9] = QStringLiteral("V2");
    QStringList otherDecoder = trailer(0);
    otherDecoder[10] = QStringLiteral("27");
    // The processor message depends on its direction: a 328 list against a 168 decoder gets four
    // lines, and the reverse gets seven. An empty decoder processor is treated like the 168 case,
    // and a list naming "ATmega?" gets the short four-line form.
    const Case cases[] = {
        {"ATmega168", trailer(0, QStringLiteral("ATmega328")),
         QStringLiteral("T170\r\nT171\r\nT172\r\nT164")},
        {"ATmega328", trailer(0, QStringLiteral("ATmega168")),
         QStringLiteral("T170\r\nT173\r\nT174\r\nT164\r\nT901\r\nT902\r\nT903")},
        {"", trailer(0, QStringLiteral("ATmega328")), QStringLiteral("T170\r\nT171\r\nT172\r\nT164")},
        {"ATmega328", trailer(0, QStringLiteral("ATmega?")), QStringLiteral("T170\r\nT173\r\nT174\r\nT164")},
        {"ATmega168", otherLayout, QStringLiteral("T165\r\nT164")},
        {"ATmega168", otherDecoder, QStringLiteral("T166\r\nT164")},
        {"ATmega168", trailer(80), QStringLiteral("T165\r\nT164")},
    };
    for (const Case& c : cases) {
        connect(0, QString::fromLatin1(c.decoderProcessor));
        const QString path = list(QStringLiteral("checked.mvr"), 160, {}, c.fileTrailer);
        // With expert_modus 0, every check in the table refuses the list with exactly its message.
        ctx.options.expert_modus = 0;
        ui.messages.clear();
        ui.answerMessage(Answer::Ok);
        EXPECT_EQ(compareSavedList(ctx, path, width).end, CompareEnd::Refused) << c.message;
        EXPECT_EQ(ui.messages, QStringList{c.message});
        // With expert_modus -1, the same list is compared; the message count stays 1, so the
        // expert run shows no message.
        ctx.options.expert_modus = -1;
        EXPECT_EQ(compareSavedList(ctx, path, width).end, CompareEnd::Compared) << c.message;
        EXPECT_EQ(ui.messages.size(), 1);
    }
}

// A list's memory layout is compared by the layout its stored name names: a list of the other
// layout than the decoder read, or than the other list, is refused, one of the same is compared.
TEST_F(ComparisonTest, TheLayoutIsJudgedByItsNumber)
{
    const QString p328 = QStringLiteral("ATmega328");
    connect(7, p328);
    // The decoder's layout number and name match b.mvr's stored "T299", and not a.mvr's "T298".
    ctx.decoder.versionMessage = 299;
    ctx.decoder.decoder_version = QStringLiteral("T299");
    const auto saved = [&](const char* name, const char* layout) {
        QStringList tail = trailer(7, p328);
        tail[9] = QLatin1String(layout);
        return list(QLatin1String(name), 160, {}, tail);
    };
    const QString layoutA = saved("a.mvr", "T298");
    const QString layoutB = saved("b.mvr", "T299");
    const QString refusal = QStringLiteral("T165\r\nT164");
    ctx.options.expert_modus = 0;

    // Each refusal consumes one queued answer carrying the expected text; the compared calls
    // consume none.
    ui.answerMessage(Answer::Ok, refusal);
    EXPECT_EQ(compareSavedList(ctx, layoutA, width).end, CompareEnd::Refused) << "the other layout";
    EXPECT_EQ(compareSavedList(ctx, layoutB, width).end, CompareEnd::Compared) << "the decoder's layout";
    ui.answerMessage(Answer::Ok, refusal);
    // Two lists are judged against each other by their stored layouts.
    EXPECT_EQ(compareTwoLists(ctx, layoutB, layoutA, width).end, CompareEnd::Refused) << "two layouts";
    EXPECT_EQ(compareTwoLists(ctx, layoutB, layoutB, width).end, CompareEnd::Compared) << "one layout";
    // Both queued answers were used.
    EXPECT_TRUE(ui.allUsed()) << ui.messages.join(QLatin1Char('|'));
}

class TwoListsTest : public ComparisonTest
{
  protected:
    // The type row names list A's type on the left and list B's (`typeB`, by default A's) on the right.
    static QStringList twoListCalibration(const QString& processor, const QString& type,
                                          const QString& typeB = {})
    {
        // Unlike the decoder block, the heading is a row with two cells, a row of "12" follows it,
        // and an empty line comes before the identity rows.
        QStringList lines{QString(), row(QStringLiteral("T441"), QStringLiteral("T441")),
                          row(QStringLiteral("12"), QStringLiteral("12")), QString()};
        for (const char* text : {"A", "B", "C", "X 01.Jan.2010 #12  ab"})
            lines << row(QString::fromLatin1(text), QString::fromLatin1(text));
        lines << row(processor, processor);
        // A family without a type row, such as 80, ends after the processor row.
        if (!type.isEmpty())
            lines << row(type, typeB.isEmpty() ? type : typeB);
        return lines;
    }
};

TEST_F(TwoListsTest, FamiliesChooseTheirBuilders)
{
    connect(0);
    struct Case
    {
        int family;
        int familyB; // of list B
        const char* processor;
        QStringList differences;
        const char* type;
        const char* typeB;
    };
    // Families 7 and 8 compare CV150 as well, while family 5, with the same 180 CVs, shows only
    // CV29.
    const QStringList upToCV159{QStringLiteral(" "), row(QStringLiteral("CV29 = 4"), QStringLiteral("9")),
                                row(QStringLiteral("CV150 = 4"), QStringLiteral("9"))};
    const Case cases[] = {
        {5,
         5,
         "ATmega168",
         {QStringLiteral(" "), row(QStringLiteral("CV29 = 4"), QStringLiteral("9"))},
         "MV05",
         ""},
        {8, 8, "ATmega328", upToCV159, "MV08", ""},
        {80,
         80,
         "ATmega328",
         {row(QStringLiteral("CV29 = 4"), QStringLiteral("9")),
          row(QStringLiteral("CV150 = 4"), QStringLiteral("9"))},
         "",
         ""},
        // Lists of two families are compared in list A's layout.
        {7, 5, "ATmega328", upToCV159, "MV07", "MV05"},
    };
    for (const Case& c : cases) {
        const QString processor = QString::fromLatin1(c.processor);
        const QString pathA =
            list(QStringLiteral("a.mvr"), 180, {{29, QStringLiteral("4")}, {150, QStringLiteral("4")}},
                 trailer(c.family, processor));
        // The slash is replaced, so the file is written as dir_b.mvr, and that name is the
        // expected right heading.
        const QString pathB =
            list(QStringLiteral("dir/b.mvr").replace(QLatin1Char('/'), QLatin1Char('_')), 180,
                 {{29, QStringLiteral("9")}, {150, QStringLiteral("9")}}, trailer(c.familyB, processor));
        const CompareOutcome outcome = compareTwoLists(ctx, pathA, pathB, width);
        ASSERT_EQ(outcome.end, CompareEnd::Compared) << ui.messages.join(QLatin1Char('|'));
        EXPECT_EQ(outcome.leftHeading, QStringLiteral("a.mvr"));
        EXPECT_EQ(outcome.rightHeading, QStringLiteral("dir_b.mvr"));
        EXPECT_EQ(outcome.lines, c.differences + twoListCalibration(processor, QString::fromLatin1(c.type),
                                                                    QString::fromLatin1(c.typeB)))
            << c.family << " " << c.familyB;
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(TwoListsTest, ListsWithoutTrailerNameNoProcessor)
{
    connect(6);
    const QString a = list(QStringLiteral("a.mvr"), 140, {{1, QStringLiteral("3")}});
    const QString b = list(QStringLiteral("b.mvr"), 140, {});
    const CompareOutcome outcome = compareTwoLists(ctx, a, b, width);
    ASSERT_EQ(outcome.end, CompareEnd::Compared);
    // The left cells are list A's values: CV1 is 3 against B's 0. The second block row reads "0"
    // on both sides where lists with a trailer show "12".
    QStringList expected{QStringLiteral(" "),
                         row(QStringLiteral("CV1 = 3"), QStringLiteral("0")),
                         QString(),
                         row(QStringLiteral("T441"), QStringLiteral("T441")),
                         row(QStringLiteral("0"), QStringLiteral("0")),
                         QString()};
    // Five identity rows with both cells empty, and no processor or type row.
    for (int i = 0; i < 5; ++i)
        expected << row({}, {});
    EXPECT_EQ(outcome.lines, expected);
}

TEST_F(TwoListsTest, Checks)
{
    connect(0);
    const QString p168 = QStringLiteral("ATmega168"), p328 = QStringLiteral("ATmega328");
    QStringList otherLayout = trailer(0);
    otherLayout[9] = QStringLiteral("V2");
    QStringList otherDecoder = trailer(0);
    otherDecoder[10] = QStringLiteral("27");
    const QString a168 = list(QStringLiteral("a168.mvr"), 160, {}, trailer(0, p168));
    const QString a328 = list(QStringLiteral("a328.mvr"), 160, {}, trailer(0, p328));
    // 149 CVs and no trailer, so bare names no processor.
    const QString bare = list(QStringLiteral("bare.mvr"), 149, {});
    struct Case
    {
        QString a, b, message;
    };
    // Swapping the processors swaps the middle message lines; bare against a168 gets only the
    // outer two lines; 161 against 160 CVs gets the CV-count message.
    const Case cases[] = {
        {a168, a328, QStringLiteral("T161\r\nT162\r\nT163\r\nT164")},
        {a328, a168, QStringLiteral("T161\r\nT163\r\nT162\r\nT164")},
        {bare, a168, QStringLiteral("T161\r\nT164")},
        {a168, list(QStringLiteral("layout.mvr"), 160, {}, otherLayout), QStringLiteral("T165\r\nT164")},
        {a168, list(QStringLiteral("ident.mvr"), 160, {}, otherDecoder), QStringLiteral("T166\r\nT164")},
        {a168, list(QStringLiteral("rows.mvr"), 161, {}, trailer(0, p168)), QStringLiteral("T167\r\nT168")},
    };
    for (const Case& c : cases) {
        // expert_modus is reset to 0 for each case, so every check refuses.
        ctx.options.expert_modus = 0;
        ui.messages.clear();
        ui.answerMessage(Answer::Ok);
        EXPECT_EQ(compareTwoLists(ctx, c.a, c.b, width).end, CompareEnd::Refused) << c.message;
        EXPECT_EQ(ui.messages, QStringList{c.message});
    }

    // In expert mode only the CV counts are asked about; a list naming no processor shows an
    // empty processor cell.
    ctx.options.expert_modus = -1;
    // In expert mode the differing CV counts of bare (149) and a168 (160) lead to a question; Yes
    // lets the comparison go on.
    ui.answerMessage(Answer::Yes, QStringLiteral("T167\r\nT169"));
    const CompareOutcome outcome = compareTwoLists(ctx, bare, a168, width);
    ASSERT_EQ(outcome.end, CompareEnd::Compared);
    // bare names no processor, so its left cell is empty beside a168's processor.
    EXPECT_TRUE(outcome.lines.contains(row({}, p168)));

    const QString longer =
        list(QStringLiteral("rows.mvr"), 161, {{161, QStringLiteral("5")}}, trailer(0, p168));
    ui.answerMessage(Answer::Yes, QStringLiteral("T167\r\nT169"));
    EXPECT_EQ(compareTwoLists(ctx, a168, longer, width).end, CompareEnd::Compared);
    // Answering No to the same question refuses the comparison.
    ui.answerMessage(Answer::No, QStringLiteral("T167\r\nT169"));
    EXPECT_EQ(compareTwoLists(ctx, a168, longer, width).end, CompareEnd::Refused);
    // All three queued answers were used.
    EXPECT_TRUE(ui.allUsed());
}

TEST_F(ComparisonTest, Printout)
{
    const QStringList entries{QStringLiteral(" "), row(QStringLiteral("CV29 = 6"), QStringLiteral("2"))};
    // At the fixture's width, value B starts at column 24: "C815" gets 20 blanks and "CV29 = 6"
    // gets 16. The " " entry is kept as it is.
    EXPECT_EQ(comparisonPrintout(QStringLiteral("Lok 218"), decoderPrintColumns(ctx), entries, width),
              (QStringList{QStringLiteral("Lok 218"), QString(), QString(), QString(),
                           QStringLiteral("C815                    C816"), QString(), QStringLiteral(" "),
                           QStringLiteral("CV29 = 6                2")}));
}

TEST_F(ComparisonTest, FamilyMessageOfTheStandardListMenus)
{
    const StandardListMenu* mv05 = nullptr;
    // Picks the mnu_MV05 entry by name, so the order of the menu list does not matter here.
    for (const StandardListMenu& menu : standardListMenus())
        if (QLatin1String(menu.menuName) == QLatin1String("mnu_MV05"))
            mv05 = &menu;
    ASSERT_NE(mv05, nullptr);
    // Code 15 is not among MV05's accepted codes.
    ctx.decoder.kennung_zahl = 15;
    EXPECT_FALSE(suitsDecoder(ctx, *mv05));
    // The message names the list's family MV05; nothing follows "= " for code 15.
    EXPECT_EQ(familyMessage(ctx, *mv05), QStringLiteral("T175\r\n\r\nT176  MV05\r\nT177 = "));
    ctx.decoder.kennung_zahl = 25;
    EXPECT_TRUE(suitsDecoder(ctx, *mv05));
}

// Expert mode lets a list of another decoder through: it is compared as a list of its own family,
// and the calibration block sets the decoder's processor and type beside the list's.
TEST_F(ComparisonTest, ExpertModeComparesAListOfAnotherDecoderByItsOwnFamily)
{
    connect(0, QStringLiteral("ATmega168"));
    // In expert mode, a family-7 list with a different processor is accepted against a family-0
    // decoder.
    ctx.options.expert_modus = -1;
    const QString path = list(QStringLiteral("mv07.mvr"), 180, {{150, QStringLiteral("9")}},
                              trailer(7, QStringLiteral("ATmega328")));
    const CompareOutcome outcome = compareSavedList(ctx, path, width);
    ASSERT_EQ(outcome.end, CompareEnd::Compared);
    // CV150, which the family-0 comparisons leave out, appears because the list is compared as
    // family 7. The processor and type rows set the decoder's values on the left and the list's on
    // the right.
    EXPECT_EQ(outcome.lines,
              (QStringList{QStringLiteral(" "), row(QStringLiteral("CV150 = 0"), QStringLiteral("9"))} +
               calibration(fileIdentity(), {row(QStringLiteral("ATmega168"), QStringLiteral("ATmega328")),
                                            row(QStringLiteral("MV04"), QStringLiteral("MV07"))})));
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Each standard-list menu compares its family's file in the user's language, and suits the
// decoders of its family's identification replies.
TEST_F(ComparisonTest, StandardListMenusByLanguageAndFamily)
{
    struct Expected
    {
        const char* menu;
        QStringList files; // German, Dutch, English, Spanish, French
        QList<int> codes;
        int family;
    };
    // A menu with one file for every language.
    const auto five = [](const char* name) { return QStringList(5, QLatin1String(name)); };
    const Expected expected[] = {
        {"mnu_movrix_xt_list",
         {"CV_Standart_receiver.txt", "CV_Standart_receiver_nl.txt", "CV_Standart_receiver_en.txt",
          "CV_Standart_receiver_es.txt", "CV_Standart_receiver_fr.txt"},
         {80},
         80},
        {"mnu_MV07",
         {"CV_Standart_mv07.txt", "CV_Standart_mv07nl.txt", "CV_Standart_mv07en.txt",
          "CV_Standart_mv07es.txt", "CV_Standart_mv07fr.txt"},
         {27},
         7},
        {"mnu_MV08",
         {"CV_Standart_mv08.txt", "CV_Standart_mv08nl.txt", "CV_Standart_mv08en.txt",
          "CV_Standart_mv08es.txt", "CV_Standart_mv08fr.txt"},
         {28},
         8},
        {"mnu_MV05", five("CV_Standart172_v1_5.txt"), {25}, 5},
        {"mnu_MV06", five("CV_Standart172_v1_6.txt"), {16, 26}, 6},
        {"mnu_MV04_neu", five("CV_Standart172.txt"), {14}, 0},
        {"mnu_MV04", five("CV_Standart180.txt"), {4}, 0},
    };
    // The program folder is taken from this variable for the scope, so each file must resolve
    // inside the test folder.
    const ScopedEnv programDir("ORDAVI_PROGRAM_DIR", dir.path());
    const std::vector<StandardListMenu>& menus = standardListMenus();
    // Seven menus, in exactly this order.
    ASSERT_EQ(menus.size(), std::size(expected));
    for (std::size_t m = 0; m < menus.size(); ++m) {
        const StandardListMenu& menu = menus[m];
        const Expected& e = expected[m];
        EXPECT_EQ(QLatin1String(menu.menuName), QLatin1String(e.menu));
        EXPECT_EQ(menu.family, e.family) << e.menu;
        // sprach_index 1 to 5 chooses the German to French file, at position language - 1.
        for (int language = 1; language <= 5; ++language) {
            ctx.texts.sprach_index = language;
            EXPECT_EQ(standardListFile(ctx, menu), dir.filePath(e.files[language - 1])) << e.menu;
        }
        // Each menu suits only its accepted codes: MV06 takes both 16 and 26, and codes 15, 24, 57
        // and 81 suit no menu.
        for (int code : {4, 14, 15, 16, 24, 25, 26, 27, 28, 57, 80, 81}) {
            ctx.decoder.kennung_zahl = code;
            EXPECT_EQ(suitsDecoder(ctx, menu), e.codes.contains(code)) << e.menu << " " << code;
        }
    }
}

} // namespace
