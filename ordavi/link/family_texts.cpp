#include "link/family_texts.h"

#include "app/context.h"
#include "app/texts_by_number.h"

#include <QHash>

QString connectedDecoderText(const Context& ctx, const QString& reply, bool layoutB)
{
    // By identification: (the text for layout B, the text for any other layout).
    static const QHash<QString, std::pair<int, int>> texts = {
        {QStringLiteral("04"), {205, 211}}, {QStringLiteral("15"), {206, 206}},
        {QStringLiteral("16"), {207, 207}}, {QStringLiteral("24"), {208, 208}},
        {QStringLiteral("25"), {209, 209}}, {QStringLiteral("26"), {209, 210}},
        {QStringLiteral("27"), {0, 212}},   {QStringLiteral("28"), {0, 213}},
        {QStringLiteral("80"), {0, 214}}};
    const auto found = texts.value(reply, {0, 0});
    const int number = layoutB ? found.first : found.second;
    return number ? messageText(ctx, number) : QString();
}

QString familyName(const Context& ctx, int decoderTyp)
{
    // The families by decoder_typ; the module of either kind is "MV-XT".
    static const QHash<int, QString> names = {{0, QStringLiteral("MV04")}, {4, QStringLiteral("MV04")},
                                              {1, QStringLiteral("MV05")}, {5, QStringLiteral("MV05")},
                                              {2, QStringLiteral("MV06")}, {6, QStringLiteral("MV06")},
                                              {7, QStringLiteral("MV07")}, {8, QStringLiteral("MV08")}};
    if (decoderTyp == 57)
        return messageText(ctx, 747);
    return names.value(decoderTyp, QStringLiteral("MV-XT"));
}

QString otherDecoderText(const Context& ctx, int windowFamily, const QString& reply)
{
    // The connected decoder's layout is not known here; of the families a write knows only the
    // trailer decoder has no line among the main window's texts.
    const QString connected = connectedDecoderText(ctx, reply, false);
    return messageText(ctx, 744) + QStringLiteral("\r\n") + messageText(ctx, 745) + QLatin1Char(' ') +
           familyName(ctx, windowFamily) + QStringLiteral("\r\n") +
           (connected.isEmpty() ? messageText(ctx, 746) : connected);
}
