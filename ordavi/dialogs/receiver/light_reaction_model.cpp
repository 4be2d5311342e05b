#include "dialogs/receiver/light_reaction_model.h"

// k has to be 1 to 5; it indexes the table at k − 1.
int LightReactionModel::continuousText(int k)
{
    static constexpr std::array<int, kRows> texts{155, 157, 158, 159, 160};
    return texts[std::size_t(k - 1)];
}

// Holds the five rows and the CV100, CV99 and CV96 value boxes. load fills them from the CV table.
// The click methods then keep the boxes in step with the rows, some by adding or subtracting a
// row's weight. Before a save, rebuildValueBoxes works the boxes out again from the rows, and
// saveWrites turns them into the write list.
QList<int> LightReactionModel::load(CvTable& table, int entries)
{
    entries_ = entries;
    rows_ = {};
    QList<int> pushedOut;
    for (int k = 1; k <= kRows; ++k) {
        // Rows 1 to 5 read CV172 to CV176. The cell is a reference, so an empty one becomes "0" in
        // the table itself.
        QString& cell = table(171 + k, 2);
        if (cell.isEmpty())
            cell = QStringLiteral("0");
        const int v = valueOf(cell);
        Row& r = at(k);
        // A stored command without an entry keeps its number, so that it is written back as it is.
        r.command = v & 127;
        r.entry = r.command < entries_ ? r.command : -1;
        // Bit 128 ticks continuous. A later row that has it pushes out an earlier one, so at most
        // the last such row stays ticked.
        if ((v & 128) == 128 && clickContinuous(k, true))
            pushedOut << k;
    }

    noFunction_ = false;
    cv100_ = valueOf(table(100, 2));
    // A CV100 of 0 means no function and clears the lights and directions.
    if (cv100_ == 0) {
        clickNoFunction(true);
    } else {
        for (int k = 1; k <= kRows; ++k)
            at(k).light = (cv100_ & weight(k)) != 0;
    }
    // The click methods add or take away a weight, so both sums start at 0. Only bits 1 to 16 are
    // taken from the table.
    cv96_ = 0;
    cv99_ = 0;
    const int cv96 = valueOf(table(96, 2));
    const int cv99 = valueOf(table(99, 2));
    // No-function has already cleared the directions, so the directions loaded here stay.
    for (int k = 1; k <= kRows; ++k) {
        if (cv96 & weight(k))
            clickDirection(k, true);
        if (cv99 & weight(k))
            clickTransistor(k, true);
    }
    return pushedOut;
}

void LightReactionModel::clearLightsAndDirections()
{
    for (Row& r : rows_) {
        r.light = false;
        r.direction = false;
    }
    // Transistors and CV99 are left as they are.
    cv100_ = 0;
    cv96_ = 0;
}

void LightReactionModel::clickLight(int k)
{
    at(k).light = !at(k).light;
    // The box is summed again from every row, so it holds only the light weights: rows 1 and 3 lit
    // give 5.
    int sum = 0;
    for (int j = 1; j <= kRows; ++j) {
        if (row(j).light)
            sum += weight(j);
    }
    cv100_ = sum;
    if (sum != 0) {
        noFunction_ = false;
    } else {
        clickNoFunction(true);
    }
}

void LightReactionModel::clickNoFunction(bool ticked)
{
    noFunction_ = ticked;
    clearLightsAndDirections();
}

void LightReactionModel::clickTransistor(int k, bool ticked)
{
    at(k).transistor = ticked;
    // The sum changes by the weight, so the state passed has to differ from the row's current one;
    // ticking twice would add twice.
    cv99_ += ticked ? weight(k) : -weight(k);
}

void LightReactionModel::clickDirection(int k, bool ticked)
{
    at(k).direction = ticked;
    cv96_ += ticked ? weight(k) : -weight(k);
}

void LightReactionModel::chooseEntry(int k, int entry)
{
    at(k).entry = entry;
    at(k).command = entry;
    // Any command above 0 sets bit 128 of the CV100 box. Bit 128 is cleared only when no other row
    // still has a command.
    if (entry > 0) {
        cv100_ |= 128;
        return;
    }
    for (int j = 1; j <= kRows; ++j) {
        if (j != k && row(j).command != 0)
            return;
    }
    cv100_ &= 127;
}

bool LightReactionModel::typeCommand(int k, const QString& text)
{
    // With 69 entries, "68" is taken, while "69" and "2.5" are refused.
    if (!isByteText(text) || valueOf(text) >= entries_)
        return false;
    chooseEntry(k, valueOf(text));
    return true;
}

bool LightReactionModel::clickContinuous(int k, bool ticked)
{
    at(k).continuous = ticked;
    // Unticking never pushes another row out.
    if (!ticked)
        return false;
    bool pushed = false;
    for (int j = 1; j <= kRows; ++j) {
        if (j != k && row(j).continuous) {
            at(j).continuous = false;
            pushed = true;
        }
    }
    return pushed;
}

void LightReactionModel::rebuildValueBoxes()
{
    // All three boxes are worked out from the rows, and with no function all stay 0.
    cv100_ = 0;
    cv96_ = 0;
    cv99_ = 0;
    if (noFunction_)
        return;
    bool anyCommand = false;
    for (int k = 1; k <= kRows; ++k) {
        const Row& r = row(k);
        if (r.light)
            cv100_ += weight(k);
        if (r.direction)
            cv96_ += weight(k);
        if (r.transistor)
            cv99_ += weight(k);
        anyCommand = anyCommand || r.command > 0;
    }
    // For example, rows 1 and 2 lit and a command in row 3 give 1 + 2 + 128 = 131.
    if (anyCommand)
        cv100_ += 128;
}

QList<CvWrite> LightReactionModel::saveWrites(const QString& cv98) const
{
    // The turnout with three positions, the light states, the commands, the general mode "react
    // to the light function" (bits 32 to 128 kept) and the class and number evaluation cleared.
    QList<CvWrite> writes{{39, 3}, {40, 4}, {41, 4}, {96, cv96_}, {100, cv100_}};
    for (int k = 1; k <= kRows; ++k)
        writes << CvWrite{171 + k, row(k).command + (row(k).continuous ? 128 : 0)};
    // CV98 keeps bits 32 to 128, gets bit 16 and loses bits 1 to 8: 100 becomes 112.
    writes << CvWrite{99, cv99_} << CvWrite{98, (valueOf(cv98) & 240) | 16};
    // 8 + 31 + 8 + 8 cleared CVs, with the 12 writes before them, make the 67 writes.
    for (const auto& [first, last] : {std::pair{111, 118}, {140, 170}, {101, 108}, {120, 127}}) {
        for (int cv = first; cv <= last; ++cv)
            writes << CvWrite{cv, 0};
    }
    return writes;
}
