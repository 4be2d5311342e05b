#pragma once

#include "app/context.h"

// Reply timers for a simulated module that answers every request at once. The program's own
// timers (5 s and 10 s) would make each deliberate silence cost seconds; much shorter ones let a
// sanitizer build on a loaded machine miss an answer that was on its way. A test that silences
// the line and waits for the timer sets shorter ones itself.
inline void useAnsweringModuleTimers(LinkState& link)
{
    link.replyTimeMs = 2000;
    link.longReplyTimeMs = 4000;
    link.Timer1.setInterval(link.replyTimeMs);
}

// For a test that waits for a silent module to time out: a time-out that costs it little. Only
// for the part of a test where the module does not answer.
inline void useSilentModuleTimers(LinkState& link)
{
    link.replyTimeMs = 300;
    link.longReplyTimeMs = 600;
    link.Timer1.setInterval(link.replyTimeMs);
}
