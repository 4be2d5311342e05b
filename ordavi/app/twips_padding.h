#pragma once

#include <QString>
#include <functional>

// The width of a text in twips (1/1440 inch) in the font of the window that shows or prints it.
using TwipsWidth = std::function<int(const QString& text)>;

// Where the right part of a two-column line starts: the comparison's difference and calibration
// lines and the receiver summary's printed heading.
constexpr int twoColumnTwips = 2400;

// `left`, then blanks appended one at a time while the text is narrower than `column`, then
// `right`. A blank that does not widen the text ends the padding, so a measure that never
// reaches the column cannot hold the caller forever.
QString padToColumn(const QString& left, const QString& right, const TwipsWidth& width,
                    int column = twoColumnTwips);
