#include "dialogs/driving/list_procedures.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/system_error_text.h"
#include "app/texts_by_number.h"
#include "dialogs/driving/list_files.h"
#include "formats/number_text.h"
#include "formats/step_list_header.h"
#include "main/step_lines.h"
#include "main/unwritten_values.h"
#include "platform/file_name.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "texts/file_problem_text.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The working copy of the main list holds at most this many lines.
constexpr int kMostListLines = 601;

QString listFolder(ListKind kind)
{
    return programSubfolder(kind == ListKind::Steps ? QStringLiteral("FS_listen")
                                                    : QStringLiteral("ABS_listen"));
}

void tell(Context& ctx, const QString& text)
{
    ctx.texts.meldung = text;
    ctx.ui.message(text);
}

// A list that breaks its format is refused whole: the heading says nothing was taken over.
void reportFault(Context& ctx, ListKind kind, const FileProblem& problem)
{
    if (problem.fault == FileFault::Unreadable) {
        tell(ctx, fileProblemMessage(ctx, problem));
        return;
    }
    tell(ctx,
         messageText(ctx, kind == ListKind::Steps ? 824 : 413) + kCrLf + fileProblemMessage(ctx, problem));
}

// What applying the entries would meet in the main list and the CV table: the list must fit the
// working copy and every CV whose line an entry reaches must hold a number to compare with.
std::optional<FileProblem> checkTarget(const Context& ctx, const QString& path,
                                       const QList<ListEntry>& entries, const QStringList& lines)
{
    if (lines.size() > kMostListLines)
        return FileProblem{path, FileFault::MainListTooLong, 1};
    for (const ListEntry& entry : entries) {
        const QString key = QStringLiteral("CV") + ctx.editor.cv_tabelle(entry.cv, 1);
        const bool listed = std::any_of(lines.begin(), lines.end(),
                                        [&key](const QString& line) { return line.left(4) == key; });
        if (listed && !wholeNumber(ctx.editor.cv_tabelle(entry.cv, 2)))
            return FileProblem{path, FileFault::CurrentValueNotNumber, entry.line};
    }
    return std::nullopt;
}

// Marks the entries' values on the lines of their CVs; returns how many became pending values.
int applyEntries(Context& ctx, ListKind kind, const QList<ListEntry>& entries, QStringList& lines)
{
    const bool heading = startsWithStepHeading(ctx, lines);
    int changes = 0;
    for (const ListEntry& entry : entries) {
        const QString key = QStringLiteral("CV") + ctx.editor.cv_tabelle(entry.cv, 1);
        const int current = wholeNumber(ctx.editor.cv_tabelle(entry.cv, 2)).value_or(0);
        const QString value = QString::number(entry.value);
        for (QString& line : lines) {
            if (line.left(4) != key)
                continue;
            line = withoutWaitingMark(line);
            // The list holds the decoder's value: a value typed for the CV waits no longer, as
            // when the user types the current value.
            if (entry.value == current) {
                ctx.editor.cv_tabelle(entry.cv, 15).clear();
                continue;
            }
            line = markedCvLine(line, value);
            ctx.editor.cv_tabelle(entry.cv, 15) = value;
            ++changes;
            if (kind == ListKind::Steps && entry.cv >= 70 && entry.cv <= 97) {
                const int index = stepLineIndex(heading, 98 - entry.cv);
                if (index >= 0 && index < lines.size())
                    lines[index] = markedStepLine(lines[index], value);
            }
            break;
        }
    }
    return changes;
}

void readList(Context& ctx, MainControls& haupt, ListKind kind, const QString& path, bool quiet)
{
    listFolder(kind);
    if (!QFileInfo(path).isFile()) {
        QString text = messageText(ctx, 1) + QLatin1Char(' ') + fileNameOf(path) + QLatin1Char(' ') +
                       messageText(ctx, 2);
        if (kind == ListKind::Steps)
            text += kCrLf + kCrLf;
        tell(ctx, text);
        return;
    }
    const FileRead<QStringList> file = readFileLines(path);
    if (!file) {
        reportFault(ctx, kind, file.problem());
        return;
    }
    const FileRead<QList<ListEntry>> entries = parseListEntries(kind, path, *file);
    if (!entries) {
        reportFault(ctx, kind, entries.problem());
        return;
    }
    QStringList lines;
    for (int i = 0; i < haupt.listCount(); ++i)
        lines << haupt.listItem(i);
    if (const auto problem = checkTarget(ctx, path, *entries, lines)) {
        reportFault(ctx, kind, *problem);
        return;
    }

    ctx.editor.markierungen = true;
    const QStringList before = lines;
    // A value taken back changes the list too, though it counts no change.
    if (applyEntries(ctx, kind, *entries, lines) > 0 || lines != before) {
        haupt.clearList();
        for (const MainControl label : {MainControl::Programm_Kennung, MainControl::CV_Zeile}) {
            haupt.setCaption(label, {});
            haupt.setVisible(label, false);
        }
        for (const QString& line : lines)
            haupt.addListItem(line);
        haupt.setListIndex(std::min(9, int(lines.size()) - 1));
    }
    ctx.editor.markierungen = false;
    haupt.setEnabled(MainControl::Einzelne_speichern, false);
    if (!quiet && !ctx.link.ohne_meldung)
        showMessageNumber(ctx, 189);
}

// Asks before an existing file is replaced; true when it may be written.
bool mayReplace(Context& ctx, const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    ctx.texts.meldung = messageText(ctx, 1) + QLatin1Char(' ') + fileNameOf(path) + QLatin1Char(' ') +
                        messageText(ctx, 112) + kCrLf + kCrLf + messageText(ctx, 113);
    ctx.texts.antwort = ctx.ui.message(ctx.texts.meldung, Buttons::YesNo, Icon::None, Answer::No);
    return ctx.texts.antwort == Answer::Yes;
}

} // namespace

void lese_fs_liste(Context& ctx, MainControls& haupt, const QString& path, bool quiet)
{
    readList(ctx, haupt, ListKind::Steps, path, quiet);
}

void lese_abs_liste(Context& ctx, MainControls& haupt, const QString& path, bool quiet)
{
    readList(ctx, haupt, ListKind::Brakes, path, quiet);
}

bool speichere_fs_abs_liste(Context& ctx, const QString& stepsPath, const QString& brakePath)
{
    if (!mayReplace(ctx, stepsPath) || !mayReplace(ctx, brakePath))
        return false;
    // The two lists belong together: both are written, or neither is.
    const auto contents = [&ctx](ListKind kind) {
        return textFileBytes(QStringList{stepListHeader()} + listFileLines(ctx, kind));
    };
    SystemError error;
    if (!writeFilesAtomically(
            {{brakePath, contents(ListKind::Brakes)}, {stepsPath, contents(ListKind::Steps)}}, &error)) {
        tell(ctx, fileNotWrittenText(ctx, stepsPath) + kCrLf + fileNotWrittenText(ctx, brakePath) + kCrLf +
                      systemErrorText(ctx, error));
        return false;
    }
    tell(ctx, messageText(ctx, 190) + kCrLf + fileNameOf(stepsPath) + kCrLf + fileNameOf(brakePath) + kCrLf);
    return true;
}
