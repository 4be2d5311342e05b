/*
 * Searches the help text and the loaded explanations for a word and jumps to a found CV in the
 * main window. Command2, or Return in the field or on the button, fills List1 through
 * searchHelpLines and searchExplanations. Choosing a line selects its CV through MainControls and
 * accepts the dialog. Command1 rejects the dialog with gesuchte_cv set to -1, and Command3 prints
 * the list. selecting_ is raised around each change the code makes to the list itself, so the
 * selection signals it sets off choose nothing.
 */
#include "help/suchen_text.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "help/cv_search.h"
#include "help/list_printing.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "platform/window_keys.h"

#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

Suchen_Text::Suchen_Text(Context& ctx, MainControls& haupt, QWidget* parent)
    : QDialog(parent), ctx_(ctx), haupt_(haupt)
{
    setObjectName(QStringLiteral("Suchen_Text"));
    setWindowTitle(captionText(ctx, 575));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    Label1 = new QLabel(captionText(ctx, 579));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Text1 = new QLineEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Command2 = new QPushButton(captionText(ctx, 577));
    Command2->setObjectName(QStringLiteral("Command2"));
    List1 = new QListWidget;
    List1->setObjectName(QStringLiteral("List1"));
    // A line of the help text may be longer than the list is wide: it wraps at the list's edge.
    List1->setWordWrap(true);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label2 = new QLabel(messageText(ctx, 579));
    Label2->setWordWrap(true);
    Command3 = new QPushButton(captionText(ctx, 578));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command1 = new QPushButton(captionText(ctx, 576));
    Command1->setObjectName(QStringLiteral("Command1"));
    // The filter lets Return or Enter on the focused search button start the search.
    Command2->installEventFilter(this);

    auto* search = new QHBoxLayout;
    search->addWidget(Label1);
    search->addWidget(Text1, 1);
    search->addWidget(Command2);
    search->addStretch(2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label2, 1);
    bottom->addWidget(Command3);
    bottom->addWidget(Command1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(search);
    column->addWidget(List1, 1);
    column->addLayout(bottom);
    // Tab runs from the list to Cancel, then to the field, the search button and the print button.
    setTabOrder(List1, Command1);
    setTabOrder(Command1, Text1);
    setTabOrder(Text1, Command2);
    setTabOrder(Command2, Command3);
    setFixedSize(710, 314);

    connect(Text1, &QLineEdit::returnPressed, this, &Suchen_Text::Command2_Click);
    connect(Command2, &QPushButton::clicked, this, &Suchen_Text::Command2_Click);
    // A click, and a move of the selection by the arrow keys, choose the line; the focus
    // arriving in the list marks a line without choosing it.
    connect(List1, &QListWidget::itemSelectionChanged, this, &Suchen_Text::List1_Click);
    connect(List1, &QListWidget::itemClicked, this, &Suchen_Text::List1_Click);
    connect(Command1, &QPushButton::clicked, this, &Suchen_Text::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Suchen_Text::Command3_Click);
    setWindowKeys(*this, {nullptr, Command1});
}

void Suchen_Text::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each showing puts the cursor in the search field.
    Text1->setFocus();
}

bool Suchen_Text::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Command2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Command2_Click();
            // The key is consumed here and goes no further.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Suchen_Text::Command2_Click()
{
    // An empty field starts nothing and leaves the old results in the list.
    if (Text1->text().isEmpty())
        return;
    const QString searched = Text1->text();
    // Clearing can change the selection; with the flag up, that signal chooses no line.
    selecting_ = true;
    List1->clear();
    selecting_ = false;
    // While the search runs, the field and the button are locked and the field shows message 442.
    // The searched text is put back at the end.
    Command2->setEnabled(false);
    Text1->setEnabled(false);
    Text1->setText(messageText(ctx_, 442));

    QStringList found;
    if (const auto help = readTextLines(programFile(helpFileName))) {
        found = searchHelpLines(*help, searched);
    } else {
        // Without the help text the explanations are still searched.
        showMessage(ctx_, messageText(ctx_, 1) + QStringLiteral(" ") + helpFileName + QStringLiteral(" ") +
                              messageText(ctx_, 2) + QStringLiteral("\r\n\r\n"));
    }
    // Explanation hits follow the help text's hits.
    found += searchExplanations(ctx_.editor.erklaerungen, searched);
    selecting_ = true;
    List1->addItems(found);
    selecting_ = false;

    Text1->setText(searched);
    Command2->setEnabled(true);
    Text1->setEnabled(true);
    Text1->setFocus();
}

void Suchen_Text::List1_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    // One click can send both connected signals. Once the first has accepted the dialog, the
    // second does nothing.
    if (selecting_ || !item || result() == QDialog::Accepted)
        return;
    const auto cv = resultLineCv(item->text());
    // A CV the main window's chooser does not hold cannot be shown: the search stays open.
    if (!cv || *cv > haupt_.cvNummerCount())
        return;
    // CVs count from 1 and the chooser from 0, so CV 29 is entry 28. The check above keeps the
    // entry within the chooser.
    haupt_.selectCvNummer(*cv - 1);
    QStringList mainLines;
    for (int i = 0; i < haupt_.listCount(); ++i)
        mainLines << haupt_.listItem(i);
    // The CV's line is found among the main list's lines, read after the chooser has been set.
    haupt_.setListIndex(mainListIndexOf(mainLines, *cv));
    accept();
}

void Suchen_Text::Command1_Click()
{
    ctx_.editor.gesuchte_cv = -1;
    reject();
}

void Suchen_Text::Command3_Click()
{
    QStringList entries;
    for (int i = 0; i < List1->count(); ++i)
        entries << List1->item(i)->text();
    // A cancelled or failed print, or an empty list, leaves the selection as it was.
    if (!printListLines(ctx_, listPrintout(entries)) || entries.isEmpty())
        return;
    // The first row becomes current without choosing its CV, so the window stays open.
    selecting_ = true;
    List1->setCurrentRow(0);
    selecting_ = false;
}
