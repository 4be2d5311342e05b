#pragma once

#include <QObject>
#include <QTimer>

// A window timer with the semantics the transactions rely on: an interval that stays as set,
// Enabled to start and stop it, and a tick signal. The reply timer of the main window is one.
class WindowTimer : public QObject
{
    Q_OBJECT

  public:
    explicit WindowTimer(int intervalMs, QObject* parent = nullptr);

    void setInterval(int ms);
    int interval() const { return timer_.interval(); }
    // Enabling restarts the period from now, as re-arming the reply timer must.
    void setEnabled(bool on);
    bool isEnabled() const { return timer_.isActive(); }

  signals:
    void tick();

  private:
    QTimer timer_;
};
