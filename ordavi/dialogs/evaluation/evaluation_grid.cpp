/*
 * Holds the evaluation grid as text cells, one column per class or number, loaded from the CV
 * table and turned back into CV values. Rows up to OffOnly show function bits as blank-padded 0 or
 * 1, or X where the class editor's turnout rules a position out. The Command and Flag rows hold
 * the column's command and, from xtVersion 2, its bit 7. doubleClick applies the toggle rules and
 * returns a GridReaction for the editor to act on.
 */
#include "dialogs/evaluation/evaluation_grid.h"

#include "formats/number_text.h"

#include <cmath>

namespace {

const QString nineBlanks(9, QLatin1Char(' '));

QString bitCell(bool on)
{
    return nineBlanks + (on ? QLatin1Char('1') : QLatin1Char('0'));
}

// Only the digits of a cell count.
int cellValue(const QString& text)
{
    return leadingInt(text);
}

// The position rows (bit p - 1 for row p) that the turnout in CV39 and its start position in
// CV40 rule out: the positions the type lacks and the one it starts at. A start code of another
// type names no start position; a CV39 that is no type rules out nothing.
int refusedPositions(const QString& cv39, int cv40)
{
    struct Turnout
    {
        const char* type;
        int ways;
        std::array<int, 4> startCodes; // the CV40 code of positions 1 to ways
    };
    static constexpr std::array<Turnout, 3> turnouts{{
        {"2", 2, {1, 0, -1, -1}},
        {"3", 3, {2, 4, 8, -1}},
        {"4", 4, {16, 32, 64, 128}},
    }};
    for (const Turnout& t : turnouts) {
        if (cv39 != QLatin1String(t.type))
            continue;
        // Rows beyond the type's ways are refused: a three-way type gives 0b1111 & ~0b0111 =
        // 0b1000, which is row 4.
        int rows = 0b1111 & ~((1 << t.ways) - 1);
        for (int p = 0; p < t.ways; ++p) {
            // Type 3 with CV40 = 4 also refuses row 2, giving 0b1010. Type 2's code 0 makes a CV40
            // of 0 refuse row 2, giving 0b1110. The -1 entries never match, because the stored
            // value falls back to 0.
            if (t.startCodes[p] == cv40)
                rows |= 1 << p;
        }
        return rows;
    }
    return 0;
}

} // namespace

const QString EvaluationGrid::refused = nineBlanks + QLatin1Char('X');

EvaluationShape shapeOf(EvaluationKind kind)
{
    if (kind == EvaluationKind::VehicleClass)
        return {16, 101, 120, 43};
    return {32, 111, 140, 60};
}

std::optional<int> storedValue(const QString& text)
{
    return wholeNumber(text, 0, 255);
}

int placeEntry(EvaluationKind kind, const CvTable& table, int place)
{
    const EvaluationShape shape = shapeOf(kind);
    const std::optional<int> value = storedValue(table(shape.firstPlaceCv + place - 1, 2));
    // A missing, unreadable or too large value gives -1, the empty box; 20 in a class place is one
    // such value.
    return value && *value < shape.columns ? *value : -1;
}

EvaluationGrid::EvaluationGrid(EvaluationKind kind, const CvTable& table, int xtVersion)
    : kind_(kind), xtVersion_(xtVersion)
{
    using namespace EvaluationRow;
    const EvaluationShape shape = shapeOf(kind);
    // Only the class editor knows turnouts, so the number editor refuses no rows.
    const int refusedRows = kind == EvaluationKind::VehicleClass
                                ? refusedPositions(table(39, 2), storedValue(table(40, 2)).value_or(0))
                                : 0;
    cells_.resize(shape.columns);
    for (int c = 1; c <= shape.columns; ++c) {
        const int bits = storedValue(table(shape.firstBitsCv + c - 1, 2)).value_or(0);
        for (int r = 1; r <= OffOnly; ++r) {
            const int bit = 1 << (r - 1);
            // bits = 5 sets rows 1 and 3.
            at(r, c) = (refusedRows & bit) ? refused : bitCell(bits & bit);
        }
        // Bit 6 of the function bits follows the command and is never shown.
        const int command = storedValue(table(shape.firstCommandCv + c - 1, 2)).value_or(0);
        at(Command, c) = nineBlanks + QString::number(command & 127);
        // Before version 2 the flag cell holds only blanks, which doubleClick never toggles.
        at(Flag, c) = xtVersion >= 2 ? bitCell(command & 128) : nineBlanks;
    }
}

QString& EvaluationGrid::at(int row, int column)
{
    // Rows and columns are 1-based, and cells_ is stored column by column.
    return cells_.at(column - 1).at(row - 1);
}

const QString& EvaluationGrid::at(int row, int column) const
{
    return cells_.at(column - 1).at(row - 1);
}

QString EvaluationGrid::cell(int row, int column) const
{
    return at(row, column);
}

QString EvaluationGrid::header(int column) const
{
    const EvaluationShape shape = shapeOf(kind_);
    const QString label = kind_ == EvaluationKind::VehicleClass ? QStringLiteral("G = %1 CV%2")
                                                                : QStringLiteral("F# = %1 CV%2");
    return label.arg(column - 1).arg(shape.firstBitsCv + column - 1);
}

int EvaluationGrid::rowTitleCaption(int row) const
{
    // 0 means no title; in the class editor, row 2 gives caption 333.
    if (row < 1 || row > EvaluationRow::Flag || (row == EvaluationRow::Flag && xtVersion_ < 2))
        return 0;
    return (kind_ == EvaluationKind::VehicleClass ? 331 : 226) + row;
}

GridReaction EvaluationGrid::doubleClick(int row, int column)
{
    using namespace EvaluationRow;
    if (column < 1 || column > columns())
        return {};
    if (row == Command) {
        // Opening the picker clears the column's off-only bit first.
        at(OffOnly, column) = bitCell(false);
        return {GridReaction::Kind::PickCommand, column};
    }
    if (row >= 1 && row <= OffOnly)
        return toggleBit(row, column);
    if (row == Flag && xtVersion_ >= 2)
        return toggleFlag(column);
    return {};
}

GridReaction EvaluationGrid::toggleBit(int row, int column)
{
    using namespace EvaluationRow;
    QString& cell = at(row, column);
    if (cell == refused)
        return {};
    if (cell == bitCell(false)) {
        // A 0 becomes 1, except in the off-only row, which cannot be switched on here and stays 0.
        cell = bitCell(row != OffOnly);
        // One position at most: the others go off, except those the turnout rules out.
        if (row <= LastPosition) {
            for (int r = 1; r <= LastPosition; ++r) {
                if (r != row && at(r, column) != refused)
                    at(r, column) = bitCell(false);
            }
        }
        return {};
    }
    // Any other cell text, 1 included, becomes 0.
    cell = bitCell(false);
    if (row == Transistor && kind_ == EvaluationKind::VehicleClass)
        return {GridReaction::Kind::TransistorNote, column};
    return {};
}

GridReaction EvaluationGrid::toggleFlag(int column)
{
    QString& cell = at(EvaluationRow::Flag, column);
    // Flag cells toggled here hold 0 or 1, because blank flags are never toggled; a 1 simply goes
    // off.
    if (cell != bitCell(false)) {
        cell = bitCell(false);
        return {};
    }
    cell = bitCell(true);
    bool moved = false;
    // At most one column carries the flag: setting one clears all the others, and a ColumnHint
    // reports that the flag moved.
    for (int c = 1; c <= columns(); ++c) {
        if (c != column && at(EvaluationRow::Flag, c) == bitCell(true)) {
            at(EvaluationRow::Flag, c) = bitCell(false);
            moved = true;
        }
    }
    return moved ? GridReaction{GridReaction::Kind::ColumnHint, column} : GridReaction{};
}

void EvaluationGrid::setCommand(int column, int command)
{
    at(EvaluationRow::Command, column) = QString(8, QLatin1Char(' ')) + QString::number(command);
}

int EvaluationGrid::command(int column) const
{
    return cellValue(at(EvaluationRow::Command, column));
}

void EvaluationGrid::clearFunctions()
{
    for (auto& column : cells_) {
        for (QString& cell : column) {
            // Refused cells stay X; the command and flag rows become 0 too, so command() then
            // reads 0.
            if (cell != refused)
                cell = bitCell(false);
        }
    }
}

int EvaluationGrid::functionBits(int column) const
{
    int bits = 0;
    for (int r = 1; r <= EvaluationRow::OffOnly; ++r) {
        if (at(r, column) != refused && cellValue(at(r, column)) == 1)
            bits += 1 << (r - 1);
    }
    // Bit 6 (64) is added whenever the column's command is above 0, so rows 1 and 3 with command 5
    // give 5 + 64 = 69.
    return command(column) > 0 ? bits + 64 : bits;
}

int EvaluationGrid::commandValue(int column) const
{
    // Bit 7 (128) comes from the flag row, so command 5 with flag 1 gives 133.
    return command(column) + (cellValue(at(EvaluationRow::Flag, column)) == 1 ? 128 : 0);
}
