#pragma once

#include "tools/decoder-sim/image_layouts.h"
#include "tools/decoder-sim/sim_fault.h"

#include <QByteArray>
#include <QList>
#include <chrono>
#include <functional>

// The interface module with one decoder behind it, without any wire: it takes the bytes of the
// requests one at a time, answers each complete request from the decoder it holds, and remembers
// everything it was sent.
class ModuleProtocol
{
  public:
    using Clock = std::chrono::steady_clock;
    // The image position (counted from 1) that holds a CV; 0 when the CV has no byte.
    using CvMap = std::function<int(int cv)>;

    // How long after its reply the stray byte of a LateByte fault leaves: long enough that a
    // program slowed down by a busy machine has taken the reply before the stray byte comes.
    static constexpr std::chrono::milliseconds lateByteDelay{1000};
    // A data frame is awaited this long after the acknowledgement of its command; a byte that
    // comes later starts a new request, so a program that gave up on a frame is understood again.
    // Long enough that a program slowed down by a busy machine still gets its frame taken.
    static constexpr std::chrono::milliseconds frameTimeout{3000};

    explicit ModuleProtocol(const QByteArray& family);

    // Switches to another decoder: the family code, its default image and RAM, and the map of the
    // family by which a CV write reaches the image.
    void setFamily(const QByteArray& family);
    QByteArray family() const { return family_; }
    // The image without its check byte; the module computes that when it sends the image.
    void setImage(const QByteArray& image) { image_ = image; }
    QByteArray image() const { return image_; }
    void setRam(const QByteArray& ram) { ram_ = ram; }
    // Puts a CV write elsewhere than the family's map does (an empty map restores the family's).
    void setCvMap(CvMap map) { cvMap_ = std::move(map); }
    // Sets the fault; its count of acknowledged frames (SimFault::afterFrames) starts at 0.
    void setFault(const SimFault& fault)
    {
        fault_ = fault;
        framesAcknowledged_ = 0;
    }
    // Time the module takes before it starts the reply to the given request ("%", "ER", ...,
    // "frame" for any data frame; empty: every request).
    void setReplyDelay(std::chrono::milliseconds delay, const QByteArray& step = {})
    {
        replyDelay_ = delay;
        delayedStep_ = step;
    }

    struct Reply
    {
        QByteArray bytes; // often none
        std::chrono::milliseconds delay{0};
        QByteArray late; // leaves lateByteDelay after the reply
        // A reply in two pieces: the line pauses this long before byte `splitAt` (0: no pause).
        qsizetype splitAt = 0;
        std::chrono::milliseconds splitPause{0};
    };
    // Takes one byte that has arrived; returns the reply it completes.
    Reply take(char byte, Clock::time_point arrival);

    QByteArray received() const { return received_; }
    // The requests and data frames as the module understood them, in order.
    QList<QByteArray> requests() const { return requests_; }
    void clearRecords();

  private:
    QByteArray answerRequest(const QByteArray& request, Clock::time_point arrival);
    QByteArray answerFrame(const QByteArray& command, const QByteArray& frame);
    void applyFrame(const QByteArray& command, const QByteArray& frame);
    // Before `value` is written at `position`: a speed step's complement follows it.
    void keepSpeedStepComplement(int position, int value);
    QByteArray withFault(QByteArray reply, const QByteArray& request) const;
    QByteArray lateBytes(const QByteArray& request) const;
    std::chrono::milliseconds delayFor(const QByteArray& request) const;
    // The fault as it stands: none until it has waited for its frames.
    const SimFault& fault() const;

    QByteArray family_;
    layouts::Layout layout_ = layouts::Layout::Unknown;
    QByteArray image_;
    QByteArray ram_;
    CvMap cvMap_;
    SimFault fault_;
    int framesAcknowledged_ = 0;
    std::chrono::milliseconds replyDelay_{0};
    QByteArray delayedStep_;

    QByteArray pending_;      // the start of a request not yet complete
    QByteArray frameCommand_; // the command whose data frame is awaited; empty when none
    qsizetype frameLength_ = 0;
    Clock::time_point frameDeadline_;

    QByteArray received_;
    QList<QByteArray> requests_;
};
