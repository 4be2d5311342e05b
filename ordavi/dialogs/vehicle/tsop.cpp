/*
 * Builds the TSOP dialog, which chooses between two sources for CV21. load sets the captions and
 * reads the current form, and clicking an option replaces cv21_wert with that source's bits.
 * Command2 saves cv21_wert with saveIrSource and accepts. keepOpenWhile holds the window open
 * while the link is in use, which covers the write series the save starts.
 */
#include "dialogs/vehicle/tsop.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/vehicle/ir_source.h"
#include "link/write_series.h"
#include "platform/close_guard.h"
#include "platform/title_width.h"
#include "platform/window_keys.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TSOP::TSOP(Context& ctx, MainControls& haupt, QWidget* parent) : QDialog(parent), ctx_(ctx), haupt_(haupt)
{
    setObjectName(QStringLiteral("TSOP"));
    keepTitleWhole(*this);
    setWindowTitle(QStringLiteral("Fernempfänger Einstellungen LCIR"));
    Frame1 = new QGroupBox(QStringLiteral("Steuerung mit:"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* group = new QButtonGroup(this);
    auto* options = new QVBoxLayout(Frame1);
    // Only the indices 0 and 2 exist, so Option1[1] stays unset. The group ids equal the indices.
    const std::pair<int, const char*> captions[] = {{0, "DCC Booster"},
                                                    {2, "PC Sender unter Steuersoftware im Movrix Modus"}};
    for (const auto& [index, caption] : captions) {
        Option1[index] = new QRadioButton(QString::fromUtf8(caption));
        Option1[index]->setObjectName(QStringLiteral("Option1_%1").arg(index));
        group->addButton(Option1[index], index);
        options->addWidget(Option1[index]);
        // The index is captured by value, so each button reports its own index.
        connect(Option1[index], &QRadioButton::clicked, this, [this, i = index] { Option1_Click(i); });
    }

    Command1 = new QPushButton(QStringLiteral("Abbrechen"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Übernehmen und Speichern"));
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command1, &QPushButton::clicked, this, &TSOP::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &TSOP::Command2_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch();
    buttons->addWidget(Command2);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Frame1);
    column->addLayout(buttons);

    load();
    setWindowKeys(*this, {Command2, Command1});
    // Its save writes a series: the window stays until the series is over.
    keepOpenWhile(*this, [this] { return linkInUse(ctx_); });
}

void TSOP::load()
{
    setWindowTitle(captionText(ctx_, 597));
    Frame1->setTitle(captionText(ctx_, 598).trimmed());
    Option1[0]->setText(captionText(ctx_, 599));
    Option1[2]->setText(captionText(ctx_, 600));
    Command1->setText(captionText(ctx_, 601));
    Command2->setText(captionText(ctx_, 602));

    const IrSourceForm form = loadIrSource(ctx_);
    // Saving without clicking an option writes back the loaded value.
    cv21_wert = form.cv21_wert;
    if (form.unknown)
        showMessage(ctx_, messageText(ctx_, 103) + QStringLiteral("\r\n\r\n") + messageText(ctx_, 104));
    // When form.shown matches neither source, no option is checked.
    Option1[0]->setChecked(form.shown == IrSource::DccBooster);
    Option1[2]->setChecked(form.shown == IrSource::PcSender);
}

void TSOP::Option1_Click(int index)
{
    cv21_wert = irSourceBits(index == 0 ? IrSource::DccBooster : IrSource::PcSender);
}

void TSOP::Command1_Click()
{
    reject();
}

void TSOP::Command2_Click()
{
    // Both buttons are disabled before the save starts the write series.
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    saveIrSource(ctx_, haupt_, cv21_wert);
    accept();
}
