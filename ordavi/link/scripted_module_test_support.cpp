/*
 * Plays the interface module's side of a serial line in tests. The constructor opens a
 * pseudo-terminal pair in raw mode and watches the master end. Each time bytes arrive,
 * readRequests buffers them and works through the steps queued by answer, in order. A step fires
 * only once its full length has arrived, so one read may complete several steps or none.
 */
#include "link/scripted_module_test_support.h"

#include <QSocketNotifier>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

ScriptedModule::ScriptedModule()
{
    // The master is non-blocking so the read loop in readRequests stops when no bytes are left
    // instead of stalling the event loop.
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
        throw std::runtime_error("no pseudo-terminal");
    path_ = QString::fromLocal8Bit(ptsname(master_));
    slave_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY);
    termios tio{};
    tcgetattr(slave_, &tio);
    // Raw mode keeps the line discipline from echoing or translating bytes such as CR, so requests
    // and replies pass byte for byte.
    cfmakeraw(&tio);
    tcsetattr(slave_, TCSANOW, &tio);
    notifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &ScriptedModule::readRequests);
}

ScriptedModule::~ScriptedModule()
{
    // The notifier is destroyed before the descriptors close, so it never watches a closed
    // descriptor.
    notifier_.reset();
    ::close(slave_);
    ::close(master_);
}

ScriptedModule& ScriptedModule::answer(int requestLength, const QByteArray& reply)
{
    steps_.push_back({requestLength, reply});
    return *this;
}

QByteArray ScriptedModule::received() const
{
    QByteArray all;
    for (const QByteArray& request : requests)
        all += request;
    return all + pending_;
}

void ScriptedModule::readRequests()
{
    char chunk[2048];
    ssize_t n;
    while ((n = ::read(master_, chunk, sizeof chunk)) > 0)
        pending_.append(chunk, n);
    // With steps of length 2 and 3 queued and 4 bytes pending, the first step takes 2 bytes and
    // replies, and the second waits for a fifth byte.
    while (!steps_.empty() && pending_.size() >= steps_.front().length) {
        const Step step = steps_.front();
        steps_.pop_front();
        requests << pending_.left(step.length);
        pending_.remove(0, step.length);
        if (!step.reply.isEmpty() && ::write(master_, step.reply.constData(), size_t(step.reply.size())) < 0)
            throw std::runtime_error("pseudo-terminal write failed");
    }
}
