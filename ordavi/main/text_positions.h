#pragma once

#include <QString>

// Cutting the permitted-values texts. Positions count from 1 and 0 means "not found", as the
// permitted-values forms are defined; a start or length out of range gives the empty text.

// The position of `what` in `text`, looking from position `from` on; 0 when it is not there.
int positionOf(const QString& text, const QString& what, int from = 1);

// The first `n` characters; none for an n of 0 or less.
QString leftPart(const QString& text, int n);

// From position `start` on, `length` characters or (length -1) to the end.
QString midPart(const QString& text, int start, int length = -1);
