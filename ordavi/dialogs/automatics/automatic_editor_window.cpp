/*
 * Builds the editor dialog for either the bus or the fire-brigade automatic program, with captions
 * taken by number from the shared text tables. An AutomaticEditorState is loaded from the context
 * and is the single source of truth. Each click or typed value goes into that state first, and
 * showState then copies the whole state back into the widgets with text signals blocked. Some
 * boxes are checked while the user types; all of them are checked again on OK. OK asks before
 * writing, and while writeAutomatic runs the writing_ flag keeps Cancel, Escape and the close box
 * from ending the dialog.
 */
#include "dialogs/automatics/automatic_editor_window.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "dialogs/automatics/wrapped_note.h"
#include "platform/ui.h"
#include "platform/window_keys.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Style sheets of the two distance buttons. The chosen one gets kChosen and the other kNotChosen.
// kFaulty marks the value box that failed the check on OK.
const QString kChosen = QStringLiteral("background-color: rgb(192, 255, 192);");
const QString kNotChosen = QStringLiteral("background-color: rgb(212, 208, 200);");
const QString kFaulty = QStringLiteral("background-color: rgb(255, 128, 128);");

// Returned as a QLabel, so WrappedNote derives from QLabel. The label has no parent until a layout
// places it.
QLabel* wrappedLabel(const QString& name)
{
    auto* label = new WrappedNote;
    label->setObjectName(name);
    return label;
}

// A wrappedLabel in bold, used for the section headings of both columns.
QLabel* heading(const QString& name)
{
    QLabel* label = wrappedLabel(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Caption numbers of the controls that both editors have, bus first, fire brigade second.
struct Captions
{
    // Caption numbers of the shared controls, in the order the constructor reads them. Captions
    // that both editors share (64, 290, 988) and the fire-only sound texts (307 to 315) are not in
    // this table; the constructor passes them directly.
    int dialog, command1, command2, label20, label30, label31, label32, label35, frame1;
    int lights[6];
    int label22, text20, label36, text21, ok, cancel;
};
// Bus captions run from 57 to 79. Number 64 is skipped here because it is the shared caption of
// the halt heading.
const Captions kBusCaptions{57, 58, 59, 61, 62, 63, 65, 66, 67, {68, 69, 70, 71, 72, 73},
                            74, 75, 76, 77, 78, 79};
// Fire-brigade captions. 290 and 307 to 314 are left out because the constructor uses them
// directly for Label1 and the sound section.
const Captions kFireCaptions{287, 288, 289, 291, 292, 293, 294, 295, 296, {297, 298, 299, 300, 301, 302},
                             303, 304, 305, 306, 315, 316};

} // namespace

AutomaticEditorWindow::AutomaticEditorWindow(AutomaticKind kind, Context& ctx, MainControls& haupt,
                                             QWidget* parent)
    : QDialog(parent), state_(kind), ctx_(ctx), haupt_(haupt)
{
    const bool bus = kind == AutomaticKind::Bus;
    // The prefix is put before every value box and light box name, so the same widget has a
    // different object name in each editor.
    const QString box = bus ? QStringLiteral("BA15_") : QStringLiteral("FWE15_");
    setObjectName(bus ? QStringLiteral("Busautomatik") : QStringLiteral("FW_automatik"));
    const Captions& cap = bus ? kBusCaptions : kFireCaptions;
    // Captures by reference, so every caption is read from ctx_ through this.
    auto caption = [&](int n) { return captionText(ctx_, n); };
    setWindowTitle(caption(cap.dialog));

    Command1 = new QPushButton(caption(cap.command1));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(caption(cap.command2));
    Command2->setObjectName(QStringLiteral("Command2"));
    Label1 = new QLabel(caption(290));
    Label1->setObjectName(QStringLiteral("Label1"));
    CV100_box = new QLineEdit;
    CV100_box->setObjectName(bus ? QStringLiteral("BA_CV100") : QStringLiteral("FWE_CV100"));
    CV100_box->setMaximumWidth(60);

    // Slot i is later handed to state_ as ValueBox(i), so this order must stay the order of
    // ValueBox. The layout places slots 0 to 2 in the left column and 3 to 5 in the right.
    const char* boxNames[kValueBoxCount] = {
        "rechts_blinken", "Fahrstufe_abbremsen", "Wartezeit", "Z1", "anfahren_FS", "Z2"};
    for (int i = 0; i < kValueBoxCount; ++i) {
        boxes[std::size_t(i)] = new QLineEdit;
        boxes[std::size_t(i)]->setObjectName(box + QLatin1String(boxNames[i]));
        boxes[std::size_t(i)]->setMaximumWidth(60);
    }
    Licht2 = new QCheckBox;
    Licht2->setObjectName(box + QStringLiteral("Licht2"));
    // Index i becomes LightBox(i) in showState and in the click handlers, and the frames index
    // lights by LightBox. These six names must therefore follow the order of LightBox.
    const char* lightNames[6] = {"BL", "BR", "WB", "FL", "L3", "L4"};
    for (int i = 0; i < 6; ++i) {
        lights[std::size_t(i)] = new QCheckBox(caption(cap.lights[i]));
        lights[std::size_t(i)]->setObjectName(box + QLatin1String(lightNames[i]));
    }
    for (int i = 0; i < 3; ++i) {
        // Parented to the dialog because the bus editor never puts these boxes in a layout.
        // Without a parent they would have no owner there.
        sounds[std::size_t(i)] = new QCheckBox(this);
        sounds[std::size_t(i)]->setObjectName(QStringLiteral("CV23_%1").arg(i));
        // The bus has no sound control: its boxes only carry the state and are never shown.
        if (bus)
            sounds[std::size_t(i)]->hide();
    }
    cmdOK = new QPushButton(caption(cap.ok));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(caption(cap.cancel));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    // Appends a row after the last one in use, so the order of calls is the order of rows. The
    // field is aligned left so that its 60-pixel maximum width leaves it narrow rather than
    // centred.
    auto labelled = [](QGridLayout* grid, QWidget* label, QWidget* field) {
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    };
    auto label = [&](const QString& name, int n) {
        QLabel* l = wrappedLabel(name);
        l->setText(caption(n));
        return l;
    };

    // Left column: first magnet, second magnet, lights during the halt.
    auto* left = new QGridLayout;
    QLabel* label20 = heading(QStringLiteral("Label2_0"));
    label20->setText(caption(cap.label20));
    left->addWidget(label20, 0, 0, 1, 2);
    labelled(left, label(QStringLiteral("Label3_0"), cap.label30), boxes[0]);
    labelled(left, label(QStringLiteral("Label3_1"), cap.label31), boxes[1]);
    QLabel* label21 = heading(QStringLiteral("Label2_1"));
    label21->setText(caption(64));
    left->addWidget(label21, left->rowCount(), 0, 1, 2);
    labelled(left, label(QStringLiteral("Label3_2"), cap.label32), boxes[2]);
    labelled(left, label(QStringLiteral("Label3_5"), cap.label35), Licht2);

    // Frame1 shows the three blinker boxes on the left and Frame2 on the right. Frame2 holds the
    // driving light and lights 3 and 4.
    Frame1 = new QGroupBox(caption(cap.frame1));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame2 = new QGroupBox(caption(988));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* frame2Layout = new QVBoxLayout(Frame2);
    for (LightBox b : {LightBox::Driving, LightBox::Light3, LightBox::Light4})
        frame2Layout->addWidget(lights[std::size_t(b)]);
    auto* frame1Layout = new QHBoxLayout(Frame1);
    auto* blinkers = new QVBoxLayout;
    for (LightBox b : {LightBox::Left, LightBox::Right, LightBox::Hazard})
        blinkers->addWidget(lights[std::size_t(b)]);
    blinkers->addStretch();
    frame1Layout->addLayout(blinkers);
    frame1Layout->addWidget(Frame2);
    left->addWidget(Frame1, left->rowCount(), 0, 1, 2);
    // An empty stretching row below the last one keeps the rows packed at the top when the dialog
    // grows.
    left->setRowStretch(left->rowCount(), 1);

    // Right column: departure, and the sound control of the fire brigade.
    auto* right = new QGridLayout;
    QLabel* label22 = heading(QStringLiteral("Label2_2"));
    label22->setText(caption(cap.label22));
    right->addWidget(label22, 0, 0, 1, 2);
    labelled(right, label(QStringLiteral("Text2_0"), cap.text20), boxes[3]);
    labelled(right, label(QStringLiteral("Label3_6"), cap.label36), boxes[4]);
    labelled(right, label(QStringLiteral("Text2_1"), cap.text21), boxes[5]);
    // Only the fire brigade shows a sound section. Its three explanations are each joined from
    // several captions: 308 and 309, 310 to 312, then 313 and 314.
    if (!bus) {
        QLabel* label23 = heading(QStringLiteral("Label2_3"));
        label23->setText(caption(307));
        right->addWidget(label23, right->rowCount(), 0, 1, 2);
        const QList<QList<int>> soundTexts{{308, 309}, {310, 311, 312}, {313, 314}};
        for (int i = 0; i < 3; ++i) {
            QString text;
            for (int n : soundTexts[i])
                text += caption(n);
            QLabel* explanation = wrappedLabel(QStringLiteral("Text2_%1").arg(i + 2));
            explanation->setText(text);
            labelled(right, explanation, sounds[std::size_t(i)]);
        }
    }
    right->setRowStretch(right->rowCount(), 1);
    // The label column takes the spare width, so the fields keep their small width on the right.
    left->setColumnStretch(0, 1);
    right->setColumnStretch(0, 1);

    auto* distance = new QHBoxLayout;
    distance->addWidget(Label1);
    distance->addWidget(CV100_box);
    distance->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addSpacing(16);
    columns->addLayout(right, 1);
    auto* values = new QVBoxLayout;
    values->addLayout(distance);
    values->addLayout(columns);

    auto* top = new QHBoxLayout;
    top->addWidget(Command1);
    top->addWidget(Command2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The bus lays the values out directly, while the fire brigade wraps them in a group box
    // titled "CVs".
    if (bus) {
        layout->addLayout(values);
    } else {
        auto* frame = new QGroupBox(QStringLiteral("CVs"));
        frame->setLayout(values);
        layout->addWidget(frame);
    }
    layout->addLayout(buttons);

    laden_aktiv_ = true;
    // The state is filled from the context before any widget shows it, and before the handlers
    // below are connected.
    state_.load(ctx_);
    // The fire brigade and a cleared bus program open with the buttons as designed.
    designColours_ = !bus || state_.cleared();
    showState();
    laden_aktiv_ = false;

    // Either distance button turns the design colours off for good. From then on
    // paintDistanceButtons colours the buttons by comparing CV100 with the on value.
    connect(Command1, &QPushButton::clicked, this, [this] {
        state_.setDistanceControl(true);
        designColours_ = false;
        showState();
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        state_.setDistanceControl(false);
        designColours_ = false;
        showState();
    });
    // After the click, showState repaints every box from state_. The boxes then show what state_
    // kept rather than only the raw click.
    for (int i = 0; i < 6; ++i)
        connect(lights[std::size_t(i)], &QCheckBox::clicked, this, [this, i](bool checked) {
            state_.clickLight(LightBox(i), checked);
            showState();
        });
    for (int i = 0; i < 3; ++i)
        connect(sounds[std::size_t(i)], &QCheckBox::clicked, this, [this, i](bool checked) {
            state_.clickSound(SoundBox(i), checked);
            showState();
        });
    // Light 2 only updates the state; nothing else on screen depends on it, so there is no
    // repaint.
    connect(Licht2, &QCheckBox::clicked, this, [this](bool checked) { state_.setLight2(checked); });
    // Boxes outside this list are checked only on OK.
    const QList<ValueBox> checkedWhileTyping =
        bus ? QList<ValueBox>{ValueBox::LeftBefore, ValueBox::StartStep}
            : QList<ValueBox>{ValueBox::HaltTime};
    // A replacement written by typed() is not signal-blocked, so it comes back through this
    // handler. It is stored in state_ and, for a checked box, checked once more.
    for (int i = 0; i < kValueBoxCount; ++i)
        connect(boxes[std::size_t(i)], &QLineEdit::textChanged, this, [this, i, checkedWhileTyping] {
            state_.setText(ValueBox(i), boxes[std::size_t(i)]->text());
            if (checkedWhileTyping.contains(ValueBox(i)))
                typed(ValueBox(i));
        });
    connect(cmdOK, &QPushButton::clicked, this, &AutomaticEditorWindow::okClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &AutomaticEditorWindow::reject);
    setWindowKeys(*this, {cmdOK, cmdCancel});
}

void AutomaticEditorWindow::showState()
{
    // CV100_box only displays a value and has no handler connected.
    const QSignalBlocker blockCv100(CV100_box);
    CV100_box->setText(QString::number(state_.cv100()));
    for (int i = 0; i < kValueBoxCount; ++i) {
        // The blocker stops showState's own writes from coming back through the textChanged
        // handlers. Text is written only when it differs, because setText would move the cursor of
        // the box being typed into.
        const QSignalBlocker block(boxes[std::size_t(i)]);
        if (boxes[std::size_t(i)]->text() != state_.text(ValueBox(i)))
            boxes[std::size_t(i)]->setText(state_.text(ValueBox(i)));
    }
    // setChecked does not emit clicked, so the checkbox handlers are not re-entered here.
    Licht2->setChecked(state_.light2());
    for (int i = 0; i < 6; ++i)
        lights[std::size_t(i)]->setChecked(state_.light(LightBox(i)));
    for (int i = 0; i < 3; ++i)
        sounds[std::size_t(i)]->setChecked(state_.sound(SoundBox(i)));
    paintDistanceButtons();
}

// With design colours, Command1 is always shown as chosen and Command2 keeps its default look.
// Otherwise the chosen button follows CV100: if cv100 equals distanceOnValue, Command1 gets
// kChosen and Command2 kNotChosen; any other value swaps them.
void AutomaticEditorWindow::paintDistanceButtons()
{
    if (designColours_) {
        Command1->setStyleSheet(kChosen);
        Command2->setStyleSheet(QString());
        return;
    }
    const bool on = state_.cv100() == state_.distanceOnValue();
    Command1->setStyleSheet(on ? kChosen : kNotChosen);
    Command2->setStyleSheet(on ? kNotChosen : kChosen);
}

// Checks the text stored in state_, not the widget, for one of the boxes checked while typing. On
// a fault it shows the numbered message and writes the replacement into the box, which passes
// through the textChanged handler again.
void AutomaticEditorWindow::typed(ValueBox box)
{
    if (laden_aktiv_)
        return;
    if (const std::optional<BoxFault> fault = checkBox(box, state_.text(box))) {
        showMessageNumber(ctx_, fault->message);
        boxes[std::size_t(box)]->setText(fault->replacement);
    }
}

void AutomaticEditorWindow::okClicked()
{
    // Guards against a second OK arriving while writeAutomatic is still running.
    if (writing_)
        return;
    // Boxes are checked in ValueBox order. The first faulty one stops the loop: it gets its
    // replacement, the focus and the faulty colour, and the dialog stays open.
    for (int i = 0; i < kValueBoxCount; ++i) {
        QLineEdit* edit = boxes[std::size_t(i)];
        if (const std::optional<BoxFault> fault = checkBox(ValueBox(i), edit->text())) {
            showMessageNumber(ctx_, fault->message);
            edit->setText(fault->replacement);
            edit->setFocus();
            edit->setStyleSheet(kFaulty);
            return;
        }
    }
    // Answering anything but Yes to message 257 closes the dialog as accepted without writing. The
    // fire-brigade editor also sets the main list index to 0 in that case.
    if (ctx_.ui.message(messageText(ctx_, 257), Buttons::YesNo, Icon::Question) != Answer::Yes) {
        if (state_.kind() == AutomaticKind::FireBrigade)
            haupt_.setListIndex(0);
        accept();
        return;
    }
    // Both buttons are disabled and writing_ is set for the whole write, so OK, Cancel and the
    // close box cannot end the dialog halfway.
    writing_ = true;
    cmdOK->setEnabled(false);
    cmdCancel->setEnabled(false);
    writeAutomatic(ctx_, haupt_, state_);
    writing_ = false;
    accept();
}

void AutomaticEditorWindow::reject()
{
    // While writing, Cancel and Escape are ignored, so the dialog cannot close mid-write.
    if (!writing_)
        QDialog::reject();
}

void AutomaticEditorWindow::closeEvent(QCloseEvent* event)
{
    // The close box is refused while the CVs are being written.
    if (writing_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
