/*
 * Builds the turnout-type dialog, preselects an option from the stored CV39 and, on save, writes
 * CV39 and reads the module back. Option buttons and the CV39 box meet in the box: a click puts
 * its index there, typing selects the matching option or none, and the save copies any checked
 * option in before writing. After the read, CV40 and CV41 are tested against the range of the type
 * the table now holds. Each one outside it shows a message and runs its correction callback, whose
 * chosen value is written before one more read.
 */
#include "dialogs/receiver/weiche.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/receiver/turnout_model.h"
#include "dialogs/receiver/window_support.h"
#include "link/schreibe_cv.h"
#include "link/write_series.h"
#include "platform/named_widget.h"
#include "platform/ui.h"
#include "platform/window_keys.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Weiche::Weiche(Context& ctx, ReceiverLink link, Corrections corrections, QWidget* parent)
    : SetUpWindow(ctx, std::move(link), parent), corrections_(std::move(corrections))
{
    setObjectName(QStringLiteral("Weiche"));
    Frame1 = named(new QGroupBox, "Frame1");
    auto* options = new QVBoxLayout(Frame1);
    // Slots 0 and 1 of Wert0 stay null; each button's index is the CV39 value it stands for, and
    // its caption is number 833 plus that index, e.g. 835 for index 2.
    for (int index = 2; index <= 4; ++index) {
        Wert0[index] = new QRadioButton(captionText(ctx_, 833 + index));
        Wert0[index]->setObjectName(QStringLiteral("Wert0_%1").arg(index));
        options->addWidget(Wert0[index]);
        connect(Wert0[index], &QRadioButton::clicked, this, [this, index] { Wert0_Click(index); });
    }
    Wert = named(new QLabel(captionText(ctx_, 834)), "Wert");
    CV39 = named(new QLineEdit, "CV39");
    CV39->setMaximumWidth(60);
    // textEdited fires only for typing, so the setText calls of the constructor and Wert0_Click
    // never reach CV39_Edited.
    connect(CV39, &QLineEdit::textEdited, this, &Weiche::CV39_Edited);
    Command1 = named(new QPushButton(captionText(ctx_, 832)), "Command1");
    Command2 = named(new QPushButton(captionText(ctx_, 833)), "Command2");

    auto* value = leftRow({Wert, CV39});
    auto* buttons = endsRow(Command2, Command1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Frame1);
    column->addLayout(value);
    column->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &Weiche::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Weiche::Command2_Click);
    setWindowTitle(captionText(ctx_, 831));
    makeFixedToolWindow(*this);

    const QString stored = ctx_.editor.cv_tabelle(39, 2);
    CV39->setText(stored.isEmpty() ? QStringLiteral("0") : stored);
    // A box showing "0" selects none; any other stored text goes through turnoutOption, so a
    // stored "7" selects option 3.
    const int option = CV39->text() == QLatin1String("0") ? 0 : turnoutOption(valueOf(stored));
    // The helper sets the state without a clicked signal and without exclusivity, so all three can
    // show unchecked.
    for (int index = 2; index <= 4; ++index)
        setChecked(Wert0[index], index == option);
    // The preselected type is what the save writes, and the box shows what will be written.
    if (option != 0)
        CV39->setText(QString::number(option));
    setWindowKeys(*this, {Command1, Command2});
}

void Weiche::Wert0_Click(int index)
{
    // setText emits no textEdited, so the clicked option stays selected.
    CV39->setText(QString::number(index));
}

void Weiche::CV39_Edited()
{
    // The box holds the value the save writes, and a selected option would override it: a typed
    // type selects its option, any other value leaves none selected.
    const int typed = isByteText(CV39->text()) ? valueOf(CV39->text()) : 0;
    for (int index = 2; index <= 4; ++index)
        setChecked(Wert0[index], index == typed);
}

void Weiche::Command1_Click()
{
    if (writing_)
        return;
    // A checked option beats the typed text: with option 3 checked and "9" in the box, the save
    // writes 3.
    for (int index = 2; index <= 4; ++index) {
        if (Wert0[index]->isChecked())
            CV39->setText(QString::number(index));
    }
    if (!ctx_.editor.decoder_gelesen) {
        ctx_.texts.meldung = messageText(ctx_, 180) + QStringLiteral("\r\n") + messageText(ctx_, 181);
        ctx_.texts.antwort = ctx_.ui.message(ctx_.texts.meldung, Buttons::Ok, Icon::Information);
        // Hands back "cancelled" and closes the window without writing anything.
        cancel();
        return;
    }
    if (!isByteText(CV39->text())) {
        // The window stays open with nothing written, so the user can correct the box.
        showMessageNumber(ctx_, 191);
        return;
    }

    holdWhile([this] {
        // A failed line or another kind of decoder in the module's place: nothing more of the
        // window is for it.
        if (!writeAcknowledged(39, valueOf(CV39->text())) && lineFailedInStep(ctx_))
            return;
        // The read refreshes the table, so the range test goes by the CV39 the module now holds; a
        // type without a range, such as 5, ends the save after this single read.
        link_.readAll();
        if (positionRange(ctx_.editor.cv_tabelle(39, 2))) {
            // Both checks go by the values of this read; a correction is not read back in between.
            const int cv40 = currentValue(ctx_, 40);
            const int cv41 = currentValue(ctx_, 41);
            // The && skips the CV41 check when the CV40 correction met a failed line; the second
            // read runs only when both checks return true.
            if (checkPosition(40, cv40, 178) && checkPosition(41, cv41, 179))
                link_.readAll();
        }
    });
    // Set after the hold whatever happened inside it, so a save that reaches this point never
    // hands back "cancelled".
    result_ = {};
    accept();
}

bool Weiche::checkPosition(int cv, int value, int message)
{
    // Dereferences the range without a test: callers run this only after positionRange found one
    // for the table's CV39.
    if (positionRange(ctx_.editor.cv_tabelle(39, 2))->contains(value))
        return true;
    ctx_.texts.meldung = messageText(ctx_, message);
    ctx_.ui.message(ctx_.texts.meldung);
    (cv == 40 ? corrections_.cv40 : corrections_.cv41)();
    bool lineFailed = false;
    // The chosen value is written only when the correction was confirmed and a module is still
    // read; a cancelled correction writes nothing and returns true.
    if (ctx_.results.korrektur_ok && ctx_.editor.decoder_gelesen)
        lineFailed =
            !writeAcknowledged(cv, cv == 40 ? ctx_.results.korrektur_cv40 : ctx_.results.korrektur_cv41) &&
            lineFailedInStep(ctx_);
    // Cleared so a confirmed choice from this check is not taken again by the check of the other
    // CV.
    ctx_.results.korrektur_ok = false;
    return !lineFailed;
}

bool Weiche::writeAcknowledged(int cv, int value)
{
    bool written = false;
    {
        const WriteSeries series(ctx_, WriteSeries::Report::ByItself);
        // Told once, by the window, whichever link carries the write.
        const bool quietBefore = ctx_.link.ohne_meldung;
        ctx_.link.ohne_meldung = true;
        written = link_.write(cv, value);
        // The earlier flag comes back before the series scope closes at the brace and before any
        // acknowledgement is shown.
        ctx_.link.ohne_meldung = quietBefore;
    }
    if (written)
        showMessage(ctx_, QStringLiteral("CV %1  ").arg(cv) + messageText(ctx_, 891));
    return written;
}

void Weiche::Command2_Click()
{
    cancel();
}
