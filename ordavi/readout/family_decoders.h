#pragma once

class MainControls;
struct Context;

// Runs the family decoder of the image in empfangs_puffer and shows what it leaves (main-list
// lines, identity labels, CV chooser, menus) on the main window.
void runFamilyDecoder(Context& ctx, MainControls& haupt);
