#pragma once

#include "platform/system_error.h"

#include <QString>

struct Context;

// Why the system refused a file or a device, in the user's language: a numbered text for each
// common cause; for any other, a general text followed by the system's words in parentheses.
QString systemErrorText(const Context& ctx, const SystemError& error);

// The same for a serial device, named in front of the cause; only the cause when none is chosen.
QString portErrorText(const Context& ctx, const QString& device, const SystemError& error);
