#include "platform/close_guard.h"
#include "platform/window_keys.h"
#include "tests/support/shown_window.h"

#include <QDialog>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// While the window is busy, neither its close box nor Escape (which closes a window without a
// cancel button) closes it; once it is no longer busy, both close it again.
TEST(CloseGuard, KeepsTheWindowOpenOnlyWhileBusy)
{
    const struct
    {
        const char* what;
        std::function<void(QDialog&)> tryClosing;
    } ways[] = {
        {"the close box", [](QDialog& window) { window.close(); }},
        {"Escape", [](QDialog& window) { QTest::keyClick(&window, Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        QDialog window;
        bool busy = true;
        setWindowKeys(window);
        keepOpenWhile(window, [&busy] { return busy; });
        window.show();
        ASSERT_TRUE(waitUntilActive(&window));

        way.tryClosing(window);
        EXPECT_TRUE(window.isVisible()) << "the window closed while it was busy";
        busy = false;
        way.tryClosing(window);
        EXPECT_FALSE(window.isVisible()) << "the window stayed open once it was no longer busy";
    }
}

} // namespace
