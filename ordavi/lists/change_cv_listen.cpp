/*
 * Builds the list-changer dialog and runs its read. The constructor lays out the widgets, then
 * load() puts numbered caption texts over the built-in German ones and fills List1 with the saved
 * list names, which names_ keeps by row. A click on Command3 passes the selected rows to
 * readChosenLists and shows a read failure or a disagreement of model codes. finishRead then
 * leaves List1 empty and blanks and hides the main window's Programm_Kennung and CV_Zeile labels.
 * Command2 rejects the dialog.
 */
#include "lists/change_cv_listen.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "lists/list_changer.h"
#include "platform/program_folder.h"
#include "platform/window_keys.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QPushButton* button(const char* name, const QString& text)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

Change_CV_Listen::Change_CV_Listen(Context& ctx, MainControls& haupt, QWidget* parent)
    : QDialog(parent), ctx_(ctx), haupt_(haupt)
{
    setObjectName(QStringLiteral("Change_CV_Listen"));
    setWindowTitle(QStringLiteral("Einzelne CVs in gespeicherten Dateien ändern"));
    List1 = new QListWidget;
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // changerEntry pads each file name to 50 characters, so the model codes after it line up in
    // one column only in a fixed-width font.
    List1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    List1->setMinimumSize(500, 300);
    Text1 = new QLineEdit(QStringLiteral("1"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Label1 = new QLabel(QStringLiteral("Welche CV?"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Text2 = new QLineEdit(QStringLiteral("0"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Label2 = new QLabel(QStringLiteral("Wert"));
    Label2->setObjectName(QStringLiteral("Label2"));
    for (QLineEdit* box : {Text1, Text2})
        box->setMaximumWidth(60);
    Command3 = button("Command3", QStringLiteral("Dateien einlesen"));
    Command1 = button("Command1", QStringLiteral("Ändern"));
    Command2 = button("Command2", QStringLiteral("Abbrechen"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(List1, 0, 0, 6, 1);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(Label1, 0, 2);
    grid->addWidget(Text2, 1, 1);
    grid->addWidget(Label2, 1, 2);
    grid->setRowStretch(2, 1);
    grid->addWidget(Command3, 3, 1, 1, 2);
    grid->addWidget(Command1, 4, 1, 1, 2);
    grid->addWidget(Command2, 5, 1, 1, 2);
    grid->setColumnStretch(0, 1);

    connect(Command3, &QPushButton::clicked, this, &Change_CV_Listen::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    // load() runs once the widgets exist, so its numbered caption texts replace the German
    // defaults set above.
    load();
    setWindowKeys(*this, {nullptr, Command2});
}

void Change_CV_Listen::load()
{
    setWindowTitle(captionText(ctx_, 82));
    Command1->setText(captionText(ctx_, 83));
    Command2->setText(captionText(ctx_, 84));
    Command3->setText(captionText(ctx_, 85));
    Label1->setText(captionText(ctx_, 86));
    Label2->setText(captionText(ctx_, 87));
    folder_ = programSubfolder(QStringLiteral("CV_listen"));
    names_ = savedListNames(folder_);
    List1->addItems(names_);
}

void Change_CV_Listen::Command3_Click()
{
    QList<bool> chosen;
    for (int i = 0; i < List1->count(); ++i)
        chosen << List1->item(i)->isSelected();
    // names_ is cut to the row count so names and marks have the same length; once finishRead has
    // emptied List1 the count is 0 and nothing is read.
    const ChangerRead read = readChosenLists(ctx_, folder_, names_.mid(0, List1->count()), chosen);
    if (read.failure) {
        showMessage(ctx_, *read.failure);
        finishRead();
        return;
    }
    // The list is emptied before read.listed goes in, so each name appears once, shown as its last
    // model entry where its file gave one.
    finishRead();
    List1->addItems(read.listed);
    if (!read.listed.isEmpty())
        List1->setCurrentRow(0);
    if (read.disagree)
        showMessage(ctx_, messageText(ctx_, 183) + QStringLiteral("\r\n\r\n") + messageText(ctx_, 184));
    // This second finishRead empties the list again after any disagreement message, so a further
    // click finds no rows and reads nothing.
    finishRead();
}

void Change_CV_Listen::finishRead()
{
    List1->clear();
    haupt_.setCaption(MainControl::Programm_Kennung, QString());
    haupt_.setVisible(MainControl::Programm_Kennung, false);
    haupt_.setCaption(MainControl::CV_Zeile, QString());
    haupt_.setVisible(MainControl::CV_Zeile, false);
}
