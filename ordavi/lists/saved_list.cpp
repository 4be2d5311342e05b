/*
 * Saves the list shown in the main window as a saved list file. The menu commands first require a
 * filled table, settle the path and hand it to save_data. save_data builds the file lines from the
 * window's items and checks that readMvr would accept them. It then asks before replacing an
 * existing file and writes. These steps change the window caption, ctx.editor.savedList.path,
 * aktuelle_datei and ident_text4.
 */
#include "lists/saved_list.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/system_error_text.h"
#include "app/texts_by_number.h"
#include "lists/list_decoder.h"
#include "lists/mvr_file.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "texts/file_problem_text.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kBreak = QStringLiteral("\r\n");

// The main list as the window shows it.
QStringList mainListOf(const MainControls& haupt)
{
    QStringList lines;
    for (int i = 0; i < haupt.listCount(); ++i)
        lines << haupt.listItem(i);
    return lines;
}

bool tableHoldsList(Context& ctx)
{
    // A table counts as holding a list when cv_tabelle(1, 1) is filled; otherwise texts 77 and 78
    // are shown with a blank line between them.
    if (!ctx.editor.cv_tabelle(1, 1).isEmpty())
        return true;
    showMessage(ctx, messageText(ctx, 77) + kBreak + kBreak + messageText(ctx, 78));
    return false;
}

bool inProgramFolder(const QString& path)
{
    // Only a file directly in the program folder matches; one in CV_listen below it does not.
    return QFileInfo(path).absoluteDir() == QDir(programFolder());
}

} // namespace

QString listTitle(const QString& path)
{
    // A path ending in neu.mvr gives " [ neu.mvr ]".
    return QStringLiteral(" [ ") + QFileInfo(path).fileName() + QStringLiteral(" ]");
}

SaveResult save_data(Context& ctx, MainControls& haupt, const QString& path)
{
    // Kept so the two Failed returns can restore it; a declined replacement leaves the new title.
    const QString title = haupt.caption(MainControl::Hauptform);
    haupt.setCaption(MainControl::Hauptform, listTitle(path));
    // A file that could not be opened again is never written: the file it would replace may be
    // the only copy of the list.
    const QStringList lines = savedListLines(ctx, mainListOf(haupt));
    if (const MvrRead check = readMvr(lines, path, familyOfListWithoutTrailer(ctx)); !check) {
        haupt.setCaption(MainControl::Hauptform, title);
        showMessage(ctx, messageText(ctx, 1) + QLatin1Char(' ') + path + QLatin1Char(' ') +
                             messageText(ctx, 709) + kBreak + messageText(ctx, 701) + QLatin1Char(' ') +
                             QString::number(check.problem.line) + QStringLiteral(": ") +
                             fileFaultText(ctx, check.problem));
        return SaveResult::Failed;
    }
    const QFileInfo target(path);
    // Only an existing regular file triggers the question, whose default answer is No.
    if (target.isFile()) {
        ctx.texts.meldung = messageText(ctx, 1) + QLatin1Char(' ') + target.fileName() + QLatin1Char(' ') +
                            messageText(ctx, 112) + kBreak + kBreak + messageText(ctx, 113);
        ctx.texts.antwort = ctx.ui.message(ctx.texts.meldung, Buttons::YesNo, Icon::Question, Answer::No);
        if (ctx.texts.antwort == Answer::No)
            return SaveResult::Declined;
    }
    // ident_text4 changes only after a successful write of a list that was not opened from a file;
    // a failed write returns first and leaves it as it was.
    const bool newTrailer = !ctx.editor.savedList.opened;
    SystemError error;
    if (!writeTextLines(path, lines, &error)) {
        haupt.setCaption(MainControl::Hauptform, title);
        showMessage(ctx, messageText(ctx, 1) + QLatin1Char(' ') + path + QLatin1Char(' ') +
                             messageText(ctx, 709) + kBreak + systemErrorText(ctx, error));
        return SaveResult::Failed;
    }
    if (newTrailer)
        ctx.decoder.ident_text4 = signatureLine(ctx);
    return SaveResult::Written;
}

void mnu_save(Context& ctx, MainControls& haupt)
{
    if (!tableHoldsList(ctx))
        return;
    if (ctx.editor.savedList.path.isEmpty())
        mnu_save_as(ctx, haupt);
    else
        save_data(ctx, haupt, ctx.editor.savedList.path);
}

void mnu_save_as(Context& ctx, MainControls& haupt)
{
    if (!tableHoldsList(ctx))
        return;
    const QString folder = programSubfolder(QStringLiteral("CV_listen"));
    QString path = ctx.ui.saveFileName({}, QStringLiteral("*.mvr"), folder);
    if (path.isEmpty()) {
        showMessageNumber(ctx, 223);
        return;
    }
    // For example .../neu becomes .../neu.mvr.
    path = withEnding(path, QStringLiteral(".mvr"));
    if (inProgramFolder(path)) {
        showMessageNumber(ctx, 710);
        return;
    }
    // A Declined answer still falls through: the chosen path becomes current though the existing
    // file was kept.
    if (save_data(ctx, haupt, path) == SaveResult::Failed)
        return;
    ctx.editor.savedList.path = path;
    ctx.editor.aktuelle_datei = path;
}
