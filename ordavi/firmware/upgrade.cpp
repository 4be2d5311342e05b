#include "firmware/upgrade.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/system_error_text.h"
#include "app/texts_by_number.h"
#include "firmware/firmware_ablauf.h"
#include "firmware/programming_file.h"
#include "firmware/stk500_session.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kPresetName = QStringLiteral("eeprom_reset_Chip_6D_30April23_Spur=AUS.hex");
constexpr int kDataFrames = kProgrammedBytes / 4;

} // namespace

Upgrade::Upgrade(Context& ctx, MainControls& haupt, QWidget* parent)
    : QObject(parent), ctx_(ctx), haupt_(haupt), parent_(parent)
{
    setObjectName(QStringLiteral("Upgrade"));
}

QString Upgrade::programmerDevice() const
{
    const QString forced = qEnvironmentVariable("ORDAVI_PROGRAMMER_PORT");
    return forced.isEmpty() ? ctx_.settings.value(QStringLiteral("Programmer_Port")) : forced;
}

void Upgrade::Form_Load()
{
    ctx_.editor.decoder_gelesen = true;
    // A decoder counts as read from here on: the list shown belongs to the one whose rules it
    // follows, and a decoder of another kind answering later gets none of its values.
    if (!ctx_.editor.tableFamily)
        ctx_.editor.tableFamily = ctx_.decoder.decoder_typ;
    ctx_.editor.cv_anzahl = 184;
    // Any serial device of the machine could be the interface module's, which the programming
    // frames and their line settings would upset: only a chosen port is used.
    const QString device = programmerDevice();
    if (device.isEmpty()) {
        showMessageNumber(ctx_, 742);
        return;
    }

    const QString folder = localFolderFor(QStringLiteral("C:\\Upgrade"));
    const QString path =
        ctx_.ui.openFileName(QString(), QStringLiteral("*.hex"), QDir(folder).filePath(kPresetName));
    if (path.isEmpty() || QFileInfo(path).fileName() == QLatin1String("*.hex")) {
        showMessageNumber(ctx_, 223);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(ctx_,
                    messageText(ctx_, 1) + QLatin1Char(' ') + path + QLatin1Char(' ') + messageText(ctx_, 2));
        return;
    }
    // The whole file is checked before the port opens: a faulty one programs nothing.
    const ProgrammingImage image = checkProgrammingFile(file.readAll());
    if (!image.ok()) {
        QString where = messageText(ctx_, 1) + QLatin1Char(' ') + QFileInfo(path).fileName() + kCrLf;
        if (image.line > 0)
            where += messageText(ctx_, 674) + QStringLiteral(" %1: ").arg(image.line);
        showMessage(ctx_, where + messageText(ctx_, programmingFaultText(image)));
        return;
    }

    Firmware_Ablauf ablauf(ctx_, kDataFrames, parent_);
    Stk500Session session(ctx_, MSComm2, Timer1, device);
    session.reopenPauseSeconds = reopenPauseSeconds;
    session.dataFrameDone = [&ablauf](int done) { ablauf.setProgress(done); };
    haupt_.setMousePointer(MousePointer::Hourglass);
    ablauf.show();
    const ProgrammingResult result = session.run(image.bytes);
    ablauf.close();
    haupt_.setMousePointer(MousePointer::Default);

    QString text;
    switch (result.outcome) {
    case ProgrammingOutcome::Done:
        break;
    case ProgrammingOutcome::PortFailed:
        text = portErrorText(ctx_, MSComm2.device(), result.portError.value_or(SystemError{}));
        break;
    case ProgrammingOutcome::NoAnswer:
        text = failureText(624, result);
        break;
    case ProgrammingOutcome::FaultyAnswer:
        text = failureText(625, result);
        break;
    }
    // The target stays in reset while the adapter keeps it in programming mode.
    if (result.stillProgramming)
        text += (text.isEmpty() ? QString() : kCrLf + kCrLf) + messageText(ctx_, 743);
    if (!text.isEmpty())
        showMessage(ctx_, text);
}

QString Upgrade::failureText(int cause, const ProgrammingResult& result) const
{
    QString text = messageText(ctx_, cause) + kCrLf + messageText(ctx_, 83) + kCrLf + messageText(ctx_, 321) +
                   kCrLf + kCrLf + messageText(ctx_, 322) + kCrLf + messageText(ctx_, 323);
    if (result.address >= 0)
        text += kCrLf + kCrLf +
                QStringLiteral("EEPROM %1").arg(result.address, 4, 16, QLatin1Char('0')).toUpper();
    if (result.portError)
        text += kCrLf + kCrLf + portErrorText(ctx_, MSComm2.device(), *result.portError);
    return text;
}
