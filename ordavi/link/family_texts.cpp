#include "link/family_texts.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "link/protocol.h"

#include <QHash>

QString connectedDecoderText(const Context& ctx, const QString& reply, bool layoutB)
{
    // By identification: (the text for layout B, the text for any other layout). The second code
    // of the MV04 reads as the first; no code of the later decoders names a layout B.
    static const QHash<QString, std::pair<int, int>> texts = {
        {QStringLiteral("04"), {205, 211}}, {QStringLiteral("14"), {205, 211}},
        {QStringLiteral("15"), {206, 206}}, {QStringLiteral("16"), {207, 207}},
        {QStringLiteral("24"), {208, 208}}, {QStringLiteral("25"), {209, 209}},
        {QStringLiteral("26"), {209, 210}}, {QStringLiteral("27"), {0, 212}},
        {QStringLiteral("28"), {0, 213}},   {QStringLiteral("80"), {0, 214}},
        {QStringLiteral("81"), {0, 796}},   {QStringLiteral("A7"), {746, 746}}};
    const auto found = texts.constFind(reply);
    if (found == texts.constEnd())
        return messageText(ctx, 234);
    const int number = layoutB ? found->first : found->second;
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
    // The connected decoder's layout is not known here.
    return messageText(ctx, 744) + QStringLiteral("\r\n") + messageText(ctx, 745) + QLatin1Char(' ') +
           familyName(ctx, windowFamily) + QStringLiteral("\r\n") + connectedDecoderText(ctx, reply, false);
}

QString listedDecoderName(const Context& ctx)
{
    const int family = tableDecoder(ctx);
    if (family == 0 && ctx.decoder.typ_code == QLatin1String("04"))
        return messageText(ctx, 203);
    if (family == 0 && ctx.decoder.typ_code == QLatin1String("14"))
        return messageText(ctx, 204);
    return familyName(ctx, family);
}

bool anotherKindAnswered(const Context& ctx, int meantFor)
{
    const std::optional<int> family = Protocol::familyOf(ctx.link.empfangs_puffer);
    return family && !Protocol::sameKind(*family, meantFor);
}

QString mismatchText(const Context& ctx, const QString& reply, bool layoutB)
{
    // A list that names no decoder is no list of the decoder whose rules it follows: the user
    // is told so, and how to make it the list of the decoder connected.
    const QString listed = listNamesNoDecoder(ctx)
                               ? messageText(ctx, 939)
                               : messageText(ctx, 202) + QLatin1Char(' ') + listedDecoderName(ctx);
    return notConfirmedText(ctx,
                            listed + QStringLiteral("\r\n\r\n") + connectedDecoderText(ctx, reply, layoutB));
}

QString notConfirmedText(const Context& ctx, const QString& reason)
{
    const QString crlf = QStringLiteral("\r\n");
    return messageText(ctx, 201) + crlf + reason + crlf + crlf + messageText(ctx, 215);
}
