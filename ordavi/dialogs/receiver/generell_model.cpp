/*
 * Keeps CV98 in two views that must agree: the options shown and the value box. Per-bit
 * contributions record which bits the box holds. load sets all of these from the read values. Each
 * choose or toggle call rewrites the contributions of its own group and then rebuilds or adjusts
 * the box from them.
 */
#include "dialogs/receiver/generell_model.h"

#include "dialogs/receiver/receiver_link.h"
#include "link/helpers.h"

namespace {

// Precondition: bit is one power of two from 1 to 128, which gives index 0 to 7.
int bitIndex(int bit)
{
    int index = 0;
    while ((1 << index) != bit)
        ++index;
    return index;
}

} // namespace

int GenerellModel::evaluationBit(int k)
{
    return 1 << (k - 1);
}

int GenerellModel::contribution(int bit) const
{
    return bitAnteil_[std::size_t(bitIndex(bit))];
}

void GenerellModel::setContribution(int bit, int value)
{
    bitAnteil_[std::size_t(bitIndex(bit))] = value;
}

void GenerellModel::load(const QString& cv98, const QString& cv100)
{
    evaluation_ = kNone;
    return_ = 0;
    servoOff_ = false;
    bitAnteil_.fill(0);
    const int value = valueOf(cv98);
    box_ = QString::number(value);
    if (value == 0) {
        chooseNoFunction();
    } else {
        // The characters of the bit text from the highest bit down: a later selection in a group
        // replaces an earlier one, so the lowest bit of a group shows while all stay counted.
        const QString bits = bin_text(value);
        // With n = 1 the loop reads the 128 character, with n = 8 the 1 character; loaded 6 sets
        // option 3 (bit 4) and then option 2 (bit 2), so option 2 shows.
        for (int n = 1; n <= 8; ++n) {
            if (bits[n - 1] != QLatin1Char('1'))
                continue;
            const int bit = 1 << (8 - n);
            setContribution(bit, 1);
            if (bit == 128)
                servoOff_ = true;
            else if (bit == 64)
                return_ = 2;
            else if (bit == 32)
                return_ = 1;
            else
                evaluation_ = bitIndex(bit) + 1;
        }
    }
    batteryTest_ = (valueOf(cv100) & 16) != 0;
}

void GenerellModel::chooseEvaluation(int k)
{
    evaluation_ = k;
    for (int other = 1; other <= 5; ++other)
        setContribution(evaluationBit(other), 0);
    // Loaded bits of all five options are cleared, while return and servo off stay: a box of 70
    // with option 3 gives 4 + 64 = 68.
    setContribution(evaluationBit(k), evaluationBit(k));
    int value = evaluationBit(k);
    for (int bit : {32, 64, 128}) {
        if (contribution(bit) > 0)
            value += bit;
    }
    box_ = QString::number(value);
}

void GenerellModel::chooseReturn(int k)
{
    return_ = k;
    // Exactly one of 32 and 64 is set. Loaded 35 with return 2 gives 3 + 64 = 67, and loaded 144
    // with return 1 gives 32 + 16 + 128 = 176.
    setContribution(32, k == 1 ? 32 : 0);
    setContribution(64, k == 2 ? 64 : 0);
    // Bits 1 to 8 come from the box, 16 and 128 from their contributions.
    int value = (boxValue() & 15) + contribution(32) + contribution(64);
    if (contribution(16) > 0)
        value += 16;
    if (contribution(128) > 0)
        value += 128;
    box_ = QString::number(value);
}

void GenerellModel::toggleServoOff()
{
    const bool on = contribution(128) == 0;
    setContribution(128, on ? 1 : 0);
    servoOff_ = on;
    // Adjusts the box by 128 instead of rebuilding it: 67 becomes 195 and goes back to 67.
    box_ = QString::number(boxValue() + (on ? 128 : -128));
}

void GenerellModel::chooseNoFunction()
{
    evaluation_ = kNoFunction;
    return_ = 0;
    servoOff_ = false;
    bitAnteil_.fill(0);
    box_ = QStringLiteral("0");
}

int GenerellModel::mode() const
{
    // Both kNone and kNoFunction hand on 0.
    return evaluation_ >= 1 ? evaluationBit(evaluation_) : 0;
}

int turnoutTypeNotice(const QString& cv39)
{
    // An empty or unreadable CV39 counts as 0; values 2 to 4 are matched as exact text.
    if (valueOf(cv39) == 0)
        return 141;
    if (cv39 == QLatin1String("2"))
        return 142;
    if (cv39 == QLatin1String("3"))
        return 143;
    if (cv39 == QLatin1String("4"))
        return 144;
    return 0;
}
