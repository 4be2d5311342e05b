#include "byte_lines.h"

namespace {

struct ByteRange
{
    int first;
    int last;
    const char* label;
};

// The label of each range is followed by the byte's offset from the start of its range.
constexpr ByteRange ranges[] = {
    {128, 160, "  Fahrzeug Nummer "},
    {192, 210, "  Gattung "},
    {224, 255, "  Lichtsteuerung "},
};

} // namespace

QString hex_text(int value)
{
    return QString::number(value, 16).toUpper();
}

std::optional<QString> byteLine(unsigned char byte)
{
    const int value = byte;
    for (const ByteRange& range : ranges) {
        if (value >= range.first && value <= range.last) {
            return QString::number(value) + QStringLiteral("  ") + hex_text(value) +
                   QLatin1String(range.label) + QString::number(value - range.first);
        }
    }
    return std::nullopt;
}

QString connectedLine(const QString& port)
{
    return QStringLiteral("Verbindung ") + port + QStringLiteral(" hergestellt!");
}

QString connectionFailedLine(const QString& port)
{
    return QStringLiteral("Verbindung ") + port + QStringLiteral(" kann nicht hergestellt werden!");
}
