#pragma once

#include <QList>
#include <QString>
#include <optional>

struct Context;

// What a CV write takes besides the one frame: the decoder families write some CVs together with
// others, leave some out, need pauses between writes and a fresh read afterwards. Every command that
// writes CVs asks for the plan of each CV and runs its steps in order.

// The command that writes: the rules differ between them.
enum class Writer
{
    Single, // the write button of the selected CV
    Batch,  // the confirmed list of the write-all command
    Direct, // the write-all command without read-back: each changed CV as it stands
    AnyCv,  // the "c" key on the read button: any CV by number
    Series, // a series editor (braking values, start and top speed): its CVs one after another
};

// The accessory address of the address mode, as the commit split it.
struct AccessoryAddress
{
    int address = 0; // 1 to 2000
    int highPart = 0;
    int group = 0;
    int subaddress = 0;
};

struct WriteRequest
{
    Writer writer = Writer::Single;
    int cv = 0;
    // The value as the command holds it: the value box, the queued or pending text, the typed entry.
    QString value;
    // The single write in address mode: the pair CV11/CV12 or CV13/CV14 is written instead.
    std::optional<AccessoryAddress> address;
    // The single write: the last CV the chooser offers for the decoder shown (0: none known).
    int offeredUpTo = 0;
    // The value of CV22 the decoder holds when this CV goes out, where the command knows it better
    // than the table (write-all after its read-back); none: the table's current CV22.
    std::optional<QString> decoderCv22 = std::nullopt;
};

struct WriteStep
{
    enum class Kind
    {
        Write,               // cv := value; quiet: without the write's own closing message
        Pause,               // seconds
        SetCurrent,          // the editor's current CV becomes cv
        DropPending,         // the pending value of cv is dropped, provided the plan's writes went through
        ReadAll,             // all CVs are read again
        CheckTurnout,        // the turnout type CV39 against the positions CV40 and CV41
        CheckTurnoutInBatch, // the same, knowing the positions the running batch has written
        ShowBatteryBlock,    // CV22 taken with the battery bit: the list opens at the battery CVs
    };
    Kind kind = Kind::Write;
    int cv = 0;
    int value = 0;
    bool quiet = false;
    double seconds = 0;

    bool operator==(const WriteStep&) const = default;
};

namespace Step {
WriteStep write(int cv, int value);
WriteStep quietWrite(int cv, int value);
WriteStep pause(double seconds);
WriteStep setCurrent(int cv);
WriteStep dropPending(int cv);
WriteStep readAll();
WriteStep checkTurnout();
WriteStep checkTurnoutInBatch();
WriteStep showBatteryBlock();
} // namespace Step

// Why nothing is written at all.
enum class WriteRefusal
{
    None,
    NotBatteryDecoder,    // a battery-part CV while the battery part is off (batteryPartRefuses)
    AddressLayoutUnknown, // an address pair while image byte 78 is neither 0 nor 1 (message 83)
    StaysQueued,          // the batch leaves CV59, and CV99 below firmware generation 3, in the queue
    OutsideFrame,         // a CV number or value that fits no write frame (frameValue)
    NoValue,              // the value to write is empty or no number: "no value" is never written as 0;
                          // in a batch also a typed value that an acknowledged write of it took
    MovesLayoutMark, // the value would make the decoder show the other memory layout (link/layout_mark.h)
    OtherStepScale,  // a speed step made in another scale than the measured decoder's (link/step_scale.h)
};

struct WritePlan
{
    WriteRefusal refusal = WriteRefusal::None;
    // The user confirms first (message 478, OK or Cancel, title "CV162"): the battery CVs that
    // restart the decoder's battery handling.
    bool confirmFirst = false;
    // Messages shown before the writes (joined by line breaks); the write goes on after them.
    QList<int> notice;
    QList<WriteStep> steps;
};

// The plan for writing `request.value` into CV `request.cv`, by the connected decoder's family,
// firmware generation, option byte and address layout and by the CV table as it stands.
WritePlan writePlan(const Context& ctx, const WriteRequest& request);

// Whether CV `cv` belongs to the decoder's battery part, which bit 5 of CV22 switches on: CV162 to
// CV175, except on an MV07 or MV08 with firmware 4, where CV163 and CV164 are the bytes of its
// starting and top speed (CV2 and CV5) and are written as those are.
bool batteryPartCv(const Context& ctx, int cv);

// Whether bit 5 of CV22's current value switches the battery part on.
bool batteryPartOn(const Context& ctx);

// Whether a write of CV `cv` is refused because the battery part is off: a battery-part CV while
// `cv22`, the value of CV22 the decoder holds when the CV goes out, has bit 5 clear. Such a value
// would not take effect. The single write and write-all, in both its modes, judge by this. Never
// on the XT module, which has no battery part (its CV22 is its software level).
bool batteryPartRefuses(const Context& ctx, int cv, const QString& cv22);

// Whether the CVs shown are those of a decoder no write of the program's knows: the XT module of
// the second kind, which the program reads and shows but never writes to.
bool takesNoWrites(const Context& ctx);

// The number a write frame carries as the value `text` of CV `cv`: a whole number from 0 to 255.
// CV99, which its decoders show in halves, sends the whole part of its value; every other CV takes
// no fraction. None for a value no frame carries (a fraction, a negative number, one above 255)
// and for a text that is no value.
std::optional<int> frameValue(int cv, const QString& text);
