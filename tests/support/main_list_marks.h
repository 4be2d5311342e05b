#pragma once

#include <QListWidget>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

// A CV and a value for it: the value that waits, or the value a write offers.
using CvValues = std::map<int, int>;

// The values the main list marks as waiting: a CV line ("CV48 = 20 ... [7]") and a step line of
// the speed table at the top of the list ("Fahrstufe  3 = 13 ... [36]", CV 98 - step) name theirs.
inline CvValues markedValues(const QListWidget& list, const QString& stepWord)
{
    static const QRegularExpression cvLine(QStringLiteral("^CV(\\d+) *=.*\\[(\\d+)\\]$"));
    const QRegularExpression stepLine(QStringLiteral("^") + QRegularExpression::escape(stepWord) +
                                      QStringLiteral(" *(\\d+) =.*\\[(\\d+)\\]$"));
    CvValues marked;
    for (int row = 0; row < list.count(); ++row) {
        const QString line = list.item(row)->text();
        if (const auto cv = cvLine.match(line); cv.hasMatch())
            marked[cv.captured(1).toInt()] = cv.captured(2).toInt();
        else if (const auto step = stepLine.match(line); step.hasMatch() && row <= 28)
            marked[98 - step.captured(1).toInt()] = step.captured(2).toInt();
    }
    return marked;
}

// The values a confirmation list's lines offer: "CV48 Alt = 20 Neu = 7" in any language.
inline CvValues offeredValues(const QStringList& lines)
{
    static const QRegularExpression offer(QStringLiteral("^CV(\\d+) .*= .* = (\\d+)$"));
    CvValues offered;
    for (const QString& line : lines) {
        const auto match = offer.match(line);
        EXPECT_TRUE(match.hasMatch()) << line.toStdString();
        offered[match.captured(1).toInt()] = match.captured(2).toInt();
    }
    return offered;
}

// The frame that writes `value` into `cv`: CV-1, value, check byte.
inline QByteArray cvFrame(int cv, int value)
{
    QByteArray bytes;
    bytes.append(char(cv - 1)).append(char(value)).append(char((cv - 1 + value) % 256));
    return bytes;
}
