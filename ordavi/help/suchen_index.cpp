#include "help/suchen_index.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "help/cv_search.h"
#include "help/list_printing.h"
#include "platform/named_widget.h"
#include "platform/window_keys.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

Suchen_Index::Suchen_Index(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("Suchen_Index"));
    setWindowTitle(captionText(ctx, 569));
    List1 = named(new QListWidget, "List1");
    Command1 = named(new QPushButton(captionText(ctx, 570)), "Command1");
    Command2 = named(new QPushButton(captionText(ctx, 571)), "Command2");
    Command3 = named(new QPushButton(captionText(ctx, 572)), "Command3");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(Command3);
    buttons->addWidget(Command1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(List1);
    column->addLayout(buttons);
    setTabOrder(List1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    resize(710, 314);

    // Filled once per showing: activations after a message box or the print dialog add nothing.
    List1->addItems(indexLines(ctx.editor.erklaerungen, ctx.decoder.decoder_typ));

    // A click, and a move of the selection by the arrow keys, choose the line; the focus
    // arriving in the list marks a line without choosing it.
    connect(List1, &QListWidget::itemSelectionChanged, this, &Suchen_Index::List1_Click);
    connect(List1, &QListWidget::itemClicked, this, &Suchen_Index::List1_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &Suchen_Index::List1_DblClick);
    connect(Command1, &QPushButton::clicked, this, &Suchen_Index::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Suchen_Index::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Suchen_Index::Command3_Click);
    setWindowKeys(*this, {nullptr, Command1});
}

void Suchen_Index::List1_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    // A line whose CV field holds no number (a damaged explanation file) chooses nothing.
    if (const auto cv = indexLineCv(item->text()))
        ctx_.editor.gesuchte_cv = *cv;
}

void Suchen_Index::List1_DblClick()
{
    List1_Click();
    accept();
}

void Suchen_Index::Command1_Click()
{
    ctx_.editor.gesuchte_cv = -1;
    reject();
}

void Suchen_Index::Command2_Click()
{
    // With a line chosen the button shows its CV, as a double click does; without one it says how.
    const QListWidgetItem* item = List1->currentItem();
    if (item && item->isSelected() && indexLineCv(item->text())) {
        List1_DblClick();
        return;
    }
    showMessageNumber(ctx_, 137);
}

void Suchen_Index::Command3_Click()
{
    QStringList entries;
    for (int i = 0; i < List1->count(); ++i)
        entries << List1->item(i)->text();
    if (!printListLines(ctx_, listPrintout(entries)) || entries.isEmpty())
        return;
    // Printing leaves the first line chosen, as the selection ends there.
    List1->setCurrentRow(0);
    List1_Click();
}
