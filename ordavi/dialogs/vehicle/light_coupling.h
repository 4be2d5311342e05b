#pragma once

#include <array>

class MainControls;
struct Context;

// The light CVs of a vehicle decoder: CV24 with one bit per light function, CV60 (which lights
// are coupled) and CV61 (which lights switch with +), each of these two one of three settings.
struct LightBoxes
{
    // Licht 1 to 4, Blinker links, Blinker rechts, Warnblinker, Blaulicht, Frontblitzer.
    std::array<bool, 9> cv24{};
    // The settings 1 to 3 (element 0 is setting 1).
    std::array<bool, 3> cv60{};
    std::array<bool, 3> cv61{};
};

// The boxes by the CV table. CV24 shows its pending value when it has one and its current value
// is not 0; both indicators together show as the hazard lights. Setting 3 of CV60 or CV61 ticks
// all three of its boxes.
LightBoxes loadLightBoxes(const Context& ctx);

// CV24 from its boxes: the hazard lights stand for both indicators.
int cv24Value(const LightBoxes& boxes);
// CV60 or CV61 from its boxes: the highest ticked setting, 0 for none.
int settingValue(const std::array<bool, 3>& boxes);

// Writes CV24, CV60 and CV61 0.1 s apart, each with its own success message; the CVs not written
// are named once, at the end.
void saveLightBoxes(Context& ctx, MainControls& haupt, const LightBoxes& boxes);
