/*
 * Ends the program at once: the registered end handler runs with the exit code, then each cleanup
 * runs in the order it was added, then the C streams are flushed.
 */
#include "platform/program_exit.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
std::function<void(int)>& endHandler()
{
    static std::function<void(int)> handler;
    return handler;
}

std::vector<std::function<void()>>& cleanups()
{
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void setProgramEndHandler(std::function<void(int)> handler)
{
    endHandler() = std::move(handler);
}

void addProgramEndCleanup(std::function<void()> cleanup)
{
    cleanups().push_back(std::move(cleanup));
}

void endProgramNow(int exitCode)
{
    if (endHandler())
        endHandler()(exitCode);
    for (const auto& cleanup : cleanups())
        cleanup();
    std::fflush(nullptr);
    // _Exit skips static destructors and atexit handlers, hence the flush made by hand.
    std::_Exit(exitCode);
}
