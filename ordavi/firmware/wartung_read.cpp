/*
 * Lists the maintenance area of the held large decoder image and prints it. "Einlesen" fills the
 * list from heldLargeImage through wartungsListe, and "Drucken" passes the list's lines and a
 * typed heading to wartungsDruck and a Printer. When no decoder has been read, "Einlesen" can run
 * the read-all callback instead, and a second press then shows the fresh image. The window reads
 * and writes the context's decoder-read flag, message and answer texts, and korrektur1.
 */
#include "firmware/wartung_read.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "firmware/maintenance_log.h"
#include "firmware/memory_dump.h"
#include "platform/named_widget.h"
#include "platform/printer.h"
#include "platform/title_width.h"
#include "platform/ui.h"
#include "platform/window_keys.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

WartungRead::WartungRead(Context& ctx, std::function<void()> lese_alle_cv, QWidget* parent)
    : QDialog(parent), ctx_(ctx), lese_alle_cv_(std::move(lese_alle_cv))
{
    setObjectName(QStringLiteral("WartungRead"));
    keepTitleWhole(*this);
    List1 = named(new QListWidget, "List1");
    // A fixed-width font keeps the listing's columns aligned. The list is at least 30 digits wide
    // and 19 lines tall.
    List1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    List1->setMinimumSize(List1->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('0'))),
                          List1->fontMetrics().lineSpacing() * 19);
    Command1 = named(new QPushButton, "Command1");
    Command2 = named(new QPushButton, "Command2");
    Command3 = named(new QPushButton, "Command3");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Command1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(List1, 1);
    column->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &WartungRead::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &WartungRead::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &WartungRead::Command3_Click);

    setWindowTitle(captionText(ctx_, 819));
    Command1->setText(captionText(ctx_, 820));
    Command2->setText(captionText(ctx_, 821));
    Command3->setText(captionText(ctx_, 822));
    setWindowKeys(*this);
}

void WartungRead::Command1_Click()
{
    close();
}

void WartungRead::Command2_Click()
{
    List1->clear();
    // Without a read decoder the user is asked whether to read all CVs now. "No" goes on with
    // whatever image is held.
    if (!ctx_.editor.decoder_gelesen) {
        const QString crLf = QStringLiteral("\r\n");
        ctx_.texts.meldung = messageText(ctx_, 20) + crLf + messageText(ctx_, 21) + crLf +
                             messageText(ctx_, 22) + crLf + messageText(ctx_, 23);
        ctx_.texts.antwort = ctx_.ui.messageBox(
            {ctx_.texts.meldung, Buttons::YesNo, Icon::Question, 0, messageText(ctx_, 283)});
        if (ctx_.texts.antwort == Answer::Yes) {
            // The list stays empty: "Einlesen" shows the area of the fresh image when pressed again.
            lese_alle_cv_();
            return;
        }
    }
    // Only the 1 KB image of an MV07 or MV08 holds the area; the receive buffer may hold anything.
    const QByteArray image = heldLargeImage(ctx_);
    if (image.isEmpty()) {
        showMessageNumber(ctx_, 282);
        return;
    }
    const MaintenanceListing listing = wartungsListe(image);
    List1->addItems(listing.lines);
    // An empty log with korrektur1 at zero ends the window after message 188.
    if (listing.logEmpty && ctx_.decoder.korrektur1 == 0) {
        showMessageNumber(ctx_, 188);
        close();
    }
}

void WartungRead::Command3_Click()
{
    const QString heading = ctx_.ui.inputBox(messageText(ctx_, 293));
    if (heading.isEmpty())
        return;
    Printer printer(printToPdf);
    if (!ctx_.ui.printDialog(printer))
        return;
    QStringList items;
    for (int i = 0; i < List1->count(); ++i)
        items << List1->item(i)->text();
    // Once a line fails, printed stays false and short-circuiting sends no further lines.
    bool printed = true;
    for (const QString& line : wartungsDruck(heading, messageText(ctx_, 443), items))
        printed = printed && printer.printLine(line);
    if (List1->count() > 0)
        List1->setCurrentRow(0);
    // endDoc is evaluated first, so the document is ended even after a failed line. Message 229
    // covers both failures.
    if (!printer.endDoc() || !printed)
        showMessageNumber(ctx_, 229);
}
