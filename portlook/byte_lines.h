#pragma once

#include <QString>
#include <optional>

// The texts the viewer lists. A received byte stands for a vehicle number (128 to 160), a
// vehicle class (192 to 210) or a light-control value (224 to 255); other values are not listed.

// The value in hexadecimal capitals without leading zeros: 200 gives "C8", 10 gives "A".
QString hex_text(int value);

// "200  C8  Gattung 8" for a byte in one of the three ranges, nothing for any other byte.
std::optional<QString> byteLine(unsigned char byte);

QString connectedLine(const QString& port);
QString connectionFailedLine(const QString& port);
