#pragma once

#include "app/context.h"
#include "platform/settings_store.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scripted_ui.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh program state with scripted dialogs and settings of its own, and a folder for files.
struct TextsFixture
{
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};

    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};
