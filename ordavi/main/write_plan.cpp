#include "main/write_plan.h"

#include "app/context.h"
#include "formats/number_text.h"
#include "link/layout_mark.h"
#include "link/step_scale.h"
#include "main/unwritten_values.h"

#include <QRegularExpression>
#include <algorithm>

namespace Step {
WriteStep write(int cv, int value)
{
    return {WriteStep::Kind::Write, cv, value};
}

WriteStep quietWrite(int cv, int value)
{
    return {WriteStep::Kind::Write, cv, value, true};
}

WriteStep pause(double seconds)
{
    return {WriteStep::Kind::Pause, 0, 0, false, seconds};
}

WriteStep setCurrent(int cv)
{
    return {WriteStep::Kind::SetCurrent, cv};
}

WriteStep dropPending(int cv)
{
    return {WriteStep::Kind::DropPending, cv};
}

WriteStep readAll()
{
    return {WriteStep::Kind::ReadAll};
}

WriteStep checkTurnout()
{
    return {WriteStep::Kind::CheckTurnout};
}

WriteStep checkTurnoutInBatch()
{
    return {WriteStep::Kind::CheckTurnoutInBatch};
}

WriteStep showBatteryBlock()
{
    return {WriteStep::Kind::ShowBatteryBlock};
}
} // namespace Step

namespace {

constexpr int kXtModule = 80;
constexpr int kXtModuleSecondKind = 81;

// Bit 5 of CV22 switches a vehicle decoder's battery handling on.
bool batteryBit(const QString& cv22)
{
    return (leadingInt(cv22) & 32) != 0;
}

// With CV24 at 1 or 3 the XT module needs bits 4 and 5 (16 and 32) of CV98 clear: CV98 follows
// right after it, built on the value typed for CV98 where one waits.
void addXtFollower(const Context& ctx, int cv, int value, bool quiet, QList<WriteStep>& steps)
{
    if (ctx.decoder.decoder_typ != kXtModule || cv != 24 || (value & 253) != 1)
        return;
    const int cv98 = leadingInt(valueToBuildOn(ctx.editor.cv_tabelle, 98)) & 207;
    steps << (quiet ? Step::quietWrite(98, cv98) : Step::write(98, cv98));
}

// The single write of a plain CV, by family: the XT module takes any CV; on a decoder with the
// option byte set a CV22 that newly goes above 32 resets the CVs of the option (CV243 to CV246).
// Every other decoder takes the CVs up to 161 (184 with the option byte) and every CV the chooser
// offers for it: the battery CVs to CV175 and the extension CVs of the MV07 and MV08 are the
// decoder's CVs whether the option byte is set or not, and write-all writes them too.
void addFamilyWrites(const Context& ctx, const WriteRequest& request, QList<WriteStep>& steps)
{
    const int n = request.cv;
    const int v = leadingInt(request.value);
    const bool option = ctx.decoder.byte80_option == 1;
    if (ctx.decoder.decoder_typ == kXtModule) {
        steps << Step::write(n, v);
        addXtFollower(ctx, n, v, false, steps);
    } else if (option && n == 22 && v > 32 && request.value != ctx.editor.cv_tabelle(22, 2)) {
        steps << Step::write(22, v);
        for (const auto& [cv, optionValue] : {std::pair{243, 1}, {244, 20}, {245, 20}, {246, 1}})
            steps << Step::pause(0.1) << Step::write(cv, optionValue);
    } else if (n >= 1 && n <= std::max(option ? 184 : 161, request.offeredUpTo)) {
        steps << Step::write(n, v);
    }
}

// The accessory address pair of CV11/CV12 (n 11 or 12) or CV13/CV14 (n 13 or 14). With image byte
// 78 at 1 the decoder takes the address as high and low byte; with 0 as high part, group and
// subaddress plus the address bytes in CV247/CV248 (CV249/CV250). Only the last write reports.
void addAddressPair(const Context& ctx, int n, const AccessoryAddress& a, QList<WriteStep>& steps)
{
    const int first = n <= 12 ? 11 : 13;
    const int hi = a.address / 256;
    const int lo = a.address % 256;
    if (ctx.decoder.korrektur2 == 1) {
        steps << Step::quietWrite(first, hi) << Step::pause(0.1) << Step::quietWrite(first + 1, lo)
              << Step::pause(0.1);
    } else {
        const bool second = first == 13;
        for (const auto& [cv, value] : {std::pair{first, a.highPart},
                                        {first + 1, a.group},
                                        {second ? 252 : 251, a.subaddress},
                                        {second ? 249 : 247, hi}})
            steps << Step::quietWrite(cv, value) << Step::pause(0.1);
        steps << Step::write(second ? 250 : 248, lo);
    }
    steps << Step::setCurrent(first);
}

// The value the single write sends to CV52: the value typed for it, else its current value.
QString singleCv52Value(const CvTable& table)
{
    return table(52, 15).isEmpty() ? table(52, 2) : table(52, 15);
}

// Why the request's value cannot be written, if it cannot. Every writer sends a number: a CV
// whose value is empty (the read or the list gave it none) or no number has nothing to write, and
// one that no frame carries is never cut to fit one. A top speed step that would make the decoder
// show the other memory layout is never sent: write-all's list, made after the read-back measured
// the decoder, leaves it out; every other writer meets the rule as it writes, once the decoder
// connected then is measured (link/layout_mark.h). Nor is a speed step made in another scale than
// that of the decoder measured for the series (link/step_scale.h). The single write's address pair
// takes the address instead.
WriteRefusal valueRefusal(const Context& ctx, const WriteRequest& request)
{
    if (request.writer == Writer::Single && request.address)
        return WriteRefusal::None;
    const bool cv52 = request.writer == Writer::Single && request.cv == 52;
    const QString value = cv52 ? singleCv52Value(ctx.editor.cv_tabelle) : request.value;
    if (!holdsCvValue(value))
        return WriteRefusal::NoValue;
    const std::optional<int> sent = frameValue(request.cv, value);
    if (!sent)
        return WriteRefusal::OutsideFrame;
    if (request.writer == Writer::Batch && writeMovesLayoutMark(ctx, request.cv, *sent))
        return WriteRefusal::MovesLayoutMark;
    if (stepScaleRefuses(ctx, request.cv))
        return WriteRefusal::OtherStepScale;
    return WriteRefusal::None;
}

WritePlan singlePlan(const Context& ctx, const WriteRequest& request)
{
    const int n = request.cv;
    const CvTable& table = ctx.editor.cv_tabelle;
    WritePlan plan;
    if (batteryPartOn(ctx) && (n == 162 || n == 172))
        plan.confirmFirst = true;
    // A CV22 typed with the battery bit: the user is told to set the battery CVs next.
    const bool batterySwitchedOn = n == 22 && !table(22, 15).isEmpty() && batteryBit(table(22, 15));
    if (batterySwitchedOn)
        plan.notice = {626, 627};

    if (n == 52) {
        // Without a pending value the current value is written again.
        plan.steps << Step::write(52, leadingInt(singleCv52Value(table))) << Step::readAll();
        return plan;
    }
    if (request.address) {
        if (n >= 11 && n <= 14) {
            // Any other layout would send parts that the commit never split.
            if (ctx.decoder.korrektur2 != 0 && ctx.decoder.korrektur2 != 1) {
                plan.refusal = WriteRefusal::AddressLayoutUnknown;
                return plan;
            }
            addAddressPair(ctx, n, *request.address, plan.steps);
        }
    } else {
        addFamilyWrites(ctx, request, plan.steps);
    }

    // The battery CVs get half a second in the decoder before it is read.
    if ((n >= 162 && n <= 166) || n == 172)
        plan.steps << Step::pause(0.5);
    // Pending battery corrections bring their own read once they are written.
    if (!ctx.decoding.korrektur_anstehend)
        plan.steps << Step::readAll();
    if (batterySwitchedOn)
        plan.steps << Step::showBatteryBlock();
    if (n == 39)
        plan.steps << Step::checkTurnout();
    return plan;
}

WritePlan batchPlan(const Context& ctx, const WriteRequest& request)
{
    const int n = request.cv;
    const int v = leadingInt(request.value);
    const bool laterGeneration = ctx.decoder.decoder_sublevel >= 3;
    WritePlan plan;
    // The reset is never part of a batch; CV99 came with firmware generation 3.
    if (n == 59 || (n == 99 && !laterGeneration)) {
        plan.refusal = WriteRefusal::StaysQueued;
        return plan;
    }
    // A value typed for the CV that an acknowledged write of the batch already took no longer
    // waits (CV98, which the module's CV24 brought along with bits 4 and 5 cleared): written again,
    // it would undo what the decoder took.
    const auto& shownColumn = ctx.editor.abfrage_spalte;
    if (shownColumn.contains(n) && shownColumn[n] == 15 && ctx.editor.cv_tabelle(n, 15).isEmpty()) {
        plan.refusal = WriteRefusal::NoValue;
        return plan;
    }
    plan.steps << Step::quietWrite(n, v);
    if (!laterGeneration)
        return plan;
    addXtFollower(ctx, n, v, true, plan.steps);
    plan.steps << Step::dropPending(n);
    if (n == 39)
        plan.steps << Step::readAll();
    plan.steps << Step::checkTurnoutInBatch();
    return plan;
}

WritePlan anyCvPlan(const WriteRequest& request)
{
    const int v = leadingInt(request.value);
    WritePlan plan;
    if (request.cv < 1 || request.cv > 256) {
        plan.refusal = WriteRefusal::OutsideFrame;
        return plan;
    }
    plan.steps << Step::write(request.cv, v) << Step::pause(0.2) << Step::readAll();
    return plan;
}

// One CV of a series editor's series, without a message of its own: the editor tells the outcome
// of the whole series.
WritePlan seriesPlan(const Context& ctx, const WriteRequest& request)
{
    const int v = leadingInt(request.value);
    WritePlan plan;
    if (request.cv < 1 || request.cv > 256) {
        plan.refusal = WriteRefusal::OutsideFrame;
        return plan;
    }
    plan.steps << Step::quietWrite(request.cv, v);
    addXtFollower(ctx, request.cv, v, true, plan.steps);
    return plan;
}

// The single write and write-all send no battery CV while the battery part is off; a series editor
// and the "c" key write the CVs they are given.
bool judgesBatteryPart(Writer writer)
{
    return writer == Writer::Single || writer == Writer::Batch || writer == Writer::Direct;
}

} // namespace

WritePlan writePlan(const Context& ctx, const WriteRequest& request)
{
    if (const WriteRefusal refusal = valueRefusal(ctx, request); refusal != WriteRefusal::None)
        return {refusal, false, {}, {}};
    const QString cv22 = request.decoderCv22.value_or(ctx.editor.cv_tabelle(22, 2));
    if (judgesBatteryPart(request.writer) && batteryPartRefuses(ctx, request.cv, cv22))
        return {WriteRefusal::NotBatteryDecoder, false, {}, {}};
    switch (request.writer) {
    case Writer::Single:
        return singlePlan(ctx, request);
    case Writer::Batch:
        return batchPlan(ctx, request);
    case Writer::Direct:
        return {WriteRefusal::None, false, {}, {Step::write(request.cv, leadingInt(request.value))}};
    case Writer::AnyCv:
        return anyCvPlan(request);
    case Writer::Series:
        return seriesPlan(ctx, request);
    }
    return {};
}

bool batteryPartCv(const Context& ctx, int cv)
{
    const int typ = ctx.decoder.decoder_typ;
    if ((typ == 7 || typ == 8) && ctx.decoder.firmware_nr == 4 && (cv == 163 || cv == 164))
        return false;
    return cv >= 162 && cv <= 175;
}

bool batteryPartOn(const Context& ctx)
{
    return batteryBit(ctx.editor.cv_tabelle(22, 2));
}

bool batteryPartRefuses(const Context& ctx, int cv, const QString& cv22)
{
    // The XT module has no battery part: its CV22 is its software level, which nobody changes,
    // and CV162 to CV175 are settings of its own.
    return ctx.decoder.decoder_typ != kXtModule && batteryPartCv(ctx, cv) && !batteryBit(cv22);
}

bool takesNoWrites(const Context& ctx)
{
    return tableDecoder(ctx) == kXtModuleSecondKind;
}

std::optional<int> frameValue(int cv, const QString& text)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^ *[0-9]+ *$"));
    if (!holdsCvValue(text) || (cv != 99 && !wholeNumber.match(text).hasMatch()))
        return std::nullopt;
    const int value = leadingInt(text);
    if (value < 0 || value > 255)
        return std::nullopt;
    return value;
}
