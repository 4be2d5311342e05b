/*
 * Builds the extended settings dialog of either automatic from one table of caption numbers and
 * moves values between its controls and ExtendedSettings. The constructor lays out five tabs
 * (presets, lighting, times, speed steps, LCIR source), fills them through showSettings from
 * loadExtendedSettings, and connects the buttons. showSettings and shownSettings mirror each other
 * over the controls plus preset_, which has no control of its own. A preset click and OK both read
 * the controls back first. OK accepts only when a preset is chosen and every box passes its check,
 * and then writes the record into the shared AutomaticPresets.
 */
#include "dialogs/automatics/extended_settings_window.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/automatics/wrapped_note.h"
#include "platform/window_keys.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// An inclusive span of caption numbers whose texts joined concatenates in order.
struct Range
{
    int first;
    int last;
};

// Caption numbers of the two dialogs. The fire-brigade dialog has no texts of its own for the
// lighting frames and the lights 1 to 4: it shares the bus dialog's.
struct ExtendedCaptions
{
    int window, cancel, ok;
    int frames[5]; // fraSample1 to fraSample5
    // Tab titles in page order.
    int tabs[5];
    int options[4];
    // Each span is joined into the note under preset option i.
    Range presetTexts[4];
    int frame1, licht2;
    int blinker[3];
    int lights[5]; // Licht3, Licht4, Blaulicht, Frontblitzer, Licht1
    Range note;    // Text2, bus only
    int stepTexts[2];
    Range timeTexts[4];
    int tsop[3]; // 0: none
};

// Initialised by position, so the values must follow the field order of ExtendedCaptions.
const ExtendedCaptions kBus{684,
                            685,
                            708,
                            {703, 692, 691, 690, 686},
                            {709, 710, 711, 690, 686},
                            {704, 705, 706, 707},
                            {{712, 715}, {716, 719}, {720, 725}, {726, 731}},
                            693,
                            702,
                            {701, 700, 699},
                            {698, 697, 696, 695, 694},
                            {732, 735},
                            {736, 737},
                            {{738, 742}, {743, 745}, {746, 749}, {750, 750}},
                            {689, 688, 687}};
// The note span {0, -1} is empty, and the note is built only for the bus. tsop[1] of 0 leaves
// TSOP[1] without a button.
const ExtendedCaptions kFire{753,
                             754,
                             755,
                             {756, 692, 691, 765, 766},
                             {805, 806, 807, 808, 809},
                             {757, 758, 759, 760},
                             {{768, 771}, {772, 775}, {776, 781}, {782, 787}},
                             693,
                             702,
                             {762, 763, 764},
                             {698, 697, 761, 767, 694},
                             {0, -1},
                             {788, 789},
                             {{790, 794}, {795, 797}, {798, 801}, {802, 802}},
                             {803, 0, 804}};

// Set by okClicked on the box that failed its check.
const QString kFaulty = QStringLiteral("background-color: rgb(255, 128, 128);");
const QString kNoteStyle = QStringLiteral("background-color: rgb(192, 255, 192);");
const QString kPresetStyle = QStringLiteral("background-color: rgb(224, 224, 224);");

// Wraps a text in a WrappedNote with the given background and a 4-pixel margin. The layout it is
// added to hands it to the dialog as a child.
QLabel* noteBox(const QString& name, const QString& text, const QString& style)
{
    auto* label = new WrappedNote(text);
    label->setObjectName(name);
    label->setStyleSheet(style);
    label->setMargin(4);
    return label;
}

} // namespace

ExtendedSettingsWindow::ExtendedSettingsWindow(AutomaticKind kind, Context& ctx, AutomaticPresets& presets,
                                               QWidget* parent)
    : QDialog(parent), kind_(kind), ctx_(ctx), presets_(presets)
{
    const bool bus = kind == AutomaticKind::Bus;
    const ExtendedCaptions& cap = bus ? kBus : kFire;
    auto caption = [&](int n) { return captionText(ctx_, n); };
    // Concatenates the captions from first to last inclusive; a span whose last is below its
    // first, such as {0, -1}, gives an empty text.
    auto joined = [&](Range r) {
        QString text;
        for (int n = r.first; n <= r.last; ++n)
            text += caption(n);
        return text;
    };
    setObjectName(bus ? QStringLiteral("VA_Busautomatik") : QStringLiteral("VA_FWautomatik"));
    setWindowTitle(caption(cap.window));
    // Drops the title-bar help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    tbsOptions = new QTabWidget;
    tbsOptions->setObjectName(QStringLiteral("tbsOptions"));
    // Every tab stays readable: the window grows to the tab strip's width.
    tbsOptions->setUsesScrollButtons(false);
    // Each call appends one tab, wrapping a group box named fraSample1 to fraSample5 in a
    // container, and returns that box for the page's layout. The order of calls is the tab order,
    // which okClicked relies on when it selects tabs 2 and 3.
    auto page = [&](int i) {
        auto* container = new QWidget;
        container->setObjectName(QStringLiteral("picOptions_%1").arg(i));
        auto* frame = new QGroupBox(caption(cap.frames[i]));
        frame->setObjectName(QStringLiteral("fraSample%1").arg(i + 1));
        auto* layout = new QVBoxLayout(container);
        layout->addWidget(frame);
        tbsOptions->addTab(container, caption(cap.tabs[i]));
        return frame;
    };

    // Page 1: the presets.
    auto* presetLayout = new QVBoxLayout(page(0));
    // Makes the four preset options exclusive; the group is owned by the dialog.
    auto* presetGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        Option1[std::size_t(i)] = new QRadioButton(caption(cap.options[i]));
        Option1[std::size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        presetGroup->addButton(Option1[std::size_t(i)]);
        presetLayout->addWidget(Option1[std::size_t(i)]);
        presetLayout->addWidget(
            noteBox(QStringLiteral("Text1_%1").arg(i), joined(cap.presetTexts[i]), kPresetStyle));
    }
    presetLayout->addStretch();

    // Page 2: the lighting.
    auto* lightingLayout = new QVBoxLayout(page(1));
    // Light 2 sits above Frame1, outside the blinker and light group.
    Licht2 = new QCheckBox(caption(cap.licht2));
    Licht2->setObjectName(QStringLiteral("Licht2"));
    lightingLayout->addWidget(Licht2);
    auto* frame1 = new QGroupBox(caption(cap.frame1));
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* frame1Layout = new QVBoxLayout(frame1);
    auto* blinkerGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        Blinker[std::size_t(i)] = new QRadioButton(caption(cap.blinker[i]));
        Blinker[std::size_t(i)]->setObjectName(QStringLiteral("Blinker_%1").arg(i));
        blinkerGroup->addButton(Blinker[std::size_t(i)]);
        frame1Layout->addWidget(Blinker[std::size_t(i)]);
    }
    // In ExtraLight order, matching the lights array, settings.lights and record elements 12 to
    // 16.
    const char* lightNames[5] = {"Licht3", "Licht4", "Blaulicht", "Frontblitzer", "Licht1"};
    for (int i = 0; i < 5; ++i) {
        lights[std::size_t(i)] = new QCheckBox(caption(cap.lights[i]));
        lights[std::size_t(i)]->setObjectName(QLatin1String(lightNames[i]));
        frame1Layout->addWidget(lights[std::size_t(i)]);
    }
    // Only the bus dialog gets this note.
    if (bus)
        frame1Layout->addWidget(noteBox(QStringLiteral("Text2"), joined(cap.note), kNoteStyle));
    lightingLayout->addWidget(frame1);
    lightingLayout->addStretch();

    const char* boxNames[kExtendedBoxCount] = {"Fahrstufe_1", "Fahrstufe_2",     "Rechts_Blinken",
                                               "Haltezeit",   "Links_Blinken_1", "Links_Blinken_2"};
    // The boxes are all made up front in ExtendedBox order so that boxRow can put each one on the
    // times or the speed-step page by its enum value.
    for (int i = 0; i < kExtendedBoxCount; ++i) {
        boxes[std::size_t(i)] = new QLineEdit;
        boxes[std::size_t(i)]->setObjectName(QLatin1String(boxNames[i]));
        boxes[std::size_t(i)]->setMaximumWidth(60);
    }
    // Appends a row below the grid's current rows, with the box top-aligned in column 0 and its
    // note in column 1.
    auto boxRow = [&](QGridLayout* grid, ExtendedBox box, const QString& name, const QString& text) {
        const int row = grid->rowCount();
        grid->addWidget(boxes[std::size_t(box)], row, 0, Qt::AlignTop);
        grid->addWidget(noteBox(name, text, kNoteStyle), row, 1);
    };

    // Page 3: the times.
    auto* times = new QGridLayout(page(2));
    // The page order of the time boxes, which differs from their ExtendedBox order.
    const ExtendedBox timeBoxes[4] = {ExtendedBox::Rechts_Blinken, ExtendedBox::Haltezeit,
                                      ExtendedBox::Links_Blinken_1, ExtendedBox::Links_Blinken_2};
    for (int i = 0; i < 4; ++i)
        boxRow(times, timeBoxes[i], QStringLiteral("Text4_%1").arg(i), joined(cap.timeTexts[i]));
    // Column 1 takes the spare width, and an empty stretching row after the last one keeps the
    // rows at the top.
    times->setColumnStretch(1, 1);
    times->setRowStretch(times->rowCount(), 1);

    // Page 4: the speed steps.
    auto* steps = new QGridLayout(page(3));
    boxRow(steps, ExtendedBox::Fahrstufe_1, QStringLiteral("Text3_0"), caption(cap.stepTexts[0]));
    boxRow(steps, ExtendedBox::Fahrstufe_2, QStringLiteral("Text3_1"), caption(cap.stepTexts[1]));
    steps->setColumnStretch(1, 1);
    steps->setRowStretch(steps->rowCount(), 1);

    // Page 5: the LCIR source.
    auto* lcir = new QVBoxLayout(page(4));
    auto* tsopGroup = new QButtonGroup(this);
    // Clears all three pointers first so that the button skipped for the fire brigade stays null.
    // showSettings and shownSettings test each pointer before use.
    TSOP = {};
    for (int i = 0; i < 3; ++i) {
        if (cap.tsop[i] == 0)
            continue;
        TSOP[std::size_t(i)] = new QRadioButton(caption(cap.tsop[i]));
        TSOP[std::size_t(i)]->setObjectName(QStringLiteral("TSOP_%1").arg(i));
        tsopGroup->addButton(TSOP[std::size_t(i)]);
        lcir->addWidget(TSOP[std::size_t(i)]);
    }
    lcir->addStretch();

    Command1 = new QPushButton(caption(cap.cancel));
    Command1->setObjectName(QStringLiteral("Command1"));
    cmdOK = new QPushButton(caption(cap.ok));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbsOptions);
    layout->addLayout(buttons);

    // Runs only after every control exists, because showSettings writes to each of them.
    showSettings(loadExtendedSettings(ctx_, kind_));

    auto* ctrlTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    // WindowShortcut makes Ctrl+Tab fire wherever focus is inside this dialog.
    ctrlTab->setContext(Qt::WindowShortcut);
    connect(ctrlTab, &QShortcut::activated, this, &ExtendedSettingsWindow::nextPage);
    for (int i = 0; i < 4; ++i)
        connect(Option1[std::size_t(i)], &QRadioButton::clicked, this, [this, i] {
            // Starts from the shown controls, so box values and choices that choosePreset leaves
            // alone survive. The preset is stored in presets_ at once, and the cancel button does
            // not undo that.
            ExtendedSettings settings = shownSettings();
            choosePreset(settings, i);
            presets_.auswahl(kind_) = settings.preset;
            showSettings(settings);
        });
    connect(cmdOK, &QPushButton::clicked, this, &ExtendedSettingsWindow::okClicked);
    // Cancelling closes without writing the record.
    connect(Command1, &QPushButton::clicked, this, &ExtendedSettingsWindow::reject);
    setWindowKeys(*this, {nullptr, Command1});
}

void ExtendedSettingsWindow::nextPage()
{
    // Wraps around: with five tabs, index 4 is followed by 0.
    tbsOptions->setCurrentIndex((tbsOptions->currentIndex() + 1) % tbsOptions->count());
}

// Writes every field into the controls. Each radio button is set to whether its index equals the
// chosen value. preset_ keeps the preset because no control shows it.
void ExtendedSettingsWindow::showSettings(const ExtendedSettings& settings)
{
    for (int i = 0; i < kExtendedBoxCount; ++i)
        boxes[std::size_t(i)]->setText(settings.values[std::size_t(i)]);
    Licht2->setChecked(settings.licht2);
    for (int i = 0; i < 3; ++i)
        Blinker[std::size_t(i)]->setChecked(settings.blinker == i);
    for (int i = 0; i < 5; ++i)
        lights[std::size_t(i)]->setChecked(settings.lights[std::size_t(i)]);
    for (int i = 0; i < 3; ++i)
        if (TSOP[std::size_t(i)])
            TSOP[std::size_t(i)]->setChecked(settings.tsop == i);
    preset_ = settings.preset;
}

ExtendedSettings ExtendedSettingsWindow::shownSettings() const
{
    ExtendedSettings settings;
    for (int i = 0; i < kExtendedBoxCount; ++i)
        settings.values[std::size_t(i)] = boxes[std::size_t(i)]->text();
    settings.licht2 = Licht2->isChecked();
    for (int i = 0; i < 3; ++i)
        if (Blinker[std::size_t(i)]->isChecked())
            settings.blinker = i;
    for (int i = 0; i < 5; ++i)
        settings.lights[std::size_t(i)] = lights[std::size_t(i)]->isChecked();
    for (int i = 0; i < 3; ++i)
        if (TSOP[std::size_t(i)] && TSOP[std::size_t(i)]->isChecked())
            settings.tsop = i;
    settings.preset = preset_;
    return settings;
}

void ExtendedSettingsWindow::okClicked()
{
    const ExtendedSettings settings = shownSettings();
    // preset 0 means that no preset option was clicked since the dialog opened; a message is shown
    // and the dialog stays open.
    if (settings.preset == 0) {
        showMessageNumber(ctx_, 291);
        return;
    }
    // For the first failing box, the code shows its message and puts the replacement text in. It
    // then switches to the tab holding the box: 3 for the speed steps, which are the first two
    // enum values, otherwise 2 for the times. It focuses the box and colours it, and the dialog
    // stays open.
    if (const auto fault = firstFaultyBox(settings)) {
        QLineEdit* edit = boxes[std::size_t(fault->first)];
        showMessageNumber(ctx_, fault->second.message);
        edit->setText(fault->second.replacement);
        tbsOptions->setCurrentWidget(tbsOptions->widget(fault->first <= ExtendedBox::Fahrstufe_2 ? 3 : 2));
        edit->setFocus();
        edit->setStyleSheet(kFaulty);
        return;
    }
    // The current record goes in so that elements 0 and 20 survive, and the result replaces it.
    presets_.werte(kind_) = recordOf(settings, presets_.werte(kind_));
    accept();
}
