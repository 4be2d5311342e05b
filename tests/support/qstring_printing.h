#pragma once

#include <QChar>
#include <QString>
#include <ostream>

// Test failures show texts as text, not as the bytes of the object. Every test program gets this
// through the test support library.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Expected texts written as QLatin1String in tables of cases; without this they print as a list
// of characters.
inline void PrintTo(QLatin1String text, std::ostream* out)
{
    *out << '"' << text.toString().toStdString() << '"';
}

inline void PrintTo(QChar character, std::ostream* out)
{
    *out << '\'' << QString(character).toStdString() << '\'';
}
