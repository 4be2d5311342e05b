#pragma once

#include "app/context.h"
#include "platform/settings_store.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scripted_ui.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Message text n reads "M<n>", caption text n "C<n>", so that tests can name what was shown.
inline void numberTexts(Context& ctx)
{
    for (int n = 1; n <= 1000; ++n) {
        ctx.texts.texte_var[n] = QStringLiteral("    M%1").arg(n);
        ctx.texts.texte_cap[n] = QStringLiteral("    C%1\tnote").arg(n);
    }
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(bytes);
}

// A fresh program state with numbered texts, whose home folder and program folder are folders of
// the test's own.
class FirmwareTest : public ::testing::Test
{
  protected:
    FirmwareTest()
    {
        QDir().mkpath(home());
        QDir().mkpath(program());
        numberTexts(ctx);
    }

    QString home(const QString& name = {}) const
    {
        return name.isEmpty() ? dir.filePath(QStringLiteral("home")) : QDir(home()).filePath(name);
    }
    QString program(const QString& name = {}) const
    {
        return name.isEmpty() ? dir.filePath(QStringLiteral("program")) : QDir(program()).filePath(name);
    }

    QTemporaryDir dir;
    ScopedEnv homeEnv{"HOME", dir.filePath(QStringLiteral("home"))};
    ScopedEnv programEnv{"ORDAVI_PROGRAM_DIR", dir.filePath(QStringLiteral("program"))};
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};
};
