/*
 * Builds the speed-table chooser: five radio buttons and an OK button, labelled from the caption
 * table when the window is built. Command1_Click turns the checked option into chosenTable and
 * accepts the dialog.
 */
#include "dialogs/driving/fahr_tabellen.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "formats/number_text.h"
#include "platform/named_widget.h"
#include "platform/title_width.h"
#include "platform/window_keys.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The RAM read of a battery decoder's speed tables: four tables of 28 steps and the bytes between.
constexpr int kTablesReplyLength = 225;
} // namespace

Fahr_Tabellen::Fahr_Tabellen(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("Fahr_Tabellen"));
    keepTitleWhole(*this);
    auto* layout = new QVBoxLayout(this);
    for (int k = 0; k < 5; ++k) {
        Option1[k] = new QRadioButton(this);
        Option1[k]->setObjectName(QStringLiteral("Option1_%1").arg(k));
        layout->addWidget(Option1[k]);
    }
    Command1 = named(new QPushButton(captionText(ctx_, 609), this), "Command1");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Runs after the buttons exist, since it sets their texts.
    Form_Load();
    setWindowKeys(*this, {Command1});
}

void Fahr_Tabellen::Form_Load()
{
    setWindowTitle(captionText(ctx_, 910));
    Option1[0]->setText(captionText(ctx_, 905));
    // A RAM view read since replaces the tables' reply: then only the programmable table is at hand.
    const bool tablesRead = ctx_.link.ram_puffer.size() == kTablesReplyLength;
    for (int k = 1; k <= 4; ++k) {
        // Each label ends with the low seven bits of CV 162+k: CV164 holding "135" gives 135 & 127
        // = 7 for option 2.
        const int lowBits = leadingInt(ctx_.editor.cv_tabelle(162 + k, 2)) & 127;
        Option1[k]->setText(captionText(ctx_, 905 + k) + QString::number(lowBits));
        Option1[k]->setEnabled(tablesRead);
    }
    Option1[0]->setChecked(true);
}

void Fahr_Tabellen::Command1_Click()
{
    for (int k = 0; k < 5; ++k) {
        // At most one radio button of the group is checked; with none checked, chosen_ keeps its
        // earlier value.
        if (Option1[k]->isChecked())
            chosen_ = k;
    }
    accept();
}
