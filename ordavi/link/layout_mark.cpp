#include "link/layout_mark.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "image/cv_maps.h"
#include "image/memory_layout.h"
#include "platform/ui.h"

namespace {

int measuredPosition(const MeasuredDecoder& decoder, int cv)
{
    if (!memoryLayout(decoder.family, 0, 0))
        return 0;
    return layoutBytePosition(decoder.family, decoder.firmware, cv);
}

} // namespace

bool mayMoveLayoutMark(const Context& ctx, int cv)
{
    const int family = ctx.link.series.running ? ctx.link.series.family : tableDecoder(ctx);
    return (cv == 5 || cv == 70) && memoryLayout(family, 0, 0).has_value();
}

int layoutBytePosition(int family, int firmware, int cv)
{
    // The byte the read takes the CV from, where the write lands too; firmware 4 shows its steps
    // scaled from its table of words, and so reads step 28 from no byte, but a write of it still
    // lands in byte 1 of its byte table.
    int position = positionIn(decoderMapFor(family, firmware), cv);
    if (position == 0 && cv == 70)
        position = 1;
    return position == 1 || position == 2 ? position : 0;
}

MeasuredDecoder measuredDecoder(int family, const QByteArray& image)
{
    const bool oneKilobyte = family == 7 || family == 8;
    const auto byte = [&image](int position) {
        return position <= image.size() ? int(quint8(image.at(position - 1))) : 0;
    };
    return {family, oneKilobyte ? byte(73) : 0, {byte(1), byte(2)}};
}

bool writeMovesLayoutMark(const Context& ctx, int cv, int value)
{
    const std::optional<MeasuredDecoder>& measured = ctx.link.measured;
    if (!measured)
        return false;
    const int position = measuredPosition(*measured, cv);
    return position != 0 && movesLayoutMark(measured->layoutBytes, position, value);
}

bool writeRestoresLayout(const Context& ctx, int cv, int value)
{
    const std::optional<MeasuredDecoder>& measured = ctx.link.measured;
    return writeMovesLayoutMark(ctx, cv, value) && measured->layoutBytes.first > 184;
}

bool layoutMarkAllows(Context& ctx, int cv, int value)
{
    WriteSeriesState& series = ctx.link.series;
    const bool alone = !series.running && !ctx.link.ohne_meldung;
    if (alone && writeRestoresLayout(ctx, cv, value)) {
        const QString question = QStringLiteral("CV%1 = %2 ").arg(cv).arg(value) + messageText(ctx, 917);
        if (ctx.ui.message(question, Buttons::YesNo, Icon::Question, Answer::No) == Answer::Yes)
            return true;
        ctx.link.layoutMarkRefused = true;
        return false;
    }
    ctx.link.layoutMarkRefused = true;
    if (series.running) {
        if (!series.movesLayoutMark.contains(cv))
            series.movesLayoutMark << cv;
        series.layoutReason = layoutRefusalReason(ctx);
    } else {
        showMessage(ctx, layoutRefusalText(ctx, cv));
    }
    return false;
}

void followLayoutWrite(Context& ctx, int cv, int value)
{
    std::optional<MeasuredDecoder>& measured = ctx.link.measured;
    if (!measured)
        return;
    if (const int position = measuredPosition(*measured, cv))
        measured->layoutBytes = layoutBytesAfterWrite(measured->layoutBytes, position, value);
}

int layoutRefusalReason(const Context& ctx)
{
    const std::optional<MeasuredDecoder>& measured = ctx.link.measured;
    if (!measured)
        return 719;
    if (marksLayout184(measured->layoutBytes))
        return layoutBytePosition(measured->family, measured->firmware, 5) == 1 ? 718 : 947;
    // A top step above 184 shows the 172 layout: the one value that moves the mark is the way back,
    // which only the single write offers, with its question.
    return measured->layoutBytes.first > 184 ? 948 : 719;
}

QString layoutRefusalText(const Context& ctx, int cv)
{
    return QStringLiteral("CV%1 ").arg(cv) + messageText(ctx, 716) + QStringLiteral("\r\n") +
           messageText(ctx, layoutRefusalReason(ctx));
}
