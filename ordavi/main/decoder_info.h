#pragma once

#include <QString>

struct Context;

// The decoder information box: identity, firmware, family, processor, list version and the
// description files in use, as one message text.
QString decoderInfoText(const Context& ctx, const QString& programFolder);
