/*
 * Finishes a decoder read on the main window. showReadDecoder fills the editor fields for the
 * selected CV and the DCC address fields. It then enables the editing controls and sets the title
 * and captions, which differ for types 80 and 81. It scrolls the main list through its first view
 * and may start Timer4. shortExplanation joins a CV's explanation lines for the first field text,
 * and fillEditor uses it.
 */
#include "readout/readout_display.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "link/helpers.h"
#include "readout/dcc_address.h"
#include "readout/description_again.h"
#include "readout/description_phase.h"
#include "texts/main_title.h"

namespace {

// The CV list index is zero-based while CV table rows start at 1, so index 0 shows row 1.
void fillEditor(Context& ctx, MainControls& haupt)
{
    ctx.editor.aktuelle_cv = haupt.cvNummerIndex() + 1;
    const CvTable& cvs = ctx.editor.cv_tabelle;
    const int cv = ctx.editor.aktuelle_cv;
    haupt.setCaption(MainControl::CV_Wert, cvs(cv, 2));
    haupt.setCaption(MainControl::CV_Fabrik, cvs(cv, 3));
    haupt.setCaption(MainControl::Grenzwert, cvs(cv, 13));
    haupt.setCaption(MainControl::Bezeichnung, cvs(cv, 4));
    haupt.setCaption(MainControl::Zusatz_Text, shortExplanation(ctx.editor.erklaerungen, cv));
}

void enableEditing(MainControls& haupt)
{
    for (const char* menu : {"mnu_fahrstufen", "mnu_standart", "mnu_reset", "mnu_fzg", "mnu_FzCVdrucken"})
        haupt.setMenuEnabled(QLatin1String(menu), true);
    for (MainControl c :
         {MainControl::Alle_speichern, MainControl::Einzelne_speichern, MainControl::CV_Nummer})
        haupt.setEnabled(c, true);
    haupt.selectCvNummer(0);
    for (MainControl c : {MainControl::CV_Wert, MainControl::CV_Fabrik, MainControl::Grenzwert})
        haupt.setEnabled(c, true);
    haupt.setLocked(MainControl::CV_Wert, false);
    haupt.setMenuEnabled(QStringLiteral("mnu_save"), true);
    haupt.setMenuEnabled(QStringLiteral("mnu_save_as"), true);
    haupt.setMenuVisible(QStringLiteral("mnu_cv_datei"), true);
}

// Brings a main-list line into view where the list has one. The highlighted line stays the one of
// the CV the fields show.
void scrollToLine(MainControls& haupt, int index)
{
    // An index past the list's end is skipped, so a short or empty list stays where it is.
    if (index < haupt.listCount())
        haupt.scrollListTo(index);
}

void showFirstView(Context& ctx, MainControls& haupt)
{
    // Types 80 and 81 get the top of the list, no speed-step menu and captions 891/892; every
    // other type gets 896/897.
    const bool xt = ctx.decoder.decoder_typ == 80 || ctx.decoder.decoder_typ == 81;
    if (xt) {
        scrollToLine(haupt, 0);
        haupt.setMenuVisible(QStringLiteral("mnu_fahrstufen"), false);
    } else {
        // Each scroll is followed by a pause of listScrollPauseSeconds, so a zero pause makes the
        // whole view instant.
        if (haupt.listCount() > 1) {
            // Scrolls the speed steps into view, then the CV22 or battery block.
            scrollToLine(haupt, 58);
            warte_sekunden(ctx.editor.listScrollPauseSeconds);
            const bool battery = (ctx.editor.cv_tabelle(22, 2).trimmed().toInt() & 32) != 0;
            scrollToLine(haupt, battery ? 211 : 29);
            warte_sekunden(ctx.editor.listScrollPauseSeconds);
        }
        if (ctx.decoding.akku_korrektur1) {
            scrollToLine(haupt, 182);
            haupt.selectCvNummer(161);
        }
        if (ctx.decoding.akku_korrektur2) {
            scrollToLine(haupt, 192);
            haupt.selectCvNummer(171);
        }
        haupt.setMenuVisible(QStringLiteral("mnu_fahrstufen"), true);
    }
    haupt.setMenuCaption(QStringLiteral("mnu_reset"), captionText(ctx, xt ? 891 : 896));
    haupt.setMenuCaption(QStringLiteral("mnu_FzCVdrucken"), captionText(ctx, xt ? 892 : 897));
    // The read and write menu captions get a leading space before the menu text.
    haupt.setMenuCaption(QStringLiteral("mnu_read_all"), QLatin1Char(' ') + menuText(ctx, 33));
    haupt.setMenuCaption(QStringLiteral("mnu_write_all"), QLatin1Char(' ') + menuText(ctx, 34));
    haupt.setMenuCaption(QStringLiteral("mnu_write_single"), QLatin1Char(' ') + menuText(ctx, 35));
}

} // namespace

QString shortExplanation(const ExplanationTable& table, int row)
{
    const bool separated = !table(row, 2).isEmpty();
    QString text;
    for (int n = 1; n <= 70; ++n) {
        text += table(row, n);
        if (separated)
            text += QStringLiteral("\r\n\r\n");
        if (n == 70 || table(row, n + 1).isEmpty())
            break;
    }
    return text;
}

void showReadDecoder(Context& ctx, MainControls& haupt)
{
    // anzeige_aktiv is true only while the fields, addresses and editing controls are being set.
    ctx.editor.anzeige_aktiv = true;
    fillEditor(ctx, haupt);
    showDccAddresses(ctx, haupt);
    ctx.editor.daten_gueltig = true;
    enableEditing(haupt);
    ctx.editor.anzeige_aktiv = false;

    const bool xt = ctx.decoder.decoder_typ == 80 || ctx.decoder.decoder_typ == 81;
    haupt.setCaption(MainControl::Hauptform,
                     mainTitle(ctx, xt ? MainTitle::ModuleRead : MainTitle::DecoderRead));
    haupt.setCaption(MainControl::Alle_speichern, captionText(ctx, 873));
    haupt.setEnabled(MainControl::Alle_speichern, true);
    ctx.link.kennung_vorher = ctx.link.kennung_rueck;
    showFirstView(ctx, haupt);

    ctx.editor.decoder_gelesen = true;
    rememberDescriptions(ctx, describeReadDecoderAgain);
    for (const char* menu : {"mnu_suchen", "mnu_index", "mnu_suchen_generell", "mnu_vergleichen"})
        haupt.setMenuVisible(QLatin1String(menu), true);
    // Below firmware 4 the firmware menu is hidden and disabled; from 4 on its state is left
    // unchanged.
    if (ctx.decoder.firmware_nr < 4) {
        haupt.setMenuEnabled(QStringLiteral("mnu_Firmware"), false);
        haupt.setMenuVisible(QStringLiteral("mnu_Firmware"), false);
    }
    // Timer4 is only ever switched on here, when a correction is pending and timer4_sperre is
    // clear.
    if (!ctx.editor.timer4_sperre && ctx.decoding.korrektur_anstehend)
        haupt.setEnabled(MainControl::Timer4, true);
}
