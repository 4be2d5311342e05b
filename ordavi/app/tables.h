/*
 * Bounds-checked containers for the program's tables. IndexedArray maps a declared range Lo..Hi
 * onto a zero-based std::array. TextTable keeps a grid of QStrings in one row-major vector. Both
 * check every index and throw std::out_of_range rather than touch memory outside. contains lets a
 * caller test an index first and avoid the throw.
 */
#pragma once

#include <QString>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

// Fixed-size arrays indexed from Lo to Hi, as the program's tables are dimensioned. An index
// outside the range throws instead of touching other memory.
template <typename T, int Lo, int Hi> class IndexedArray
{
  public:
    static constexpr int first = Lo;
    static constexpr int last = Hi;

    T& operator[](int i) { return items_.at(checked(i)); }
    const T& operator[](int i) const { return items_.at(checked(i)); }
    static bool contains(int i) { return i >= Lo && i <= Hi; }
    void fill(const T& value) { items_.fill(value); }
    // Defaulted equality compares every element in order.
    bool operator==(const IndexedArray&) const = default;

  private:
    static std::size_t checked(int i)
    {
        if (!contains(i))
            throw std::out_of_range("index " + std::to_string(i) + " outside " + std::to_string(Lo) + ".." +
                                    std::to_string(Hi));
        // In an IndexedArray<T, 1, 10>, index 1 lands in slot 0 and index 10 in slot 9.
        return std::size_t(i - Lo);
    }

    // Value-initialised, so numbers start at zero and texts empty until filled.
    std::array<T, Hi - Lo + 1> items_{};
};

// A table of texts with rows 0..Rows-1 and columns 0..Cols-1.
template <int Rows, int Cols> class TextTable
{
  public:
    static constexpr int rows = Rows;
    static constexpr int cols = Cols;

    // Every cell exists from the start as an empty QString; the size never changes afterwards.
    TextTable() : cells_(std::size_t(Rows) * Cols) {}

    QString& operator()(int row, int col) { return cells_[index(row, col)]; }
    const QString& operator()(int row, int col) const { return cells_[index(row, col)]; }
    void clear()
    {
        for (QString& cell : cells_)
            cell.clear();
    }
    void clearRow(int row)
    {
        for (int c = 0; c < Cols; ++c)
            cells_[index(row, c)].clear();
    }

  private:
    static std::size_t index(int row, int col)
    {
        if (row < 0 || row >= Rows || col < 0 || col >= Cols)
            throw std::out_of_range("cell " + std::to_string(row) + "," + std::to_string(col) +
                                    " outside the table");
        // Row-major layout: in a TextTable<3, 4>, cell (2, 1) sits at 2*4+1 = 9.
        return std::size_t(row) * Cols + std::size_t(col);
    }

    std::vector<QString> cells_;
};
