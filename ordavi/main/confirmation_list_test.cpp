#include "app/context.h"
#include "main/confirmation_list.h"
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

} // namespace
