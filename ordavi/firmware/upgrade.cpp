#include "firmware/upgrade.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/system_error_text.h"
#include "app/texts_by_number.h"
#include "firmware/firmware_ablauf.h"
#include "firmware/programming_file.h"
#include "firmware/stk500_session.h"
#include "platform/program_folder.h"
#include "platform/serial_devices.h"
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
    if (!forced.isEmpty())
        return forced;
    const QString stored = ctx_.settings.value(QStringLiteral("Programmer_Port"));
    return stored.isEmpty() ? serialDevices().value(0) : stored;
}

void Upgrade::Form_Load()
{
    ctx_.editor.decoder_gelesen = true;
    ctx_.editor.cv_anzahl = 184;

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
    Stk500Session session(ctx_, MSComm2, Timer1, programmerDevice());
    session.reopenPauseSeconds = reopenPauseSeconds;
    session.dataFrameDone = [&ablauf](int done) { ablauf.setProgress(done); };
    haupt_.setMousePointer(MousePointer::Hourglass);
    ablauf.show();
    const ProgrammingResult result = session.run(image.bytes);
    ablauf.close();
    haupt_.setMousePointer(MousePointer::Default);

    switch (result.outcome) {
    case ProgrammingOutcome::Done:
        break;
    case ProgrammingOutcome::PortFailed:
        showMessage(ctx_, portErrorText(ctx_, MSComm2.device(), result.portError));
        break;
    case ProgrammingOutcome::NoAnswer:
        reportFailure(624, result.address);
        break;
    case ProgrammingOutcome::FaultyAnswer:
        reportFailure(625, result.address);
        break;
    }
}

void Upgrade::reportFailure(int cause, int address)
{
    QString text = messageText(ctx_, cause) + kCrLf + messageText(ctx_, 83) + kCrLf + messageText(ctx_, 321) +
                   kCrLf + kCrLf + messageText(ctx_, 322) + kCrLf + messageText(ctx_, 323);
    if (address >= 0)
        text += kCrLf + kCrLf + QStringLiteral("EEPROM %1").arg(address, 4, 16, QLatin1Char('0')).toUpper();
    showMessage(ctx_, text);
}
