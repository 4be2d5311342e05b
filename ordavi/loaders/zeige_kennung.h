#pragma once

class MainControls;
struct Context;

// zeige_kennung: appends the receiver module's 142 CV lines from the CV table and its
// identification block, then sets the main window up for the receiver module. The block comes
// from the image kept from a read of the XT module, decoded as the read decodes it, or else from
// the trailer of an opened receiver list (line 178 "Ende CV"); with neither it is left out. The CV
// chooser is refilled with CV1 to CV176 when it holds fewer than 150 entries. No command calls it.
void zeige_kennung(Context& ctx, MainControls& haupt);
