#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
struct Context;

// The window Help_Gattung01: the class help text beside a picture of the receiver at work.
class Help_Gattung01 : public QDialog
{
    Q_OBJECT

  public:
    explicit Help_Gattung01(Context& ctx, QWidget* parent = nullptr);

    QLabel* Picture1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
};
