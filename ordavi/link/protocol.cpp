/*
 * Maps an identification reply to a decoder family through a fixed table filtered by transaction
 * kind, and builds data frames whose last byte is the payload sum modulo 256.
 */
#include "link/protocol.h"

#include <array>

namespace Protocol {

namespace {

struct FamilyCode
{
    const char* reply;
    int decoderTyp;
};

// The codes "04" and "14" both give family 0, and "A7" gives 57. Each reply appears once, so the
// first match is the only one.
constexpr std::array<FamilyCode, 12> familyCodes{{
    {"04", 0},
    {"14", 0},
    {"15", 1},
    {"16", 2},
    {"24", 4},
    {"25", 5},
    {"26", 6},
    {"27", 7},
    {"28", 8},
    {"80", 80},
    {"81", 81},
    {"A7", 57},
}};

bool known(int decoderTyp, Families rows)
{
    switch (rows) {
    case Families::All:
        return true;
    case Families::WithoutXt81:
        return decoderTyp != 81;
    case Families::WithoutXt81AndTrailer:
        // Servo positions drop both 81 and 57, so "A7" gives none here, while writes still know
        // it.
        return decoderTyp != 81 && decoderTyp != 57;
    }
    // Reached only for a Families value outside the three enumerators.
    return false;
}

} // namespace

std::optional<int> familyOf(const QByteArray& reply, Families rows)
{
    for (const FamilyCode& code : familyCodes) {
        if (reply == code.reply)
            return known(code.decoderTyp, rows) ? std::optional<int>(code.decoderTyp) : std::nullopt;
    }
    return std::nullopt;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int value : values)
        result.append(char(quint8(value)));
    return result;
}

quint8 checkByte(const QByteArray& bytes)
{
    int sum = 0;
    for (const char byte : bytes)
        sum = (sum + quint8(byte)) % 256;
    return quint8(sum);
}

QByteArray frameWithCheck(const QByteArray& payload)
{
    QByteArray frame = payload;
    frame.append(char(checkByte(payload)));
    return frame;
}

} // namespace Protocol
