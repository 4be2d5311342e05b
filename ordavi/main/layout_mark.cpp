#include "main/layout_mark.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "image/cv_maps.h"
#include "image/memory_layout.h"

namespace {

// Top speed step 163 and the byte after it, as a decoder of either layout leaves the factory.
constexpr std::pair<int, int> kFactoryBytes184{163, 21};
constexpr std::pair<int, int> kFactoryBytes172{163, 9};

} // namespace

std::optional<std::pair<int, int>> layoutBytesOfWrites(const Context& ctx)
{
    const DecoderState& d = ctx.decoder;
    // A module marks no layout, whatever its bytes.
    if (!memoryLayout(d.decoder_typ, 0, 0))
        return std::nullopt;
    if (d.layoutBytes)
        return d.layoutBytes;
    // An empty version names no layout, also where no language table is loaded.
    if (d.decoder_version.isEmpty())
        return std::nullopt;
    if (d.decoder_version == messageText(ctx, 299))
        return kFactoryBytes184;
    if (d.decoder_version == messageText(ctx, 298))
        return kFactoryBytes172;
    return std::nullopt;
}

bool writeMovesLayoutMark(const Context& ctx, int cv, int value)
{
    const auto bytes = layoutBytesOfWrites(ctx);
    if (!bytes)
        return false;
    const int position = positionIn(decoderMapFor(ctx.decoder.decoder_typ, ctx.decoder.firmware_nr), cv);
    return movesLayoutMark(bytes->first, bytes->second, position, value);
}

QString layoutRefusalText(const Context& ctx, int cv)
{
    return QStringLiteral("CV%1 ").arg(cv) + messageText(ctx, 716) + QStringLiteral("\r\n") +
           layoutRefusalReason(ctx);
}

QString layoutRefusalReason(const Context& ctx)
{
    const auto bytes = layoutBytesOfWrites(ctx);
    const bool newer = bytes && bytes->first + bytes->second == 184;
    return messageText(ctx, newer ? 718 : 719);
}
