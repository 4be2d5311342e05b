/*
 * Edits the receiver module's general mode in CV98. A GenerellModel holds every choice and the
 * value box, and the widgets only mirror it. The constructor loads the model from the editor's
 * CV98 and CV100 and paints it. Each click hands its choice to the model and then calls showModel,
 * which resets every control from the model. Saving may ask about CV100, shows a notice for CV39,
 * writes through the receiver link and hands back the evaluation mode.
 */
#include "dialogs/receiver/generell.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/receiver/window_support.h"
#include "platform/ui.h"
#include "platform/window_keys.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Sets the object name and returns the same pointer, so a widget is created, named and stored in
// one assignment.
template <typename T> T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// Adding the widgets to the box's layout makes the box their parent, so radio buttons in one box
// are exclusive with each other.
QGroupBox* frame(const char* name, const QList<QWidget*>& members)
{
    auto* box = named(new QGroupBox, QLatin1String(name));
    auto* column = new QVBoxLayout(box);
    for (QWidget* member : members)
        column->addWidget(member);
    return box;
}

} // namespace

Generell::Generell(Context& ctx, ReceiverLink link, Help help, QWidget* parent)
    : SetUpWindow(ctx, std::move(link), parent), help_(std::move(help))
{
    setObjectName(QStringLiteral("Generell"));
    buildControls();
    setTexts();
    // The model must be loaded before showModel, which only copies its state into the controls.
    model_.load(ctx_.editor.cv_tabelle(98, 2), ctx_.editor.cv_tabelle(100, 2));
    showModel();
    makeFixedToolWindow(*this);
    setWindowKeys(*this, {Command1, Command2});
}

void Generell::buildControls()
{
    Wert = named(new QLabel, QStringLiteral("Wert"));
    // Read-only and disabled: the box only shows the value the choices build.
    CV98 = named(new QLineEdit(QStringLiteral("0")), QStringLiteral("CV98"));
    CV98->setReadOnly(true);
    CV98->setEnabled(false);
    CV98->setMaximumWidth(60);

    No_Function = named(new QRadioButton, QStringLiteral("No_Function"));
    QList<QWidget*> evaluation{No_Function};
    // Index 0 of Wert0 stays empty so that button k matches evaluation option k; the lambda copies
    // k, so each button reports its own index.
    for (int k = 1; k <= 5; ++k) {
        Wert0[k] = named(new QRadioButton, QStringLiteral("Wert0_%1").arg(k));
        evaluation << Wert0[k];
        connect(Wert0[k], &QRadioButton::clicked, this, [this, k] { Wert0_Click(k); });
    }
    // Class with vehicle number (1) and the combination (8) are not offered; only a loaded value
    // selects them.
    for (int k : {1, 4}) {
        Wert0[k]->setEnabled(false);
        Wert0[k]->setVisible(false);
    }
    QList<QWidget*> returns;
    for (int k = 1; k <= 2; ++k) {
        Wert1[k] = named(new QRadioButton, QStringLiteral("Wert1_%1").arg(k));
        returns << Wert1[k];
        connect(Wert1[k], &QRadioButton::clicked, this, [this, k] { Wert1_Click(k); });
    }
    Wert2 = named(new QRadioButton, QStringLiteral("Wert2_1"));
    // An indicator only: the user does not switch it.
    Wert2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Wert2->setFocusPolicy(Qt::NoFocus);
    NU_128 = named(new QCheckBox, QStringLiteral("NU_128"));
    Frame1 = frame("Frame1", evaluation);
    Frame2 = frame("Frame2", returns);
    Frame4 = frame("Frame4", {Wert2});
    Frame3 = frame("Frame3", {NU_128});
    Command1 = named(new QPushButton, QStringLiteral("Command1"));
    Command2 = named(new QPushButton, QStringLiteral("Command2"));

    auto* menuBar = new QMenuBar(this);
    mnu_menu = named(menuBar->addMenu(QString()), QStringLiteral("mnu_menu"));
    // Save and cancel in the menu run the same handlers as Command1 and Command2.
    mnu_cv99 = addMenuItem(mnu_menu, "mnu_cv99", QKeySequence(Qt::CTRL | Qt::Key_S));
    mnu_abbrechen = addMenuItem(mnu_menu, "mnu_abbrechen", QKeySequence(Qt::CTRL | Qt::Key_A));
    mnu_menu->addSeparator()->setObjectName(QStringLiteral("mnu_space1"));
    mnu_hilfe_cv99 = addMenuItem(mnu_menu, "mnu_hilfe_cv99", QKeySequence(Qt::CTRL | Qt::Key_H));
    mnu_hilfe = addMenuItem(mnu_menu, "mnu_hilfe", QKeySequence(Qt::Key_F1));

    auto* value = leftRow({Wert, CV98});
    auto* buttons = endsRow(Command2, Command1);
    auto* column = new QVBoxLayout(this);
    column->setMenuBar(menuBar);
    column->addLayout(value);
    // Frame4, the battery-test indicator, comes before Frame3, servo off.
    for (QGroupBox* box : {Frame1, Frame2, Frame4, Frame3})
        column->addWidget(box);
    column->addLayout(buttons);

    connect(No_Function, &QRadioButton::clicked, this, &Generell::No_Function_Click);
    connect(NU_128, &QCheckBox::clicked, this, &Generell::NU_128_Click);
    connect(Command1, &QPushButton::clicked, this, &Generell::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Generell::Command2_Click);
    connect(mnu_cv99, &QAction::triggered, this, &Generell::Command1_Click);
    connect(mnu_abbrechen, &QAction::triggered, this, &Generell::Command2_Click);
    connectOpener(mnu_hilfe_cv99, help_.window);
    connectOpener(mnu_hilfe, help_.movrixXt);
}

void Generell::setTexts()
{
    const auto cap = [this](int n) { return captionText(ctx_, n); };
    setWindowTitle(cap(865));
    No_Function->setText(cap(866));
    Wert->setText(cap(904));
    Wert0[1]->setText(cap(867) + cap(868));
    Wert0[2]->setText(cap(343));
    Wert0[3]->setText(cap(344));
    Wert0[4]->setText(cap(345) + cap(346));
    Wert0[5]->setText(cap(347));
    Wert1[1]->setText(cap(348));
    Wert1[2]->setText(cap(349));
    NU_128->setText(cap(350));
    Command1->setText(cap(351));
    Command2->setText(cap(330));
    mnu_menu->setTitle(menuText(ctx_, 144));
    mnu_cv99->setText(menuText(ctx_, 145));
    mnu_abbrechen->setText(menuText(ctx_, 146));
    mnu_hilfe_cv99->setText(menuText(ctx_, 147));
    mnu_hilfe->setText(menuText(ctx_, 148));
}

void Generell::showModel()
{
    CV98->setText(model_.box());
    // A loaded value with no evaluation bit, such as CV98 = 32, gives kNone, and then neither
    // No_Function nor any Wert0 button is checked.
    setChecked(No_Function, model_.evaluation() == GenerellModel::kNoFunction);
    for (int k = 1; k <= 5; ++k)
        setChecked(Wert0[k], model_.evaluation() == k);
    for (int k = 1; k <= 2; ++k)
        setChecked(Wert1[k], model_.returnOption() == k);
    setChecked(NU_128, model_.servoOff());
    setChecked(Wert2, model_.batteryTest());
    // Switched on, the indicator's word is followed by the state.
    Wert2->setText(model_.batteryTest() ? messageText(ctx_, 577) + QLatin1Char(' ') + messageText(ctx_, 578)
                                        : messageText(ctx_, 577));
}

// The model changes first, then showModel repaints all controls, so options that another choice
// cleared are unchecked too.
void Generell::Wert0_Click(int index)
{
    model_.chooseEvaluation(index);
    showModel();
}

void Generell::Wert1_Click(int index)
{
    model_.chooseReturn(index);
    showModel();
}

void Generell::NU_128_Click()
{
    model_.toggleServoOff();
    showModel();
}

void Generell::No_Function_Click()
{
    model_.chooseNoFunction();
    showModel();
}

void Generell::Command1_Click()
{
    if (writing_)
        return;
    // Outside the light function the save clears CV100, so if CV100 now holds a value above 0 the
    // user is asked first.
    if (!model_.lightFunction() && currentValue(ctx_, 100) > 0) {
        ctx_.texts.meldung =
            messageText(ctx_, 138) + kCrLf + messageText(ctx_, 139) + kCrLf + kCrLf + messageText(ctx_, 140);
        if (ctx_.ui.message(ctx_.texts.meldung, Buttons::YesNo) == Answer::No) {
            // Answering No writes nothing and closes with an empty result: not cancelled, mode 0.
            result_ = {};
            accept();
            return;
        }
    }
    // A non-zero notice number is shown before writing, for example 143 for CV39 "3".
    if (const int notice = turnoutTypeNotice(ctx_.editor.cv_tabelle(39, 2)))
        ctx_.ui.message(messageText(ctx_, notice), Buttons::Ok, Icon::Information);

    // writeQuietly sends both writes quietly and keeps Command1 disabled while they run.
    writeQuietly([this] {
        // CV98 gets the box's number, for example 194 after servo off, return 2 and option 2.
        link_.write(98, model_.boxValue());
        link_.pause(0.1);
        if (!model_.lightFunction())
            link_.write(100, 0);
        return true;
    });
    // Carries the chosen option's bit value: 2 for option 2, 16 for the light function, 0 for
    // none.
    result_ = {false, model_.mode()};
    accept();
}

void Generell::Command2_Click()
{
    // Unlike closing the window, this marks the result as cancelled.
    cancel();
}
