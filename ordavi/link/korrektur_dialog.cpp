#include "link/korrektur_dialog.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "formats/main_list_lines.h"
#include "platform/title_width.h"
#include "platform/ui.h"
#include "platform/window_keys.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr std::array<int, 9> optionValues{0, 1, 2, 4, 8, 16, 32, 64, 128};

struct TurnoutType
{
    int first, last;  // the options of the type
    int labelCaption; // caption of Label1 in Korrektur40
};

// By CV39 "2", "3", "4": two-, three- and four-way turnouts.
constexpr std::array<TurnoutType, 3> turnoutTypes{{{0, 1, 400}, {2, 4, 401}, {5, 8, 402}}};

// A value text read as a number; anything else matches no position.
int numberOr(const QString& text, int fallback)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : fallback;
}

// The main list's line of `cv`; -1 when it shows none. Where the CV lines start depends on the
// list: the module's list has CV40 at entry 20.
int lineOf(const Context& ctx, const MainControls& haupt, int cv)
{
    QStringList lines;
    for (int i = 0; i < haupt.listCount(); ++i)
        lines << haupt.listItem(i);
    return listLineOfCv(ctx, lines, cv);
}

} // namespace

KorrekturDialog::KorrekturDialog(Context& ctx, MainControls& haupt, int cv, QWidget* parent)
    : QDialog(parent), ctx_(ctx), haupt_(haupt), cv_(cv)
{
    setObjectName(cv == 40 ? QStringLiteral("Korrektur40") : QStringLiteral("Korrektur41"));

    // The load captions the window from the tables.
    Label1 = new QLabel;
    Label2 = new QLabel;
    auto* column = new QVBoxLayout(this);
    column->addWidget(Label1);
    column->addWidget(Label2);
    group_ = new QButtonGroup(this);
    for (int i = 0; i < 9; ++i) {
        Option1[i] = new QRadioButton;
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[i]->setEnabled(false);
        group_->addButton(Option1[i], i);
        column->addWidget(Option1[i]);
    }
    Command1 = new QPushButton;
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton;
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    column->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &KorrekturDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &KorrekturDialog::Command2_Click);

    load();
    keepTitleWhole(*this);
    setWindowKeys(*this, {nullptr, Command2});
}

int KorrekturDialog::caption(int forCv40) const
{
    // Korrektur41 keeps its texts 18 numbers further on.
    return cv_ == 40 ? forCv40 : forCv40 + 18;
}

void KorrekturDialog::load()
{
    setWindowTitle(captionText(ctx_, caption(387)));
    for (int i = 0; i < 9; ++i)
        Option1[i]->setText(captionText(ctx_, caption(388 + i)));
    Command1->setText(captionText(ctx_, caption(397)));
    Command2->setText(captionText(ctx_, caption(398)));
    ctx_.results.korrektur_ok = false;
    ctx_.results.dialog_abgebrochen = false;

    const QString cv39 = ctx_.editor.cv_tabelle(39, 2);
    const QString current = ctx_.editor.cv_tabelle(cv_, 2);
    // Without a turnout type no option can be chosen; the labels say what the CVs hold.
    Label1->setText(QStringLiteral("CV39 = ") + cv39);
    Label2->setText(QStringLiteral("CV%1 = ").arg(cv_) + current);
    const int typeIndex = cv39 == QLatin1String("2")   ? 0
                          : cv39 == QLatin1String("3") ? 1
                          : cv39 == QLatin1String("4") ? 2
                                                       : -1;
    if (typeIndex < 0)
        return;
    const TurnoutType& type = turnoutTypes[typeIndex];
    setWindowTitle(captionText(ctx_, caption(399)));
    Label1->setText((cv_ == 40 ? QStringLiteral("CV39 ") : QStringLiteral("CV39 = ")) +
                    captionText(ctx_, caption(type.labelCaption)));
    for (int i = type.first; i <= type.last; ++i)
        Option1[i]->setEnabled(true);

    if (typeIndex == 1) {
        // The three-way case shows the CV's line of the main list; a pending value there ("[")
        // means the current value is about to change, so nothing is preselected.
        const int line = lineOf(ctx_, haupt_, cv_);
        if (line >= 0) {
            haupt_.setListIndex(line);
            if (haupt_.listItem(line).contains(QLatin1Char('[')))
                return;
        }
    }
    const int value = numberOr(current, -1);
    for (int i = type.first; i <= type.last; ++i) {
        if (optionValues[i] == value)
            Option1[i]->setChecked(true);
    }
}

void KorrekturDialog::Command1_Click()
{
    const int chosen = group_->checkedId();
    const int result = chosen >= 0 ? optionValues[chosen] : 0;
    (cv_ == 40 ? ctx_.results.korrektur_cv40 : ctx_.results.korrektur_cv41) = result;
    // Only a two-way turnout has a position coded 0: for the others 0 means nothing was chosen.
    if (numberOr(ctx_.editor.cv_tabelle(39, 2), 0) > 2 && result == 0) {
        ctx_.texts.meldung = messageText(ctx_, 186) + QStringLiteral("\r\n") + messageText(ctx_, 187);
        ctx_.texts.antwort = ctx_.ui.message(ctx_.texts.meldung, Buttons::YesNo, Icon::None, Answer::No);
        if (ctx_.texts.antwort == Answer::Yes) {
            ctx_.results.dialog_abgebrochen = true;
            reject();
        }
        return;
    }
    ctx_.results.korrektur_ok = true;
    accept();
}

void KorrekturDialog::Command2_Click()
{
    ctx_.results.dialog_abgebrochen = true;
    reject();
}

void zeige_korrektur40(Context& ctx, MainControls& haupt)
{
    KorrekturDialog dialog(ctx, haupt, 40);
    ctx.ui.showModal(dialog);
}

void zeige_korrektur41(Context& ctx, MainControls& haupt)
{
    KorrekturDialog dialog(ctx, haupt, 41);
    ctx.ui.showModal(dialog);
}
