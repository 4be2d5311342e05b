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
