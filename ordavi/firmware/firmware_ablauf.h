#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
struct Context;

// The window Firmware_Ablauf: the instructions of a running firmware or
// EEPROM transfer (texts 308 to 311 and 324) above a bar that shows how far it has come. It stays
// on top of the program, which takes no input meanwhile, and is closed by whoever runs the transfer.
class Firmware_Ablauf : public QDialog
{
    Q_OBJECT

  public:
    Firmware_Ablauf(Context& ctx, int steps, QWidget* parent = nullptr);

    QLabel* Text1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    void setProgress(int done);
};
