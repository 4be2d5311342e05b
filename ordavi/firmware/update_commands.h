#pragma once

#include "platform/update_module.h"

#include <QString>

struct Context;

// Who reports a download: the main window's menu command (message texts 620 and 960) or the about
// box (texts 620 to 623).
enum class DownloadVoice
{
    MainWindow,
    AboutBox,
};

// The address of the update file: the setting "Update_URL", else message text 581.
QString updateAddress(const Context& ctx);

// The folder that updates are downloaded and unpacked into: ~/Ordavi.
QString updateFolder();

// The download command: the update file at updateAddress() into updateFolder(), under the last
// segment of the address's path, with the wait cursor; then the outcome in a message box. A
// failure (an address that is no http or https address, an HTTP error, a cut body, a reply that
// is no ZIP archive, no answer for `stallMs`) leaves the folder as it was. Without the update
// module (`load`, the module beside the program) the message names it with the loader's reason.
void ladeUpdate(Context& ctx, DownloadVoice voice, int stallMs = 60000,
                const UpdateModuleLoader& load = &updateModule);

// zip_aktion: "UNZIP" unpacks the archive zip_quelle into the folder zip_ziel (".ZIP" added to a
// name without that ending); "ZIPFILE" and "ZIPFOLDER" write an empty archive at zip_ziel (".ZIP"
// added likewise) and put the file or the content of the folder zip_quelle into it; any other
// word waits two seconds. The word is compared without regard to case. An empty source or target
// ends at once without a message; a failure, or an update module that cannot be loaded for the
// three actions, is shown in a warning box titled with text 962; otherwise the completion message
// (text 961 and the folder) follows.
void zip_aktion(Context& ctx, const QString& wort, QString& zip_quelle, QString& zip_ziel,
                const UpdateModuleLoader& load = &updateModule);

// Writes the empty archive (22 bytes) at `path`, replacing whatever was there whole. A failure is
// shown in a warning box titled with text 962 and returns false.
bool leere_zip_anlegen(Context& ctx, const QString& path);
