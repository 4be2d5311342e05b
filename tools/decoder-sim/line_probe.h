#pragma once

#include <optional>

// What the line settings of a pseudo-terminal show of those the program set: the rate and the
// stop bits. The kernel keeps a pseudo-terminal at 8 data bits without parity whatever is set, so
// parity and data bits cannot be seen here.
struct LineProbe
{
    int baud = 0;
    int stopBits = 1;

    bool operator==(const LineProbe&) const = default;
};

// Reads them from the terminal `fd`; nullopt when it is no terminal. Rates without a standard
// speed constant (14400) read as set.
std::optional<LineProbe> probeLine(int fd);
