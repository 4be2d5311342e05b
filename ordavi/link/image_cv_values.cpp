#include "link/image_cv_values.h"

#include "app/context.h"
#include "image/dispatch.h"
#include "image/main_list_view.h"
#include "platform/declining_ui.h"

std::map<int, QString> decodedCvValues(const Context& ctx, const QByteArray& image)
{
    // The values depend on the family and the image alone: the decoder takes the version bytes,
    // the variant and the sub-version from the image itself.
    DecliningUi nobody;
    Context scratch(nobody, ctx.settings);
    scratch.decoder.decoder_typ = ctx.decoder.decoder_typ;
    scratch.link.empfangs_puffer = image;
    MainListView view;
    // The battery decoder's RAM read and its corrections are the read-out's business, not this.
    const AkkuLink noLink{[] {}, [](int, int) {}};
    dekodiere_bild(scratch, view, noLink);

    std::map<int, QString> values;
    for (int cv = 1; cv <= 256; ++cv) {
        const QString& value = scratch.editor.cv_tabelle(cv, 2);
        if (!value.isEmpty())
            values.emplace(cv, value);
    }
    return values;
}
