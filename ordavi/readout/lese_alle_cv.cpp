#include "readout/lese_alle_cv.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "link/image_read.h"
#include "link/protocol.h"
#include "readout/description_phase.h"
#include "readout/family_decoders.h"
#include "readout/image_transfer.h"
#include "readout/readout_display.h"

bool lese_alle_cv(Context& ctx, MainControls& haupt)
{
    const int listed = tableDecoder(ctx);
    if (!takeDecoderImage(ctx, haupt))
        return false;
    // The list shown stays the saved list it was opened from until a decoder's image replaces it:
    // saved after a failed read, it keeps the identity its file gave.
    ctx.editor.savedList.clear();
    // Values typed or a speed table taken over for another kind of decoder than the table's are no
    // values for this one: they are not carried over as its pending values, so that no write-all
    // offers them to it.
    if (!Protocol::sameKind(ctx.decoder.decoder_typ, listed)) {
        for (int cv = 0; cv < CvTable::rows; ++cv)
            ctx.editor.cv_tabelle(cv, 15).clear();
        ctx.editor.cv_sende_liste.fill(QString());
        ctx.editor.fahrstufen_uebernommen = false;
    }
    ctx.editor.tableFamily = ctx.decoder.decoder_typ;
    haupt.clearList();
    for (MainControl c : {MainControl::Programm_Kennung, MainControl::CV_Zeile}) {
        haupt.setCaption(c, {});
        haupt.setVisible(c, false);
    }
    // Taken now: the battery decoder's RAM read empties `speicher_bild`, and its writes reply
    // through the receive buffer.
    ctx.decoder.bild_kopie = ctx.link.empfangs_puffer;
    const QByteArray& image = ctx.decoder.bild_kopie;
    takeVersionBytes(ctx, image);
    const int listVersion = quint8(image.at(191));
    // The family decoder shows again what fits the decoder read now: lane control only for the
    // firmware that has it, so that its CVs never reach another decoder.
    haupt.setMenuVisible(QStringLiteral("mnu_hilfe_XT"), false);
    haupt.setMenuVisible(QStringLiteral("mnu_spur"), false);
    runFamilyDecoder(ctx, haupt);
    ctx.decoder.bild_familie = ctx.decoder.decoder_typ;
    haupt.addListItem(QStringLiteral(" "));
    for (int cv = 1; cv <= 256; ++cv)
        ctx.link.cv_rueckgelesen[cv].clear();
    haupt.setMousePointer(MousePointer::Default);
    haupt.setCaption(MainControl::Start, captionText(ctx, 884));

    readDescriptionFiles(ctx, listVersion);
    showReadDecoder(ctx, haupt);
    return true;
}
