/*
 * Builds the Lorry dialog, which holds a speed step list, nine light boxes in two frames and a
 * fixed warning text. Its Senden button reads these controls into a TrailerState and hands the
 * packed frame to sendTrailerFrame. The constructor switches MSComm1 to the trailer line settings.
 * done puts the interface settings back, so the switch lasts exactly as long as the window.
 */
#include "dialogs/vehicle/lorry.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/vehicle/trailer_sender.h"
#include "platform/window_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object name is the member's name. The tests print it in their traces.
QCheckBox* lightBox(const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

Lorry::Lorry(Context& ctx, MainControls& haupt, QWidget* parent) : QDialog(parent), ctx_(ctx), haupt_(haupt)
{
    setObjectName(QStringLiteral("Lorry"));
    setWindowTitle(captionText(ctx_, 911));
    buildLayout();
    // The settings change before the window is shown, so the first send already uses them.
    ctx_.link.MSComm1.setSettings(kTrailerLine);
    // There are 29 entries whose index equals the step, so Command2_Click can read currentIndex as
    // the speed step.
    for (int step = 0; step <= 28; ++step)
        Combo1->addItem(QString::number(step));
    Combo1->setCurrentIndex(0);
    setWindowKeys(*this);
}

void Lorry::buildLayout()
{
    Combo1 = new QComboBox;
    Combo1->setObjectName(QStringLiteral("Combo1"));
    auto* speed = new QGroupBox(captionText(ctx_, 912));
    (new QVBoxLayout(speed))->addWidget(Combo1);

    Blinker_links = lightBox("Blinker_links", captionText(ctx_, 913));
    Blinker_rechts = lightBox("Blinker_rechts", captionText(ctx_, 914));
    Fahrlicht = lightBox("Fahrlicht", captionText(ctx_, 915));
    Bremslicht = lightBox("Bremslicht", captionText(ctx_, 916));
    Licht2 = lightBox("Licht2", captionText(ctx_, 917));
    Blaulicht = lightBox("Blaulicht", captionText(ctx_, 918));
    Frontblitzer = lightBox("Frontblitzer", captionText(ctx_, 919));
    Licht3 = lightBox("Licht3", captionText(ctx_, 920));
    Licht4 = lightBox("Licht4", captionText(ctx_, 921));
    auto* lights1 = new QGroupBox(captionText(ctx_, 922));
    auto* column1 = new QVBoxLayout(lights1);
    // These six boxes fill TrailerState::lights1 in this same order.
    for (QCheckBox* box : {Blinker_links, Blinker_rechts, Fahrlicht, Bremslicht, Licht2, Blaulicht})
        column1->addWidget(box);
    column1->addStretch();
    auto* lights2 = new QGroupBox(captionText(ctx_, 923));
    auto* column2 = new QVBoxLayout(lights2);
    for (QCheckBox* box : {Frontblitzer, Licht3, Licht4})
        column2->addWidget(box);
    column2->addStretch();

    Text1 = new QPlainTextEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    Text1->setFont(bold);
    Text1->setPlainText(captionText(ctx_, 926) + QLatin1Char('\n') + captionText(ctx_, 927) +
                        QLatin1Char('\n') + captionText(ctx_, 928));
    // Room for the six lines of the warning, wrapped, and nothing more.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The minimum width is the width of this phrase in the bold font, plus 24 pixels.
    Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("Vor dem ersten Senden")) +
                           24);
    // Six line heights, plus the frame and the document margin on both sides. For example, spacing
    // 16, frame 1 and margin 4 give 96 + 2 + 8 = 106 pixels.
    Text1->setFixedHeight(Text1->fontMetrics().lineSpacing() * 6 + 2 * Text1->frameWidth() +
                          int(Text1->document()->documentMargin() * 2));

    Command2 = new QPushButton(captionText(ctx_, 924));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(captionText(ctx_, 925));
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, &Lorry::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Lorry::Command2_Click);

    auto* left = new QVBoxLayout;
    left->addWidget(speed);
    left->addWidget(Text1);
    left->addStretch();
    auto* frames = new QHBoxLayout;
    frames->addLayout(left);
    frames->addWidget(lights1);
    frames->addWidget(lights2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(Command1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(frames);
    column->addLayout(buttons);
}

void Lorry::Command1_Click()
{
    // accept passes through done, which restores the interface line settings.
    accept();
}

void Lorry::Command2_Click()
{
    TrailerState state;
    // currentIndex is -1 when nothing is selected, and the clamp then sends step 0.
    state.speedStep = std::max(Combo1->currentIndex(), 0);
    // The order decides the bits: Blinker_links is 1 and Blinker_rechts is 2, up to Blaulicht at
    // 32. For example, only Blinker_rechts gives 128 + 2 = 0x82.
    state.lights1 = {Blinker_links->isChecked(), Blinker_rechts->isChecked(), Fahrlicht->isChecked(),
                     Bremslicht->isChecked(),    Licht2->isChecked(),         Blaulicht->isChecked()};
    state.lights2 = {Frontblitzer->isChecked(), Licht3->isChecked(), Licht4->isChecked()};
    sendTrailerFrame(ctx_, haupt_, trailerFrame(state));
}

// The close box, accept and reject all end here, so no way of closing leaves the trailer settings
// on the port.
void Lorry::done(int result)
{
    ctx_.link.MSComm1.setSettings(kInterfaceLine);
    QDialog::done(result);
}
