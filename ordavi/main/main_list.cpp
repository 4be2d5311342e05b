/*
 * Fills the main list from its layout, for the supported decoder families only.
 */
#include "main/main_list.h"

#include "app/context.h"
#include "image/list_layouts.h"

QStringList mainListLines(const Context& ctx)
{
    const int family = ctx.decoder.decoder_typ;
    // Family 9 or 81 yields no lines.
    if (!((family >= 0 && family <= 8) || family == 80))
        return {};
    return layoutLines(ctx, ListLayout::MainList);
}
