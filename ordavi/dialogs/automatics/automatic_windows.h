#pragma once

class WindowRegistry;

// The bus and fire-brigade automatic programs and their presets.
void registerAutomaticWindows(WindowRegistry& windows);
