#pragma once

class WindowRegistry;

// The receiver module: its set-up windows, servo and turnout set-up and presets.
void registerReceiverWindows(WindowRegistry& windows);
