#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

struct Context;

// The menu items a read shows (true) or hides (false) before the family's decoder runs: the
// maintenance log for MV07, MV08 and the XT module, the EEPROM view for the XT module, which has
// no maintenance write and no firmware update.
std::vector<std::pair<QString, bool>> decoderMenus(int decoderTyp);

// The version bytes of the image (data bytes, position p at index p - 1): generation, firmware,
// maintenance number, address corrections and option byte of a vehicle decoder; firmware and
// sub-version bytes of the XT module, whose generation is always 3. What the family does not
// have keeps the value of the previous read.
void takeVersionBytes(Context& ctx, const QByteArray& image);
