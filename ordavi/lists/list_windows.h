#pragma once

class WindowRegistry;

// Saved vehicle lists: opening, saving and printing them, and changing single CVs in them.
void registerListWindows(WindowRegistry& windows);
