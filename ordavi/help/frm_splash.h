#pragma once

#include <QDialog>

class QFrame;
class QLabel;
struct Context;

// The splash window frmSplash: the product picture, the program's name, the platform and the
// version. It stays until the user types a character or clicks its frame.
class frmSplash : public QDialog
{
    Q_OBJECT

  public:
    explicit frmSplash(Context& ctx, QWidget* parent = nullptr);

    QFrame* Frame1 = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* lblPlatform = nullptr;
    QLabel* lblVersion = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Shows the splash without waiting for it; a splash that is open already is brought forward.
frmSplash* showSplash(Context& ctx, QWidget* parent);
