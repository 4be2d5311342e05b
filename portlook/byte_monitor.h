#pragma once

#include "platform/serial_port.h"
#include "viewer_texts.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// The viewer's listening logic, without a window: a press of the start/stop button runs the
// connection step after a short delay and, when the port is open, switches between stopped and
// listening. While listening, every byte that arrives is turned into its line. It never sends.
class ByteMonitor : public QObject
{
    Q_OBJECT

  public:
    explicit ByteMonitor(QObject* parent = nullptr);

    // The device the next connection step opens. Once a port is open it stays the one in use
    // until the program ends, whatever is chosen later.
    void setPort(const QString& device) { port_nummer = device; }
    // The words of the lines.
    void setTexts(const ViewerTexts& texts) { texts_ = texts; }
    // The delay between a press and its connection step (tests shorten it).
    void setConnectDelay(int ms) { Timer1.setInterval(ms); }

    // A press of the start/stop button. A press while an earlier one still waits for its
    // connection step is ignored, so presses never pile up.
    void startStop();

    bool isListening() const { return listening_; }

  signals:
    // Lines for the list, in arrival order.
    void linesAdded(const QStringList& lines);
    void listeningChanged(bool listening);
    void connectionFailed();

  private:
    void connectionStep();
    void setListening(bool on);
    void lese_bytes();
    void listPending(qsizetype limit);
    void listSoon();

    ViewerTexts texts_;
    SerialPort MSComm1;
    QTimer Timer1;
    QString port_nummer;
    bool listening_ = false;
    // Right after a stop, the next batch of bytes is still listed: the poll that was waiting
    // when the button was pressed finishes its read.
    bool listNextBatch_ = false;
    // Bytes read but not listed yet; a burst is listed a slice per turn of the event loop.
    QByteArray pending_;
    bool listingScheduled_ = false;
    // Bytes that arrived while stopped, listed at the next start.
    QByteArray held_;
};
