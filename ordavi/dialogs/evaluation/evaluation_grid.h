#pragma once

#include "app/context.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The receiver module evaluates either the vehicle class (0 to 15) or the vehicle number (0 to
// 31) that a passing vehicle sends. For each class or number it keeps six function bits, a
// command and a flag, and it watches eight places. The editors G_Receiver and F_Receiver show
// these settings in a grid of texts: one column per class or number, rows 1 to 8.
enum class EvaluationKind
{
    VehicleClass,
    VehicleNumber,
};

// Where an evaluation keeps its settings in the module.
struct EvaluationShape
{
    int columns;        // 16 classes or 32 numbers, grid columns 1 to columns
    int firstPlaceCv;   // CV of place 1; the eight places follow
    int firstBitsCv;    // function bits of column 1
    int firstCommandCv; // command and flag of column 1
};

EvaluationShape shapeOf(EvaluationKind kind);

// The grid rows.
namespace EvaluationRow {
constexpr int LastPosition = 4; // rows 1 to 4: the turnout positions, one at most per column
constexpr int Transistor = 5;
constexpr int OffOnly = 6; // can be switched off but never on
constexpr int Command = 7;
constexpr int Flag = 8;
} // namespace EvaluationRow

// A current value of the CV table as a number: empty, non-numeric or out-of-range texts have none.
std::optional<int> storedValue(const QString& text);

// The entry a place box selects for its stored value (the entry's position is the class or number);
// -1 when the box lists no such entry.
int placeEntry(EvaluationKind kind, const CvTable& table, int place);

// What a double-click asks of the window besides the cells it changed.
struct GridReaction
{
    enum class Kind
    {
        None,
        PickCommand,    // open the command picker for the column
        TransistorNote, // the note that a transistor cell was switched off
        ColumnHint,     // the flag moved here from other columns: zeige_spalten_hinweis(column)
    };
    Kind kind = Kind::None;
    int column = 0;

    bool operator==(const GridReaction&) const = default;
};

// The cell texts of rows 1 to 8, loaded from the current values, and the editing rules. A bit or
// flag cell holds nine blanks and "0" or "1", a position the turnout set-up rules out nine blanks
// and "X" (refused: it never changes and never counts), a command cell blanks and the number.
class EvaluationGrid
{
  public:
    static const QString refused;

    EvaluationGrid(EvaluationKind kind, const CvTable& table, int xtVersion);

    EvaluationKind kind() const { return kind_; }
    int columns() const { return int(cells_.size()); }
    // Rows 1 to 8, columns 1 to columns().
    QString cell(int row, int column) const;
    // The title of a column, "G = 3 CV123" or "F# = 3 CV143".
    QString header(int column) const;
    // The caption number of a row's title; 0 where the row has none.
    int rowTitleCaption(int row) const;

    GridReaction doubleClick(int row, int column);
    // The command chosen in the picker, or the old one after a cancelled pick.
    void setCommand(int column, int command);
    int command(int column) const;
    // "Alle Funktionen löschen": every cell of rows 1 to 8 shows 0, refused cells stay refused.
    void clearFunctions();

    // What a save writes for a column: the function bits (rows 1 to 6, plus 64 for a command)
    // and the command value (plus 128 for the flag).
    int functionBits(int column) const;
    int commandValue(int column) const;

  private:
    QString& at(int row, int column);
    const QString& at(int row, int column) const;
    GridReaction toggleBit(int row, int column);
    GridReaction toggleFlag(int column);

    EvaluationKind kind_;
    int xtVersion_;
    std::vector<std::array<QString, EvaluationRow::Flag>> cells_; // per column, rows 1 to 8
};
