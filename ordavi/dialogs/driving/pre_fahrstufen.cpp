/*
 * Builds the preset dialog's two boxes and two buttons, and keeps the boxes in step with a
 * PresetStepsEditor that holds their texts and rules. Typing hands each box's text to the editor.
 * A commit of a box asks the editor to check it. showEditor copies the editor's texts back, so a
 * refused value is replaced on screen by the preset's value. OK first commits the box that has the
 * focus, then takes both values from the editor and accepts only when they pass; Cancel rejects.
 */
#include "dialogs/driving/pre_fahrstufen.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "platform/named_widget.h"
#include "platform/title_width.h"
#include "platform/window_keys.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

Pre_Fahrstufen::Pre_Fahrstufen(Context& ctx, int code, QWidget* parent)
    : QDialog(parent), ctx_(ctx), editor_(ctx, code)
{
    setObjectName(QStringLiteral("Pre_Fahrstufen"));
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    }
    Fahrstufe1 = named(new QLineEdit(this), "Fahrstufe1");
    Fahrstufe28 = named(new QLineEdit(this), "Fahrstufe28");
    Command1 = named(new QPushButton(this), "Command1");
    Command2 = named(new QPushButton(this), "Command2");
    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1[0], 0, 0);
    grid->addWidget(Fahrstufe1, 0, 1);
    grid->addWidget(Label1[1], 1, 0);
    grid->addWidget(Fahrstufe28, 1, 1);
    // Row 2 holds no widget; it only keeps a 12-pixel gap between the boxes and the buttons.
    grid->setRowMinimumHeight(2, 12);
    grid->addWidget(Command1, 3, 1);
    grid->addWidget(Command2, 4, 1);
    grid->setColumnStretch(0, 1);

    connect(Fahrstufe1, &QLineEdit::textEdited, this, [this] { Fahrstufe1_Change(); });
    connect(Fahrstufe28, &QLineEdit::textEdited, this, [this] { Fahrstufe28_Change(); });
    onBoxCommit(*Fahrstufe1, [this] { commitBox(*Fahrstufe1, &PresetStepsEditor::commitStep1); });
    onBoxCommit(*Fahrstufe28, [this] { commitBox(*Fahrstufe28, &PresetStepsEditor::commitStep28); });
    // A click on a button leaves the focus in the box, so that OK commits the box itself and
    // stops when the box refuses, and Cancel checks nothing.
    Command1->setFocusPolicy(Qt::TabFocus);
    Command2->setFocusPolicy(Qt::TabFocus);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    Command1->setText(captionText(ctx_, 477));
    Command2->setText(captionText(ctx_, 478));
    Label1[0]->setText(captionText(ctx_, 479));
    Label1[1]->setText(captionText(ctx_, 480));
    // Loading comes before the title and showEditor, because both read the caption and texts it
    // sets. A missing preset file shows its message here, before the dialog appears.
    editor_.load();
    setWindowTitle(editor_.caption());
    keepTitleWhole(*this);
    showEditor();
    setWindowKeys(*this, {Command1, Command2});
}

void Pre_Fahrstufen::showEditor()
{
    // Only texts that differ are set, so a box that already matches the editor, as after each
    // keystroke, keeps its cursor and undo history. The blockers stop those programmatic sets from
    // emitting the boxes' signals.
    const QSignalBlocker first(Fahrstufe1);
    const QSignalBlocker top(Fahrstufe28);
    if (Fahrstufe1->text() != editor_.step1())
        Fahrstufe1->setText(editor_.step1());
    if (Fahrstufe28->text() != editor_.step28())
        Fahrstufe28->setText(editor_.step28());
}

void Pre_Fahrstufen::Fahrstufe1_Change()
{
    editor_.changeStep1(Fahrstufe1->text());
    showEditor();
}

void Pre_Fahrstufen::Fahrstufe28_Change()
{
    editor_.changeStep28(Fahrstufe28->text());
    showEditor();
}

void Pre_Fahrstufen::commitBox(QLineEdit& box, bool (PresetStepsEditor::*commit)())
{
    // showEditor runs either way, so after a refusal the box shows the text the editor put back.
    if (!(editor_.*commit)())
        refuseCommit(box);
    showEditor();
}

void Pre_Fahrstufen::Command1_Click()
{
    // A refused commit of the focused box ends the click and leaves the dialog open.
    if (!commitFocusedBox(*this))
        return;
    const auto values = editor_.valuesToWrite();
    // When valuesToWrite gives nothing it has already shown its message, and the dialog stays open
    // with the typed texts.
    if (!values)
        return;
    values_ = *values;
    accept();
}

void Pre_Fahrstufen::Command2_Click()
{
    reject();
}
