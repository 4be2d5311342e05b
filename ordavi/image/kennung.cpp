/*
 * Runs the identification step of the vehicle decoders. identityFormFor picks, per KennungForm,
 * the summary and caption rule that decodeIdentity uses. The 1 KB kinds then go on, in order, with
 * the maintenance text, the CV chooser count, the status lines and the vehicle menus. The captions
 * read CV22 and CV183 from column 2, so they see what the decoder stored before.
 */
#include "image/kennung.h"

#include "app/context.h"
#include "image/base_blocks.h"
#include "image/decoding.h"
#include "image/identity.h"

namespace {

// The short word cut from message text 601, by language.
QString shortWord601(Decoding& d)
{
    const QString t = d.text(601);
    // Language indexes 1 to 5 each cut a fixed slice from text 601; any other index gives an empty
    // word.
    switch (d.ctx.texts.sprach_index) {
    case 1:
        return t.mid(0, 4);
    case 2:
    case 3:
        return t.mid(0, 5);
    case 4:
        return t.mid(12, 5);
    case 5:
        return t.mid(14, 5);
    default:
        return {};
    }
}

std::optional<QString> mv0708Caption(Decoding& d, const QString& line)
{
    const QString head = QStringLiteral(" | ") + line + QStringLiteral(" |  ");
    // Bit 5 of CV22 wins over CV183: with it set, the caption ends in text 600 whatever CV183
    // holds.
    if (numberOf(d.value(22)) & 32)
        return head + d.text(600);
    const QString cv183 = d.value(183);
    // An empty or non-numeric CV183 counts as 0 and falls through to text 599.
    if (numberOf(cv183) > 0) {
        QString tail = head + d.text(601);
        if (d.ctx.texts.sprach_index >= 1 && d.ctx.texts.sprach_index <= 5)
            tail += u' ' + shortWord601(d) + QStringLiteral(" = ") + cv183;
        return tail;
    }
    return head + d.text(599);
}

std::optional<QString> variantCaption(Decoding& d, const QString& line, KennungForm form)
{
    int text = 0;
    if (form == KennungForm::Akku && (numberOf(d.value(22)) & 32)) {
        text = 600;
    } else {
        switch (d.ctx.decoder.firmware_nr) {
        case 3:
            text = 599;
            break;
        case 5:
            text = 600;
            break;
        case 6:
            text = 601;
            break;
        case 7:
            text = 602;
            break;
        // Other firmware numbers leave the caption as decodeIdentity built it.
        default:
            return std::nullopt;
        }
    }
    return QStringLiteral(" | ") + line + QStringLiteral(" | ") + d.text(text);
}

IdentityForm identityFormFor(KennungForm form)
{
    IdentityForm f;
    if (form == KennungForm::Bild512) {
        f.summary = [](Decoding&) { return QString(); };
        f.datedCaption = [](Decoding&, const QString& line) -> std::optional<QString> {
            return QStringLiteral(" | ") + line + QStringLiteral(" |");
        };
        f.keepHilfsText = true;
        return f;
    }
    f.summary = vehicleSummary;
    if (form == KennungForm::Mv0708)
        f.datedCaption = mv0708Caption;
    else
        f.datedCaption = [form](Decoding& d, const QString& line) { return variantCaption(d, line, form); };
    return f;
}

void maintenanceText(Decoding& d, KennungForm form)
{
    // A byte 545 of 255 means no maintenance text, and images built from a list set it so.
    // Otherwise bytes 545 to 560 must exist, or ImageTooShort ends the decoder.
    if (d.byte(545) == 255)
        return;
    QString t = d.chars(545, 552);
    const int b553 = d.byte(553);
    // For the battery kind, the second eight bytes follow only when byte 553 lies in 32 to 122.
    if (form != KennungForm::Akku || (b553 >= 32 && b553 <= 122))
        t += d.chars(553, 560);
    d.add(t);
}

void refillChooser(Decoding& d, KennungForm form)
{
    MainListView& view = d.view;
    if (form == KennungForm::Fw4) {
        view.cvNummerCount = 171;
        return;
    }
    // A count already at 150 or more stays. Below that the variant picks it: variant 1 with
    // sublevel 3 gives 160, variant 1 otherwise gives 182, and other variants give 159.
    if (view.cvNummerCount >= 150)
        return;
    const int variante = d.ctx.decoder.variante;
    if (form == KennungForm::Akku)
        view.cvNummerCount = variante == 1 ? 160 : 159;
    else if (variante != 1)
        view.cvNummerCount = 159;
    else
        view.cvNummerCount = d.ctx.decoder.decoder_sublevel == 3 ? 160 : 182;
}

// A status line: the word of message text n, " = " and image byte p.
void statusLine(Decoding& d, int n, int position, const QString& tail = {})
{
    d.add(d.text(n) + QStringLiteral(" = ") + valueText(d.byte(position)) + tail);
}

void statusLines(Decoding& d, KennungForm form)
{
    // Only the MV07/MV08 and firmware 6 kinds have status lines, read from bytes 72, 73, 74 and
    // 77, plus byte 78 for MV07/MV08.
    if (form != KennungForm::Mv0708 && form != KennungForm::Fw6)
        return;
    statusLine(d, 841, 72);
    statusLine(d, 16, 73);
    statusLine(d, 842, 74);
    if (form == KennungForm::Mv0708) {
        statusLine(d, 843, 77);
        statusLine(d, 844, 78, QStringLiteral(" [2022]"));
    } else {
        statusLine(d, 845, 77);
    }
}

} // namespace

void fill_list_kennung(Decoding& d, KennungForm form)
{
    decodeIdentity(d, identityFormFor(form), d.ctx.decoder.decoder_typ);
    // The 512-byte decoders end here.
    if (form == KennungForm::Bild512)
        return;
    maintenanceText(d, form);
    refillChooser(d, form);
    statusLines(d, form);
    setze_fahrzeug_menues(d);
}
