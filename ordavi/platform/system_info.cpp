#include "platform/system_info.h"

#include "platform/settings_store.h"

#include <QProcess>
#include <QStandardPaths>

QString systemInfoTool()
{
    // Only these fixed names are looked for, so nothing from outside chooses what is started.
    for (const char* name : {"hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor"}) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool startSystemInfo(const SettingsStore& settings)
{
    // The user's own choice of tool: the program itself, started directly and without arguments,
    // so that no shell reads the setting.
    const QString chosen = settings.value(QStringLiteral("SysInfo")).trimmed();
    if (!chosen.isEmpty() && QProcess::startDetached(chosen, {}))
        return true;
    const QString tool = systemInfoTool();
    return !tool.isEmpty() && QProcess::startDetached(tool, {});
}
