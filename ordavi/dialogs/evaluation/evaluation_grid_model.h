#pragma once

#include <QAbstractTableModel>

class EvaluationGrid;
struct Context;

// Grid1 of the evaluation editors: the grid's rows 1 to 8 under the column titles, the row titles
// in the vertical header. One column title carries the light-green highlight of the place the
// user chose last.
class EvaluationGridModel : public QAbstractTableModel
{
    Q_OBJECT

  public:
    EvaluationGridModel(const Context& ctx, EvaluationGrid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The grid column (1 to columns) whose title is highlighted.
    int highlightedColumn() const { return highlighted_; }
    void highlight(int column);
    // The grid's cells have changed.
    void refresh();

  private:
    const Context& ctx_;
    EvaluationGrid& grid_;
    int highlighted_ = 1;
};
