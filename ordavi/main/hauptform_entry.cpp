// Entering a value: the value box's input rules, the bit boxes, the accessory address box and
// the commit that hands the value to the value check.
#include "app/context.h"
#include "formats/number_text.h"
#include "main/bit_fields.h"
#include "main/hauptform.h"
#include "main/main_list.h"
#include "platform/window_timer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace {
const QString kEditStyle = QStringLiteral("background-color: rgb(255, 200, 128)");
const QString kBlinkStyle = QStringLiteral("background-color: rgb(255, 255, 0)");

void setBold(QWidget* widget, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}
} // namespace

bool Hauptform::valueKey(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (!CV_Wert->text().isEmpty())
            Test_CV_wert();
        return false;
    }
    if (key->key() == Qt::Key_Escape) {
        putBackShownValue();
        return true;
    }
    // Only digits are typed into the box, so the check always sees a decimal number. Editing keys
    // (Delete, Backspace, paste) carry no printable text and pass; what is pasted meets the box's
    // validator.
    const QString text = key->text();
    if (text.isEmpty() || !text[0].isPrint())
        return false;
    return !(text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9'));
}

void Hauptform::CV_Wert_Change()
{
    if (!ctx_.editor.fenster_geladen)
        return;
    // What the user types stays within a byte. A value the program shows stays as the table holds
    // it (CV99 below 0, the scaled speed steps of firmware 4 above 255): cut to fit, it would be
    // written as a value nobody chose.
    if (!CV_Wert->text().isEmpty() && !ctx_.editor.anzeige_aktiv) {
        if (leadingInt(CV_Wert->text()) > 255)
            CV_Wert->setText(QStringLiteral("255"));
        if (leadingInt(CV_Wert->text()) < 0)
            CV_Wert->setText(QStringLiteral("0"));
    }
    const QString text = CV_Wert->text();
    if (ctx_.editor.aktuelle_cv == 52 && text.size() >= 3 && leadingInt(text) % 2 != 0) {
        message(var(220) + QStringLiteral("\r\n") + var(221));
        CV_Wert->setText(ctx_.editor.cv_tabelle(52, 2));
    }
    // The bit boxes show the bits of the value box, whoever filled it: a read, a list, a typed or
    // a checked value. A box ticked next adds its bit to that value.
    if (Check1->isEnabled() && !bitsSetHere_)
        showValueBits(leadingInt(CV_Wert->text()));
    // A value the program shows is the one Escape puts back; the user's typing is an edit.
    if (ctx_.editor.anzeige_aktiv)
        shownValue_ = CV_Wert->text();
    else
        markEdit(CV_Wert);
}

void Hauptform::putBackShownValue()
{
    if (!Enter_Taste->isVisibleTo(this))
        return;
    ctx_.editor.anzeige_aktiv = true;
    CV_Wert->setText(shownValue_);
    ctx_.editor.anzeige_aktiv = false;
    Timer2->setEnabled(false);
    Enter_Taste->setStyleSheet(QString());
    endEdit();
}

void Hauptform::showValueBits(int value)
{
    // Showing the bits composes nothing: the value box keeps its value.
    const auto boxes = bitBoxes();
    for (int bit = 7; bit >= 0; --bit) {
        const QSignalBlocker quiet(boxes[bit]);
        boxes[bit]->setChecked((value >> bit) & 1);
    }
}

void Hauptform::markEdit(QWidget* box)
{
    box->setStyleSheet(kEditStyle);
    setBold(box, true);
    Alle_speichern->setEnabled(false);
    Einzelne_speichern->setEnabled(false);
    Enter_Taste->setVisible(true);
    Timer2->setEnabled(true);
}

void Hauptform::Timer2_Tick()
{
    Enter_Taste->setStyleSheet(Enter_Taste->styleSheet().isEmpty() ? kBlinkStyle : QString());
}

void Hauptform::Enter_Taste_Click()
{
    Timer2->setEnabled(false);
    if (CV_Wert->text().isEmpty())
        return;
    Start->setEnabled(false);
    if (!Servo_Addr->isVisibleTo(this)) {
        Test_CV_wert();
        return;
    }
    if (ctx_.decoder.korrektur2 == 0) {
        const int a = leadingInt(Servo_Addr->text());
        const int g = (a - 1) / 4 + 1;
        High_Part = (a - 1) / 256;
        Group = (g & 63) == 0 ? g : (g & 63);
        Subadress = (a - 1) % 4;
    }
    endEdit();
}

void Hauptform::Servo_Addr_Change()
{
    if (!ctx_.editor.fenster_geladen)
        return;
    const QString text = Servo_Addr->text();
    const int cv = leadingInt(CV_Nummer->currentText());
    bool digits = true;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            digits = false;
            break;
        }
    }
    if (!digits) {
        message(var(603));
        if (cv == 11 || cv == 12)
            Servo_Addr->setText(QString::number(ctx_.decoding.servo1_adresse));
        else if (cv == 13 || cv == 14)
            Servo_Addr->setText(QString::number(ctx_.decoding.servo2_adresse));
    } else if (!text.isEmpty()) {
        if (leadingInt(text) > 2000)
            Servo_Addr->setText(QStringLiteral("2000"));
        if (leadingInt(Servo_Addr->text()) < 1)
            Servo_Addr->setText(QStringLiteral("1"));
    }
    if (cv > 1)
        CV_Wert->setText(Servo_Addr->text());
    if (!ctx_.editor.anzeige_aktiv)
        markEdit(Servo_Addr);
}

void Hauptform::bits_ein()
{
    for (QCheckBox* box : {Check128, Check64, Check32, Check16, Check8, Check4, Check2, Check1})
        box->setEnabled(true);
}

void Hauptform::bits_aus()
{
    for (QCheckBox* box : {Check128, Check64, Check32, Check16, Check8, Check4, Check2, Check1}) {
        box->setEnabled(false);
        box->setChecked(false);
    }
}

void Hauptform::bits_zu_wert()
{
    if (!boxesComposeValue(ctx_.decoder.decoder_typ, ctx_.decoder.variante, ctx_.decoder.firmware_nr,
                           ctx_.editor.aktuelle_cv))
        return;
    const auto weight = [](QCheckBox* box, int w) { return box->isChecked() ? w : 0; };
    const QScopedValueRollback composing(bitsSetHere_, true);
    // Three writes, as the value box has always seen them: each runs its input rules.
    CV_Wert->setText(QString::number(weight(Check128, 128) + weight(Check64, 64) + weight(Check32, 32)));
    CV_Wert->setText(QString::number(leadingInt(CV_Wert->text()) + weight(Check16, 16) + weight(Check8, 8) +
                                     weight(Check4, 4)));
    CV_Wert->setText(QString::number(leadingInt(CV_Wert->text()) + weight(Check2, 2) + weight(Check1, 1)));
}

void Hauptform::Test_CV_wert()
{
    ::Test_CV_wert(ctx_, *this);
}

void Hauptform::fill_list1()
{
    replaceListLines(mainListLines(ctx_));
}
