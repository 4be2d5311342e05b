#pragma once

class WindowRegistry;

// The receiver evaluation editors by vehicle class and vehicle number.
void registerEvaluationWindows(WindowRegistry& windows);
