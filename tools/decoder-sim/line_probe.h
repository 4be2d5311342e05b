#pragma once

#include <optional>
#include <ostream>

// What the line settings of a pseudo-terminal show of those the program set. The kernel keeps the
// rate, the stop bits and the odd-parity flag as set, but holds a pseudo-terminal at 8 data bits
// and drops the flag that enables parity: odd parity shows, even parity reads as none.
struct LineProbe
{
    int baud = 0;
    char parity = 'n'; // 'o' odd, 'e' even, 'n' none
    int dataBits = 8;
    int stopBits = 1;

    bool operator==(const LineProbe&) const = default;
};

inline void PrintTo(const LineProbe& line, std::ostream* out)
{
    *out << line.baud << ',' << line.parity << ',' << line.dataBits << ',' << line.stopBits;
}

// Reads them from the terminal `fd`; nullopt when it is no terminal. Rates without a standard
// speed constant (14400) read as set.
std::optional<LineProbe> probeLine(int fd);
