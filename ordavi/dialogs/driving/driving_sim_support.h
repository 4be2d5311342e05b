#pragma once

#include "dialogs/driving/driving_windows.h"
#include "tests/support/hauptform_sim_support.h"
#include "tools/decoder-sim/family_image.h"
#include "tools/decoder-sim/image_layouts.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>

// The main window and its driving windows over the simulator's MV07 with firmware 3, behind the
// real serial link, with the shipped drive lists and German texts.
class DrivingSimWindow : public SimulatedDecoderWindow
{
  protected:
    // Reads the MV07 in the layout whose speed scale ends at 168: speed step s (1 to 27) holds
    // `step(s)`, step 28 keeps the byte that marks the layout, and the braking values CV48, CV52,
    // CV53 and CV54 are 20, 60, 30 and 40, which the braking editor takes without a word. A read
    // that fails is a fatal failure: callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    void readMv07WithSteps(const std::function<int(int)>& step)
    {
        QByteArray image = defaultImage("27");
        image[73 - 1] = 3;
        for (int s = 1; s <= 27; ++s)
            image[57 - 2 * s - 1] = char(step(s));
        for (const auto& [cv, value] : {std::pair{48, 20}, {52, 60}, {53, 30}, {54, 40}})
            image[layouts::positionOf(layouts::Layout::OneKilobyte, cv) - 1] = char(value);
        startWindow("27", image);
        registerDrivingWindows(windows);
        window.Start_Click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_EQ(ctx.decoder.decoder_version, text(298));
        ASSERT_TRUE(ui.messages.isEmpty()) << shownMessages().toStdString();
        sim.clearRecords();
    }

    // Reads an MV07 of firmware 3 of the newer layout whose top speed step another program set to
    // 255: beside its old complement 21 it shows the older layout.
    void readMv07OfTopStep255()
    {
        QByteArray image = defaultImage("27");
        image[73 - 1] = 3;
        image[1 - 1] = char(255);
        image[2 - 1] = char(21);
        startWindow("27", image);
        registerDrivingWindows(windows);
        readDecoder();
    }

    // The value of `cv` as the simulated decoder holds it; -1 when its image holds no byte for it,
    // which fails the case that expected one.
    int decoderValue(int cv) const
    {
        const QByteArray image = sim.image();
        const qsizetype at = layouts::positionOf(layouts::Layout::OneKilobyte, cv) - 1;
        return at >= 0 && at < image.size() ? quint8(image[at]) : -1;
    }
};
