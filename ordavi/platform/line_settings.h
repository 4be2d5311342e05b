#pragma once

#include <QString>
#include <optional>

// The serial line settings as the program writes them: "4800,n,8,1", "14400, o, 8, 2".
struct LineSettings
{
    int baud = 4800;
    char parity = 'n'; // n, o, e, m or s
    int dataBits = 8;
    int stopBits = 1;

    static std::optional<LineSettings> parse(const QString& text);
    QString toString() const;
};
