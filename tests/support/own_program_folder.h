#pragma once

#include "app/context.h"
#include "platform/settings_store.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scripted_ui.h"

#include <QTemporaryDir>

// A program folder of the test's own, named by ORDAVI_PROGRAM_DIR while the test runs, with the
// settings in it, the scripted Ui and the program state on them.
struct OwnProgramFolder
{
    QTemporaryDir folder;
    ScopedEnv programDir{"ORDAVI_PROGRAM_DIR", folder.path()};
    ScriptedUi ui;
    SettingsStore settings{folder.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};
};
