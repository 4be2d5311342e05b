#pragma once

#include "viewer_texts.h"

#include <QString>
#include <optional>

// The texts the viewer lists. A received byte stands for a vehicle number (128 to 160), a
// vehicle class (192 to 210) or a light-control value (224 to 255); other values are not listed.

// The value in hexadecimal capitals without leading zeros: 200 gives "C8", 10 gives "A".
QString hex_text(int value);

// "200  C8  Gattung 8" for a byte in one of the three ranges, nothing for any other byte.
std::optional<QString> byteLine(unsigned char byte, const ViewerTexts& texts = {});

// "Verbindung /dev/ttyUSB0 hergestellt!", and the line of a port that cannot be opened.
QString connectedLine(const QString& port, const ViewerTexts& texts = {});
QString connectionFailedLine(const QString& port, const ViewerTexts& texts = {});
