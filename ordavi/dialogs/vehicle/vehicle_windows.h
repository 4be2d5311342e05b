#pragma once

class WindowRegistry;

// The vehicle function dialogs: address, lights, blue light, IR source, lane control, trailer.
void registerVehicleWindows(WindowRegistry& windows);
