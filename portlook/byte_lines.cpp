/*
 * Formats lines for a byte viewer. A received byte in one of three value ranges becomes its
 * decimal value, hex value, range label and offset within the range. The connection lines join a
 * port name with a success or failure text.
 */
#include "byte_lines.h"

namespace {

struct ByteRange
{
    int first;
    int last;
    // Pointer to the ViewerTexts member holding the label, so one table serves any set of texts.
    QString ViewerTexts::*label;
};

// The label of each range is followed by the byte's offset from the start of its range.
constexpr ByteRange ranges[] = {
    {128, 160, &ViewerTexts::vehicleNumber},
    {192, 210, &ViewerTexts::vehicleClass},
    {224, 255, &ViewerTexts::lightControl},
};

QString connectionLine(const QString& port, const ViewerTexts& texts, const QString& outcome)
{
    return texts.connection + QLatin1Char(' ') + port + QLatin1Char(' ') + outcome;
}

} // namespace

QString hex_text(int value)
{
    return QString::number(value, 16).toUpper();
}

std::optional<QString> byteLine(unsigned char byte, const ViewerTexts& texts)
{
    const int value = byte;
    for (const ByteRange& range : ranges) {
        if (value >= range.first && value <= range.last) {
            // Example: 200 lies in 192 to 210, giving "200  C8  ", the vehicle-class label and 200
            // - 192 = 8.
            return QString::number(value) + QStringLiteral("  ") + hex_text(value) + QStringLiteral("  ") +
                   texts.*range.label + QLatin1Char(' ') + QString::number(value - range.first);
        }
    }
    return std::nullopt;
}

QString connectedLine(const QString& port, const ViewerTexts& texts)
{
    return connectionLine(port, texts, texts.connected);
}

QString connectionFailedLine(const QString& port, const ViewerTexts& texts)
{
    return connectionLine(port, texts, texts.notConnected);
}
