#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The lines of the list box. Lines are only ever appended, a batch at a time, or all cleared,
// so a burst of thousands of lines costs one insertion for the view.
class LineListModel : public QAbstractListModel
{
    Q_OBJECT

  public:
    using QAbstractListModel::QAbstractListModel;

    void append(const QStringList& lines);
    void clear();
    const QStringList& lines() const { return lines_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    QStringList lines_;
};
