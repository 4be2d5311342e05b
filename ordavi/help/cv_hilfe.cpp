/*
 * Builds the CVHILFE dialog, which shows the help section of one CV read from the help text file
 * in the program folder. The CV comes from ctx.editor.gesuchte_cv at construction, when that is
 * positive, or from the number typed into Text1. Both paths go through showHelp, which rereads the
 * file on each call and fills List1 through helpSection. Printing sends whatever List1 holds.
 */
#include "help/cv_hilfe.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "help/cv_search.h"
#include "help/list_printing.h"
#include "formats/number_text.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CVHILFE::CVHILFE(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("CVHILFE"));
    setWindowTitle(captionText(ctx, 101));
    List1 = new QListWidget;
    List1->setObjectName(QStringLiteral("List1"));
    Label1 = new QLabel(captionText(ctx, 104));
    Text1 = new QLineEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaximumWidth(80);
    Command1 = new QPushButton(captionText(ctx, 105));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(captionText(ctx, 102));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(captionText(ctx, 103));
    Command3->setObjectName(QStringLiteral("Command3"));
    for (QPushButton* button : {Command2, Command3})
        button->setAutoDefault(false);
    // Command1 is the default button so Enter in the number field shows the help; the other two
    // lose autoDefault so focus on them does not take Enter over.
    Command1->setDefault(true);

    // The number field and the buttons keep to the right edge when the window is resized.
    auto* side = new QVBoxLayout;
    side->addWidget(Label1);
    side->addWidget(Text1);
    side->addWidget(Command1);
    side->addStretch();
    side->addWidget(Command3);
    side->addWidget(Command2);
    auto* row = new QHBoxLayout(this);
    row->addWidget(List1, 1);
    row->addLayout(side);
    resize(640, 360);

    connect(Command1, &QPushButton::clicked, this, &CVHILFE::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &CVHILFE::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &CVHILFE::Command3_Click);

    if (ctx.editor.gesuchte_cv > 0) {
        Text1->setText(QString::number(ctx.editor.gesuchte_cv));
        showHelp(ctx.editor.gesuchte_cv);
    }
}

void CVHILFE::Command1_Click()
{
    // Only whole parts 1 to 255 count: "12.7" shows CV 12, while a word or "256" clears the list
    // instead of leaving the previous CV's help.
    const auto cv = wholeNumber(Text1->text(), 1, 255);
    if (cv)
        showHelp(*cv);
    else
        List1->clear();
}

void CVHILFE::Command2_Click()
{
    accept();
}

void CVHILFE::Command3_Click()
{
    QStringList lines;
    for (int i = 0; i < List1->count(); ++i)
        lines << List1->item(i)->text();
    printListLines(ctx_, lines);
}

void CVHILFE::showHelp(int cv)
{
    // The list is cleared first, so a missing file leaves it empty behind the message.
    List1->clear();
    const auto help = readTextLines(programFile(helpFileName));
    if (!help) {
        showMessage(ctx_, messageText(ctx_, 1) + QStringLiteral(" ") + helpFileName + QStringLiteral(" ") +
                              messageText(ctx_, 2));
        return;
    }
    List1->addItems(helpSection(*help, cv));
}
