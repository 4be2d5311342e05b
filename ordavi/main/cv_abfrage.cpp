/*
 * Shows the CVs from confirmationLines as a list of checked lines, each carrying its CV number in
 * Qt::UserRole, and keeps the CVs it leaves out in refused_. The first two buttons mark or unmark
 * every line. Confirming passes the checked CV numbers to queueMarked and accepts. Cancelling sets
 * the abort flag and rejects.
 */
#include "main/cv_abfrage.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "platform/ui.h"
#include "platform/window_keys.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CV_Abfrage::CV_Abfrage(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("CV_Abfrage"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(captionText(ctx, 89));

    const auto button = [this](const char* name, int caption, void (CV_Abfrage::*handler)()) {
        auto* b = new QPushButton(captionText(ctx_, caption));
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    Command1 = button("Command1", 90, &CV_Abfrage::Command1_Click);
    Command2 = button("Command2", 91, &CV_Abfrage::Command2_Click);
    Command3 = button("Command3", 92, &CV_Abfrage::Command3_Click);
    Command4 = button("Command4", 93, &CV_Abfrage::Command4_Click);
    // Five caption texts are joined with no separator between them. The height cap leaves the
    // spare space to the list, which gets stretch 1 below.
    Text1 = new QPlainTextEdit(captionText(ctx, 94) + captionText(ctx, 95) + captionText(ctx, 96) +
                               captionText(ctx, 97) + captionText(ctx, 98));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setMaximumHeight(90);
    CV_Update = new QListWidget;
    CV_Update->setObjectName(QStringLiteral("CV_Update"));

    // Every line starts checked, so confirming at once queues every offered CV. The number is read
    // back from Qt::UserRole, never parsed from the visible text.
    lines_ = confirmationLines(ctx, &refused_);
    for (const ConfirmationLine& line : lines_) {
        auto* item = new QListWidgetItem(line.text, CV_Update);
        item->setData(Qt::UserRole, line.cv);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Checked);
    }
    CV_Update->setCurrentRow(0);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        buttons->addWidget(b);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Text1);
    column->addWidget(CV_Update, 1);
    column->addLayout(buttons);
    resize(420, 460);
    // Without a close box the window is left only through its buttons: Escape cancels.
    setWindowKeys(*this, {nullptr, Command4});
}

void CV_Abfrage::markAll(bool marked)
{
    for (int i = 0; i < CV_Update->count(); ++i)
        CV_Update->item(i)->setCheckState(marked ? Qt::Checked : Qt::Unchecked);
    CV_Update->setCurrentRow(0);
}

void CV_Abfrage::Command1_Click()
{
    markAll(true);
}

void CV_Abfrage::Command2_Click()
{
    markAll(false);
}

void CV_Abfrage::Command3_Click()
{
    // Numbers are gathered in list order, and only checked lines count.
    QList<int> marked;
    for (int i = 0; i < CV_Update->count(); ++i) {
        if (CV_Update->item(i)->checkState() == Qt::Checked)
            marked << CV_Update->item(i)->data(Qt::UserRole).toInt();
    }
    // The extra OkCancel question appears only when CV 162 is marked and is also the editor's
    // current CV. Either condition alone goes straight to queueing.
    if (marked.contains(162) && ctx_.editor.aktuelle_cv == 162) {
        ctx_.texts.meldung = messageText(ctx_, 478);
        ctx_.texts.antwort = ctx_.ui.messageBox(
            {ctx_.texts.meldung, Buttons::OkCancel, Icon::None, 0, QStringLiteral("CV162")});
        // Cancel on this question keeps the user in the list, with nothing queued.
        if (ctx_.texts.antwort == Answer::Cancel)
            return;
    }
    queueMarked(ctx_, marked);
    // The queue and lesen_aktiv are both in place before accept() reports the outcome.
    ctx_.decoding.lesen_aktiv = true;
    accept();
}

void CV_Abfrage::Command4_Click()
{
    // The flag is set before reject(), so the rejection can be seen with abbruch already true.
    // Nothing is queued on this path.
    ctx_.results.abbruch = true;
    reject();
}
