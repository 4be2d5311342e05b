/*
 * Builds and runs the Servo set-up window: five rows of controls, one per light state, each with
 * an evaluate box, a command list, a command box and transistor, direction and continuous boxes.
 * The constructor builds the controls, sets their captions, fills the command lists, loads model_
 * from the CV table and then shows it. Every click or commit hands the change to model_ and then
 * redraws all controls from it through showModel, so the widgets only mirror the model. Saving
 * rebuilds the value boxes, asks for confirmation when CV100 is above zero, and writes the model's
 * series before accepting.
 */
#include "dialogs/receiver/servo.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/receiver/window_support.h"
#include "main/unwritten_values.h"
#include "platform/ui.h"
#include "platform/window_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Line break placed between the parts of the message texts.
const QString kCrLf = QStringLiteral("\r\n");

// Sets the object name and returns the same pointer, so a widget can be created and named in one
// expression.
template <typename T> T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QFrame* rowLine()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The value boxes show values derived by the model and take no typing.
QLineEdit* valueBox(const QString& name)
{
    auto* box = named(new QLineEdit, name);
    box->setReadOnly(true);
    box->setMaximumWidth(50);
    return box;
}

} // namespace

Servo::Servo(Context& ctx, ReceiverLink link, Help help, QWidget* parent)
    : SetUpWindow(ctx, std::move(link), parent), help_(std::move(help))
{
    setObjectName(QStringLiteral("Servo"));
    buildControls();
    setTexts();
    fillCommandLists();
    // The continuous boxes are built and loaded for every module but shown only from xt_version 2
    // on.
    const bool continuousShown = ctx_.decoder.xt_version >= 2;
    for (QCheckBox* box : continuousBoxes_)
        box->setVisible(continuousShown);
    // fillCommandLists must run before this, because the load receives the entry count of the
    // first list (69, or 71 with the two extra commands); each row number it returns gets one
    // exclusivity message before the window shows.
    const QList<int> pushedOut = model_.load(ctx_.editor.cv_tabelle, Combo1[0]->count());
    for (int k : pushedOut)
        showExclusivity(k);
    showModel();
    makeFixedToolWindow(*this);
    setWindowKeys(*this, {Command1, Command2});
}

void Servo::buildControls()
{
    Frame1 = named(new QGroupBox, QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1);
    No_Function = named(new QCheckBox, QStringLiteral("No_Function"));
    grid->addWidget(No_Function, 0, 0, 1, 4);
    grid->addWidget(rowLine(), 1, 0, 1, 4);
    // The arrays hold rows 1 to 5 at indexes 0 to 4, which commandBox and continuousBox reach with
    // k - 1.
    commandBoxes_ = {CV172 = new QLineEdit, CV173 = new QLineEdit, CV174 = new QLineEdit,
                     CV175 = new QLineEdit, CV176 = new QLineEdit};
    continuousBoxes_ = {CV172_128 = new QCheckBox, CV173_128 = new QCheckBox, CV174_128 = new QCheckBox,
                        CV175_128 = new QCheckBox, CV176_128 = new QCheckBox};
    for (int k = 1; k <= 5; ++k) {
        // Each row takes four grid rows from 2 on: row 1 covers 2 to 5 and row 5 covers 18 to 21,
        // leaving grid row 22 (2 + 5 * 4) for Label3.
        const int top = 2 + (k - 1) * 4;
        Wert0[k] = named(new QCheckBox, QStringLiteral("Wert0_%1").arg(k));
        Wert[k] = named(new QLabel, QStringLiteral("Wert_%1").arg(k));
        Combo1[k - 1] = named(new QComboBox, QStringLiteral("Combo1_%1").arg(k - 1));
        QLineEdit* command = commandBox(k);
        command->setObjectName(QStringLiteral("CV%1").arg(171 + k));
        command->setMaximumWidth(50);
        QCheckBox* continuous = continuousBox(k);
        continuous->setObjectName(QStringLiteral("CV%1_128").arg(171 + k));
        // Label2 has no element 1: row 1 uses index 0 and rows 2 to 5 use their own number.
        const int labelIndex = k == 1 ? 0 : k;
        Label2[labelIndex] = named(new QLabel, QStringLiteral("Label2_%1").arg(labelIndex));
        Check[k] = named(new QCheckBox, QStringLiteral("Check%1").arg(k));
        Check[5 + k] = named(new QCheckBox, QStringLiteral("Check%1").arg(5 + k));
        // The servo direction is carried through the window but not offered: hidden and disabled,
        // a direction box takes no click; the load ticks it from CV96 and the no-function box clears it.
        Check[5 + k]->setVisible(false);
        Check[5 + k]->setEnabled(false);

        grid->addWidget(Wert0[k], top, 0);
        grid->addWidget(Wert[k], top, 1);
        grid->addWidget(Combo1[k - 1], top, 2);
        grid->addWidget(command, top, 3);
        grid->addWidget(Label2[labelIndex], top + 1, 0, 1, 4);
        grid->addWidget(Check[5 + k], top + 1, 1);
        grid->addWidget(Check[k], top + 2, 0);
        grid->addWidget(continuous, top + 2, 1, 1, 3);
        grid->addWidget(rowLine(), top + 3, 0, 1, 4);

        // Each lambda captures k by value, so every row's handler receives its own row number.
        connect(Wert0[k], &QCheckBox::clicked, this, [this, k] { Wert0_Click(k); });
        connect(Check[k], &QCheckBox::clicked, this, [this, k] { Transistor_Click(k); });
        // activated is emitted only for a choice by the user, so setting the index from the model
        // does not call back here.
        connect(Combo1[k - 1], &QComboBox::activated, this, [this, k] { Combo1_Click(k - 1); });
        onBoxCommit(*command, [this, k] { Command_Change(k); });
        connect(continuous, &QCheckBox::clicked, this, [this, k] { Continuous_Click(k); });
    }
    Label3 = named(new QLabel, QStringLiteral("Label3"));
    Label3->setStyleSheet(QStringLiteral("font-weight: bold"));
    Label3->setWordWrap(true);
    grid->addWidget(Label3, 2 + 5 * 4, 0, 1, 4);

    Label1 = named(new QLabel, QStringLiteral("Label1"));
    Label1->setStyleSheet(
        QStringLiteral("font-weight: bold; color: white; background: #00a000; padding: 4px"));
    Label1->setWordWrap(true);

    CV100 = valueBox(QStringLiteral("CV100"));
    CV99 = valueBox(QStringLiteral("CV99"));
    CV96 = valueBox(QStringLiteral("CV96"));
    auto* values = new QHBoxLayout;
    // The value-box titles use Wert 0, 7 and 6, the slots rows 1 to 5 leave free; the boxes run
    // CV100, CV99, CV96 from left to right.
    for (const auto& [index, box] : {std::pair{0, CV100}, {7, CV99}, {6, CV96}}) {
        Wert[std::size_t(index)] = named(new QLabel, QStringLiteral("Wert_%1").arg(index));
        values->addWidget(Wert[std::size_t(index)]);
        values->addWidget(box);
        values->addSpacing(12);
    }
    values->addStretch();

    Command1 = named(new QPushButton, QStringLiteral("Command1"));
    Command2 = named(new QPushButton, QStringLiteral("Command2"));
    auto* buttons = endsRow(Command2, Command1);

    auto* menuBar = new QMenuBar(this);
    mnu_menu = named(menuBar->addMenu(QString()), QStringLiteral("mnu_menu"));
    mnu_cv100_save = addMenuItem(mnu_menu, "mnu_cv100_save", QKeySequence(Qt::CTRL | Qt::Key_S));
    mnu_abbrechen = addMenuItem(mnu_menu, "mnu_abbrechen", QKeySequence(Qt::CTRL | Qt::Key_A));
    mnu_menu->addSeparator()->setObjectName(QStringLiteral("mnu_space1"));
    mnu_hilfe_cv100 = addMenuItem(mnu_menu, "mnu_hilfe_cv100", QKeySequence(Qt::CTRL | Qt::Key_H));
    mnu_hilfe = addMenuItem(mnu_menu, "mnu_hilfe", QKeySequence(Qt::Key_F1));

    auto* column = new QVBoxLayout(this);
    column->setMenuBar(menuBar);
    column->addWidget(Frame1);
    column->addWidget(Label1);
    column->addLayout(values);
    column->addLayout(buttons);

    connect(No_Function, &QCheckBox::clicked, this, &Servo::No_Function_Click);
    connect(Command1, &QPushButton::clicked, this, &Servo::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Servo::Command2_Click);
    // The menu items call the same slots as the buttons, so a save by Ctrl+S passes the same guard
    // and confirmation.
    connect(mnu_cv100_save, &QAction::triggered, this, &Servo::Command1_Click);
    connect(mnu_abbrechen, &QAction::triggered, this, &Servo::Command2_Click);
    connectOpener(mnu_hilfe_cv100, help_.window);
    connectOpener(mnu_hilfe, help_.movrixXt);
}

void Servo::setTexts()
{
    const auto cap = [this](int n) { return captionText(ctx_, n); };
    setWindowTitle(cap(495));
    Frame1->setTitle(cap(499));
    No_Function->setText(cap(500));
    for (int k = 1; k <= 5; ++k) {
        Wert0[k]->setText(cap(500 + k));
        // Each title joins two consecutive captions: row 1 uses 506 and 507, row 5 uses 514 and
        // 515.
        Wert[k]->setText(cap(504 + 2 * k) + cap(505 + 2 * k));
        // The continuous captions follow on: row 1 uses 516 and 517, row 5 uses 524 and 525.
        continuousBox(k)->setText(cap(514 + 2 * k) + cap(515 + 2 * k));
        Check[k]->setText(cap(527));
        Check[5 + k]->setText(cap(526));
    }
    Wert[0]->setText(cap(496));
    Wert[7]->setText(cap(497));
    Wert[6]->setText(cap(498));
    // The rows whose light state moves the servo to position 1 share one line, those that move it
    // to position 3 the other.
    for (int index : {0, 3, 4})
        Label2[index]->setText(cap(528));
    for (int index : {2, 5})
        Label2[index]->setText(cap(529));
    Label3->setText(cap(530) + cap(531) + cap(532));
    Label1->setText(cap(533) + cap(534));
    Command1->setText(cap(535));
    Command2->setText(cap(536));
    // Menu texts come from their own numbering, not from the captions.
    mnu_menu->setTitle(menuText(ctx_, 150));
    mnu_cv100_save->setText(menuText(ctx_, 151));
    mnu_abbrechen->setText(menuText(ctx_, 152));
    mnu_hilfe_cv100->setText(menuText(ctx_, 153));
    mnu_hilfe->setText(menuText(ctx_, 154));
}

void Servo::fillCommandLists()
{
    QStringList entries;
    // Commands 0 to 68 take captions 134 to 202, so an entry's index is its command number.
    for (int n = 0; n <= 68; ++n)
        entries << captionText(ctx_, 134 + n);
    // Commands 69 and 70 only for a module that knows them.
    if (ctx_.decoder.xt_byte477 > 0)
        entries << QStringLiteral("    ") + captionText(ctx_, 989)
                << QStringLiteral("    ") + captionText(ctx_, 990);
    // Every list gets the same entries, so an index means the same command in each row.
    for (QComboBox* list : Combo1)
        list->addItems(entries);
}

void Servo::showModel()
{
    // setChecked does not emit clicked, so redrawing calls no click handler.
    setChecked(No_Function, model_.noFunction());
    for (int k = 1; k <= 5; ++k) {
        const LightReactionModel::Row& row = model_.row(k);
        setChecked(Wert0[k], row.light);
        setChecked(Check[k], row.transistor);
        setChecked(Check[5 + k], row.direction);
        setChecked(continuousBox(k), row.continuous);
        // The earlier blocking state is put back rather than cleared, so a caller that had blocked
        // the list keeps it blocked.
        const bool blocked = Combo1[k - 1]->blockSignals(true);
        Combo1[k - 1]->setCurrentIndex(row.entry);
        Combo1[k - 1]->blockSignals(blocked);
        // Command_Change compares a commit against exactly this text to tell an unchanged box from
        // a new number.
        commandBox(k)->setText(QString::number(row.command));
    }
    CV100->setText(QString::number(model_.cv100Box()));
    CV99->setText(QString::number(model_.cv99Box()));
    CV96->setText(QString::number(model_.cv96Box()));
}

void Servo::showExclusivity(int k)
{
    // The text is kept in ctx_.texts.meldung as well as shown; its middle line depends on the row
    // through continuousText.
    ctx_.texts.meldung = messageText(ctx_, 95) + kCrLf + kCrLf +
                         messageText(ctx_, LightReactionModel::continuousText(k)) + kCrLf +
                         messageText(ctx_, 156);
    ctx_.ui.message(ctx_.texts.meldung);
}

void Servo::Wert0_Click(int k)
{
    // The model decides the new state itself; showModel then sets the box to it, even if that
    // differs from the click.
    model_.clickLight(k);
    showModel();
}

void Servo::No_Function_Click()
{
    model_.clickNoFunction(No_Function->isChecked());
    showModel();
}

void Servo::Transistor_Click(int k)
{
    model_.clickTransistor(k, Check[k]->isChecked());
    showModel();
}

void Servo::Combo1_Click(int index)
{
    // The list index 0 to 4 is turned back into row number 1 to 5 for the model.
    model_.chooseEntry(index + 1, Combo1[index]->currentIndex());
    showModel();
}

void Servo::Command_Change(int k)
{
    const QString typed = commandBox(k)->text();
    // A commit that leaves the number as shown, such as "12" when the row already holds 12,
    // changes nothing and shows no message.
    if (typed == QString::number(model_.row(k).command))
        return;
    // A refused text is rejected on the box and replaced by the model's number before message 191
    // appears.
    if (!model_.typeCommand(k, typed)) {
        refuseCommit(*commandBox(k));
        showModel();
        showMessageNumber(ctx_, 191);
        return;
    }
    showModel();
}

void Servo::Continuous_Click(int k)
{
    // The model reports whether ticking this row pushed another tick out; the message then names
    // the row.
    const bool pushed = model_.clickContinuous(k, continuousBox(k)->isChecked());
    if (pushed)
        showExclusivity(k);
    showModel();
}

void Servo::Command1_Click()
{
    // While a series is being written a second save is ignored.
    if (writing_)
        return;
    // Ctrl+S and the menu leave the focus in a command box: what it shows is what is saved, and
    // a number the box refuses saves nothing.
    if (!commitFocusedBox(*this))
        return;
    // The value boxes are rebuilt from the rows first, so the confirmation test and the write use
    // the current CV100.
    model_.rebuildValueBoxes();
    showModel();
    // Only a nonzero CV100 asks for confirmation; with zero the save writes straight away.
    if (model_.cv100Box() > 0) {
        ctx_.texts.meldung = messageText(ctx_, 150) + kCrLf + messageText(ctx_, 151) + kCrLf +
                             messageText(ctx_, 152) + kCrLf + messageText(ctx_, 153) + kCrLf + kCrLf +
                             messageText(ctx_, 154);
        const int answer = ctx_.ui.messageBox(
            {ctx_.texts.meldung, Buttons::OkCancel, Icon::None, Answer::Ok, messageText(ctx_, 290)});
        // Cancel goes back to the window with the ticks as they are, nothing written.
        if (answer == Answer::Cancel)
            return;
    }
    writeQuietly([this] {
        // The series starts from the stored value of CV98 that valueToBuildOn returns, and the
        // model's writes are sent with kUnpausedWrites.
        return writeSeries(link_, model_.saveWrites(valueToBuildOn(ctx_.editor.cv_tabelle, 98)),
                           LightReactionModel::kUnpausedWrites);
    });
    // Clearing the result keeps a save from reading as cancelled.
    result_ = {};
    accept();
}

void Servo::Command2_Click()
{
    // Cancel is the only path that hands back "cancelled".
    cancel();
}
