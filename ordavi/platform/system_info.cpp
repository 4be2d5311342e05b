#include "platform/system_info.h"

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

bool startSystemInfo()
{
    const QString tool = systemInfoTool();
    return !tool.isEmpty() && QProcess::startDetached(tool, {});
}
