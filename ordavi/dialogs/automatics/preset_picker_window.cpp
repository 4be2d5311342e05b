/*
 * Builds the picker that sets presets.auswahl(kind) to the clicked preset's number, 1 to 4, and
 * closes in one of three ways: accepted when OK finds an option checked, with ExtendedCode for
 * "Erweitert", or rejected by Abbrechen. Every caption comes from the text table by number,
 * shifted for the fire brigade.
 */
#include "dialogs/automatics/preset_picker_window.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "platform/title_width.h"
#include "platform/window_keys.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

PresetPickerWindow::PresetPickerWindow(AutomaticKind kind, Context& ctx, AutomaticPresets& presets,
                                       QWidget* parent)
    : QDialog(parent)
{
    const bool bus = kind == AutomaticKind::Bus;
    // The fire-brigade picker's texts stand 30 numbers above the bus picker's.
    const int offset = bus ? 0 : 30;
    // Every caption goes through this; the fire-brigade title, for example, is text 646.
    auto caption = [&](int n) { return captionText(ctx, n + offset); };
    setObjectName(bus ? QStringLiteral("V_Busautomatik") : QStringLiteral("V_FWautomatik"));
    keepTitleWhole(*this);
    setWindowTitle(caption(616));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Each option's description joins a run of texts: option 1 uses 621 to 624 and option 3 uses
    // 629 to 634, plus the offset.
    const int firstText[4] = {621, 625, 629, 635};
    const int lastText[4] = {624, 628, 634, 640};
    auto* layout = new QVBoxLayout(this);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        Option1[std::size_t(i)] = new QRadioButton(caption(617 + i));
        Option1[std::size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        group->addButton(Option1[std::size_t(i)]);
        QString text;
        for (int n = firstText[i]; n <= lastText[i]; ++n)
            text += caption(n);
        auto* description = new QLabel(text);
        description->setObjectName(QStringLiteral("Text1_%1").arg(i));
        description->setWordWrap(true);
        description->setMargin(4);
        description->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224);"));
        layout->addWidget(Option1[std::size_t(i)]);
        layout->addWidget(description);
        // Stores i + 1, so options 0 to 3 give choices 1 to 4; presets is captured by reference
        // and must outlive the dialog.
        connect(Option1[std::size_t(i)], &QRadioButton::clicked, this,
                [&presets, kind, i] { presets.auswahl(kind) = i + 1; });
    }
    layout->addStretch();

    Command1 = new QPushButton(caption(641));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(caption(642));
    Command2->setObjectName(QStringLiteral("Command2"));
    OKButton = new QPushButton(caption(643));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {Command1, Command2, OKButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    OKButton->setFocus();
    // The width is fixed at 320 and the height follows the layout's size hint.
    resize(320, sizeHint().height());

    // Accepts only with an option checked; otherwise message 291 shows and the dialog stays open.
    connect(OKButton, &QPushButton::clicked, this, [this, &ctx] {
        for (QRadioButton* option : Option1)
            if (option->isChecked()) {
                accept();
                return;
            }
        showMessageNumber(ctx, 291);
    });
    // ExtendedCode (2) differs from Accepted and Rejected, so the opener can tell "Erweitert"
    // apart from the other two closings.
    connect(Command1, &QPushButton::clicked, this, [this] { done(ExtendedCode); });
    connect(Command2, &QPushButton::clicked, this, &PresetPickerWindow::reject);
    setWindowKeys(*this, {nullptr, Command2});
}
