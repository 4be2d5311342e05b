// Writing the selected CV, the accessory address pairs, the reset, any CV by number, and the
// full read of the Start button.
#include "app/context.h"
#include "main/hauptform.h"
#include "main/main_services.h"
#include "main/number_text.h"
#include "platform/ui.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

bool batteryBit(const QString& cv22)
{
    return (leadingInt(cv22) & 32) != 0;
}

// "CV" and the number as a main-list line shows it: followed by a blank or "=".
bool showsCv(const QString& line, int cv)
{
    const QString key = QStringLiteral("CV%1").arg(cv);
    for (int at = int(line.indexOf(key)); at >= 0; at = int(line.indexOf(key, at + 1))) {
        const int after = at + int(key.size());
        if (after < line.size() && (line[after] == QLatin1Char(' ') || line[after] == QLatin1Char('=')))
            return true;
    }
    return false;
}
} // namespace

void Hauptform::Einzelne_speichern_Click()
{
    const int n = ctx_.editor.aktuelle_cv;
    CvTable& table = ctx_.editor.cv_tabelle;
    if (batteryBit(table(22, 2)) && (n == 162 || n == 172)) {
        ctx_.texts.meldung = var(478);
        if (ctx_.ui.messageBox({ctx_.texts.meldung, Buttons::OkCancel, Icon::None, 0,
                                QStringLiteral("CV162")}) == Answer::Cancel)
            return;
        ctx_.decoding.cv162_bestaetigt = n == 162;
        ctx_.decoding.cv172_bestaetigt = n == 172;
    } else if (!batteryBit(table(22, 2)) && n >= 162 && n <= 175) {
        message(var(612) + kCrLf + var(613));
        return;
    }
    const bool pendingBattery = !table(22, 15).isEmpty() && batteryBit(table(22, 15));
    if (n == 22 && pendingBattery)
        message(var(626) + kCrLf + var(627));
    if (n != 172)
        ctx_.decoding.lesen_aktiv = true;
    ctx_.decoding.cv162_geschrieben = n == 162 ? 162 : 0;

    if (n == 52) {
        // Without a pending value the current value is written again, never an empty 0.
        const QString value = table(52, 15).isEmpty() ? table(52, 2) : table(52, 15);
        writeOne(52, leadingInt(value));
        services_.lese_alle_cv();
        Start->setEnabled(true);
        return;
    }

    if (Servo_Addr->isVisibleTo(this)) {
        if (!writeAddressPair(n)) {
            Start->setEnabled(true);
            return;
        }
    } else {
        if (ctx_.decoder.decoder_typ != 80 && List1->count() > 29) {
            int row = 29;
            for (; row < List1->count() - 1; ++row) {
                if (showsCv(List1->item(row)->text(), n))
                    break;
            }
            List1->setCurrentRow(row);
            if (List1->item(row)->text().contains(QStringLiteral("--"))) {
                message(QStringLiteral("CV%1 ").arg(n) + var(593));
                return;
            }
        }
        if (CV_Wert->text().isEmpty()) {
            Start->setEnabled(true);
            return;
        }
        const int v = leadingInt(CV_Wert->text());
        if (ctx_.decoder.decoder_typ == 80) {
            writeOne(n, v);
            if (n == 24 && (v & 253) == 1)
                writeOne(98, leadingInt(table(98, 2)) & 207);
        } else if (ctx_.decoder.byte80_option == 1) {
            if (n == 22 && v > 32 && CV_Wert->text() != table(22, 2)) {
                writeOne(22, v);
                for (const auto& [cv, value] : {std::pair{243, 1}, {244, 20}, {245, 20}, {246, 1}}) {
                    services_.warte_sekunden(0.1);
                    writeOne(cv, value);
                }
            } else if (n >= 1 && n <= 184) {
                writeOne(n, v);
            }
        } else if (n >= 1 && n <= 161) {
            writeOne(n, v);
        }
    }

    if (n == 162 || (n >= 163 && n <= 166) || n == 172)
        services_.warte_sekunden(0.5);
    if (!ctx_.decoding.korrektur_anstehend)
        services_.lese_alle_cv();
    if (!table(22, 15).isEmpty() && batteryBit(table(22, 15))) {
        List1->setCurrentRow(182);
        table(22, 15).clear();
        List1_DblClick();
    }
    if (n == 39)
        turnoutCheck(false, 0, 0);
    Start->setEnabled(true);
}

bool Hauptform::writeAddressPair(int n)
{
    if (n < 11 || n > 14)
        return true;
    // The address parts are only split for korrektur2 0; any value but 0 or 1 would send stale
    // parts.
    if (ctx_.decoder.korrektur2 != 0 && ctx_.decoder.korrektur2 != 1) {
        message(QStringLiteral("CV%1: ").arg(n) + var(83) +
                QStringLiteral(" (korrektur2 = %1)").arg(ctx_.decoder.korrektur2));
        return false;
    }
    const int first = n <= 12 ? 11 : 13;
    const int a = leadingInt(Servo_Addr->text());
    const int hi = a / 256;
    const int lo = a % 256;
    ctx_.link.ohne_meldung = true;
    if (ctx_.decoder.korrektur2 == 1) {
        writeOne(first, hi);
        services_.warte_sekunden(0.1);
        writeOne(first + 1, lo);
        services_.warte_sekunden(0.1);
        ctx_.link.ohne_meldung = false;
    } else {
        const bool second = first == 13;
        for (const auto& [cv, value] : {std::pair{first, High_Part},
                                        {first + 1, Group},
                                        {second ? 252 : 251, Subadress},
                                        {second ? 249 : 247, hi}}) {
            writeOne(cv, value);
            services_.warte_sekunden(0.1);
        }
        ctx_.link.ohne_meldung = false;
        writeOne(second ? 250 : 248, lo);
    }
    ctx_.editor.aktuelle_cv = first;
    return true;
}

void Hauptform::mnu_reset()
{
    int value = 0;
    if (ctx_.decoder.decoder_typ != 80) {
        do {
            const QString entry = ctx_.ui.inputBox(var(276), var(277), QStringLiteral("3"));
            if (entry.isEmpty())
                return;
            value = leadingInt(entry);
        } while (value < 0 || value > 255);
    }
    writeOne(59, value);
}

void Hauptform::Start_Click()
{
    ctx_.decoding.lesen_aktiv = true;
    for (int i = 0; i <= 500; ++i)
        ctx_.editor.listen_zeilen[i].clear();
    ctx_.editor.cv_tabelle.clear();
    ctx_.editor.cv_tabelle_b.clear();
    ctx_.link.cv_rueckgelesen.fill(QString());
    ctx_.editor.cv_sende_liste.fill(QString());
    ctx_.editor.timer4_sperre = false;
    services_.lese_alle_cv();
    ctx_.decoding.lesen_aktiv = false;
}

bool Hauptform::startKey(QKeyEvent* key)
{
    if (key->text() == QStringLiteral("c"))
        writeAnyCv();
    return false;
}

void Hauptform::writeAnyCv()
{
    const QString cvEntry = ctx_.ui.inputBox(var(278), var(277));
    if (cvEntry.isEmpty())
        return;
    const QString valueEntry = ctx_.ui.inputBox(var(279), var(277));
    if (valueEntry.isEmpty())
        return;
    const int cv = leadingInt(cvEntry);
    const int value = leadingInt(valueEntry);
    // Only what fits the write frame goes to the decoder.
    if (cv < 1 || cv > 256 || value < 0 || value > 255) {
        refuse();
        return;
    }
    writeOne(cv, value);
    services_.warte_sekunden(0.2);
    services_.lese_alle_cv();
}
