/*
 * Shared tools of the image decoders. Decoding reads the copied image by 1-based position and
 * throws ImageTooShort past its end. It reads and writes column 2 of cv_tabelle and adds lines to
 * the view, and while listed is set it takes the opened list's value instead of an image byte. The
 * free functions format labels and halved values.
 */
#include "image/decoding.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "image/list_image.h"
#include "platform/locale_info.h"

#include <cmath>
#include <cstdlib>
#include <string>

ImageTooShort::ImageTooShort(int position_)
    : std::runtime_error("image byte " + std::to_string(position_) + " missing"), position(position_)
{
}

Decoding::Decoding(Context& ctx_, MainListView& view_, QByteArray image)
    : ctx(ctx_), view(view_), image_(std::move(image))
{
}

int Decoding::byte(int position) const
{
    // Positions count from 1: for a 512-byte image 1 to 512 are read, while 0 and 513 throw.
    if (position < 1 || position > image_.size())
        throw ImageTooShort(position);
    return quint8(image_.at(position - 1));
}

QString Decoding::chars(int first, int last) const
{
    QString text;
    for (int p = first; p <= last; ++p)
        text += QChar(byte(p));
    return text;
}

QString Decoding::text(int n) const
{
    return messageText(ctx, n);
}

void Decoding::store(int cv, const QString& value)
{
    ctx.editor.cv_tabelle(cv, 2) = value;
}

QString Decoding::value(int cv) const
{
    return ctx.editor.cv_tabelle(cv, 2);
}

QString Decoding::valueOf(int cv, int position) const
{
    return listed ? listed->values[cv] : valueText(byte(position));
}

void Decoding::plainCv(int cv, int position)
{
    const QString v = valueOf(cv, position);
    add(cvLabel(cv) + v);
    store(cv, v);
}

QString cvLabel(int cv)
{
    return QStringLiteral("CV") + QString::number(cv) +
           (cv < 10 ? QStringLiteral("  = ") : QStringLiteral(" = "));
}

QString valueText(int value)
{
    return QString::number(value);
}

QString stepLabel(int step)
{
    return QString::number(step).rightJustified(3, u' ') + QStringLiteral(" = ");
}

QString halfText(int twice)
{
    if (twice % 2 == 0)
        return QString::number(twice / 2);
    // abs keeps the whole part right for negatives: -3 gives "1,5" and then "-1,5", and -1 gives
    // "0,5" and then "-0,5", a sign that -1 / 2 alone would lose.
    QString text = QString::number(std::abs(twice) / 2) + decimalSeparator() + u'5';
    return twice < 0 ? u'-' + text : text;
}

QString cv99Text(int byte157)
{
    // Byte 150 gives "1", byte 153 gives "-0,5", and byte 0 gives "0".
    return byte157 == 0 ? QStringLiteral("0") : halfText(152 - byte157);
}

int nearestEvenHalf(int twice)
{
    // Under the default rounding mode nearbyint sends halves to the even neighbour: 5 gives 2, and
    // 7 gives 4.
    return int(std::nearbyint(twice / 2.0));
}

int numberOf(const QString& value)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    return ok ? n : 0;
}
