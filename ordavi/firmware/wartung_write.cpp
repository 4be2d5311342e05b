/*
 * Adds an entry to the decoder's maintenance log, or, after the maintenance password, rewrites its
 * header. The constructor calls Form_Load, which clears the chosen code in the context's link
 * state and fills the list from wartungsEintraege. A double-click stores the entry's two-character
 * code and sets wartung_lang only for a password-approved header code. "Speichern" refuses until
 * such a choice exists. It then writes through wartung_schreiben, waits, re-reads all CVs through
 * the callback and accepts. The results flag dialog_abgebrochen tells callers whether the window
 * was cancelled.
 */
#include "firmware/wartung_write.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "firmware/maintenance_entry.h"
#include "link/helpers.h"
#include "link/wartung.h"
#include "platform/named_widget.h"
#include "platform/title_width.h"
#include "platform/ui.h"
#include "platform/window_keys.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// How often the password box is shown for a header code before the choice falls back to a dated
// entry.
constexpr int kPasswordTries = 4;
// The most characters Text1 takes for a header entry.
constexpr int kHeaderCharacters = 6;

} // namespace

WartungWrite::WartungWrite(Context& ctx, std::function<void()> lese_alle_cv, std::function<QDate()> heute,
                           QWidget* parent)
    : QDialog(parent), ctx_(ctx), lese_alle_cv_(std::move(lese_alle_cv)), heute_(std::move(heute))
{
    setObjectName(QStringLiteral("WartungWrite"));
    keepTitleWhole(*this);
    List1 = named(new QListWidget, "List1");
    List1->setMinimumHeight(List1->fontMetrics().lineSpacing() * 16);
    Label1 = named(new QLabel, "Label1");
    Label2 = named(new QLabel, "Label2");
    Label2->hide();
    Label3 = named(new QLabel(messageText(ctx_, 965)), "Label3");
    Label3->hide();
    Text1 = named(new QLineEdit, "Text1");
    Command1 = named(new QPushButton, "Command1");
    Command2 = named(new QPushButton, "Command2");
    Command3 = named(new QPushButton, "Command3");

    auto* entry = new QGridLayout;
    entry->addWidget(Label1, 0, 0, 1, 2);
    entry->addWidget(Text1, 1, 0);
    entry->addWidget(Label3, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Command2);
    auto* column = new QVBoxLayout(this);
    column->addWidget(List1, 1);
    column->addLayout(entry);
    column->addWidget(Label2);
    column->addLayout(buttons);

    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { List1_DblClick(List1->row(item)); });
    connect(Command1, &QPushButton::clicked, this, &WartungWrite::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &WartungWrite::Command2_Click);

    // Form_Load runs in the constructor, so every new window starts with no code chosen and
    // wartung_lang false.
    Form_Load();
    setWindowKeys(*this, {Command1, Command2});
}

void WartungWrite::Form_Load()
{
    setWindowTitle(captionText(ctx_, 825));
    Command1->setText(captionText(ctx_, 826));
    Command2->setText(captionText(ctx_, 827));
    Command3->setText(captionText(ctx_, 982));
    Label2->setText(captionText(ctx_, 828));
    // An empty code makes "Speichern" refuse with message 230 until an entry is double-clicked.
    ctx_.link.wartung_zusatz.clear();
    ctx_.link.wartung_lang = false;
    Label1->clear();
    showDate();
    // The blocker keeps filling the list and selecting row 0 from emitting List1's signals.
    const QSignalBlocker quiet(List1);
    List1->addItems(wartungsEintraege(ctx_));
    List1->setCurrentRow(0);
}

// An ordinary entry carries today's date, which the user cannot change.
void WartungWrite::showDate()
{
    // Text1 is limited to the date text's length and disabled, and the header length hint is
    // hidden.
    const QString date = datumText(heute_());
    Text1->setMaxLength(int(date.size()));
    Text1->setText(date);
    Text1->setEnabled(false);
    Label3->hide();
}

void WartungWrite::List1_DblClick(int row)
{
    // Rows outside the list, such as -1, are ignored.
    if (row < 0 || row >= List1->count())
        return;
    const QString entry = List1->item(row)->text();
    Label1->setText(entry);
    // The entry's first two characters are its code. wartung_lang is reset so an earlier header
    // choice does not carry over.
    const QString code = entry.left(2);
    ctx_.link.wartung_zusatz = code;
    ctx_.link.wartung_lang = false;
    if (!istKopfzeilenCode(code)) {
        showDate();
        return;
    }
    // Up to four password prompts. A right answer opens Text1 for six characters and sets
    // wartung_lang; four wrong answers fall through to showDate.
    for (int attempt = 0; attempt < kPasswordTries; ++attempt) {
        if (wartungsPasswortStimmt(ctx_.settings,
                                   ctx_.ui.inputBox(messageText(ctx_, 963), messageText(ctx_, 964)))) {
            Text1->clear();
            Text1->setMaxLength(kHeaderCharacters);
            Text1->setEnabled(true);
            Text1->setFocus();
            Label3->show();
            ctx_.link.wartung_lang = true;
            return;
        }
    }
    // Refused: the header cannot be written, and the text box holds the date again.
    showDate();
}

void WartungWrite::Command1_Click()
{
    // The flag is cleared first, so a refused save also leaves it false.
    ctx_.results.dialog_abgebrochen = false;
    Label3->hide();
    if (ctx_.link.wartung_zusatz.isEmpty()) {
        ctx_.ui.message(messageText(ctx_, 230), Buttons::Ok, Icon::Warning);
        return;
    }
    // From here on the entries and the text stay as they are until the window closes.
    for (QWidget* control : std::initializer_list<QWidget*>{List1, Text1, Command1, Command2, Command3})
        control->setEnabled(false);
    wartung_schreiben(ctx_, Label1->text(), Text1->text());
    Command1->hide();
    Command2->hide();
    Label2->show();
    // The decoder is read again only after pauseSeconds, 2 by default.
    warte_sekunden(pauseSeconds);
    lese_alle_cv_();
    accept();
}

void WartungWrite::Command2_Click()
{
    reject();
}

void WartungWrite::reject()
{
    // The buttons are gone while the decoder is written and read; the close box waits as well.
    if (!Command2->isEnabled())
        return;
    // Only a real cancel sets the flag; a save ends in accept.
    ctx_.results.dialog_abgebrochen = true;
    QDialog::reject();
}
