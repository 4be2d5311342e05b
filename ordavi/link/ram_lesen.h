#pragma once

class MainControls;
struct Context;

// Reads a block of an MV07/MV08 decoder's RAM ("%", then "RR") into ram_puffer: lese_ram the
// 512-byte block of the RAM view, lese_ram_tabellen the 225 bytes of the four speed tables.
// The reply is awaited only for decoder_typ 7 and 8. Failures are reported in a message box and
// leave in ram_puffer what arrived. Return true when the block arrived whole.
bool lese_ram(Context& ctx, MainControls& haupt);
// Leaves the hourglass on: it runs inside the read-out, which restores the pointer.
bool lese_ram_tabellen(Context& ctx, MainControls& haupt);
