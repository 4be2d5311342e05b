#pragma once

class MainControls;
struct Context;

// The control source of the IR remote receiver: bits 2 to 4 of CV21.
enum class IrSource
{
    None,       // no option shown
    DccBooster, // 4
    PcSender,   // 24
};

// What the IR source window shows and would write.
struct IrSourceForm
{
    IrSource shown = IrSource::None;
    // Bits 2 to 4 of CV21 as a save writes them: the current ones until an option is chosen.
    int cv21_wert = 0;
    // The bits name no setting the window knows.
    bool unknown = false;
};

// The window's state by CV21's current value.
IrSourceForm loadIrSource(const Context& ctx);

// The bits an option stands for.
int irSourceBits(IrSource source);

// CV21 with bits 2 to 4 replaced by `sourceBits`: bit 1 (second DCC address used) and the other
// bits stay.
int cv21WithIrSource(int cv21, int sourceBits);

// Writes CV21 with the source bits, with its own success message or the series' report of a
// failure. A write the decoder took becomes CV21's current value in the CV table, since no read
// follows this window.
void saveIrSource(Context& ctx, MainControls& haupt, int sourceBits);
