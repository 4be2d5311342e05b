#pragma once

#include "platform/line_settings.h"
#include "platform/system_error.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

// The serial control of a window: a device, its line settings, and the few operations the
// transactions use. Bytes that arrive are collected as the event loop delivers them and, on
// demand, straight from the device, so a count taken between events is still current.
class SerialPort : public QObject
{
    Q_OBJECT

  public:
    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override;

    void setDevice(const QString& path) { device_ = path; }
    QString device() const { return device_; }

    // Takes effect at once on an open port. False for a malformed settings text.
    bool setSettings(const QString& text);
    QString settings() const { return settings_.toString(); }

    // Opens the device; on failure returns false and says why.
    bool open(SystemError* error = nullptr);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    // True when the open device has gone away (adapter unplugged, other end of a pseudo-terminal
    // closed): it will never give or take a byte again and has to be opened afresh.
    bool hasHungUp() const;

    int bytesWaiting();
    // Returns and removes every byte received so far; empty when none.
    QByteArray readAll();
    // Sends the whole buffer; false when the device fails or is closed, and why.
    bool write(const QByteArray& data, SystemError* error = nullptr);

  signals:
    void dataArrived();
    // The device went away while the port was open.
    void hungUp();

  private:
    void drain();
    bool applySettings(SystemError* error);

    QString device_;
    LineSettings settings_;
    int fd_ = -1;
    QByteArray received_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
