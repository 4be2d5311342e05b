#pragma once

#include <QByteArray>
#include <QList>

struct Context;

// STK500v2 telegrams for the programming adapter. A template holds one element per telegram
// byte: 0 the message start (27), 1 a place for the sequence number, 2 and 3 the body length,
// 4 the token (14), then the body, and last a place for the checksum. Elements 1 and N-1 are
// never read.

// The N-byte telegram: element 0, the sequence number, elements 2 to N-2, and the XOR of all of
// them. Empty when the template is shorter than N-1 elements. Values are taken as bytes.
QByteArray stk500Telegram(const QList<int>& vorlage, int folge, int laenge);

// The telegrams of the lengths the programming session uses, left in sende_puffer.
void telegramm_7(Context& ctx, const QList<int>& vorlage, int folge);
void telegramm_9(Context& ctx, const QList<int>& vorlage, int folge);
void telegramm_12(Context& ctx, const QList<int>& vorlage, int folge);
void telegramm_13(Context& ctx, const QList<int>& vorlage, int folge);
void telegramm_18(Context& ctx, const QList<int>& vorlage, int folge);
void telegramm_20(Context& ctx, const QList<int>& vorlage, int folge);
