#pragma once

#include <functional>

// Ends the program at once: no further handler and no closing check runs, also from inside a
// nested wait. Registered ports are closed first.
[[noreturn]] void endProgramNow(int exitCode = 0);

// Tests replace the ending with a handler of their own; it must not return (it throws).
void setProgramEndHandler(std::function<void(int)> handler);

// Called before the program ends at once (closing the serial ports).
void addProgramEndCleanup(std::function<void()> cleanup);
