#pragma once

#include "firmware/stk500_session.h"
#include "platform/serial_port.h"
#include "platform/window_timer.h"

#include <QObject>

class MainControls;
class QWidget;
struct Context;

// The window Upgrade ("Firmware upgrade"): programs bytes 0 to 255 of a decoder's EEPROM from an
// Intel HEX file through an STK500v2 programming adapter on a port of its own. Everything happens
// when it loads: the file is chosen in ~/Upgrade and checked whole, then the session runs while
// Firmware_Ablauf shows its progress, which closes by itself when all went well. The window has no
// control of its own to show.
//
// The programmer's port: ORDAVI_PROGRAMMER_PORT, else the setting "Programmer_Port". Without
// either the window refuses (message 742) and opens no port: the first serial device of the
// machine may well be the interface module's.
class Upgrade : public QObject
{
    Q_OBJECT

  public:
    Upgrade(Context& ctx, MainControls& haupt, QWidget* parent = nullptr);

    SerialPort MSComm2;
    WindowTimer Timer1{5000}; // the reply time, settable for tests
    // The session's pause between closing the port and opening it again; settable for tests.
    double reopenPauseSeconds = 1.0;

    void Form_Load();

  private:
    QString programmerDevice() const;
    // The failure texts of a run: the cause, 83, 321, 322, 323, the EEPROM address of the failed
    // data frame and the system's words when the port went away.
    QString failureText(int cause, const ProgrammingResult& result) const;

    Context& ctx_;
    MainControls& haupt_;
    QWidget* parent_;
};
