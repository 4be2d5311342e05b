#include "app/context.h"
#include "main/confirmation_list.h"
#include "main/refused_values.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "tests/support/scripted_ui.h"
#include "texts/language_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The first explanation line of a CV without function, as the explanation files of each language
// word it.
struct Language
{
    int sprach_index;
    const char* notUsed;
};
const Language kLanguages[] = {
    {1, "Nicht verwendet"}, {2, "Niet gebruikt"},  {3, "Not used"},
    {4, "CV no utilizado"}, {5, "CV non utilisé"},
};

// The decision rows: the one whose current-value lines speak the user's language, one with German
// words only, and one that fills empty columns.
struct Row
{
    const char* what;
    int family;
    int sublevel;
    int answer;
};
const Row kRows[] = {
    {"language words", 1, 2, 7},
    {"German words", 1, 2, 6},
    {"filling", 7, 2, 7},
};

// An MV07 of generation 3 read and read back with every CV from CV1 to CV184 at 1; the speed steps
// are left out of the list (No to the question before it).
void readMv07WithEveryCvAt1(Context& ctx)
{
    ctx.texts.sprach_index = 1;
    ctx.decoder.decoder_typ = 7;
    ctx.editor.tableFamily = 7;
    ctx.decoder.decoder_sublevel = 3;
    ctx.editor.abfrage_antwort = 7;
    ctx.editor.cv_anzahl = 184;
    for (int cv = 1; cv <= 184; ++cv)
        ctx.editor.cv_tabelle(cv, 2) = ctx.link.cv_rueckgelesen[cv] = QStringLiteral("1");
}

// A CV without function is never offered for writing, whether its current value differs from the
// decoder's (CV117), its pending value does (CV118), or both (CV119); a CV with a function is.
TEST(ConfirmationList, UnusedCvsAreLeftOutInEveryLanguage)
{
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("s.ini"))};
    for (const Language& language : kLanguages) {
        for (const Row& row : kRows) {
            SCOPED_TRACE(testing::Message() << language.notUsed << ", " << row.what);
            Context ctx{ui, settings};
            ctx.texts.sprach_index = language.sprach_index;
            ctx.decoder.decoder_typ = row.family;
            ctx.editor.tableFamily = row.family;
            ctx.decoder.decoder_sublevel = row.sublevel;
            ctx.editor.abfrage_antwort = row.answer;
            ctx.editor.cv_anzahl = 180;
            for (int cv = 117; cv <= 120; ++cv) {
                ctx.editor.cv_tabelle(cv, 2) = QStringLiteral("1");
                ctx.link.cv_rueckgelesen[cv] = QStringLiteral("1");
                ctx.editor.erklaerungen(cv, 1) = QString::fromUtf8(language.notUsed);
            }
            ctx.editor.erklaerungen(120, 1) = QStringLiteral("Servo");
            ctx.link.cv_rueckgelesen[117] = QStringLiteral("0");
            ctx.editor.cv_tabelle(118, 15) = QStringLiteral("5");
            ctx.link.cv_rueckgelesen[119] = QStringLiteral("0");
            ctx.editor.cv_tabelle(119, 15) = QStringLiteral("5");
            ctx.link.cv_rueckgelesen[120] = QStringLiteral("0");

            QList<int> listed;
            for (const ConfirmationLine& line : confirmationLines(ctx)) {
                if (line.cv >= 117 && line.cv <= 120)
                    listed << line.cv;
            }
            EXPECT_EQ(listed, QList<int>{120});
        }
    }
}

// Every CV from 1 to 200 has a value read, the same value read back and another one pending, so
// that each CV a row looks at is listed.
QList<int> listedWhenEveryCvIsEdited(int family, int sublevel, int option, int answer)
{
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("s.ini"))};
    Context ctx{ui, settings};
    ctx.texts.sprach_index = 1;
    ctx.decoder.decoder_typ = family;
    ctx.editor.tableFamily = family;
    ctx.decoder.decoder_sublevel = sublevel;
    ctx.decoder.byte80_option = option;
    ctx.editor.abfrage_antwort = answer;
    ctx.editor.cv_anzahl = 200;
    for (int cv = 1; cv <= 200; ++cv) {
        ctx.editor.cv_tabelle(cv, 2) = QStringLiteral("1");
        ctx.link.cv_rueckgelesen[cv] = QStringLiteral("1");
        ctx.editor.cv_tabelle(cv, 15) = QStringLiteral("2");
    }
    // The battery part on, so that its CVs may be offered.
    ctx.editor.cv_tabelle(22, 2) = ctx.link.cv_rueckgelesen[22] = QStringLiteral("33");
    ctx.editor.cv_tabelle(22, 15) = QStringLiteral("34");
    QList<int> listed;
    for (const ConfirmationLine& line : confirmationLines(ctx))
        listed << line.cv;
    return listed;
}

QList<int> cvs(std::initializer_list<std::pair<int, int>> spans)
{
    QList<int> all;
    for (const auto& [first, last] : spans) {
        for (int cv = first; cv <= last; ++cv)
            all << cv;
    }
    return all;
}

// The answer No leaves out the speed steps CV70 to CV97 and nothing else; the XT modules and the
// trailer decoder, which are never asked, keep their CV70 to CV97, and their addresses CV2 to CV14
// are offered like every other edited CV.
TEST(ConfirmationList, TheCvsLookedAtByFamilyAndAnswer)
{
    constexpr int no = 7;
    constexpr int yes = 6;
    const struct
    {
        const char* what;
        int family, sublevel, option, answer;
        QList<int> listed;
    } cases[] = {
        {"MV07, No", 7, 3, 0, no,
         cvs({{1, 3}, {5, 5}, {11, 58}, {60, 69}, {98, 171}, {173, 177}, {180, 184}})},
        {"MV07, Yes", 7, 3, 0, yes, cvs({{1, 3}, {5, 5}, {11, 58}, {60, 171}, {173, 177}, {180, 184}})},
        {"MV08 with option, No", 8, 4, 1, no,
         cvs({{1, 3}, {5, 5}, {11, 58}, {60, 69}, {98, 171}, {173, 177}, {180, 184}})},
        {"MV08 with option, Yes", 8, 4, 1, yes,
         cvs({{1, 3}, {5, 5}, {11, 58}, {60, 171}, {173, 177}, {180, 184}})},
        {"MV07 first generation, No", 7, 1, 0, no,
         cvs({{1, 1}, {3, 3}, {11, 58}, {60, 69}, {98, 98}, {100, 159}})},
        {"MV07 first generation, Yes", 7, 1, 0, yes, cvs({{1, 1}, {3, 3}, {11, 58}, {60, 98}, {100, 159}})},
        {"XT module", 80, 3, 0, no, cvs({{1, 3}, {5, 5}, {11, 58}, {60, 171}, {173, 177}, {180, 182}})},
        {"XT module with option", 80, 3, 1, no,
         cvs({{1, 3}, {5, 5}, {11, 58}, {60, 171}, {173, 177}, {180, 184}})},
        {"XT module, second kind", 81, 2, 0, no,
         cvs({{1, 3}, {5, 5}, {11, 58}, {60, 171}, {173, 177}, {180, 182}})},
        {"trailer decoder", 57, 3, 0, no, cvs({{1, 3}, {5, 5}, {11, 58}, {60, 171}, {173, 177}, {180, 182}})},
        {"MV05, No", 1, 2, 0, no, cvs({{1, 3}, {5, 5}, {11, 58}, {60, 69}, {98, 139}})},
        {"MV05, Yes", 1, 2, 0, yes, cvs({{1, 3}, {5, 5}, {11, 58}, {60, 139}})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listedWhenEveryCvIsEdited(c.family, c.sublevel, c.option, c.answer), c.listed) << c.what;
}

// A pending edit that the list does not offer is named, unless the user chose to leave it out:
// the speed steps, after No to the question before the list. Edits the list offers, and values the
// decoder holds already, are not named.
TEST(ConfirmationList, EditsLeftOutWithoutTheUsersChoiceAreNamed)
{
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("s.ini"))};
    Context ctx{ui, settings};
    readMv07WithEveryCvAt1(ctx);
    const struct
    {
        int cv;
        const char* pending;
        const char* readBack;
    } edits[] = {
        {5, "2", "1"},   // offered
        {59, "2", "1"},  // the reset: never part of the list
        {80, "2", "1"},  // a speed step
        {100, "1", "1"}, // the current value again: nothing changed
        {101, "3", "3"}, // the decoder holds it already
        {120, "2", "1"}, // a CV without function
        {172, "2", "1"}, // the battery CV the list leaves to the single write
        {184, "2", ""},  // the decoder's read-back has no such CV
    };
    for (const auto& e : edits) {
        ctx.editor.cv_tabelle(e.cv, 15) = QLatin1String(e.pending);
        ctx.link.cv_rueckgelesen[e.cv] = QLatin1String(e.readBack);
    }
    ctx.editor.cv_tabelle(101, 2) = QStringLiteral("3");
    ctx.editor.erklaerungen(120, 1) = QStringLiteral("Nicht verwendet");

    const QList<ConfirmationLine> lines = confirmationLines(ctx);
    EXPECT_EQ(editsNotOffered(ctx, lines, true), (QList<int>{59, 120, 172, 184}));
    EXPECT_EQ(editsNotOffered(ctx, lines, false), (QList<int>{59, 80, 120, 172, 184}));
}

// A CV the read-back gave no value is never offered; one the read gave no value offers only what
// the user typed for it. Their empty texts stay empty.
TEST(ConfirmationList, ACvWithoutAValueOffersOnlyWhatWasTyped)
{
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("s.ini"))};
    for (const int family : {7, 80}) {
        SCOPED_TRACE(family);
        Context ctx{ui, settings};
        loadLanguageFiles(ctx, QStringLiteral("Deutsch"), programFolder());
        ctx.texts.sprach_index = 1;
        ctx.decoder.decoder_typ = family;
        ctx.editor.tableFamily = family;
        ctx.decoder.decoder_sublevel = 3;
        ctx.editor.abfrage_antwort = 7;
        ctx.editor.cv_anzahl = 200;
        // Not read back: the decoder's firmware has no such CV.
        ctx.editor.cv_tabelle(160, 2) = QStringLiteral("0");
        // Not read back, though typed for: the decoder may not have it.
        ctx.editor.cv_tabelle(177, 15) = QStringLiteral("5");
        // Read back, but nothing read and nothing typed: no value to write.
        ctx.link.cv_rueckgelesen[161] = QStringLiteral("12");
        // The battery part on, so that CV162 and CV163 may be offered.
        ctx.link.cv_rueckgelesen[22] = QStringLiteral("32");
        // Read back and read alike, with a pending edit.
        ctx.link.cv_rueckgelesen[162] = QStringLiteral("12");
        ctx.editor.cv_tabelle(162, 2) = QStringLiteral("12");
        ctx.editor.cv_tabelle(162, 15) = QStringLiteral("13");
        // Read back, nothing read, a number typed: the value to write.
        ctx.link.cv_rueckgelesen[163] = QStringLiteral("12");
        ctx.editor.cv_tabelle(163, 15) = QStringLiteral("6");

        const QList<ConfirmationLine> lines = confirmationLines(ctx);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines.value(0).text, QStringLiteral("CV162 Alt = 12 Neu = 13"));
        EXPECT_EQ(lines.value(1).text, QStringLiteral("CV163 Alt = 12 Neu = 6"));
        EXPECT_EQ(editsNotOffered(ctx, lines, false), QList<int>{177});
        EXPECT_EQ(ctx.editor.cv_tabelle(161, 2), QString());
        EXPECT_EQ(ctx.editor.cv_tabelle(163, 2), QString());
        EXPECT_EQ(ctx.editor.cv_tabelle(170, 2), QString());
        EXPECT_EQ(ctx.editor.cv_tabelle(170, 15), QString());
    }
}

// The module's read shows no CV23 and CV24 on its first sub-version, whose bytes hold them all the
// same: what was typed for them is offered with the byte read back as the module's value, and the
// list's own value, which is no value of the module's, is never offered.
TEST(ConfirmationList, TheModulesCvsWithoutALineOfferWhatWasTypedForThem)
{
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("s.ini"))};
    Context ctx{ui, settings};
    loadLanguageFiles(ctx, QStringLiteral("Deutsch"), programFolder());
    ctx.texts.sprach_index = 1;
    ctx.decoder.decoder_typ = 80;
    ctx.editor.tableFamily = 80;
    ctx.decoder.decoder_sublevel = 3;
    ctx.editor.abfrage_antwort = 7;
    ctx.editor.cv_anzahl = 190;
    ctx.decoder.speicher_bild[463] = 1; // CV23
    ctx.decoder.speicher_bild[464] = 2; // CV24
    ctx.editor.cv_tabelle(23, 2) = QStringLiteral("0");
    ctx.editor.cv_tabelle(24, 2) = QStringLiteral("0");
    ctx.editor.cv_tabelle(24, 15) = QStringLiteral("7");

    const QList<ConfirmationLine> lines = confirmationLines(ctx);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.value(0).text, QStringLiteral("CV24 Alt = 2 Neu = 7"));
    EXPECT_EQ(editsNotOffered(ctx, lines, false), QList<int>{});

    // A value typed that the module already holds leaves nothing to offer, and nothing left out.
    ctx.editor.cv_tabelle(24, 15) = QStringLiteral("2");
    EXPECT_EQ(confirmationLines(ctx).size(), 0);
    EXPECT_EQ(editsNotOffered(ctx, {}, false), QList<int>{});
}

// A value that no write frame carries (a half outside CV99, a negative number, one above 255) is
// not offered, to be cut to fit one or never sent, and neither is a top speed step that would make
// the decoder show the other memory layout (above 184 on the newer one): each CV is handed on with
// its reason for write-all to name, and as one the opened list keeps where the value is the list's
// own, not typed.
TEST(ConfirmationList, AValueNoWriteSendsIsNamedNotOffered)
{
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("s.ini"))};
    Context ctx{ui, settings};
    loadLanguageFiles(ctx, QStringLiteral("Deutsch"), programFolder());
    readMv07WithEveryCvAt1(ctx);
    ctx.link.measured = MeasuredDecoder{7, 3, {163, 21}};
    ctx.editor.savedList.opened = true;
    const struct
    {
        int cv;
        const char* current;
        const char* pending;
    } values[] = {
        {2, "1", "200"}, {3, "1", "12,5"}, {5, "1", "185"},  {29, "1", "300"},
        {47, "1", "11"}, {60, "1", "-3"},  {99, "-3,5", ""}, {100, "3", "3,0"},
    };
    for (const auto& v : values) {
        ctx.editor.cv_tabelle(v.cv, 2) = QLatin1String(v.current);
        ctx.editor.cv_tabelle(v.cv, 15) = QLatin1String(v.pending);
    }

    RefusedValues refused;
    const QList<ConfirmationLine> lines = confirmationLines(ctx, &refused);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.value(0).text, QStringLiteral("CV2 Alt = 1 Neu = 200")) << "step 1 keeps the mark";
    EXPECT_EQ(lines.value(1).text, QStringLiteral("CV47 Alt = 1 Neu = 11"));
    EXPECT_EQ(refused.outsideFrame, (QList<int>{3, 29, 60, 99, 100}));
    EXPECT_EQ(refused.movesLayoutMark, QList<int>{5});
    EXPECT_EQ(refused.fromOpenedList, QList<int>{99});
}

// The start-up list was read from no decoder: write-all offers of it only the values the user typed,
// also for a CV the list has no value for, never the list's own values. A decoder's list offers
// its own values and what the user typed, also for a CV it has no value for.
TEST(ConfirmationList, TheStartUpListOffersOnlyWhatTheUserTyped)
{
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("s.ini"))};
    for (const bool startUp : {true, false}) {
        SCOPED_TRACE(startUp);
        Context ctx{ui, settings};
        loadLanguageFiles(ctx, QStringLiteral("Deutsch"), programFolder());
        ctx.texts.sprach_index = 1;
        if (!startUp)
            ctx.editor.tableFamily = 0;
        ctx.editor.abfrage_antwort = 7;
        ctx.editor.cv_anzahl = 139;
        ctx.editor.cv_tabelle(3, 2) = QStringLiteral("5");
        ctx.link.cv_rueckgelesen[3] = QStringLiteral("7");
        ctx.editor.cv_tabelle(47, 15) = QStringLiteral("11");
        ctx.link.cv_rueckgelesen[47] = QStringLiteral("0");

        QStringList texts;
        for (const ConfirmationLine& line : confirmationLines(ctx))
            texts << line.text;
        const QStringList expected = startUp ? QStringList{"CV47 Alt = 0 Neu = 11"}
                                             : QStringList{"CV3 Alt = 7 Neu = 5", "CV47 Alt = 0 Neu = 11"};
        EXPECT_EQ(texts, expected);
    }
}

// Each line says old and new in the user's language, whichever row of the decision table lists
// it, and whether its new value is the current or the pending one.
TEST(ConfirmationList, LinesSpeakTheUsersLanguageInEveryRow)
{
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("s.ini"))};
    const struct
    {
        const char* prefix;
        int sprach_index;
        const char* current;
        const char* pending;
    } languages[] = {
        {"English", 3, "CV120 Old = 0 New = 1", "CV121 Old = 1 New = 5"},
        {"Franz", 5, "CV120 Ancien = 0 Nouveau = 1", "CV121 Ancien = 1 Nouveau = 5"},
    };
    for (const auto& language : languages) {
        for (const Row& row : kRows) {
            SCOPED_TRACE(testing::Message() << language.prefix << ", " << row.what);
            Context ctx{ui, settings};
            loadLanguageFiles(ctx, QLatin1String(language.prefix), programFolder());
            ctx.texts.sprach_index = language.sprach_index;
            ctx.decoder.decoder_typ = row.family;
            ctx.editor.tableFamily = row.family;
            ctx.decoder.decoder_sublevel = row.sublevel;
            ctx.editor.abfrage_antwort = row.answer;
            ctx.editor.cv_anzahl = 180;
            for (int cv = 1; cv <= 180; ++cv)
                ctx.editor.cv_tabelle(cv, 2) = ctx.link.cv_rueckgelesen[cv] = QStringLiteral("0");
            ctx.editor.cv_tabelle(120, 2) = QStringLiteral("1");
            ctx.link.cv_rueckgelesen[120] = QStringLiteral("0");
            ctx.editor.cv_tabelle(121, 2) = QStringLiteral("1");
            ctx.link.cv_rueckgelesen[121] = QStringLiteral("1");
            ctx.editor.cv_tabelle(121, 15) = QStringLiteral("5");

            QStringList texts;
            for (const ConfirmationLine& line : confirmationLines(ctx))
                texts << line.text;
            EXPECT_EQ(texts, QStringList(
                                 {QString::fromUtf8(language.current), QString::fromUtf8(language.pending)}));
        }
    }
}

// After a new speed curve the CVs lose their leading zeros before they are compared; a value with a
// fraction, as CV99 holds one (in the notation of the user's locale), is compared as it stands, so
// that its whole part is never offered.
TEST(ConfirmationList, ANewSpeedCurveTakesOnlyLeadingZeros)
{
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("s.ini"))};
    const struct
    {
        int family;
        const char* half;
    } decoders[] = {{1, "0,5"}, {7, "0.5"}};
    for (const auto& decoder : decoders) {
        SCOPED_TRACE(decoder.family);
        Context ctx{ui, settings};
        ctx.decoder.decoder_typ = decoder.family;
        ctx.editor.tableFamily = decoder.family;
        ctx.decoder.decoder_sublevel = 3;
        ctx.editor.abfrage_antwort = 6;
        ctx.editor.fahrstufen_neu = true;
        ctx.editor.cv_anzahl = 180;
        const struct
        {
            int cv;
            QString current;
            QString readBack;
            QString currentAfter;
        } cases[] = {
            {3, QStringLiteral("007"), QStringLiteral("7"), QStringLiteral("7")},
            {47, QStringLiteral("012"), QStringLiteral("12"), QStringLiteral("12")},
            {99, QLatin1String(decoder.half), QLatin1String(decoder.half), QLatin1String(decoder.half)},
        };
        for (const auto& c : cases) {
            ctx.editor.cv_tabelle(c.cv, 2) = c.current;
            ctx.link.cv_rueckgelesen[c.cv] = c.readBack;
        }
        ctx.editor.cv_tabelle(47, 15) = QStringLiteral("13");

        QList<int> listed;
        for (const ConfirmationLine& line : confirmationLines(ctx))
            listed << line.cv;
        EXPECT_EQ(listed, QList<int>{47});
        for (const auto& c : cases)
            EXPECT_EQ(ctx.editor.cv_tabelle(c.cv, 2), c.currentAfter) << "CV" << c.cv;
    }
}

} // namespace
