/*
 * Checks that the Multifunktion captions come from the numbered texts, which appear here as "C"
 * plus the number. The tab titles keep their fixed captions, options a tab lacks stay null, and
 * caption 453 follows the "MF n " prefix.
 */
#include "dialogs/vehicle/multifunktion.h"
#include "dialogs/vehicle/vehicle_test_support.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

class MultifunktionTest : public VehicleTest
{
};

TEST_F(MultifunktionTest, CaptionsComeFromTheCaptionTexts)
{
    const Multifunktion window(ctx);
    EXPECT_EQ(window.windowTitle(), "C451");
    EXPECT_EQ(window.SSTab1->count(), 5);
    EXPECT_EQ(window.SSTab1->tabText(2), "MF 3") << "the tabs keep their design captions";
    EXPECT_EQ(window.Speichern[2]->text(), "MF 3 C453");
    EXPECT_EQ(window.Zurueck[4]->text(), "C452");
    EXPECT_EQ(window.Frame1[1]->title(), "C454");
    EXPECT_EQ(window.Option[0][3]->text(), "C458");
    EXPECT_EQ(window.Option[1][0]->text(), "C462");
    EXPECT_EQ(window.Option[2][3]->text(), "C468C469");
    EXPECT_EQ(window.Option[2][1], nullptr) << "MF 3 has options 0 and 3 only";
    EXPECT_EQ(window.Option[4][1]->text(), "C473");
    EXPECT_EQ(window.Label1[1]->text(), "C466");
    EXPECT_EQ(window.Speichern_all->text(), "C461");
}

} // namespace
