#pragma once

class WindowRegistry;

// The standard-list loaders and the reload of the standard list.
void registerLoaderWindows(WindowRegistry& windows);
