#include "link/rueck_decode.h"

#include "app/context.h"
#include "image/cv_maps.h"
#include "link/image_cv_values.h"

namespace {

// The XT module keeps no byte for these CVs, and its decoder does not list them: they hold 0.
constexpr int kXtCvsWithoutByte[] = {109, 110, 119, 136, 137, 138, 139};

} // namespace

void image_zu_cv_werte(Context& ctx)
{
    const int size = imageSizeFor(ctx.decoder.decoder_typ);
    QByteArray image(size, '\0');
    for (int p = 1; p <= size; ++p)
        image[p - 1] = char(ctx.decoder.speicher_bild[p]);
    const std::map<int, QString> values = decodedCvValues(ctx, image);
    for (const auto& [cv, value] : values)
        ctx.link.cv_rueckgelesen[cv] = value;
    if (ctx.decoder.decoder_typ == 80) {
        for (const int cv : kXtCvsWithoutByte) {
            if (!values.contains(cv))
                ctx.link.cv_rueckgelesen[cv] = QStringLiteral("0");
        }
    }
}
