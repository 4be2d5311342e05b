#pragma once

#include <QDialog>

class Hauptform;
class QListWidget;
class QPushButton;
struct Context;

// The port scan: tries to open each serial device of the main window's port chooser, lists
// those that can be used and the one the program holds, and takes a chosen one over into the
// chooser. Nothing is sent on any port.
class Aktive_COM : public QDialog
{
    Q_OBJECT

  public:
    Aktive_COM(Context& ctx, Hauptform& haupt, QWidget* parent = nullptr);

    void Command1_Click(); // scan
    void Command2_Click(); // close
    void Command3_Click(); // take the chosen port over and close
    void List1_Click();

    // The port number of the line clicked last; 0 while none was clicked.
    int Selected_COM = 0;

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QListWidget* List1 = nullptr;

  private:
    // True when the device can be opened by this window; the program's own open port counts as
    // taken.
    bool canOpen(int port, const QString& device) const;

    Context& ctx_;
    Hauptform& haupt_;
};
