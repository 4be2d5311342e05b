#pragma once

class WindowRegistry;

// Registers the windows and menu commands of every feature folder.
void registerAllWindows(WindowRegistry& windows);
