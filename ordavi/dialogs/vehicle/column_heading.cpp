/*
 * Spreads one caption over a row of column labels, one label per column: setText splits the
 * caption at gaps of two or more blanks and gives each label one part.
 */
#include "dialogs/vehicle/column_heading.h"

#include <QLabel>
#include <QRegularExpression>

ColumnHeading::ColumnHeading(const QString& objectName, int columns, QObject* parent) : QObject(parent)
{
    setObjectName(objectName);
    for (int i = 0; i < columns; ++i) {
        auto* label = new QLabel;
        label->setObjectName(QStringLiteral("%1_column%2").arg(objectName).arg(i));
        labels_.push_back(label);
    }
}

void ColumnHeading::setText(const QString& caption)
{
    text_ = caption;
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
    QStringList parts = caption.trimmed().split(gap, Qt::SkipEmptyParts);
    // Surplus parts join the last label, one space between them: "A  B  C" over two labels gives
    // "A" and "B C".
    while (parts.size() > qsizetype(labels_.size()))
        parts[parts.size() - 2] += QLatin1Char(' ') + parts.takeLast();
    // Labels beyond the last part get an empty text from value(), so a shorter caption clears
    // them.
    for (std::size_t i = 0; i < labels_.size(); ++i)
        labels_[i]->setText(parts.value(qsizetype(i)));
}
