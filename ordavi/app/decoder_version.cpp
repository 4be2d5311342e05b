/*
 * Turns a decoder layout into its displayed name. Layouts given as message numbers are looked up
 * in the loaded language and can be named again after a language change. Names without a number
 * stay as stored.
 */
#include "app/decoder_version.h"

#include "app/context.h"
#include "app/texts_by_number.h"

void setDecoderVersion(Context& ctx, int versionMessage)
{
    ctx.decoder.versionMessage = versionMessage;
    // Zero or less means no layout, so the name is emptied rather than looked up.
    ctx.decoder.decoder_version = versionMessage > 0 ? messageText(ctx, versionMessage) : QString();
}

void takeDecoderVersionName(Context& ctx, const QString& name, int layout)
{
    // A known layout replaces the stored name: a name from another language becomes the loaded
    // language's name for that layout.
    if (layout > 0) {
        setDecoderVersion(ctx, layout);
        return;
    }
    ctx.decoder.versionMessage = 0;
    ctx.decoder.decoder_version = name;
}

void nameDecoderVersionAgain(Context& ctx)
{
    // Number 0 marks a name that came only from a list, so it is left untouched.
    if (ctx.decoder.versionMessage > 0)
        setDecoderVersion(ctx, ctx.decoder.versionMessage);
}
