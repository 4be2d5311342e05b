#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QLabel;

// A heading over several columns, given as one caption whose column texts stand apart by runs of
// blanks ("Blinkt            Immer Aus      Immer EIN"). Each column's text shows in a label of its
// own that the window puts over or under its column, so that the heading lines up with the
// columns in every language and font.
class ColumnHeading : public QObject
{
    Q_OBJECT

  public:
    ColumnHeading(const QString& objectName, int columns, QObject* parent);

    // The whole caption; texts beyond the last column join the last column's label.
    void setText(const QString& caption);
    QString text() const { return text_; }
    QLabel* column(int index) const { return labels_.at(std::size_t(index)); }

  private:
    QString text_;
    std::vector<QLabel*> labels_;
};
