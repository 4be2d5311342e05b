#pragma once

class WindowRegistry;

// The comparison of saved lists, standard lists and the decoder.
void registerCompareWindows(WindowRegistry& windows);
