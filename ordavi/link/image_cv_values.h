#pragma once

#include <QByteArray>
#include <QString>
#include <map>

struct Context;

// The CV values that the read-out's decoder of the family (ctx.decoder.decoder_typ) takes from a memory
// image, by CV number: exactly the CVs it fills and the texts it fills them with. The decoder runs
// on a program state of its own, so the CV table, the main list and everything else in `ctx` stay
// as they are; it asks nobody and sends nothing (a question is answered as if cancelled). Empty
// for a family without a decoder.
std::map<int, QString> decodedCvValues(const Context& ctx, const QByteArray& image);
