// Writing the selected CV (a value or, in address mode, an accessory address pair), the reset, any
// CV by number, and the full read of the Start button.
#include "app/context.h"
#include "formats/number_text.h"
#include "main/hauptform.h"
#include "main/main_services.h"
#include "main/tables_before_read.h"
#include "main/unwritten_values.h"
#include "main/write_plan.h"
#include "platform/ui.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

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
    if (refusesModuleWrites())
        return;
    // After a speed-table editor the button names the speed table, and writes it.
    if (Einzelne_speichern->text() == cap(248) || Einzelne_speichern->text() == cap(249)) {
        writeSpeedSteps();
        return;
    }
    const int n = shownCv();
    const bool addressMode = Servo_Addr->isVisibleTo(this);
    WriteRequest request{Writer::Single, n, CV_Wert->text(), std::nullopt, CV_Nummer->count()};
    if (addressMode)
        request.address = AccessoryAddress{leadingInt(Servo_Addr->text()), High_Part, Group, Subadress};
    const WritePlan plan = writePlan(ctx_, request);
    if (plan.refusal == WriteRefusal::NoValue || plan.refusal == WriteRefusal::OutsideFrame) {
        message(QStringLiteral("CV%1 ").arg(n) + var(plan.refusal == WriteRefusal::NoValue ? 712 : 714));
        return;
    }

    if (plan.confirmFirst) {
        ctx_.texts.meldung = var(478);
        if (ctx_.ui.messageBox({ctx_.texts.meldung, Buttons::OkCancel, Icon::None, 0,
                                QStringLiteral("CV162")}) == Answer::Cancel)
            return;
        ctx_.decoding.cv162_bestaetigt = n == 162;
        ctx_.decoding.cv172_bestaetigt = n == 172;
    }
    if (plan.refusal == WriteRefusal::NotBatteryDecoder) {
        message(var(612) + kCrLf + var(613));
        return;
    }
    if (!plan.notice.isEmpty()) {
        QStringList texts;
        for (const int number : plan.notice)
            texts << var(number);
        message(texts.join(kCrLf));
    }
    if (n != 172)
        ctx_.decoding.lesen_aktiv = true;
    ctx_.decoding.cv162_geschrieben = n == 162 ? 162 : 0;

    if (plan.refusal == WriteRefusal::AddressLayoutUnknown) {
        message(QStringLiteral("CV%1: ").arg(n) + var(83) +
                QStringLiteral(" (%1 = %2)").arg(var(844)).arg(ctx_.decoder.korrektur2));
        Start->setEnabled(true);
        return;
    }
    if (n != 52 && !addressMode && listRefusesWrite(n))
        return;
    runWriteSteps(plan.steps);
    Start->setEnabled(true);
}

bool Hauptform::refusesModuleWrites()
{
    if (!takesNoWrites(ctx_))
        return false;
    message(var(797) + kCrLf + var(215));
    return true;
}

bool Hauptform::listRefusesWrite(int n)
{
    if (ctx_.decoder.decoder_typ == 80 || List1->count() <= 29)
        return false;
    int row = 29;
    for (; row < List1->count() - 1; ++row) {
        if (showsCv(List1->item(row)->text(), n))
            break;
    }
    List1->setCurrentRow(row);
    if (!List1->item(row)->text().contains(QStringLiteral("--")))
        return false;
    message(QStringLiteral("CV%1 ").arg(n) + var(593));
    return true;
}

void Hauptform::mnu_reset()
{
    if (refusesModuleWrites())
        return;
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
    // The program's own re-reads keep typed values and a taken-over speed table; the button lets
    // them go, once the user agreed, unless its read fails.
    const TablesBeforeRead before = tablesBeforeRead(ctx_);
    if (!mayLoseUnwrittenValues(ctx_))
        return;
    ctx_.decoding.lesen_aktiv = true;
    emptyTablesForRead(ctx_);
    readAll(&before);
    ctx_.decoding.lesen_aktiv = false;
}

bool Hauptform::startKey(QKeyEvent* key)
{
    if (key->text() == QStringLiteral("c"))
        runAction([this] { writeAnyCv(); });
    return false;
}

void Hauptform::writeAnyCv()
{
    if (refusesModuleWrites())
        return;
    const QString cvEntry = ctx_.ui.inputBox(var(278), var(277));
    if (cvEntry.isEmpty())
        return;
    const QString valueEntry = ctx_.ui.inputBox(var(279), var(277));
    if (valueEntry.isEmpty())
        return;
    const int cv = leadingInt(cvEntry);
    const WritePlan plan = writePlan(ctx_, {Writer::AnyCv, cv, valueEntry, std::nullopt});
    // Only a number that fits the write frame goes to the decoder, never one cut to fit it.
    if (plan.refusal != WriteRefusal::None) {
        refuse();
        return;
    }
    runWriteSteps(plan.steps);
}
