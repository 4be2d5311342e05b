/*
 * Builds the Anzeigen dialog from a receiver summary taken once from the context: its lines fill
 * the list and its layout decides whether printing is offered. The constructor also clears and
 * hides two controls of haupt. Printing turns the layout into a prompt, asks for a title through
 * the input box and prints the summary under that title, measured by width_.
 */
#include "help/anzeigen.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "help/list_printing.h"
#include "platform/named_widget.h"
#include "platform/text_width.h"
#include "platform/ui.h"
#include "platform/window_keys.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

Anzeigen::Anzeigen(Context& ctx, MainControls& haupt, QWidget* parent, TwipsWidth width)
    : QDialog(parent), ctx_(ctx), width_(std::move(width))
{
    setObjectName(QStringLiteral("Anzeigen"));
    // The default measures in this dialog's font; capturing this holds because the lambda lives in
    // width_, a member.
    if (!width_)
        width_ = [this](const QString& text) { return textWidthTwips(*this, text); };
    List1 = named(new QListWidget, "List1");
    // "Schließen" and "Drucken" in the user's language: the help viewer's two captions.
    Command1 = named(new QPushButton(captionText(ctx, 102)), "Command1");
    Command2 = named(new QPushButton(captionText(ctx, 103)), "Command2");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(List1);
    column->addLayout(buttons);
    // Tab order runs list, close, print, though the print button stands left of close.
    setTabOrder(List1, Command1);
    setTabOrder(Command1, Command2);
    resize(578, 411);

    summary_ = receiverSummary(ctx);
    setWindowTitle(summary_.caption);
    for (const QString& line : summary_.lines)
        List1->addItem(QString(line).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Without a layout there is nothing to print, and no prompt that would fit; the list says why
    // it is empty.
    Command2->setEnabled(summary_.layout != SummaryLayout::None);
    if (summary_.layout == SummaryLayout::None)
        List1->addItem(messageText(ctx, 914));
    haupt.setCaption(MainControl::Programm_Kennung, QString());
    haupt.setVisible(MainControl::Programm_Kennung, false);
    haupt.setCaption(MainControl::CV_Zeile, QString());
    haupt.setVisible(MainControl::CV_Zeile, false);

    connect(Command1, &QPushButton::clicked, this, &Anzeigen::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Anzeigen::Command2_Click);
    setWindowKeys(*this);
}

void Anzeigen::Command1_Click()
{
    accept();
}

void Anzeigen::Command2_Click()
{
    const int prompt = printPrompt(summary_.layout);
    // A prompt number of 0 or an empty title stops printing before anything is sent.
    if (prompt == 0)
        return;
    const QString title = ctx_.ui.inputBox(messageText(ctx_, prompt));
    if (title.isEmpty())
        return;
    // Only after a successful print, and with items in the list, is the first row selected.
    if (printListLines(ctx_, summaryPrintout(ctx_, title, summary_.lines, width_)) && List1->count() > 0)
        List1->setCurrentRow(0);
}
