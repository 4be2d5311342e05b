#include "firmware/hex_export.h"

#include "app/context.h"
#include "app/system_error_text.h"
#include "app/texts_by_number.h"
#include "firmware/intel_hex.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "texts/file_problem_text.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kHexPattern = QStringLiteral("*.hex");

bool overwriteDeclined(Context& ctx, const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    ctx.texts.meldung = messageText(ctx, 1) + QLatin1Char(' ') + QFileInfo(path).fileName() +
                        QLatin1Char(' ') + messageText(ctx, 112) + kCrLf + kCrLf + messageText(ctx, 113);
    ctx.texts.antwort = ctx.ui.message(ctx.texts.meldung, Buttons::YesNo, Icon::Question, Answer::No);
    return ctx.texts.antwort != Answer::Yes;
}

} // namespace

QString exportIntelHex(Context& ctx, const QByteArray& bytes, int firstAddress, const QString& subfolder,
                       ExportTarget target, const std::function<void(const QString&)>& chosen)
{
    const QString folder = target == ExportTarget::ProgramSubfolder
                               ? programSubfolder(subfolder)
                               : localExportFolder(ctx.options.atmel_pfad);
    QString path = ctx.ui.saveFileName(QString(), kHexPattern, folder);
    // A name that is the pattern "*.hex" itself is treated like a cancelled dialog and gets the
    // same message.
    if (path.isEmpty() || QFileInfo(path).fileName() == kHexPattern) {
        showMessageNumber(ctx, 223);
        return {};
    }
    // "dump" becomes "dump.hex", while "dump.txt" keeps its own suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".hex");
    // The folder is stored before the overwrite question, so it stays remembered even when the
    // user then declines.
    if (target == ExportTarget::AtmelFolder) {
        const QString chosenFolder = QFileInfo(path).absolutePath() + QLatin1Char('/');
        ctx.settings.setValue(QStringLiteral("ATMELpath"), chosenFolder);
        ctx.options.atmel_pfad = chosenFolder;
    }
    // `chosen` hears the path before the overwrite question, so it has been told even when nothing
    // is written afterwards.
    if (chosen)
        chosen(path);
    if (overwriteDeclined(ctx, path))
        return {};
    SystemError error;
    if (!writeTextLines(path, intelHexLines(bytes, firstAddress), &error)) {
        // After a failed write `chosen` is given the empty text, following the path it was told,
        // because no file exists under that name.
        if (chosen)
            chosen({});
        showMessage(ctx, fileNotWrittenText(ctx, path) + kCrLf + systemErrorText(ctx, error));
        return {};
    }
    return path;
}

QString displayName(const QString& path)
{
    const qsizetype dot = path.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return QFileInfo(path).fileName();
    // The file name is taken from the last "/" before the first ".": "/home/u/v1.2/a.hex" gives
    // "v1.2/a.hex", "/home/u/a.hex" gives "a.hex", and a path with no "/" is returned whole.
    return path.mid(path.lastIndexOf(QLatin1Char('/'), dot) + 1);
}

QString localExportFolder(const QString& stored)
{
    // The pattern matches a drive letter with a colon at the start, or a backslash anywhere in the
    // text.
    static const QRegularExpression windowsForm(QStringLiteral("^[A-Za-z]:|\\\\"));
    if (stored.isEmpty())
        return {};
    // "D:\Exports\" goes through localFolderFor, while "/home/u/exp/" is only cleaned to
    // "/home/u/exp". An empty text stays empty.
    return windowsForm.match(stored).hasMatch() ? localFolderFor(stored) : QDir::cleanPath(stored);
}
