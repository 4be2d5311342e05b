#pragma once

#include <QPushButton>

class QLabel;

// A push button whose caption wraps onto a second line when the button is narrow, as the buttons
// beside the speed-table graph must fit the quarter of the window the graph leaves free.
class WrappingButton : public QPushButton
{
    Q_OBJECT

  public:
    explicit WrappingButton(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Always two lines high, whatever the width: the caption's label must not ask for more.
    bool hasHeightForWidth() const override;

  private:
    QLabel* label_;
};
