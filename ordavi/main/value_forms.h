#pragma once

#include <QString>
#include <optional>

// The forms of a permitted-values text ("0 / 1 / 4 - 7", "0, 1, 2 und 10 - 255", "1 - 127",
// "5 oder 9", ...) and whether a typed value fits them. `typed` is the text of the value box,
// compared as text where a form lists single values ("07" is not "7"); `v` is its number.
// The words "oder" and "und" belong to the file format, whatever the language. A number out of
// the stored range (number_text.h) makes the part of the text it stands in malformed: that part
// admits nothing.

// The bounds of the range the check tested last; a range rule without bounds of its own keeps
// them, so they live for one check.
struct RangeBounds
{
    int lo = 0;
    int hi = 0;
};

// Pieces separated by " / ", each a single value or a range "lo - hi". At most `maxPieces`;
// a text with more admits nothing.
bool slashListAdmits(const QString& permitted, const QString& typed, int v, RangeBounds& bounds,
                     int maxPieces = 10);

// Single one-character values separated by ", " or " und ", then a range: parts 4 and 5 are
// its bounds, wherever the single values end.
bool commaListAdmits(const QString& permitted, const QString& typed, int v);

// CV62: the first four pieces of the slash list and the fixed values 64, 128, 132, 136, 144,
// 160 and 192.
bool fixedValueListAdmits(const QString& permitted, const QString& typed, int v, RangeBounds& bounds);

// The range rule's bounds: "lo - hi", "lo oder hi", or else the bounds kept from before. False,
// with the bounds unchanged, for a malformed text.
bool rangeRuleBounds(const QString& permitted, RangeBounds& bounds);

// CV161 with sublevel 4: "lo - hi und c": bits 0 to 6 in lo..hi, bit 7 only when c is 128.
bool bit7RuleAdmits(const QString& permitted, int v);

// The receiver module's slash list: pieces compared as texts, a last piece cut to three
// characters.
bool receiverSlashListAdmits(const QString& permitted, const QString& typed);

// The receiver module's "+ lo oder hi" range; 0 to 0 when the text has no "oder", nullopt for
// a malformed text.
std::optional<RangeBounds> receiverOrRange(const QString& permitted);

// The receiver module's bit list ("0 / 1 / 2 / 4 + 8 + 16 oder 128"): alternatives, addends
// and or-groups that together say which bit patterns are permitted.
bool bitListAdmits(const QString& permitted, int v);
