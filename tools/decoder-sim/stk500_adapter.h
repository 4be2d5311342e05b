#pragma once

#include "tools/decoder-sim/module_protocol.h"

#include <QByteArray>
#include <QList>

// A way for the simulated programming adapter to answer wrongly.
struct AdapterFault
{
    enum class Kind
    {
        None,
        Silence,       // no answer; the message is not carried out
        Split,         // the answer comes in two pieces with a pause between them
        Short,         // a whole frame one byte short: the status is missing (7 bytes for 8)
        Long,          // a whole frame one byte long: a stray result byte (9 bytes for 8)
        BadStatus,     // status 0xC0 (command failed); the message is not carried out
        BadChecksum,   // the last byte spoilt
        WrongSequence, // the sequence number of the answer one too high
    };

    Kind kind = Kind::None;
    int sequence = -1; // the sequence number of the messages it hits; -1: every message

    bool hits(int messageSequence) const
    {
        return kind != Kind::None && (sequence < 0 || sequence == messageSequence);
    }
};

// An STK500v2 programming adapter with an AVR target behind it, without any wire: it takes the
// bytes of the messages one at a time and answers each whole message. It knows what a session that
// programs the EEPROM over ISP needs (sign-on, parameters, entering and leaving programming mode,
// the address, programming EEPROM bytes, the chip erase); any other command is answered with
// "unknown command". EEPROM bytes are written only in programming mode, at the loaded address,
// which then advances by the bytes written.
class Stk500Adapter
{
  public:
    static constexpr int kEepromSize = 1024;

    Stk500Adapter();

    void setFault(const AdapterFault& fault) { fault_ = fault; }
    // The target's EEPROM, erased (0xFF) at the start.
    QByteArray eeprom() const { return eeprom_; }
    // Every message taken, as whole frames, in order.
    QList<QByteArray> frames() const { return frames_; }
    void clearRecords() { frames_.clear(); }

    ModuleProtocol::Reply take(char byte, ModuleProtocol::Clock::time_point arrival);

  private:
    QByteArray carryOut(const QByteArray& body);
    QByteArray answerFrame(int sequence, QByteArray body) const;

    AdapterFault fault_;
    QByteArray eeprom_;
    QByteArray pending_;
    QList<QByteArray> frames_;
    bool programming_ = false;
    int address_ = 0;
};
