#pragma once

#include <QByteArray>
#include <initializer_list>
#include <optional>

// The interface module's protocol: byte values and the family codes of the identification.
namespace Protocol {

constexpr char Ack = 6;
// Requests, each sent alone.
inline const QByteArray Identify = QByteArrayLiteral("%");
inline const QByteArray WriteCv = QByteArrayLiteral("EWS");
inline const QByteArray ServoPosition = QByteArrayLiteral("EWM");
inline const QByteArray LogHeader = QByteArrayLiteral("EWX");
inline const QByteArray LogEntry = QByteArrayLiteral("EWB");
inline const QByteArray ReadImage = QByteArrayLiteral("ER");
inline const QByteArray ReadRam = QByteArrayLiteral("RR");

// Which rows of the family-code table a transaction knows. Writes leave out the module of the
// second kind ("81"); live servo positions also the trailer decoder ("A7").
enum class Families
{
    All,
    WithoutXt81,
    WithoutXt81AndTrailer
};

// The decoder family (decoder_typ) of an identification reply, compared as a whole and
// case-sensitive; none for a reply that is no known code of the given rows.
std::optional<int> familyOf(const QByteArray& reply, Families rows = Families::All);

// The decoder a family code stands for: the codes with list files of their own (24, 25, 26) name
// the decoders of 04, 15 and 16.
constexpr int decoderKind(int decoderTyp)
{
    return decoderTyp >= 0 && decoderTyp <= 6 ? decoderTyp % 4 : decoderTyp;
}

// Whether two families stand for the same decoder, whose CVs mean the same.
constexpr bool sameKind(int decoderTyp, int other)
{
    return decoderKind(decoderTyp) == decoderKind(other);
}

// Bytes from their values 0 to 255.
QByteArray bytes(std::initializer_list<int> values);

// The check byte of a frame: the sum of the bytes modulo 256.
quint8 checkByte(const QByteArray& bytes);

// A data frame: the payload followed by its check byte.
QByteArray frameWithCheck(const QByteArray& payload);

// True when the reply begins with the acknowledgement byte.
inline bool acknowledged(const QByteArray& reply)
{
    return !reply.isEmpty() && reply.at(0) == Ack;
}

} // namespace Protocol
