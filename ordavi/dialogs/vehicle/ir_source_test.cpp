/*
 * Tests that loading maps CV21 to the IR source form, and that a save in the TSOP window replaces
 * only the source bits. Also tests that the last option clicked wins, and that a refused write
 * leaves the CV table as it was.
 */
#include "dialogs/vehicle/ir_source.h"
#include "dialogs/vehicle/tsop.h"
#include "dialogs/vehicle/vehicle_test_support.h"

#include <QRadioButton>

namespace {

class IrSourceTest : public VehicleTest
{
};

TEST_F(IrSourceTest, LoadShowsTheSourceBitsOfCv21)
{
    const struct
    {
        const char* cv21;
        IrSource shown;
        int wert;
        bool unknown;
    } cases[] = {
        {"0", IrSource::None, 0, false},       {"1", IrSource::None, 0, false},
        {"6", IrSource::DccBooster, 4, false}, {"26", IrSource::PcSender, 24, false},
        {"8", IrSource::None, 8, false},       {"12", IrSource::None, 12, true},
        {"30", IrSource::None, 28, true},      {"", IrSource::None, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cv21);
        table({{21, c.cv21}});
        const IrSourceForm form = loadIrSource(ctx);
        EXPECT_EQ(form.shown, c.shown);
        EXPECT_EQ(form.cv21_wert, c.wert);
        EXPECT_EQ(form.unknown, c.unknown);
    }
}

// A save replaces the source bits only: the second DCC address (bit 1) and the rest stay.
TEST_F(IrSourceTest, SaveKeepsTheOtherBitsOfCv21)
{
    const struct
    {
        const char* cv21;
        int click; // the option chosen, -1 none
        bool unknown;
        int written;
    } cases[] = {
        {"6", -1, false, 6},  {"26", -1, false, 26}, {"6", 2, false, 26},
        {"12", -1, true, 12}, {"12", 0, true, 4},    {"1", -1, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cv21) + " option " + std::to_string(c.click));
        resetSim();
        table({{21, c.cv21}});
        // Bits with no known setting bring up a message when the window opens, so that message is
        // answered before the window is built.
        if (c.unknown)
            ui.answerMessage(Answer::Ok, "M103\r\n\r\nM104");
        TSOP window(ctx, haupt);
        // Option 2 on "6": 6 & ~28 = 2, plus 24, writes 26. Option 0 on "12": 0 plus 4 writes 4.
        if (c.click >= 0)
            window.Option1[std::size_t(c.click)]->click();
        ui.answerMessage(Answer::Ok, "CV 21  M297");
        // Command2_Click is this window's save.
        window.Command2_Click();
        EXPECT_EQ(sim.requests(), cvWrites({{21, c.written}}));
        EXPECT_EQ(imageCv(21), c.written);
        // No read follows the save, so the written value must already be in the table.
        EXPECT_EQ(ctx.editor.cv_tabelle(21, 2), QString::number(c.written)) << "no read follows";
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
}

TEST_F(IrSourceTest, LastChoiceWinsAndAFailedWriteLeavesTheTable)
{
    table({{21, "0"}});
    TSOP window(ctx, haupt);
    EXPECT_EQ(window.windowTitle(), "C597");
    EXPECT_EQ(window.Option1[2]->text(), "C600");
    EXPECT_FALSE(window.Option1[0]->isChecked() || window.Option1[2]->isChecked());
    window.Option1[0]->click();
    window.Option1[2]->click();
    // The second click replaced the first: PcSender's bits are 24.
    EXPECT_EQ(window.cv21_wert, 24);

    // With the write refused, the table keeps "0" and the failure message names CV21.
    sim.setFault(simFault(SimFault::Kind::Refusal, "frame"));
    ui.answerMessage(Answer::Ok, "M83\r\nCV 21 M94");
    window.Command2_Click();
    EXPECT_EQ(ctx.editor.cv_tabelle(21, 2), "0");
}

} // namespace
