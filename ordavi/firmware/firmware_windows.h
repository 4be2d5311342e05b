#pragma once

class WindowRegistry;

// EEPROM and RAM views, firmware programming, the maintenance log, updates and the about box.
void registerFirmwareWindows(WindowRegistry& windows);
