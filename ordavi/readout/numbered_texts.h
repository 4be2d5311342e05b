#pragma once

#include <QString>

struct Context;

// The numbered texts of the current language as the read-out shows them: a message text from
// its fifth character on, a caption text from there up to its first tab, a menu text from there
// up to its first tab.
QString messageText(const Context& ctx, int number);
QString captionText(const Context& ctx, int number);
QString menuText(const Context& ctx, int number);
