/*
 * Holds the lines as one QStringList and tells the views of each appended batch as one row
 * insertion and of a clear as a reset.
 */
#include "line_list_model.h"

void LineListModel::append(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    const int first = int(lines_.size());
    // The new rows run from first to first + n - 1; for example, 5 lines present and 3 appended
    // give rows 5 to 7, which is why an empty batch returns before this.
    beginInsertRows({}, first, first + int(lines.size()) - 1);
    lines_ += lines;
    endInsertRows();
}

void LineListModel::clear()
{
    beginResetModel();
    lines_.clear();
    endResetModel();
}

int LineListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant LineListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || index.parent().isValid() || index.row() < 0 ||
        index.row() >= lines_.size())
        return {};
    return lines_[index.row()];
}
