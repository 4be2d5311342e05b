/*
 * Checks the lists shipped in the program folder itself. Each speed-step and brake list must parse
 * and then come back byte for byte through the list writer. Each of the five speed presets must
 * load and pass the dialog's OK checks without any message.
 */
#include "app/context.h"
#include "dialogs/driving/list_files.h"
#include "dialogs/driving/preset_steps.h"
#include "formats/step_list_header.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "tests/support/scripted_ui.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every shipped speed-step and brake list, read by the list reader and written again by the list
// writer from a CV table that holds what was read, gives the same bytes.
TEST(ShippedLists, EveryListReadsAndWritesBackUnchanged)
{
    QTemporaryDir scratch;
    ScriptedUi ui;
    SettingsStore settings(scratch.filePath(QStringLiteral("settings.ini")));
    int lists = 0;
    for (const auto& [folderName, pattern, kind] :
         {std::tuple{"FS_listen", "FS_*.fcr", ListKind::Steps}, {"ABS_listen", "*.bcr", ListKind::Brakes}}) {
        const QString folder = findFileNoCase(programFolder(), QLatin1String(folderName));
        for (const QString& name : QDir(folder).entryList({QLatin1String(pattern)}, QDir::Files)) {
            // Preset files share the FS_ prefix but are not step lists, so they are skipped.
            if (name.contains(QStringLiteral("_CV2_CV5")))
                continue;
            const QString path = QDir(folder).filePath(name);
            const auto lines = readTextLines(path);
            ASSERT_TRUE(lines) << name.toStdString();
            const auto entries = parseListEntries(kind, path, *lines);
            ASSERT_TRUE(entries) << name.toStdString() << ": line " << entries.problem().line << ", fault "
                                 << int(entries.problem().fault);
            // A step list has 28 entries and a brake list 4.
            ASSERT_EQ(entries->size(), kind == ListKind::Steps ? 28 : 4) << name.toStdString();

            // A fresh context for each list keeps one list's CVs out of the next.
            Context ctx(ui, settings);
            for (int n = 1; n < lines->size(); ++n) {
                const QString& line = (*lines)[n];
                const int cv = line.section(QLatin1Char(';'), 0, 0).toInt();
                ctx.editor.cv_tabelle(cv, 1) = QString::number(cv);
                ctx.editor.cv_tabelle(cv, 2) = line.section(QLatin1Char(';'), 1, 1);
                ctx.editor.listen_zeilen[cv + 1] =
                    QStringLiteral("%1;;;").arg(cv) + line.section(QLatin1Char(';'), 2);
            }
            const QString copy = scratch.filePath(name);
            ASSERT_TRUE(writeTextLines(copy, QStringList{stepListHeader()} + listFileLines(ctx, kind)));
            EXPECT_EQ(bytesOf(copy), bytesOf(path)) << name.toStdString();
            ++lists;
        }
    }
    // Twelve lists are expected across both folders, so a missing folder or list shows here.
    EXPECT_EQ(lists, 12);
}

// The start and top speed of every preset passes the preset dialog's own checks.
TEST(ShippedLists, EveryPresetPassesTheDialogsChecks)
{
    QTemporaryDir scratch;
    ScriptedUi ui;
    SettingsStore settings(scratch.filePath(QStringLiteral("settings.ini")));
    Context ctx(ui, settings);
    // One scripted UI serves every code, so the empty-message check also covers messages from
    // earlier codes, including a missing preset file.
    for (int code = 1; code <= 5; ++code) {
        PresetStepsEditor editor(ctx, code);
        editor.load();
        const auto values = editor.valuesToWrite();
        EXPECT_TRUE(values) << code;
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QLatin1Char(' ')).toStdString();
    }
}

} // namespace
