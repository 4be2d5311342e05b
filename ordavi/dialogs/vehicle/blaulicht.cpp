/*
 * A dialog for four blue lights: each frame has an on-time and an off-time CV, each shown as a box
 * and a slider, plus three mode options, a coloured square that previews the flashing on its own
 * timer, and buttons to go back to factory values, go back to the table's values, or save that
 * light. lights_ holds the state of each light. Every user action passes its input to the light's
 * BlueLight and then calls showLight, which sets the widgets from that light. Saves, of one light
 * or of all four, go through saveBlueLights as a write series. The window cannot close while the
 * link is in use, and a refused CV's box takes the focus afterwards.
 */
#include "dialogs/vehicle/blaulicht.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/vehicle/column_heading.h"
#include "dialogs/vehicle/vehicle_values.h"
#include "link/write_series.h"
#include "platform/close_guard.h"
#include "platform/window_keys.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The order is the order of the option columns: Option[k][m] selects kModes[m], and showLight
// finds the index of a mode again to tick its option.
constexpr std::array<BlueMode, 3> kModes{BlueMode::Flashing, BlueMode::AlwaysOff, BlueMode::AlwaysOn};

// The preview square is blue while the light is on and white while it is off.
QColor indicatorColor(bool blue)
{
    return blue ? QColor(0, 0, 255) : QColor(255, 255, 255);
}

// Sets the object name and returns the widget, so one expression can create, name and store it.
// save() later finds a refused box by such a name.
template <typename W> W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// Named "CV<number>" after its CV, which is the name save() looks up. It is sized for four zeros
// plus a 12-pixel margin.
QLineEdit* timingBox(int cv)
{
    auto* box = named(new QLineEdit, QStringLiteral("CV%1").arg(cv));
    // Digits only; three of them, so that 300 can still be typed and taken down to 255.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), box));
    box->setMaxLength(3);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    return box;
}

QSlider* timingSlider(int cv, int lo, int hi)
{
    auto* slider = named(new QSlider(Qt::Horizontal), QStringLiteral("Slider%1").arg(cv));
    slider->setRange(lo, hi);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    slider->setTickInterval(16);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setMinimumWidth(160);
    return slider;
}

} // namespace

// One BlueLight per entry of kBlueLights. The frames fill a 2 x 2 grid: row k / 2, column k % 2,
// so light 3 (k = 2) sits in row 1, column 0.
Blaulicht::Blaulicht(Context& ctx, MainControls& haupt, QWidget* parent)
    : QDialog(parent), ctx_(ctx), haupt_(haupt), lights_{BlueLight(kBlueLights[0]), BlueLight(kBlueLights[1]),
                                                         BlueLight(kBlueLights[2]), BlueLight(kBlueLights[3])}
{
    setObjectName(QStringLiteral("Blaulicht"));
    setWindowTitle(QStringLiteral("Blaulicht Funktionen"));
    auto* frames = new QGridLayout;
    for (int k = 0; k < 4; ++k) {
        buildLight(k);
        frames->addWidget(F_Blaulicht[k], k / 2, k % 2);
    }
    Abbrechen = named(new QPushButton(QStringLiteral("Abbrechen")), QStringLiteral("Abbrechen"));
    Speichern = named(new QPushButton(QStringLiteral("Alle speichern")), QStringLiteral("Speichern"));
    connect(Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(Speichern, &QPushButton::clicked, this, &Blaulicht::Speichern_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Abbrechen);
    buttons->addStretch();
    buttons->addWidget(Speichern);
    auto* column = new QVBoxLayout(this);
    column->addLayout(frames);
    column->addLayout(buttons);
    // load runs after every widget exists, because it sets their texts and values.
    load();
    setWindowKeys(*this, {nullptr, Abbrechen});
    // Its save writes a series: the window stays until the series is over.
    keepOpenWhile(*this, [this] { return linkInUse(ctx_); });
}

// Creates and lays out the widgets of light k (0 to 3) and connects each of them to that light's
// handler. The on slider runs from 0 to 255, and the off slider over the light's own offMin to
// offMax.
void Blaulicht::buildLight(int k)
{
    const BlueLightCvs& cvs = kBlueLights[std::size_t(k)];
    const int number = k + 1;
    F_Blaulicht[k] = named(new QGroupBox, QStringLiteral("F_Blaulicht%1").arg(number));
    onBox[k] = timingBox(cvs.onCv);
    offBox[k] = timingBox(cvs.offCv);
    onSlider[k] = timingSlider(cvs.onCv, 0, 255);
    offSlider[k] = timingSlider(cvs.offCv, cvs.offMin, cvs.offMax);
    // Two labels per light: light 2 (k = 1) gets Label2_2 and Label2_3.
    Label2[2 * k] =
        named(new QLabel(QStringLiteral("CV%1:").arg(cvs.onCv)), QStringLiteral("Label2_%1").arg(2 * k));
    Label2[2 * k + 1] =
        named(new QLabel(QStringLiteral("CV%1:").arg(cvs.offCv)), QStringLiteral("Label2_%1").arg(2 * k + 1));
    indicator[k] = named(new QFrame, QStringLiteral("Blaulicht%1").arg(number));
    indicator[k]->setFixedSize(24, 24);
    indicator[k]->setFrameShape(QFrame::Box);
    indicator[k]->setAutoFillBackground(true);
    Timer[k] = named(new QTimer(this), QStringLiteral("Timer%1").arg(number));

    // The options, with the heading that names them underneath.
    Label1[k] = new ColumnHeading(QStringLiteral("Label1_%1").arg(k), 3, this);
    auto* group = new QButtonGroup(this);
    auto* options = new QGridLayout;
    for (int m = 0; m < 3; ++m) {
        // Numbered across all lights: light 2's options are Option4 to Option6.
        Option[k][m] = named(new QRadioButton, QStringLiteral("Option%1").arg(3 * k + m + 1));
        group->addButton(Option[k][m]);
        options->addWidget(Option[k][m], 0, m);
        options->addWidget(Label1[k]->column(m), 1, m);
        connect(Option[k][m], &QRadioButton::clicked, this, [this, k, m] { optionChosen(k, kModes[m]); });
    }

    Fabrik[k] = named(new QPushButton(QStringLiteral("Zurück auf Fabrikwert")),
                      QStringLiteral("Fabrik%1").arg(number));
    CV[k] = named(new QPushButton(QStringLiteral("Zurück auf CV-Wert")), QStringLiteral("CV%1").arg(number));
    Save[k] = named(new QPushButton(QStringLiteral("Blaulicht %1 speichern").arg(number)),
                    QStringLiteral("Save%1").arg(number));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {Fabrik[k], CV[k], Save[k]})
        buttons->addWidget(button);

    // Row 0 holds on-time label, box, slider and preview; row 1 the options; row 2 the off time;
    // row 3 the buttons. Only the slider column stretches.
    auto* grid = new QGridLayout(F_Blaulicht[k]);
    grid->addWidget(Label2[2 * k], 0, 0);
    grid->addWidget(onBox[k], 0, 1);
    grid->addWidget(onSlider[k], 0, 2);
    grid->addWidget(indicator[k], 0, 3);
    grid->addLayout(options, 1, 1, 1, 3);
    grid->addWidget(Label2[2 * k + 1], 2, 0);
    grid->addWidget(offBox[k], 2, 1);
    grid->addWidget(offSlider[k], 2, 2);
    grid->addLayout(buttons, 3, 0, 1, 4);
    grid->setColumnStretch(2, 1);

    connect(onBox[k], &QLineEdit::textEdited, this,
            [this, k](const QString& text) { onTextEdited(k, text); });
    connect(offBox[k], &QLineEdit::textEdited, this,
            [this, k](const QString& text) { offTextEdited(k, text); });
    // Slider34 follows while it is dragged, the other sliders once they are let go; a wheel turn,
    // a key or a click in the track is a finished move for every slider.
    for (const bool onTime : {true, false}) {
        QSlider* slider = onTime ? onSlider[k] : offSlider[k];
        const bool followsDrag = onTime && k == 0;
        connect(slider, &QSlider::actionTriggered, this, [this, k, slider, onTime, followsDrag](int action) {
            // A SliderMove while the slider is held is a drag. It is passed on only for the slider
            // that follows drags; for the others, the sliderReleased connection below passes the
            // final position once.
            if (followsDrag || action != QAbstractSlider::SliderMove || !slider->isSliderDown())
                sliderMoved(k, onTime, slider->sliderPosition());
        });
        if (!followsDrag)
            connect(slider, &QSlider::sliderReleased, this,
                    [this, k, slider, onTime] { sliderMoved(k, onTime, slider->sliderPosition()); });
    }
    connect(Timer[k], &QTimer::timeout, this, [this, k] { timerTick(k); });
    connect(Fabrik[k], &QPushButton::clicked, this, [this, k] { Fabrik_Click(k); });
    connect(CV[k], &QPushButton::clicked, this, [this, k] { CV_Click(k); });
    connect(Save[k], &QPushButton::clicked, this, [this, k] { Save_Click(k); });
}

// Captions come from numbered texts: frame titles 678 to 681, and the other labels from one array
// entry per light. Each light is then loaded from its two CVs in the table and shown with a fresh
// timer start.
void Blaulicht::load()
{
    setWindowTitle(captionText(ctx_, 39));
    const std::array<int, 4> headings{41, 846, 847, 848};
    const std::array<int, 4> factory{42, 850, 851, 852};
    const std::array<int, 4> current{43, 854, 855, 856};
    const std::array<int, 4> saves{44, 858, 859, 860};
    for (std::size_t k = 0; k < 4; ++k) {
        F_Blaulicht[k]->setTitle(captionText(ctx_, 678 + int(k)));
        Label1[k]->setText(captionText(ctx_, headings[k]));
        Fabrik[k]->setText(captionText(ctx_, factory[k]));
        CV[k]->setText(captionText(ctx_, current[k]));
        Save[k]->setText(captionText(ctx_, saves[k]));
    }
    Abbrechen->setText(captionText(ctx_, 48));
    Speichern->setText(captionText(ctx_, 49));
    for (int k = 0; k < 4; ++k) {
        BlueLight& l = lights_[std::size_t(k)];
        l.load(cvWhole(ctx_, l.cvs().onCv), cvWhole(ctx_, l.cvs().offCv));
        showLight(k, true);
    }
}

void Blaulicht::showLight(int k, bool restartTimer)
{
    const BlueLight& l = lights_[std::size_t(k)];
    // Setting an equal text is skipped, so a box the user is typing in keeps its cursor.
    if (onBox[k]->text() != l.onText())
        onBox[k]->setText(l.onText());
    if (offBox[k]->text() != l.offText())
        offBox[k]->setText(l.offText());
    // Set from here, the sliders and options react to nothing: only the user moves them. A slider
    // the user holds stays under the mouse until it is let go.
    if (!onSlider[k]->isSliderDown())
        onSlider[k]->setValue(l.onSlider());
    if (!offSlider[k]->isSliderDown())
        offSlider[k]->setValue(l.offSlider());
    // A mode that is not among kModes gives index 3, and no option is ticked.
    const std::size_t mode = std::size_t(std::find(kModes.begin(), kModes.end(), l.mode()) - kModes.begin());
    if (mode < kModes.size())
        Option[k][mode]->setChecked(true);
    QPalette palette = indicator[k]->palette();
    palette.setColor(QPalette::Window, indicatorColor(l.blue()));
    indicator[k]->setPalette(palette);

    QTimer* timer = Timer[k];
    // The timer stops when the light disables it or its interval is not positive. Otherwise it
    // restarts only when asked to, when it is stopped, or when the interval changed, so redraws
    // from typing do not reset the blinking.
    if (!l.timerEnabled() || l.timerInterval() <= 0)
        timer->stop();
    else if (restartTimer || !timer->isActive() || timer->interval() != l.timerInterval())
        timer->start(l.timerInterval());
}

void Blaulicht::onTextEdited(int k, const QString& text)
{
    lights_[std::size_t(k)].setOnText(text);
    showLight(k);
}

// Only the light takes the off text; nothing is redrawn here.
void Blaulicht::offTextEdited(int k, const QString& text)
{
    lights_[std::size_t(k)].setOffText(text);
}

void Blaulicht::optionChosen(int k, BlueMode mode)
{
    lights_[std::size_t(k)].selectMode(mode);
    showLight(k);
}

void Blaulicht::sliderMoved(int k, bool onTime, int position)
{
    lights_[std::size_t(k)].moveSlider(onTime, position);
    showLight(k);
}

// Each tick advances the preview and restarts the timer, so the interval of the next phase applies
// at once.
void Blaulicht::timerTick(int k)
{
    lights_[std::size_t(k)].tick();
    showLight(k, true);
}

// Restores the light from the table's two CV values, not from the factory values.
void Blaulicht::CV_Click(int k)
{
    BlueLight& l = lights_[std::size_t(k)];
    l.restore(cvWhole(ctx_, l.cvs().onCv), cvWhole(ctx_, l.cvs().offCv));
    showLight(k);
}

void Blaulicht::Fabrik_Click(int k)
{
    lights_[std::size_t(k)].restoreFactory();
    showLight(k);
}

// The success message number is 239 + k: light 1 uses 239 and light 4 uses 242. Saving all four
// uses 243.
void Blaulicht::Save_Click(int k)
{
    const BlueLight& l = lights_[std::size_t(k)];
    save({{l.cvs().onCv, onBox[k]->text()}, {l.cvs().offCv, offBox[k]->text()}}, 239 + k);
}

void Blaulicht::Speichern_Click()
{
    QList<std::pair<int, QString>> boxes;
    for (int k = 0; k < 4; ++k) {
        const BlueLight& l = lights_[std::size_t(k)];
        boxes << std::pair{l.cvs().onCv, onBox[k]->text()} << std::pair{l.cvs().offCv, offBox[k]->text()};
    }
    save(boxes, 243);
}

// saveBlueLights returns the CV of a refused box, or nothing.
void Blaulicht::save(const QList<std::pair<int, QString>>& boxes, int successMessage)
{
    // The previews go on ticking while the series runs; only the buttons wait for it.
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
        button->setEnabled(false);
    const std::optional<int> refused = saveBlueLights(ctx_, haupt_, boxes, successMessage);
    for (QPushButton* button : buttons)
        button->setEnabled(true);
    // The refused box, named after its CV, takes the focus with its text marked to be typed over;
    // the disabled buttons passed the focus on to a box of another light.
    if (QLineEdit* box = refused ? findChild<QLineEdit*>(QStringLiteral("CV%1").arg(*refused)) : nullptr) {
        box->setFocus();
        box->selectAll();
    }
}
