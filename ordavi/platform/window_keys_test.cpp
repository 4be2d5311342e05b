#include "platform/window_keys.h"
#include "tests/support/shown_window.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A shown window with two boxes; the first one has the focus and a typed value.
struct BoxWindow
{
    BoxWindow() : window(std::make_unique<QDialog>())
    {
        auto* column = new QVBoxLayout(window.get());
        column->addWidget(box = new QLineEdit);
        column->addWidget(other = new QLineEdit);
    }

    std::unique_ptr<QDialog> window;
    QLineEdit* box = nullptr;
    QLineEdit* other = nullptr;
};

// A box commits whenever the user commits it, and never as its window closes or is torn down
// with the focus still in it: the window's result is taken by then, or its handlers are gone.
TEST(BoxCommit, RunsOnlyWhileTheWindowIsOpen)
{
    const struct
    {
        const char* what;
        std::function<void(BoxWindow&)> act;
        int commits;
    } cases[] = {
        {"Enter", [](BoxWindow& w) { QTest::keyClick(w.box, Qt::Key_Return); }, 1},
        {"leaving the box", [](BoxWindow& w) { w.other->setFocus(); }, 1},
        {"a save committing the box first", [](BoxWindow& w) { EXPECT_TRUE(commitFocusedBox(*w.window)); },
         1},
        {"the window's cancel", [](BoxWindow& w) { w.window->reject(); }, 0},
        {"the window's OK", [](BoxWindow& w) { w.window->accept(); }, 0},
        {"the close box", [](BoxWindow& w) { w.window->close(); }, 0},
        {"the window torn down while shown", [](BoxWindow& w) { w.window.reset(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoxWindow w;
        int commits = 0;
        onBoxCommit(*w.box, [&commits] { ++commits; });
        w.window->show();
        w.window->activateWindow();
        ASSERT_TRUE(waitUntilActive(w.window.get()));
        w.box->setFocus();
        QTest::keyClicks(w.box, QStringLiteral("5"));
        c.act(w);
        // What is left of the window goes too, without another commit.
        w.window.reset();
        EXPECT_EQ(commits, c.commits);
    }
}

} // namespace
