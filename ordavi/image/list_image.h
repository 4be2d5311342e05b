#pragma once

#include "app/tables.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

struct Context;

// An opened saved list shown in a decoder's own layout: the decoder reads a memory image made
// from the list's values, so that nothing of the last decoder read leaks into the list.

// An image of the family's size with every CV of its map at its byte (column 2 of cv_tabelle; an
// empty or unreadable value gives 0), the identity texts, the identity byte and the list version
// as the list recorded them, the version bytes the decoders list (sublevel, firmware, XT
// sub-version), and no maintenance text.
QByteArray imageFromList(const Context& ctx, int decoderTyp);

// What a decoder run over a list's image takes from the list itself: the values that no image
// byte holds (CV99, the CVs a sublevel leaves out) and the signature line as the list stored it,
// which is shown as it stands rather than decoded as the raw signature of an image.
struct ListedValues
{
    IndexedArray<QString, 0, 256> values; // column 2 of cv_tabelle
    QString signatureLine;                // ident_text4

    static ListedValues from(const Context& ctx);
};

// The identity the list recorded, which a decoder run over the list's image must not replace.
struct ListIdentity
{
    bool ist_atmega168 = false, ist_atmega328 = false;
    int listen_version = 0;
    int versionMessage = 0;
    QString decoder_version, ident_wert59, ident_text1, ident_text2, ident_text3, ident_text4;
    QVariant signatur_teil1, signatur_teil2, signatur_teil3, signatur_teil4, signatur_teil5, signatur_teil6;
    QString signatur_rest;

    static ListIdentity from(const Context& ctx);
    void restore(Context& ctx) const;
};
