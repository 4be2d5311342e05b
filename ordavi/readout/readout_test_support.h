#pragma once

#include "app/context.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "tests/support/scripted_ui.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

// A fresh program state with a folder of description files of the test's own.
struct ReadoutFixture
{
    QTemporaryDir folder;
    ScriptedUi ui;
    SettingsStore settings{folder.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};

    QString path(const QString& name) const { return folder.filePath(name); }

    QString write(const QString& name, const QStringList& lines) const
    {
        writeTextLines(path(name), lines);
        return path(name);
    }
};

// An explanation block: the header "NNN;n" and n lines "<tag> k".
inline QStringList block(int cv, const QString& tag, int lines)
{
    QStringList block{QStringLiteral("%1;%2").arg(cv, 3, 10, QLatin1Char('0')).arg(lines)};
    for (int k = 1; k <= lines; ++k)
        block << QStringLiteral("%1 %2").arg(tag).arg(k);
    return block;
}

// An explanation file of one block per CV from CV1 on, `count` blocks, tagged "<tag><cv>".
inline QStringList explanationFile(const QString& tag, int count, int lines = 2)
{
    QStringList file;
    for (int cv = 1; cv <= count; ++cv)
        file << block(cv, tag + QString::number(cv), lines);
    return file;
}

// A standard list: its header and one line per CV from CV1 on, "cv;value;factory;<tag> cv;...".
inline QStringList listFile(const QString& tag, int count)
{
    QStringList file{QStringLiteral("header ") + tag};
    for (int cv = 1; cv <= count; ++cv)
        file << QStringLiteral("%1;9;%2;%3 %1;;;;;;;;;0 - 255;x").arg(cv).arg(cv % 256).arg(tag);
    return file;
}
