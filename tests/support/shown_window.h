#pragma once

#include <QTest>
#include <QWidget>

// Waits for a window that was just shown to become active (or exposed). The wait ends as soon as
// it is; the bound only ends a wait for a window that never will be. Its first pass lays out and
// paints the whole window, which a sanitizer build beside other test programs on a busy machine
// does slowly: Qt's default of 5 s was within ten times of what such a machine took.
constexpr int kWindowShownMs = 30000;

[[nodiscard]] inline bool waitUntilActive(QWidget* window)
{
    return QTest::qWaitForWindowActive(window, kWindowShownMs);
}

[[nodiscard]] inline bool waitUntilExposed(QWidget* window)
{
    return QTest::qWaitForWindowExposed(window, kWindowShownMs);
}
