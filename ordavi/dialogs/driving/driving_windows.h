#pragma once

class WindowRegistry;

// The speed-step, curve, braking and speed-list editors.
void registerDrivingWindows(WindowRegistry& windows);
