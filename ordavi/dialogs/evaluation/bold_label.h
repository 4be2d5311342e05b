#pragma once

#include <QLabel>

// The headings of the evaluation windows are bold labels.
inline QLabel* boldLabel()
{
    auto* label = new QLabel;
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}
