#include "platform/system_info.h"

#include "platform/settings_store.h"

#include <QProcess>

bool startSystemInfo(const SettingsStore& settings)
{
    const QString program = settings.value(QStringLiteral("SysInfo")).trimmed();
    return !program.isEmpty() && QProcess::startDetached(program, {});
}
