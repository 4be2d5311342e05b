#pragma once

class WindowRegistry;

// CV help, search, the receiver summary and the splash window.
void registerHelpWindows(WindowRegistry& windows);
