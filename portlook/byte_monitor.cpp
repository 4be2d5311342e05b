#include "byte_monitor.h"

#include "byte_lines.h"

#include <algorithm>

namespace {

// How many bytes are listed in one turn of the event loop; the window repaints and takes
// input between slices.
constexpr qsizetype bytesPerSlice = 4096;

// While stopped the bytes stay in the port's input buffer of this size; what arrives beyond it
// is lost, as with a full buffer.
constexpr qsizetype inputBufferSize = 1024;

} // namespace

ByteMonitor::ByteMonitor(QObject* parent) : QObject(parent)
{
    MSComm1.setSettings(QStringLiteral("9600,n,8,1"));
    Timer1.setInterval(500);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &ByteMonitor::connectionStep);
    connect(&MSComm1, &SerialPort::dataArrived, this, &ByteMonitor::lese_bytes);
}

void ByteMonitor::startStop()
{
    if (Timer1.isActive())
        return;
    Timer1.start();
}

void ByteMonitor::connectionStep()
{
    bool failed = false;
    if (!MSComm1.isOpen()) {
        MSComm1.setDevice(port_nummer);
        failed = !MSComm1.open();
    }
    // The connection line follows every byte line that came before it.
    listPending(pending_.size());
    if (failed) {
        emit linesAdded({connectionFailedLine(MSComm1.device(), texts_)});
        emit connectionFailed();
        return;
    }
    emit linesAdded({connectedLine(MSComm1.device(), texts_)});
    setListening(!listening_);
}

void ByteMonitor::setListening(bool on)
{
    listening_ = on;
    listNextBatch_ = !on;
    if (on) {
        pending_ += held_;
        held_.clear();
        listSoon();
    }
    emit listeningChanged(on);
}

void ByteMonitor::lese_bytes()
{
    const QByteArray bytes = MSComm1.readAll();
    if (bytes.isEmpty())
        return;
    if (listening_ || listNextBatch_) {
        listNextBatch_ = false;
        pending_ += bytes;
        listPending(bytesPerSlice);
        if (!pending_.isEmpty())
            listSoon();
        return;
    }
    held_ += bytes.left(inputBufferSize - held_.size());
}

void ByteMonitor::listPending(qsizetype limit)
{
    const qsizetype count = std::min(limit, pending_.size());
    QStringList lines;
    for (qsizetype i = 0; i < count; ++i) {
        if (auto line = byteLine(static_cast<unsigned char>(pending_[i]), texts_))
            lines << *line;
    }
    pending_.remove(0, count);
    if (!lines.isEmpty())
        emit linesAdded(lines);
}

void ByteMonitor::listSoon()
{
    if (listingScheduled_ || pending_.isEmpty())
        return;
    listingScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        listingScheduled_ = false;
        listPending(bytesPerSlice);
        listSoon();
    });
}
