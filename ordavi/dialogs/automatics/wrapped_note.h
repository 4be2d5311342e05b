#pragma once

#include <QLabel>

// A word-wrapped label that takes the height its text needs at the width it is given. Inside a
// tab page or a grid column the layout does not ask a label for that height, and a label laid out
// a line short loses its first and last lines.
class WrappedNote : public QLabel
{
  public:
    explicit WrappedNote(const QString& text = {}, QWidget* parent = nullptr);

    // The note sets its own height; the layout takes it as it is.
    bool hasHeightForWidth() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
};
