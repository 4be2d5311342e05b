/*
 * Builds test decoder images. The constructor picks a layout from the family number and zero-fills
 * an image of that layout's length. Every setter ends in byte, which checks the 1-based position
 * and the 0 to 255 value and throws on either, then returns the builder for chaining. at and reply
 * read the result back, and reply adds the check byte.
 */
#include "tests/support/image_builder.h"

#include "tools/decoder-sim/image_layouts.h"

#include <stdexcept>
#include <string>

namespace {

layouts::Layout layoutOfType(int decoderTyp)
{
    // Families 0 to 6 share one layout, and any number not listed maps to Unknown.
    if (decoderTyp >= 0 && decoderTyp <= 6)
        return layouts::Layout::Base512;
    switch (decoderTyp) {
    case 57:
        return layouts::Layout::Trailer;
    case 7:
    case 8:
        return layouts::Layout::OneKilobyte;
    case 80:
        return layouts::Layout::Xt80;
    case 81:
        return layouts::Layout::Xt81;
    default:
        return layouts::Layout::Unknown;
    }
}

} // namespace

ImageBuilder::ImageBuilder(int decoderTyp) : layout_(layoutOfType(decoderTyp))
{
    const int size = layouts::imageLength(layout_);
    if (size == 0)
        throw std::invalid_argument("no image size for family " + std::to_string(decoderTyp));
    data_ = QByteArray(size, '\0');
}

ImageBuilder& ImageBuilder::fillPattern()
{
    for (int p = 1; p <= size(); ++p)
        data_[p - 1] = char((p * 7 + 3) % 251);
    return *this;
}

ImageBuilder& ImageBuilder::cv(int cv, int value)
{
    const int position = layouts::positionOf(layout_, cv);
    if (position == 0)
        throw std::invalid_argument("CV" + std::to_string(cv) + " has no image byte");
    return byte(position, value);
}

ImageBuilder& ImageBuilder::byte(int position, int value)
{
    if (position < 1 || position > size())
        throw std::out_of_range("image position " + std::to_string(position));
    if (value < 0 || value > 255)
        throw std::out_of_range("byte value " + std::to_string(value));
    data_[position - 1] = char(value);
    return *this;
}

ImageBuilder& ImageBuilder::text(int position, const QByteArray& characters)
{
    // Each character goes through byte, so a text running past the image end throws at the first
    // character that does not fit, with the earlier ones already written.
    for (int i = 0; i < characters.size(); ++i)
        byte(position + i, quint8(characters[i]));
    return *this;
}

ImageBuilder& ImageBuilder::word(int position, int value)
{
    // High byte first: 400 is written as 1 and then 144.
    byte(position, (value >> 8) & 0xFF);
    return byte(position + 1, value & 0xFF);
}

ImageBuilder& ImageBuilder::kennung(const QByteArray& text1, const QByteArray& text2, const QByteArray& text3,
                                    const QByteArray& signature)
{
    // leftJustified with truncation pads short texts with blanks and cuts longer ones to eight
    // characters, so each text fills exactly its slot.
    auto padded = [](QByteArray t) { return t.leftJustified(8, ' ', true); };
    text(481, padded(text1));
    text(489, padded(text2));
    text(497, padded(text3));
    return text(505, padded(signature));
}

ImageBuilder& ImageBuilder::signatur(char letter, int yearCode, char serial1, int dayCode, char serial2,
                                     int monthCode, const QByteArray& rest)
{
    byte(505, quint8(letter));
    byte(506, yearCode);
    byte(507, quint8(serial1));
    byte(508, dayCode);
    byte(509, quint8(serial2));
    byte(510, monthCode);
    return text(511, rest.leftJustified(2, ' ', true));
}

ImageBuilder& ImageBuilder::layout184(bool newer)
{
    byte(1, newer ? 92 : 86);
    return byte(2, 92);
}

int ImageBuilder::at(int position) const
{
    return quint8(data_.at(position - 1));
}

QByteArray ImageBuilder::reply() const
{
    int sum = 0;
    for (char c : data_)
        sum += quint8(c);
    // Data bytes summing to 300 get a check byte of 44.
    return data_ + char(sum % 256);
}

ImageBuilder& ImageBuilder::batteryReadings()
{
    word(929, 400).word(865, 400);
    for (int position = 798; position <= 802; ++position)
        byte(position, 220 - 10 * (position - 798));
    return *this;
}
