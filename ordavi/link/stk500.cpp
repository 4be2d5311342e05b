/*
 * Builds STK500v2 telegrams from a template. One general builder copies the fixed bytes, inserts
 * the sequence number and appends an XOR checksum. The telegramm_N wrappers store an N-byte
 * telegram in the link's send buffer, or an empty one when the template is short.
 */
#include "link/stk500.h"

#include "app/context.h"

QByteArray stk500Telegram(const QList<int>& vorlage, int folge, int laenge)
{
    // A template of laenge-1 elements suffices because the checksum place is never read. Below 3
    // there is no room for start, sequence and checksum.
    if (laenge < 3 || vorlage.size() < laenge - 1)
        return {};
    QByteArray telegram;
    telegram.append(char(quint8(vorlage[0])));
    telegram.append(char(quint8(folge)));
    for (int i = 2; i <= laenge - 2; ++i)
        telegram.append(char(quint8(vorlage[i])));
    quint8 checksum = 0;
    // The XOR covers every byte before it, including the sequence number. For 27, 1, 0, 1, 14, 1
    // it gives 20.
    for (const char byte : telegram)
        checksum ^= quint8(byte);
    telegram.append(char(checksum));
    return telegram;
}

void telegramm_7(Context& ctx, const QList<int>& vorlage, int folge)
{
    ctx.link.sende_puffer = stk500Telegram(vorlage, folge, 7);
}

void telegramm_9(Context& ctx, const QList<int>& vorlage, int folge)
{
    ctx.link.sende_puffer = stk500Telegram(vorlage, folge, 9);
}

void telegramm_12(Context& ctx, const QList<int>& vorlage, int folge)
{
    ctx.link.sende_puffer = stk500Telegram(vorlage, folge, 12);
}

void telegramm_13(Context& ctx, const QList<int>& vorlage, int folge)
{
    ctx.link.sende_puffer = stk500Telegram(vorlage, folge, 13);
}

void telegramm_18(Context& ctx, const QList<int>& vorlage, int folge)
{
    ctx.link.sende_puffer = stk500Telegram(vorlage, folge, 18);
}

void telegramm_20(Context& ctx, const QList<int>& vorlage, int folge)
{
    ctx.link.sende_puffer = stk500Telegram(vorlage, folge, 20);
}
