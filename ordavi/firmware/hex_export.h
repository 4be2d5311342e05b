#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

struct Context;

// Where the export buttons of the EEPROM and RAM views save.
enum class ExportTarget
{
    ProgramSubfolder, // the view's own folder of the program folder ("EEPROM", "RAM"), created when missing
    AtmelFolder,      // the folder of the last ATMEL export, remembered in "ATMELpath"
};

// The save steps of the export buttons: the save dialog in the target folder; message 223 when it
// is cancelled or the name is "*.hex"; ".hex" added to a name without extension; for the ATMEL
// folder the chosen file's folder stored (with a trailing separator) in atmel_pfad and "ATMELpath"
// before anything else; `chosen` told the path; the overwrite question (texts 1, 112, 113, No
// preselected); then `bytes` written from `firstAddress` on as an Intel HEX file through the
// atomic writer; when that fails, `chosen` told the empty text (no file to name) before texts 1
// and 94. The CV list the main window saves stays the current file. Returns the written path, or
// the empty text when nothing was written.
QString exportIntelHex(Context& ctx, const QByteArray& bytes, int firstAddress, const QString& subfolder,
                       ExportTarget target, const std::function<void(const QString&)>& chosen = {});

// The name a caption shows for a chosen file: from the first "." of the path back to the separator
// before it, up to the end; so a folder whose name holds a "." is shown with the file.
QString displayName(const QString& path);

// The local folder of a stored folder text: a Windows form ("C:\", "D:\Exports\") lies under the
// home folder, a path of this machine stays as it is.
QString localExportFolder(const QString& stored);
