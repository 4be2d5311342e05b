/*
 * Presents an EvaluationGrid to a Qt table view without copying it: every cell, column title and
 * row title is read from the referenced grid when the view asks. Model rows and columns count from
 * 0 and are shifted by one to the grid's rows 1 to 8 and columns 1 to columns(). After the grid
 * changes, the owner calls refresh(), and highlight() moves the green column mark.
 */
#include "dialogs/evaluation/evaluation_grid_model.h"

#include "app/texts_by_number.h"
#include "dialogs/evaluation/evaluation_grid.h"

#include <QBrush>
#include <QColor>

EvaluationGridModel::EvaluationGridModel(const Context& ctx, EvaluationGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), ctx_(ctx), grid_(grid)
{
}

int EvaluationGridModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: child indexes have no rows, and Flag (8) is the last grid row.
    return parent.isValid() ? 0 : EvaluationRow::Flag;
}

int EvaluationGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_.columns();
}

QVariant EvaluationGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return grid_.cell(index.row() + 1, index.column() + 1).trimmed();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

QVariant EvaluationGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole)
            return grid_.header(section + 1);
        // highlighted_ counts from 1, so header section 0 is lit when highlighted_ is 1.
        if (role == Qt::BackgroundRole && section + 1 == highlighted_)
            return QBrush(QColor(0, 255, 0));
        return {};
    }
    if (role == Qt::DisplayRole) {
        const int caption = grid_.rowTitleCaption(section + 1);
        return caption > 0 ? captionText(ctx_, caption) : QString();
    }
    return {};
}

Qt::ItemFlags EvaluationGridModel::flags(const QModelIndex& index) const
{
    // Not editable: cells change only through the grid's doubleClick, setCommand or
    // clearFunctions.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void EvaluationGridModel::highlight(int column)
{
    highlighted_ = column;
    // The whole header is signalled because the previously lit column, which is no longer known,
    // loses its colour too.
    emit headerDataChanged(Qt::Horizontal, 0, grid_.columns() - 1);
}

void EvaluationGridModel::refresh()
{
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
