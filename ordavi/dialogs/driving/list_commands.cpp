/*
 * Loads and saves the speed-step (.fcr) and braking (.bcr) lists of the drives, either as fixed
 * files per drive or as files the user picks. Every command first needs a CV list in the table
 * (cv_tabelle(1,1) not empty). It then hands the paths to lese_fs_liste and lese_abs_liste, or to
 * speichere_fs_abs_liste. Refusals from the list check and the name check go through tell.
 */
#include "dialogs/driving/list_commands.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/driving/list_files.h"
#include "dialogs/driving/list_procedures.h"
#include "platform/file_name.h"
#include "platform/program_folder.h"
#include "platform/ui.h"

#include <QStringList>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kStepsPattern = QStringLiteral("*.fcr");
const QString kBrakePattern = QStringLiteral("*.bcr");

struct DriveFiles
{
    const char* steps;
    const char* brakes;
};

// Drive::Werk and any value outside the switch fall through to the factory files.
DriveFiles filesOf(Drive drive)
{
    switch (drive) {
    case Drive::CI26_12:
        return {"FS_CI26_12.fcr", "CI_26_12.bcr"};
    case Drive::CI26_24:
        return {"FS_CI26_24.fcr", "CI_26_24.bcr"};
    case Drive::CI46_12:
        return {"FS_CI46_12.fcr", "CI_46_12.bcr"};
    case Drive::CI46_24:
        return {"FS_CI46_24.fcr", "CI_46_24.bcr"};
    case Drive::Werk:
        break;
    }
    return {"FS_Werk.fcr", "Werk.bcr"};
}

QString stepsFolder()
{
    return programSubfolder(QStringLiteral("FS_listen"));
}

QString brakeFolder()
{
    return programSubfolder(QStringLiteral("ABS_listen"));
}

// The drive's files in their folders, found whatever the letter case of their names.
QString stepsPath(Drive drive)
{
    return findFileNoCase(stepsFolder(), QString::fromLatin1(filesOf(drive).steps));
}

QString brakePath(Drive drive)
{
    return findFileNoCase(brakeFolder(), QString::fromLatin1(filesOf(drive).brakes));
}

// Stores the text in meldung as well as showing it.
void tell(Context& ctx, const QString& text)
{
    ctx.texts.meldung = text;
    ctx.ui.message(text);
}

// A list command needs a CV list in the table; otherwise it tells so.
bool listPresent(Context& ctx, int first, int second)
{
    // Only entry (1,1) is checked; the two numbered messages are joined by an empty line.
    if (!ctx.editor.cv_tabelle(1, 1).isEmpty())
        return true;
    tell(ctx, messageText(ctx, first) + kCrLf + kCrLf + messageText(ctx, second));
    return false;
}

// The drives' own files are loaded through their own menu items only.
bool refusedName(Context& ctx, const QString& path, ListKind kind)
{
    // Built from the same filesOf table as the drive commands, so a renamed drive file is refused
    // here too.
    QStringList names;
    for (const Drive drive : {Drive::Werk, Drive::CI26_12, Drive::CI26_24, Drive::CI46_12, Drive::CI46_24})
        names << QString::fromLatin1(kind == ListKind::Steps ? filesOf(drive).steps : filesOf(drive).brakes);
    const QString name = fileNameOf(path);
    if (names.contains(name)) {
        tell(ctx, name + kCrLf + messageText(ctx, 26) + kCrLf + kCrLf + messageText(ctx, 27));
        return true;
    }
    // A name that is the filter pattern itself, such as "*.fcr", is refused with message 28.
    if (name == (kind == ListKind::Steps ? kStepsPattern : kBrakePattern)) {
        tell(ctx, messageText(ctx, 28));
        return true;
    }
    return false;
}

} // namespace

void loadDriveLists(Context& ctx, MainControls& haupt, Drive drive)
{
    if (!listPresent(ctx, 24, 25))
        return;
    lese_fs_liste(ctx, haupt, stepsPath(drive), true);
    lese_abs_liste(ctx, haupt, brakePath(drive));
}

void loadOwnLists(Context& ctx, MainControls& haupt)
{
    if (!listPresent(ctx, 24, 25))
        return;
    // A cancelled dialog ends the command without a word: the user chose to stop.
    const QString steps = ctx.ui.openFileName(messageText(ctx, 302), kStepsPattern, stepsFolder());
    if (steps.isEmpty())
        return;
    const QString brakes = ctx.ui.openFileName(messageText(ctx, 440), kBrakePattern, brakeFolder());
    if (brakes.isEmpty())
        return;
    // The name check runs only after both files have been chosen, so a refused steps file is told
    // only once the braking file is also picked.
    if (refusedName(ctx, steps, ListKind::Steps) || refusedName(ctx, brakes, ListKind::Brakes))
        return;
    lese_fs_liste(ctx, haupt, steps, true);
    lese_abs_liste(ctx, haupt, brakes);
}

void saveDriveLists(Context& ctx, Drive drive)
{
    if (listPresent(ctx, 79, 78))
        speichere_fs_abs_liste(ctx, stepsPath(drive), brakePath(drive));
}

void saveOwnLists(Context& ctx)
{
    if (!listPresent(ctx, 79, 78))
        return;
    const QString steps = ctx.ui.saveFileName(messageText(ctx, 302), kStepsPattern, stepsFolder());
    // An empty name or the bare pattern "*.fcr" ends the command with message 284, and no braking
    // file is asked for.
    if (steps.isEmpty() || fileNameOf(steps) == kStepsPattern) {
        showMessageNumber(ctx, 284);
        return;
    }
    const QString brakes = ctx.ui.saveFileName(messageText(ctx, 910), kBrakePattern, brakeFolder());
    if (brakes.isEmpty() || fileNameOf(brakes) == kBrakePattern) {
        showMessageNumber(ctx, 285);
        return;
    }
    // The paths get their list endings before both lists are written in one call.
    speichere_fs_abs_liste(ctx, withEnding(steps, QStringLiteral(".fcr")),
                           withEnding(brakes, QStringLiteral(".bcr")));
}
