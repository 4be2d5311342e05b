/*
 * Runs the modal command picker for one evaluation-grid column. PickerTexts chooses the dialog
 * name, a run of captions and the CV offset by editor kind, and the combo lists befehls_liste.
 * waehle_befehl shows the dialog and reads the result back. befehl_ starts as the command passed
 * in, and only Command2 with a selection overwrites it, so cancel, close and an empty combo all
 * return the command unchanged.
 */
#include "dialogs/evaluation/command_picker.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/evaluation/bold_label.h"
#include "dialogs/evaluation/command_list.h"
#include "platform/ui.h"
#include "platform/window_keys.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The picker's captions follow one another: title, Abbrechen, Übernehmen, Label1, Label2, Label3.
struct PickerTexts
{
    const char* name;
    int firstCaption;
    int commandCvOffset; // grid column + offset is the CV of the column's command
};

// Class picker: the command CV is the column plus 42, so column 1 gives CV43.
constexpr PickerTexts classPicker{"F_Gattung", 205, 42};
// Number picker: column 1 gives CV60.
constexpr PickerTexts numberPicker{"F_Fahrzeugnummer", 128, 59};

} // namespace

CommandPicker::CommandPicker(const Context& ctx, EvaluationKind kind, int grid_spalte, int befehl,
                             QWidget* parent)
    : QDialog(parent), befehl_(befehl)
{
    const PickerTexts& t = kind == EvaluationKind::VehicleClass ? classPicker : numberPicker;
    setObjectName(QLatin1String(t.name));
    const int c = t.firstCaption;
    setWindowTitle(captionText(ctx, c));

    Label1 = boldLabel();
    // Grid column 1 stands for class or number 0, hence the minus one.
    Label1->setText(captionText(ctx, c + 3) + QLatin1Char(' ') + QString::number(grid_spalte - 1));
    Label2 = boldLabel();
    Label2->setText(captionText(ctx, c + 4) + QLatin1Char(' ') +
                    QString::number(grid_spalte + t.commandCvOffset));
    Line1 = new QFrame;
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Label3 = boldLabel();
    Label3->setText(captionText(ctx, c + 5));
    Combo1 = new QComboBox;
    Combo1->setObjectName(QStringLiteral("Combo1"));
    const QStringList entries = befehls_liste(ctx);
    Combo1->addItems(entries);
    // A stored command the list does not offer shows no selection.
    Combo1->setCurrentIndex(befehl >= 0 && befehl < entries.size() ? befehl : -1);
    Command1 = new QPushButton(captionText(ctx, c + 1));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(captionText(ctx, c + 2));
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addSpacing(40);
    top->addWidget(Label2);
    top->addStretch();
    column->addLayout(top);
    column->addWidget(Line1);
    column->addWidget(Label3);
    column->addWidget(Combo1);
    column->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    column->addLayout(buttons);
    resize(460, sizeHint().height());

    connect(Command1, &QPushButton::clicked, this, &CommandPicker::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &CommandPicker::Command2_Click);
    setWindowKeys(*this, {nullptr, Command1});
}

void CommandPicker::Command1_Click()
{
    // Command1 is the cancel button, so it only rejects, and befehl_ keeps its starting value.
    reject();
}

void CommandPicker::Command2_Click()
{
    if (Combo1->currentIndex() >= 0)
        befehl_ = Combo1->currentIndex();
    accept();
}

int waehle_befehl(Context& ctx, EvaluationKind kind, int grid_spalte, int befehl, QWidget* parent)
{
    CommandPicker picker(ctx, kind, grid_spalte, befehl, parent);
    // The picker lives on the stack, so its result is read after showModal returns and before the
    // picker is destroyed.
    ctx.ui.showModal(picker);
    return picker.befehl();
}
