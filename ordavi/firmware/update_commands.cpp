#include "firmware/update_commands.h"

#include "app/context.h"
#include "app/system_error_text.h"
#include "app/texts_by_number.h"
#include "link/helpers.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/update_module.h"
#include "texts/file_problem_text.h"

#include <QDir>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

void withZipEnding(QString& path)
{
    if (!path.right(4).toUpper().endsWith(QLatin1String(".ZIP")))
        path += QStringLiteral(".ZIP");
}

QString failureText(const Context& ctx, const ZipResult& result)
{
    switch (result.failure) {
    case ZipFailure::NotAnArchive:
    case ZipFailure::Damaged:
        return messageText(ctx, 666) + kCrLf + result.entry;
    case ZipFailure::UnsafeEntry:
    case ZipFailure::TooLarge:
        return messageText(ctx, 667) + kCrLf + result.entry;
    case ZipFailure::WriteFailed:
    case ZipFailure::None:
        break;
    }
    // Why: a disk that is full or read-only, a folder in the way, ...
    return fileNotWrittenText(ctx, result.entry) + kCrLf + systemErrorText(ctx, result.cause);
}

void showFailure(Context& ctx, const QString& text, const QString& title)
{
    ctx.texts.meldung = text;
    ctx.texts.antwort = ctx.ui.messageBox({text, Buttons::Ok, Icon::Warning, 0, title});
}

// The update module could not be loaded: that it is the module beside the program, and the
// loader's own reason (which names the file).
QString moduleMissingText(const Context& ctx, const SystemError& error)
{
    return messageText(ctx, 926) + kCrLf + error.words;
}

} // namespace

QString updateAddress(const Context& ctx)
{
    return ctx.settings.value(QStringLiteral("Update_URL"), messageText(ctx, 581));
}

QString updateFolder()
{
    return localFolderFor(QStringLiteral("C:\\Ordavi\\"));
}

void ladeUpdate(Context& ctx, DownloadVoice voice, int stallMs, const UpdateModuleLoader& load)
{
    ctx.ui.setWaitCursor(true);
    SystemError moduleError;
    const UpdateModule* module = load(&moduleError);
    if (!module) {
        // Neither the address nor the connection is to blame.
        ctx.ui.setWaitCursor(false);
        ctx.ui.message(messageText(ctx, 621).trimmed() + kCrLf + moduleMissingText(ctx, moduleError),
                       Buttons::Ok, Icon::Critical);
        return;
    }
    const DownloadResult result = module->downloadFile(updateAddress(ctx), updateFolder(), stallMs);
    ctx.ui.setWaitCursor(false);
    if (result.ok) {
        ctx.ui.message(messageText(ctx, 620));
        return;
    }
    QString text;
    if (result.diskRefused) {
        // A disk that took nothing is no fault of the address or of the connection: say which
        // file and why, and blame neither.
        text = messageText(ctx, 621).trimmed() + kCrLf + fileNotWrittenText(ctx, result.path) + kCrLf +
               systemErrorText(ctx, *result.diskRefused);
    } else if (result.notAnArchive) {
        // Something came, but no update: say so, and that the update file stayed as it was.
        text = messageText(ctx, 621).trimmed() + kCrLf + messageText(ctx, 925) + kCrLf + result.path;
    } else if (voice == DownloadVoice::MainWindow) {
        text = messageText(ctx, 960);
    } else {
        text = messageText(ctx, 621) + messageText(ctx, 622) + messageText(ctx, 623);
    }
    ctx.ui.message(text, Buttons::Ok, Icon::Critical);
}

void zip_aktion(Context& ctx, const QString& wort, QString& zip_quelle, QString& zip_ziel,
                const UpdateModuleLoader& load)
{
    if (zip_ziel.isEmpty() || zip_quelle.isEmpty())
        return;
    const QString action = wort.toUpper();
    const bool packs = action == QLatin1String("ZIPFILE") || action == QLatin1String("ZIPFOLDER");
    const bool unpacks = action == QLatin1String("UNZIP");
    // The archive functions are in the update module: without it nothing is begun.
    const UpdateModule* module = nullptr;
    if (packs || unpacks) {
        SystemError error;
        module = load(&error);
        if (!module) {
            showFailure(ctx, moduleMissingText(ctx, error), messageText(ctx, 962));
            return;
        }
    }
    ZipResult result;
    if (packs) {
        withZipEnding(zip_ziel);
        if (!leere_zip_anlegen(ctx, zip_ziel))
            return;
        result = action == QLatin1String("ZIPFILE") ? module->addFileToZip(zip_ziel, zip_quelle)
                                                    : module->addFolderToZip(zip_ziel, zip_quelle);
    } else if (unpacks) {
        withZipEnding(zip_quelle);
        result = module->unzipArchive(zip_quelle, zip_ziel, kUnzipLimitBytes);
    } else {
        warte_sekunden(2);
    }
    if (!result.ok()) {
        showFailure(ctx, failureText(ctx, result), messageText(ctx, 962));
        return;
    }
    ctx.texts.meldung = messageText(ctx, 961) + QDir::toNativeSeparators(updateFolder()) + QDir::separator();
    ctx.texts.antwort = ctx.ui.message(ctx.texts.meldung);
}

bool leere_zip_anlegen(Context& ctx, const QString& path)
{
    SystemError error;
    if (writeFileAtomically(path, emptyZipArchive(), &error))
        return true;
    showFailure(ctx, fileNotWrittenText(ctx, path) + kCrLf + systemErrorText(ctx, error),
                messageText(ctx, 962));
    return false;
}
