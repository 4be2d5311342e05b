#pragma once

#include "app/context.h"

// A change of language reads the descriptions of the CV table again in the new language, the way
// that whatever filled the table chose its files: a read, a saved list, a standard list, a preset.

// Called by what has just filled the table and its descriptions: `again` reads them anew.
void rememberDescriptions(Context& ctx, DescribeAgain again);

// After a change of language: the descriptions and explanations read again as remembered, while
// listen_zeilen still holds what the table was filled with. The values, the values that wait and
// the readings (columns 2, 15 and 16) stay whatever is read; what could not be read is told in one
// message, and the descriptions it would have replaced stay. False when there was nothing to read
// again (the table was emptied or filled otherwise since): the descriptions speak the old language.
bool describeTableAgain(Context& ctx);
