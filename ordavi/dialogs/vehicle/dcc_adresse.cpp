/*
 * Builds the DCC address window, fills it from loadAddresses and, on save, hands the form to
 * saveAddresses and acts on its result. The two option groups always show the same kind: a click
 * in either one goes through kindChosen, which sets both groups through showKind and refills both
 * boxes from the table. kind() reads only the first group because showKind keeps the second in
 * step with it. buildLayout must run before load, because load replaces the built captions with
 * numbered texts. The window stays open while the link is in use.
 */
#include "dialogs/vehicle/dcc_adresse.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "link/write_series.h"
#include "platform/close_guard.h"
#include "platform/title_width.h"
#include "platform/window_keys.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Names the button "<name>_<index>", for example "Erste_AD_1" for the long option of the first
// group.
QRadioButton* option(const QString& name, int index, const QString& caption)
{
    auto* button = new QRadioButton(caption);
    button->setObjectName(QStringLiteral("%1_%2").arg(name).arg(index));
    return button;
}

} // namespace

DCC_Adresse::DCC_Adresse(Context& ctx, MainControls& haupt, QWidget* parent)
    : QDialog(parent), ctx_(ctx), haupt_(haupt)
{
    setObjectName(QStringLiteral("DCC_Adresse"));
    keepTitleWhole(*this);
    setWindowTitle(QStringLiteral("DCC Adresse(n) programmieren"));
    // load sets texts and checks on the widgets that buildLayout creates, so this order is
    // required.
    buildLayout();
    load();
    setWindowKeys(*this, {Command1, Command2});
    // Its save writes a series: the window stays until the series is over.
    keepOpenWhile(*this, [this] { return linkInUse(ctx_); });
}

void DCC_Adresse::buildLayout()
{
    Frame1 = new QGroupBox(QStringLiteral("Erste DCC Adresse"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Erste_Adresse = new QLineEdit;
    Erste_Adresse->setObjectName(QStringLiteral("Erste_Adresse"));
    Erste_AD = {option(QStringLiteral("Erste_AD"), 0, QStringLiteral("Kurz")),
                option(QStringLiteral("Erste_AD"), 1, QStringLiteral("Lang"))};
    Frame2 = new QGroupBox(QStringLiteral("Zweite DCC Adresse"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Zweite_Adresse = new QLineEdit;
    Zweite_Adresse->setObjectName(QStringLiteral("Zweite_Adresse"));
    Zweite_AD = {option(QStringLiteral("Zweite_AD"), 0, QStringLiteral("Kurz")),
                 option(QStringLiteral("Zweite_AD"), 1, QStringLiteral("Lang"))};
    Check2 = new QCheckBox(captionText(ctx_, 929));
    Check2->setObjectName(QStringLiteral("Check2"));

    // Each frame gets its own exclusive group, so its two options exclude each other, and the ids
    // 0 and 1 become the values checkedId() returns. The toggled handlers below keep the two
    // groups showing the same kind.
    first_ = new QButtonGroup(this);
    second_ = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        first_->addButton(Erste_AD[i], i);
        second_->addButton(Zweite_AD[i], i);
        for (QRadioButton* button : {Erste_AD[i], Zweite_AD[i]}) {
            // toggled fires for the button turning off as well as the one turning on. Only the one
            // turning on calls kindChosen, so a switch is handled once. Index i means the same
            // kind in both groups.
            connect(button, &QRadioButton::toggled, this, [this, i](bool on) {
                if (on)
                    kindChosen(i);
            });
        }
    }

    // Returns the grid so that the second frame can add Check2 as a third row spanning both
    // columns.
    const auto frameLayout = [](QGroupBox* frame, QLineEdit* box, const std::array<QRadioButton*, 2>& kinds) {
        auto* grid = new QGridLayout(frame);
        grid->addWidget(box, 0, 0, 1, 2);
        grid->addWidget(kinds[0], 1, 0);
        grid->addWidget(kinds[1], 1, 1);
        return grid;
    };
    frameLayout(Frame1, Erste_Adresse, Erste_AD);
    frameLayout(Frame2, Zweite_Adresse, Zweite_AD)->addWidget(Check2, 2, 0, 1, 2);

    // Read-only, with no wrapping and no scroll bars: it shows a fixed set of lines, and load
    // gives it a matching height.
    Text1 = new QPlainTextEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    Command1 = new QPushButton(QStringLiteral("Übernehmen und Speichern"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Abbrechen"));
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command1, &QPushButton::clicked, this, &DCC_Adresse::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &DCC_Adresse::Command2_Click);

    auto* frames = new QHBoxLayout;
    frames->addWidget(Frame1);
    frames->addWidget(Frame2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch();
    buttons->addWidget(Command2);
    auto* column = new QVBoxLayout(this);
    column->addLayout(frames);
    column->addWidget(Text1);
    column->addLayout(buttons);
}

void DCC_Adresse::load()
{
    // Replaces each caption set in buildLayout with its numbered text, 108 to 119.
    setWindowTitle(captionText(ctx_, 108));
    Command1->setText(captionText(ctx_, 109));
    Command2->setText(captionText(ctx_, 110));
    Frame1->setTitle(captionText(ctx_, 111));
    Frame2->setTitle(captionText(ctx_, 112));
    Erste_AD[0]->setText(captionText(ctx_, 113));
    Erste_AD[1]->setText(captionText(ctx_, 114));
    Zweite_AD[0]->setText(captionText(ctx_, 115));
    Zweite_AD[1]->setText(captionText(ctx_, 116));
    // Four lines: texts 117 and 118, an empty line, then text 119.
    const QStringList ranges{captionText(ctx_, 117), captionText(ctx_, 118), QString(),
                             captionText(ctx_, 119)};
    Text1->setPlainText(ranges.join(QLatin1Char('\n')));
    // Tall enough for its four lines, whatever the font.
    Text1->setFixedHeight(Text1->fontMetrics().lineSpacing() * 4 + 2 * Text1->frameWidth() +
                          int(Text1->document()->documentMargin() * 2));

    // showKind blocks the buttons' signals, so loading the kind does not reach kindChosen. If it
    // did, the loaded addresses would be replaced by the table's addresses.
    const AddressForm form = loadAddresses(ctx_);
    showKind(form.kind);
    Erste_Adresse->setText(form.first);
    Zweite_Adresse->setText(form.second);
    Check2->setChecked(form.secondUsed);
}

void DCC_Adresse::showKind(AddressKind kind)
{
    // Both groups show one kind, or none at all.
    for (QButtonGroup* group : {first_, second_}) {
        // With exclusivity on, a group will not uncheck its only checked button, so the None kind
        // could not clear both options. Exclusivity is restored after the buttons are set.
        group->setExclusive(false);
        for (int i = 0; i < 2; ++i) {
            // Setting a button from code must not call kindChosen. That would call showKind again
            // and overwrite both boxes.
            const QSignalBlocker block(group->button(i));
            group->button(i)->setChecked((kind == AddressKind::Short && i == 0) ||
                                         (kind == AddressKind::Long && i == 1));
        }
        group->setExclusive(true);
    }
}

// Only the first group is read, since showKind keeps both groups alike. When no option is checked,
// checkedId() is -1, which gives None.
AddressKind DCC_Adresse::kind() const
{
    switch (first_->checkedId()) {
    case 0:
        return AddressKind::Short;
    case 1:
        return AddressKind::Long;
    default:
        return AddressKind::None;
    }
}

void DCC_Adresse::kindChosen(int index)
{
    const AddressKind chosen = index == 0 ? AddressKind::Short : AddressKind::Long;
    showKind(chosen);
    // Whatever was typed gives way to the table's addresses of the kind.
    Erste_Adresse->setText(tableAddress(ctx_, chosen, 1));
    // The second box is refilled even when Check2 is off.
    Zweite_Adresse->setText(tableAddress(ctx_, chosen, 2));
}

void DCC_Adresse::Command1_Click()
{
    const AddressForm form{kind(), Erste_Adresse->text(), Zweite_Adresse->text(), Check2->isChecked()};
    // Both buttons stay disabled while saveAddresses runs. They come back on whatever the result,
    // because the window may stay open.
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    const AddressSave saved = saveAddresses(ctx_, haupt_, form);
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    switch (saved.result) {
    // The save was not made, and the window keeps what was typed.
    case AddressSave::Result::Declined:
        break;
    case AddressSave::Result::Corrected: {
        // The cursor waits in that box, its text marked to be typed over.
        QLineEdit* box = saved.box == 1 ? Erste_Adresse : Zweite_Adresse;
        box->setText(saved.text);
        box->setFocus();
        box->selectAll();
        break;
    }
    // Only a written save closes the window, with accept.
    case AddressSave::Result::Written:
        accept();
        break;
    }
}

void DCC_Adresse::Command2_Click()
{
    reject();
}
