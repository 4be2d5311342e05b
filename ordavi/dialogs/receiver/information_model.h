#pragma once

#include <QList>
#include <QString>

struct Context;

// The rows of the window Information: the receiver module's main settings in words. Each row has
// a label, and the CV rows a value box; a row's offset is its place below the first row (400 per
// row, as the window lays them out). Rows that get no text keep their place.
struct InformationRow
{
    QString label;
    bool hasValue = false;
    QString value;
    int offset = 0;
    bool visible = true;
};

// The rows for the current values of CV100, CV39, CV98 and CV96. With CV100 at 0 only its own
// row. A text is a caption number's text of the current language, or a fixed CV name.
QList<InformationRow> informationRows(const Context& ctx);
