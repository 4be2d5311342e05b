/*
 * Builds the battery-warning dialog from BatterySettings loaded out of the CV table. Two check
 * boxes edit the warning and transistor bits, while the command sent on a warning is shown in
 * disabled controls. Each box click writes its bit straight into settings_, and choice() reports
 * those flags as Confirmed or Cancelled. Only the cancel button sets cancelled_, so closing by any
 * other route reports Confirmed.
 */
#include "dialogs/evaluation/akku_test.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/evaluation/command_list.h"
#include "platform/window_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AkkuTest::AkkuTest(Context& ctx, QWidget* parent)
    : QDialog(parent), settings_(BatterySettings::load(ctx.editor.cv_tabelle))
{
    setObjectName(QStringLiteral("Akku_Test"));
    setWindowTitle(messageText(ctx, 577));

    Wert0 = new QCheckBox(captionText(ctx, 505));
    Wert0->setObjectName(QStringLiteral("Wert0_5"));
    Check5 = new QCheckBox(captionText(ctx, 527));
    Check5->setObjectName(QStringLiteral("Check5"));
    wert5 = new QLabel(captionText(ctx, 514) + captionText(ctx, 515));
    Combo1 = new QComboBox;
    Combo1->setObjectName(QStringLiteral("Combo1"));
    const QStringList names = commandNames(ctx);
    Combo1->addItems(names);
    CV176 = new QLineEdit;
    CV176->setObjectName(QStringLiteral("CV176"));
    CV176->setMaximumWidth(60);
    CV176_128 = new QCheckBox(captionText(ctx, 524) + captionText(ctx, 525));
    CV176_128->setObjectName(QStringLiteral("CV176_128"));
    Command1 = new QPushButton(captionText(ctx, 535));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(captionText(ctx, 330));
    Command2->setObjectName(QStringLiteral("Command2"));

    // The IR command on a battery warning belongs to the light-reaction window: shown, not edited.
    const int command = settings_.cv176 & 127;
    // Bit 7 is masked off above: cv176 = 133 gives command 5 with continuous sending checked. A
    // command beyond the 69 names leaves the combo with no selection.
    Combo1->setCurrentIndex(command < names.size() ? command : -1);
    CV176->setText(QString::number(command));
    CV176_128->setChecked(settings_.cv176 & 128);
    Combo1->setEnabled(false);
    CV176->setEnabled(false);
    CV176_128->setEnabled(false);
    Wert0->setChecked(settings_.warning());
    Check5->setChecked(settings_.transistor());

    auto* column = new QVBoxLayout(this);
    column->addWidget(Wert0);
    column->addWidget(Check5);
    column->addSpacing(8);
    column->addWidget(wert5);
    auto* command176 = new QHBoxLayout;
    command176->addWidget(Combo1, 1);
    command176->addWidget(CV176);
    column->addLayout(command176);
    column->addWidget(CV176_128);
    column->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    column->addLayout(buttons);

    connect(Wert0, &QCheckBox::clicked, this, &AkkuTest::Wert0_Click);
    connect(Check5, &QCheckBox::clicked, this, &AkkuTest::Check5_Click);
    connect(Command1, &QPushButton::clicked, this, &AkkuTest::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &AkkuTest::Command2_Click);
    setWindowKeys(*this, {Command1, Command2});
}

void AkkuTest::Wert0_Click()
{
    // Changes only bit 4 of akku_flags2; bit 7, kept from loading, stays as it was.
    settings_.setWarning(Wert0->isChecked());
}

void AkkuTest::Check5_Click()
{
    settings_.setTransistor(Check5->isChecked());
}

void AkkuTest::Command1_Click()
{
    accept();
}

void AkkuTest::Command2_Click()
{
    cancelled_ = true;
    // cancelled_ must be set before reject(), because reject is also the close-box path and on its
    // own would count as Confirmed.
    reject();
}

BatteryChoice AkkuTest::choice() const
{
    using Outcome = BatteryChoice::Outcome;
    // The flags are returned whatever the outcome, so after a cancel they may still hold toggled
    // bits; only the outcome tells a cancel apart.
    return {cancelled_ ? Outcome::Cancelled : Outcome::Confirmed, settings_.akku_flags1,
            settings_.akku_flags2};
}
