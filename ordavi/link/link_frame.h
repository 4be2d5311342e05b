#pragma once

#include <QByteArray>
#include <QString>

class MainControls;
struct Context;

// The frame every transaction with the interface module runs: the port check, the flush, the
// exchange of one request against the reply timer, and the reports shared by all transactions.

// Holds the interface link for one whole transaction. While one transaction waits for a reply the
// event loop runs, so a click or a timer tick may ask for a second one: it finds the link held
// and does nothing, so that requests and replies never interleave on the wire.
class LinkClaim
{
  public:
    explicit LinkClaim(Context& ctx);
    ~LinkClaim();
    LinkClaim(const LinkClaim&) = delete;
    LinkClaim& operator=(const LinkClaim&) = delete;

    bool held() const { return held_; }

  private:
    Context& ctx_;
    bool held_;
};

// The device of the interface port: ORDAVI_PORT when set, else the device chosen for com_nummer,
// else the com_nummer-th serial device of the machine.
QString interfaceDevice(const Context& ctx);

// Opens the interface port when it is closed, or when its device went away since the last
// transaction. On failure returns false with the device and the cause in the user's language.
bool openInterfacePort(Context& ctx, QString* errorText);

// The port check of the transactions: a port that cannot be opened shows why in an OK box and
// returns false; the transaction then fails and the program goes on with every value
// the user has not written yet.
bool portOpenOrReport(Context& ctx);

// Reads and returns whatever is waiting on the port.
QByteArray flushInput(Context& ctx);

enum class Await
{
    AtLeast, // short replies: the first bytes count, more may follow
    Exactly, // bulk replies: the first `count` bytes are the reply, anything behind is dropped
};

// Drops whatever is waiting on the port, sends sende_puffer and waits, with the event loop
// running, until `count` bytes have arrived, the reply timer (Timer1, at its present interval) has
// run out or the device has gone away; then reads the reply. Returns false on a time-out or when
// the device went away before the reply was complete (the port is then closed, so that the next
// transaction opens it afresh): `reply` holds what arrived and timeout_flag is 0.
bool exchange(Context& ctx, int count, QByteArray& reply, Await await = Await::AtLeast);

// Puts the request into sende_puffer and exchanges it.
bool exchangeRequest(Context& ctx, const QByteArray& request, int count, QByteArray& reply,
                     Await await = Await::AtLeast);

// The time-out: the reply did not come in time. It names the device as the write buttons do: the
// module (message 950) while the XT module was read or listed last, else the decoder (message 233).
QString noAnswerText(const Context& ctx);
void reportTimeout(Context& ctx);
// Messages 234 and 572 after the default mouse pointer: the device is none the transaction knows.
void reportUnknownDevice(Context& ctx, MainControls& haupt);
QString unknownDeviceText(const Context& ctx);
