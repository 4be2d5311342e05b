#include "platform/serial_port.h"

#include "platform/custom_baud.h"
#include "platform/device_lock.h"
#include "platform/line_flags.h"
#include "platform/system_calls.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

speed_t standardSpeed(int baud)
{
    switch (baud) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    default:
        return 0;
    }
}

// Two programs reading one line would each take bytes the other waits for. The lock refuses every
// other port that locks the device, of this program or another, the superuser's included; the
// terminal's exclusive mode refuses every other open of the device but the superuser's, also by
// programs that take no lock.
bool holdExclusively(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::ioctl(fd, TIOCEXCL) == 0;
}

// The exclusive mode does not say who set it. A program like this one locks the device as well;
// where no lock is held, no such program has the port, and blaming one would send the user looking
// for a program that is not there.
bool failToOpen(SystemError* error, int cause, const QString& device)
{
    if (cause == EBUSY && deviceLock(device) == DeviceLock::Free) {
        if (error)
            *error = SystemError{SystemFault::ExclusiveWithoutLock, systemErrorOf(cause).words};
        return false;
    }
    return failWith(error, cause);
}

bool deviceGone(int fd)
{
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

} // namespace

SerialPort::SerialPort(QObject* parent) : QObject(parent) {}

SerialPort::~SerialPort()
{
    close();
}

bool SerialPort::setSettings(const QString& text)
{
    const auto parsed = LineSettings::parse(text);
    if (!parsed)
        return false;
    settings_ = *parsed;
    if (isOpen())
        applySettings(nullptr);
    return true;
}

bool SerialPort::open(SystemError* error)
{
    if (isOpen())
        return true;
    if (device_.isEmpty()) {
        if (error)
            *error = SystemError{SystemFault::NoPortChosen, {}};
        return false;
    }
    // A device that another program has made exclusive refuses the open with EBUSY.
    const int fd = ::open(device_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failToOpen(error, errno, device_);
    if (!holdExclusively(fd)) {
        const int cause = errno;
        ::close(fd);
        return failWith(error, cause == EWOULDBLOCK ? EBUSY : cause);
    }
    fd_ = fd;
    if (!applySettings(error)) {
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    received_.clear();
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        const qsizetype before = received_.size();
        drain();
        if (received_.size() != before)
            emit dataArrived();
        else if (hasHungUp()) {
            // A device that went away stays readable for ever without giving a byte; watching
            // it further would spin.
            notifier_->setEnabled(false);
            emit hungUp();
        }
    });
    return true;
}

bool SerialPort::hasHungUp() const
{
    return fd_ >= 0 && deviceGone(fd_);
}

void SerialPort::close()
{
    notifier_.reset();
    if (fd_ >= 0) {
        // The exclusive mode belongs to the terminal and outlives this descriptor while any other
        // holds it open (the far end of a pseudo-terminal does): it would refuse the next open.
        ::ioctl(fd_, TIOCNXCL);
        ::close(fd_);
    }
    fd_ = -1;
    received_.clear();
}

bool SerialPort::applySettings(SystemError* error)
{
    termios tio{};
    if (tcgetattr(fd_, &tio) != 0)
        return failWith(error, errno);
    cfmakeraw(&tio);
    setLineFlags(tio, settings_);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    const speed_t speed = standardSpeed(settings_.baud);
    if (speed != 0) {
        cfsetispeed(&tio, speed);
        cfsetospeed(&tio, speed);
    }
    if (tcsetattr(fd_, TCSANOW, &tio) != 0 || (speed == 0 && !setCustomBaud(fd_, settings_.baud)))
        return failWith(error, errno);
    return true;
}

void SerialPort::drain()
{
    if (fd_ < 0)
        return;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n > 0) {
            received_.append(chunk, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
}

int SerialPort::bytesWaiting()
{
    drain();
    return int(received_.size());
}

QByteArray SerialPort::readAll()
{
    drain();
    QByteArray all;
    all.swap(received_);
    return all;
}

bool SerialPort::write(const QByteArray& data, SystemError* error)
{
    if (fd_ < 0)
        return failWith(error, EBADF);
    qsizetype sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::write(fd_, data.constData() + sent, size_t(data.size() - sent));
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return failWith(error, errno);
        pollfd p{fd_, POLLOUT, 0};
        const int ready = ::poll(&p, 1, 1000);
        if (ready <= 0)
            return failWith(error, ready == 0 ? ETIMEDOUT : errno);
    }
    return true;
}
