#pragma once

#include "platform/line_settings.h"

#include <termios.h>

// Puts the data bits, the parity and the stop bits of the line settings into the control flags of
// a terminal, with the receiver on and the modem lines ignored; the other flags stay. The rate is
// set apart, as it may have no speed constant.
void setLineFlags(termios& tio, const LineSettings& settings);
