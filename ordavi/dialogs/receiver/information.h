#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
struct Context;

// The window Information: the receiver module's light function, toggle flags, turnout type,
// return mode and reversed servo direction in words, built row by row from the current values.
class Information : public QDialog
{
    Q_OBJECT

  public:
    explicit Information(const Context& ctx, QWidget* parent = nullptr);

    // The module is of the kind the window describes (family 80); otherwise it is not shown.
    static bool describes(const Context& ctx);

    QList<QLabel*> lblCV100;    // element 0 "CV100:", then one per row
    QList<QLineEdit*> txtCV100; // the value boxes of CV100, CV39 and CV98
    QPushButton* Command1 = nullptr;
};
