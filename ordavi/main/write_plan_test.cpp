#include "app/context.h"
#include "main/write_plan.h"
#include "platform/settings_store.h"
#include "tests/support/scripted_ui.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Failures show the steps as they read.
void PrintTo(const WriteStep& step, std::ostream* out)
{
    using Kind = WriteStep::Kind;
    switch (step.kind) {
    case Kind::Write:
        *out << (step.quiet ? "quiet " : "") << "CV" << step.cv << " := " << step.value;
        return;
    case Kind::Pause:
        *out << "pause " << step.seconds;
        return;
    case Kind::SetCurrent:
        *out << "current CV" << step.cv;
        return;
    case Kind::DropPending:
        *out << "drop pending CV" << step.cv;
        return;
    case Kind::ReadAll:
        *out << "read all";
        return;
    case Kind::CheckTurnout:
        *out << "turnout check";
        return;
    case Kind::CheckTurnoutInBatch:
        *out << "turnout check of the batch";
        return;
    case Kind::ShowBatteryBlock:
        *out << "show battery block";
        return;
    }
}

namespace {

using namespace Step;

// The connected decoder and the CV table as the plan finds them.
struct Decoder
{
    int typ = 7;
    int sublevel = 3;
    int option = 0;     // image byte 80
    int korrektur2 = 0; // image byte 78
    const char* cv22 = "0";
    const char* pending22 = "";
    const char* cv98 = "0";
    const char* pending98 = "";
    const char* cv52 = "0";
    const char* pending52 = "";
    bool correctionsPending = false;
    int firmware = 0;
    // Image bytes 1 and 2 as a measure of the decoder connected found them for this write.
    std::optional<std::pair<int, int>> measured = std::nullopt;
};

constexpr int kXt = 80;
constexpr int kMv05 = 1;

// Decoders measured with image bytes 1 and 2 as they leave the factory.
const Decoder kOf184{.measured = std::pair{163, 21}};
const Decoder kMv05Of172{.typ = kMv05, .measured = std::pair{163, 9}};
const Decoder kFirmware4Of184{.firmware = 4, .measured = std::pair{163, 21}};
constexpr WriteRefusal kMoves = WriteRefusal::MovesLayoutMark;

struct PlanCase
{
    const char* what;
    Decoder decoder;
    WriteRequest request;
    QList<WriteStep> steps;
    WriteRefusal refusal = WriteRefusal::None;
    bool confirmFirst = false;
    QList<int> notice = {};
};

WriteRequest single(int cv, const char* value)
{
    return {Writer::Single, cv, QString::fromUtf8(value), std::nullopt};
}

// The single write of a CV while the chooser offers CV1 to `last`.
WriteRequest offered(int cv, const char* value, int last)
{
    return {Writer::Single, cv, QString::fromUtf8(value), std::nullopt, last};
}

WriteRequest address(int cv, AccessoryAddress a)
{
    return {Writer::Single, cv, QString::number(a.address), a};
}

WriteRequest batch(int cv, const char* value)
{
    return {Writer::Batch, cv, QString::fromUtf8(value), std::nullopt};
}

// The batch of a CV while the decoder holds `cv22` as its CV22, whatever the table holds.
WriteRequest batchBehind(const char* cv22, int cv, const char* value)
{
    WriteRequest request = batch(cv, value);
    request.decoderCv22 = QString::fromUtf8(cv22);
    return request;
}

WriteRequest direct(int cv, const char* value)
{
    return {Writer::Direct, cv, QString::fromUtf8(value), std::nullopt};
}

WriteRequest anyCv(int cv, const char* value)
{
    return {Writer::AnyCv, cv, QString::fromUtf8(value), std::nullopt};
}

WriteRequest series(int cv, const char* value)
{
    return {Writer::Series, cv, QString::fromUtf8(value), std::nullopt};
}

const PlanCase kCases[] = {
    // The XT module: CV24 with 1 or 3 (v And 253 = 1) brings CV98 with its current value And 207.
    {"XT CV24 with 1 also writes CV98",
     {.typ = kXt, .cv98 = "255"},
     single(24, "1"),
     {write(24, 1), write(98, 207), readAll()}},
    {"XT CV24 with 3 also writes CV98",
     {.typ = kXt, .cv98 = "48"},
     single(24, "3"),
     {write(24, 3), write(98, 0), readAll()}},
    {"XT CV24 with 2 alone", {.typ = kXt, .cv98 = "255"}, single(24, "2"), {write(24, 2), readAll()}},
    // CV98 follows from the value typed for it, bits 4 and 5 cleared.
    {"XT CV24 with 1 brings the typed CV98 without bits 4 and 5",
     {.typ = kXt, .cv98 = "2", .pending98 = "53"},
     single(24, "1"),
     {write(24, 1), write(98, 5), readAll()}},
    {"XT takes any CV number", {.typ = kXt}, single(200, "7"), {write(200, 7), readAll()}},
    {"vehicle decoder CV24 with 1 alone", {.cv98 = "255"}, single(24, "1"), {write(24, 1), readAll()}},

    // The option byte: CVs up to 184, and CV22 newly above 32 resets CV243 to CV246.
    {"option byte CV22 above 32",
     {.option = 1, .pending22 = "40"},
     single(22, "40"),
     {write(22, 40), pause(0.1), write(243, 1), pause(0.1), write(244, 20), pause(0.1), write(245, 20),
      pause(0.1), write(246, 1), readAll(), showBatteryBlock()},
     WriteRefusal::None,
     false,
     {626, 627}},
    {"option byte CV22 as it stands",
     {.option = 1, .cv22 = "40"},
     single(22, "40"),
     {write(22, 40), readAll()}},
    {"option byte CV22 of 32", {.option = 1}, single(22, "32"), {write(22, 32), readAll()}},
    {"option byte CV184", {.option = 1}, single(184, "5"), {write(184, 5), readAll()}},
    {"option byte CV185 not written", {.option = 1}, single(185, "5"), {readAll()}},
    {"without option CV161", {}, single(161, "5"), {write(161, 5), readAll()}},
    {"without option CV176 not written", {}, single(176, "5"), {readAll()}},
    {"without option CV22 above 32 alone", {}, single(22, "40"), {write(22, 40), readAll()}},

    // The battery bit (bit 5 of CV22).
    {"battery CV165 pauses before the read",
     {.option = 1, .cv22 = "32"},
     single(165, "7"),
     {write(165, 7), pause(0.5), readAll()}},
    {"battery CV162 is confirmed first",
     {.option = 1, .cv22 = "32"},
     single(162, "3"),
     {write(162, 3), pause(0.5), readAll()},
     WriteRefusal::None,
     true},
    // Every CV the chooser offers is written: the battery CVs to CV175 without the option byte,
    // the extension CVs to CV184 (CV200 with the option byte) of an MV07 or MV08.
    {"battery CV172 the chooser offers is confirmed and written",
     {.cv22 = "32"},
     offered(172, "1", 175),
     {write(172, 1), pause(0.5), readAll()},
     WriteRefusal::None,
     true},
    {"battery CV170 the chooser offers",
     {.cv22 = "32"},
     offered(170, "99", 175),
     {write(170, 99), readAll()}},
    {"without option CV176 the chooser offers", {}, offered(176, "3", 184), {write(176, 3), readAll()}},
    {"option byte CV200 the chooser offers",
     {.option = 1},
     offered(200, "1", 200),
     {write(200, 1), readAll()}},
    {"without option CV185 beyond the chooser", {}, offered(185, "1", 184), {readAll()}},
    {"CV170 without the battery bit", {.option = 1}, single(170, "1"), {}, WriteRefusal::NotBatteryDecoder},
    {"CV162 without the battery bit", {.cv22 = "31"}, single(162, "1"), {}, WriteRefusal::NotBatteryDecoder},
    // Write-all judges by the CV22 the decoder holds when the CV goes out; the module has no
    // battery part, and the "c" key writes any CV.
    {"batch CV170 behind a CV22 without the battery bit",
     {.cv22 = "36"},
     batchBehind("4", 170, "1"),
     {},
     WriteRefusal::NotBatteryDecoder},
    {"batch CV170 behind a CV22 with the battery bit",
     {.cv22 = "4"},
     batchBehind("36", 170, "1"),
     {quietWrite(170, 1), dropPending(170), checkTurnoutInBatch()}},
    {"direct CV170 without the battery bit", {}, direct(170, "1"), {}, WriteRefusal::NotBatteryDecoder},
    {"XT CV170 whatever its CV22", {.typ = kXt}, single(170, "1"), {write(170, 1), readAll()}},
    {"c key CV170 without the battery bit", {}, anyCv(170, "1"), {write(170, 1), pause(0.2), readAll()}},
    // CV22's battery bit opens the battery block once CV22 is written; it waits meanwhile.
    {"pending battery bit waits while another CV is written",
     {.pending22 = "33"},
     single(30, "5"),
     {write(30, 5), readAll()}},

    // CV52, CV39 and pending corrections.
    {"CV52 writes its pending value",
     {.cv52 = "10", .pending52 = "12"},
     single(52, "12"),
     {write(52, 12), readAll()}},
    {"CV52 without pending value", {.cv52 = "10"}, single(52, "10"), {write(52, 10), readAll()}},
    {"CV52 leaves the read to pending corrections",
     {.cv52 = "10", .correctionsPending = true},
     single(52, "10"),
     {write(52, 10), readAll()}},
    {"CV39 is checked against CV40 and CV41", {}, single(39, "3"), {write(39, 3), readAll(), checkTurnout()}},
    {"pending corrections read themselves", {.correctionsPending = true}, single(30, "5"), {write(30, 5)}},

    // The accessory address pairs: 400 splits into high part 1, group 36, subaddress 3; 200 into
    // 0, 50, 3.
    {"address 400, layout 0",
     {},
     address(12, {400, 1, 36, 3}),
     {quietWrite(11, 1), pause(0.1), quietWrite(12, 36), pause(0.1), quietWrite(251, 3), pause(0.1),
      quietWrite(247, 1), pause(0.1), write(248, 144), setCurrent(11), readAll()}},
    {"address 200 of the second pair, layout 0",
     {},
     address(13, {200, 0, 50, 3}),
     {quietWrite(13, 0), pause(0.1), quietWrite(14, 50), pause(0.1), quietWrite(252, 3), pause(0.1),
      quietWrite(249, 0), pause(0.1), write(250, 200), setCurrent(13), readAll()}},
    {"address 400 of the second pair, layout 1",
     {.korrektur2 = 1},
     address(14, {400, 1, 36, 3}),
     {quietWrite(13, 1), pause(0.1), quietWrite(14, 144), pause(0.1), setCurrent(13), readAll()}},
    {"address with an unknown layout",
     {.korrektur2 = 255},
     address(11, {400, 1, 36, 3}),
     {},
     WriteRefusal::AddressLayoutUnknown},
    {"address mode outside the pairs", {}, address(20, {400, 1, 36, 3}), {readAll()}},

    // The batch of the confirmed list: quiet writes, CV59 never, CV99 from generation 3 on.
    {"batch XT CV24 with 1 also writes CV98",
     {.typ = kXt, .cv98 = "255"},
     batch(24, "1"),
     {quietWrite(24, 1), quietWrite(98, 207), dropPending(24), checkTurnoutInBatch()}},
    {"batch XT CV24 with 3 brings the typed CV98",
     {.typ = kXt, .cv98 = "255", .pending98 = "112"},
     batch(24, "3"),
     {quietWrite(24, 3), quietWrite(98, 64), dropPending(24), checkTurnoutInBatch()}},
    {"batch CV39 reads before the turnout check",
     {},
     batch(39, "3"),
     {quietWrite(39, 3), dropPending(39), readAll(), checkTurnoutInBatch()}},
    {"batch option byte CV22 alone",
     {.option = 1},
     batch(22, "40"),
     {quietWrite(22, 40), dropPending(22), checkTurnoutInBatch()}},
    {"batch queued text 0012",
     {},
     batch(30, "0012"),
     {quietWrite(30, 12), dropPending(30), checkTurnoutInBatch()}},
    {"batch CV59", {}, batch(59, "3"), {}, WriteRefusal::StaysQueued},
    {"batch CV99 below generation 3",
     {.typ = kMv05, .sublevel = 2},
     batch(99, "26"),
     {},
     WriteRefusal::StaysQueued},
    {"batch CV99 from generation 3",
     {.typ = kMv05},
     batch(99, "26"),
     {quietWrite(99, 26), dropPending(99), checkTurnoutInBatch()}},
    {"batch below generation 3 writes alone",
     {.typ = kMv05, .sublevel = 2},
     batch(39, "3"),
     {quietWrite(39, 3)}},

    // Writing without read-back and the "c" key write the CV alone.
    {"direct XT CV24 alone", {.typ = kXt, .cv98 = "255"}, direct(24, "1"), {write(24, 1)}},
    {"direct CV59", {}, direct(59, "3"), {write(59, 3)}},
    {"c key XT CV24 alone",
     {.typ = kXt, .cv98 = "255"},
     anyCv(24, "1"),
     {write(24, 1), pause(0.2), readAll()}},
    {"c key CV256", {}, anyCv(256, "255"), {write(256, 255), pause(0.2), readAll()}},
    {"c key CV0", {}, anyCv(0, "5"), {}, WriteRefusal::OutsideFrame},
    {"c key CV257", {}, anyCv(257, "5"), {}, WriteRefusal::OutsideFrame},
    {"c key value 256", {}, anyCv(30, "256"), {}, WriteRefusal::OutsideFrame},

    // A value that is empty or no number is written by no writer, as 0 or otherwise; CV99's
    // halves are numbers.
    {"single empty value", {}, single(30, ""), {}, WriteRefusal::NoValue},
    {"single word", {}, single(1, "world"), {}, WriteRefusal::NoValue},
    {"CV52 without a value", {.cv52 = ""}, single(52, ""), {}, WriteRefusal::NoValue},
    {"CV52 holding a word", {.cv52 = "world"}, single(52, "world"), {}, WriteRefusal::NoValue},
    {"batch word", {}, batch(5, "world"), {}, WriteRefusal::NoValue},
    {"direct empty value", {}, direct(5, ""), {}, WriteRefusal::NoValue},
    {"c key word", {}, anyCv(30, "abc"), {}, WriteRefusal::NoValue},
    {"series empty step", {}, series(70, ""), {}, WriteRefusal::NoValue},
    {"single CV99 half", {.typ = kMv05}, single(99, "3,5"), {write(99, 3), readAll()}},

    // A number that no frame carries is never cut to fit one: halves belong to CV99, and every
    // CV takes a byte.
    {"single CV3 half", {}, single(3, "12,5"), {}, WriteRefusal::OutsideFrame},
    {"single CV3 fraction", {}, single(3, "12.5"), {}, WriteRefusal::OutsideFrame},
    {"single CV3 negative", {}, single(3, "-3"), {}, WriteRefusal::OutsideFrame},
    {"single CV3 above a byte", {}, single(3, "300"), {}, WriteRefusal::OutsideFrame},
    {"single XT CV3 above a byte", {.typ = kXt}, single(3, "32767"), {}, WriteRefusal::OutsideFrame},
    {"single CV99 negative", {.typ = kMv05}, single(99, "-3,5"), {}, WriteRefusal::OutsideFrame},
    {"CV52 holding a half", {.cv52 = "12,5"}, single(52, "12,5"), {}, WriteRefusal::OutsideFrame},
    {"batch CV3 above a byte", {}, batch(3, "300"), {}, WriteRefusal::OutsideFrame},
    {"direct CV3 negative", {}, direct(3, "-3"), {}, WriteRefusal::OutsideFrame},
    {"c key CV3 half", {}, anyCv(3, "12,5"), {}, WriteRefusal::OutsideFrame},
    {"c key CV3 fraction", {}, anyCv(3, "255.6"), {}, WriteRefusal::OutsideFrame},
    {"series step above a byte", {}, series(70, "300"), {}, WriteRefusal::OutsideFrame},

    // A series editor's CVs are written quietly, each with what its family writes with it; the
    // editor reads the decoder once its series is done.
    {"series CV52", {.cv52 = "20", .pending52 = "30"}, series(52, "142"), {quietWrite(52, 142)}},
    {"series XT CV24 with 1",
     {.typ = kXt, .cv98 = "255"},
     series(24, "1"),
     {quietWrite(24, 1), quietWrite(98, 207)}},
    {"series XT CV24 with 1 brings the typed CV98",
     {.typ = kXt, .cv98 = "255", .pending98 = "9"},
     series(24, "1"),
     {quietWrite(24, 1), quietWrite(98, 9)}},
    {"series value 256", {}, series(48, "256"), {}, WriteRefusal::OutsideFrame},

    // Write-all's list, made once the read-back measured the decoder, leaves out a top speed step
    // that would make it show the other memory layout: on the 184 layout a step above 184, which
    // has no complement; on the 172 layout the step that adds up to 184 with byte 2. Only the CVs
    // that land on image byte 1 count: CV5 (but not on firmware 4) and step 28 (CV70).
    {"184 layout CV5 184 in the batch",
     kOf184,
     batch(5, "184"),
     {quietWrite(5, 184), dropPending(5), checkTurnoutInBatch()}},
    {"184 layout CV5 185 in the batch", kOf184, batch(5, "185"), {}, kMoves},
    {"184 layout step 28 in the batch", {.measured = std::pair{100, 84}}, batch(70, "255"), {}, kMoves},
    {"172 layout CV5 175 in the batch", kMv05Of172, batch(5, "175"), {}, kMoves},
    {"172 layout CV5 176 in the batch",
     kMv05Of172,
     batch(5, "176"),
     {quietWrite(5, 176), dropPending(5), checkTurnoutInBatch()}},
    {"172 layout with byte 2 at 21: CV5 163 in the batch",
     {.measured = std::pair{255, 21}},
     batch(5, "163"),
     {},
     kMoves},
    {"184 layout step 27 keeps the mark",
     kOf184,
     batch(71, "255"),
     {quietWrite(71, 255), dropPending(71), checkTurnoutInBatch()}},
    {"firmware 4 CV5 255 in the batch",
     kFirmware4Of184,
     batch(5, "255"),
     {quietWrite(5, 255), dropPending(5), checkTurnoutInBatch()}},
    {"firmware 4 step 28 in the batch", kFirmware4Of184, batch(70, "255"), {}, kMoves},
    // Every other writer meets the rule as it writes, by a measure of the decoder then connected.
    {"single CV5 185", kOf184, single(5, "185"), {write(5, 185), readAll()}},
    {"direct CV5 200", kOf184, direct(5, "200"), {write(5, 200)}},
    {"c key CV5 185", kOf184, anyCv(5, "185"), {write(5, 185), pause(0.2), readAll()}},
    {"series step 28 185", kOf184, series(70, "185"), {quietWrite(70, 185)}},
};

TEST(WritePlan, EachFamilyGetsItsSteps)
{
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("s.ini"))};
    for (const PlanCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Context ctx{ui, settings};
        ctx.decoder.decoder_typ = c.decoder.typ;
        ctx.decoder.decoder_sublevel = c.decoder.sublevel;
        ctx.decoder.byte80_option = c.decoder.option;
        ctx.decoder.korrektur2 = c.decoder.korrektur2;
        ctx.decoding.korrektur_anstehend = c.decoder.correctionsPending;
        ctx.decoder.firmware_nr = c.decoder.firmware;
        if (c.decoder.measured)
            ctx.link.measured = MeasuredDecoder{c.decoder.typ, c.decoder.firmware, *c.decoder.measured};
        ctx.editor.cv_tabelle(22, 2) = QString::fromUtf8(c.decoder.cv22);
        ctx.editor.cv_tabelle(22, 15) = QString::fromUtf8(c.decoder.pending22);
        ctx.editor.cv_tabelle(98, 2) = QString::fromUtf8(c.decoder.cv98);
        ctx.editor.cv_tabelle(98, 15) = QString::fromUtf8(c.decoder.pending98);
        ctx.editor.cv_tabelle(52, 2) = QString::fromUtf8(c.decoder.cv52);
        ctx.editor.cv_tabelle(52, 15) = QString::fromUtf8(c.decoder.pending52);

        const WritePlan plan = writePlan(ctx, c.request);

        EXPECT_EQ(plan.steps, c.steps);
        EXPECT_EQ(plan.refusal, c.refusal);
        EXPECT_EQ(plan.confirmFirst, c.confirmFirst);
        EXPECT_EQ(plan.notice, c.notice);
    }
}

} // namespace
