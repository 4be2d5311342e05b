#include "app/window_registry.h"
#include "program/all_windows.h"
#include "tests/support/window_tour.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

TEST(WindowTour, HasAStopForEveryRegisteredWindow)
{
    WindowRegistry windows;
    registerAllWindows(windows);
    QStringList stops;
    for (const TourStop& stop : windowTour())
        stops << stop.window;
    stops.sort();
    EXPECT_EQ(stops.join(QLatin1Char(' ')), windows.windowNames().join(QLatin1Char(' ')));
}

// Each stop brings the program into a state in which its window opens without a word.
TEST(WindowTour, EveryWindowOpens)
{
    for (const TourStop& stop : windowTour()) {
        if (!stop.opensWindow())
            continue;
        SCOPED_TRACE(stop.window.toStdString());
        WindowTour tour(stop);
        ASSERT_TRUE(tour.ready());
        EXPECT_TRUE(tour.visit([](QDialog& window) { EXPECT_TRUE(window.isVisible()); }));
    }
}

} // namespace
