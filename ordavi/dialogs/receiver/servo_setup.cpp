#include "dialogs/receiver/servo_setup.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "dialogs/receiver/window_support.h"
#include "link/servo_live.h"
#include "platform/window_keys.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

ServoSetup::ServoSetup(Context& ctx, MainControls& haupt, ReceiverLink link, int positions, QWidget* parent)
    : SetUpWindow(ctx, std::move(link), parent), haupt_(haupt), family_(servoSetupFamily(positions))
{
    const int n = family_.positions;
    setObjectName(QStringLiteral("Servo_Setup%1").arg(n));
    auto* grid = new QGridLayout;
    auto* options = new QButtonGroup(this);
    for (int k = 1; k <= n; ++k) {
        Label1[std::size_t(k - 1)] = new QLabel(captionText(ctx_, family_.labels[std::size_t(k - 1)]));
        Label1[std::size_t(k - 1)]->setObjectName(QStringLiteral("Label1_%1").arg(k - 1));
        CV[k] = new QLineEdit;
        CV[k]->setObjectName(QStringLiteral("CV%1").arg(30 + k));
        CV[k]->setMaximumWidth(60);
        Slider[k] = new QSlider(Qt::Horizontal);
        Slider[k]->setObjectName(QStringLiteral("Slider%1").arg(k));
        Slider[k]->setRange(family_.minimum, family_.maximum);
        Slider[k]->setSingleStep(1);
        Slider[k]->setPageStep(5);
        Slider[k]->setMinimumWidth(260);
        Option[k] = new QRadioButton;
        Option[k]->setObjectName(QStringLiteral("Option%1").arg(k));
        options->addButton(Option[k]);
        grid->addWidget(Label1[std::size_t(k - 1)], k, 0);
        grid->addWidget(CV[k], k, 1);
        grid->addWidget(Slider[k], k, 2);
        grid->addWidget(Option[k], k, 3);
        connect(Slider[k], &QSlider::valueChanged, this, [this, k] { Slider_Scroll(k); });
        connect(CV[k], &QLineEdit::returnPressed, this, [this, k] { Text_Enter(k); });
        connect(Option[k], &QRadioButton::clicked, this, [this, k] { Option_Click(k); });
    }
    Command1 = new QPushButton(captionText(ctx_, family_.cancel));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(captionText(ctx_, family_.save));
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* buttons = endsRow(Command1, Command2);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &ServoSetup::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ServoSetup::Command2_Click);
    setWindowTitle(captionText(ctx_, family_.title));
    makeFixedToolWindow(*this);

    Timer1 = new LivePacer({[this](int k) { return Slider[k]->value(); },
                            [this](int k, int value) { CV[k]->setText(QString::number(value)); },
                            [this](int k, int value) { return sendLivePosition(ctx_, haupt_, k, value); }},
                           this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    for (int k = 1; k <= n; ++k) {
        const QString stored = ctx_.editor.cv_tabelle(30 + k, 2);
        setSliderQuietly(k, valueOf(stored));
        CV[k]->setText(stored);
    }
    // A stored value the module cannot take would send a telegram that drives the servo to 0.
    if (isByteText(CV[1]->text()))
        servo_live1(ctx_, haupt_, quint8(valueOf(CV[1]->text())));
    setWindowKeys(*this, {nullptr, Command1});
}

void ServoSetup::setSliderQuietly(int k, int value)
{
    settingSlider_ = true;
    Slider[k]->setValue(value);
    settingSlider_ = false;
}

void ServoSetup::Slider_Scroll(int k)
{
    if (settingSlider_)
        return;
    const int held = heldInTravel(Slider[k]->value());
    if (held != Slider[k]->value())
        setSliderQuietly(k, held);
    Timer1->touch(k);
}

void ServoSetup::Text_Enter(int k)
{
    if (!isByteText(CV[k]->text()))
        return;
    // Beyond the slider's range the slider stands at its end, and that end is what goes out.
    setSliderQuietly(k, valueOf(CV[k]->text()));
    Timer1->touch(k);
    setChecked(Option[k], true);
    Option_Click(k);
}

void ServoSetup::Option_Click(int k)
{
    Timer1->touch(k);
    Slider[k]->setFocus();
}

void ServoSetup::Command1_Click()
{
    if (writing_)
        return;
    Timer1->stop();
    cancel();
}

void ServoSetup::Command2_Click()
{
    // Not while a live position is on the wire.
    if (writing_ || ctx_.link.link_belegt)
        return;
    const int n = family_.positions;
    for (int k = 1; k <= n; ++k) {
        if (!isByteText(CV[k]->text())) {
            // The refused save leaves the window as it was: a position waiting for its tick still
            // goes out and reaches its box.
            showMessageNumber(ctx_, 191);
            return;
        }
    }
    // The window closes after the save: a position still waiting for its tick is dropped.
    Timer1->stop();
    QList<CvWrite> writes;
    for (int k = 1; k <= n; ++k)
        writes << CvWrite{30 + k, valueOf(CV[k]->text())};
    const bool written = writeQuietly([&] {
        const bool positions = writeSeries(link_, writes);
        return link_.write(42, 1) && positions;
    });
    // After a series that did not write everything the typed positions stay, so the user can try
    // again or cancel.
    if (!written)
        return;
    result_ = {};
    // The main window reads the module about 100 ms later unless a read comes first.
    haupt_.setEnabled(MainControl::Timer3, true);
    accept();
}

void ServoSetup::reject()
{
    if (writing_)
        return;
    Timer1->stop();
    SetUpWindow::reject();
}
