/*
 * FirmwareChoiceWindow lets the user pick the general explanation file or the one matched to the
 * connected decoder. It passes the pick to chooseExplanation and keeps the result for outcome().
 * FirmwareHelpWindow shows a help text built from captions. The "?" button of the choice window
 * runs whatever opener its owner set with setHelpOpener, which is the only link between the two
 * dialogs. While chooseExplanation runs, the buttons are disabled and Esc is ignored.
 */
#include "dialogs/automatics/firmware_windows.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "platform/window_keys.h"

#include <QButtonGroup>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

FirmwareChoiceWindow::FirmwareChoiceWindow(Context& ctx, MainControls& haupt, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx), haupt_(haupt)
{
    setObjectName(QStringLiteral("Firmware_Auswahl"));
    const QString code = ctx.decoder.typ_code;
    // The second character of the decoder's type code follows "MV0" in both option labels. For
    // example, code "A3" gives "MV03"; a code shorter than two characters gives an empty digit.
    const QString digit = code.size() >= 2 ? code.mid(1, 1) : QString();
    setWindowTitle(captionText(ctx, 253));

    Frame1 = new QGroupBox(captionText(ctx, 254));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1[0] =
        new QRadioButton(messageText(ctx, 426) + QStringLiteral("MV0") + digit + captionText(ctx, 259));
    Option1[1] = new QRadioButton(captionText(ctx, 260) + QStringLiteral(" MV0") + digit + QLatin1Char(' ') +
                                  captionText(ctx, 261));
    auto* group = new QButtonGroup(this);
    auto* frameLayout = new QVBoxLayout(Frame1);
    for (int i = 0; i < 2; ++i) {
        Option1[std::size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        group->addButton(Option1[std::size_t(i)]);
        frameLayout->addWidget(Option1[std::size_t(i)]);
    }

    OKButton = new QPushButton(captionText(ctx, 257));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // A large bold "?" that opens the help through openHelp_.
    Command1 = new QPushButton(QStringLiteral("?"));
    Command1->setObjectName(QStringLiteral("Command1"));
    QFont bold = Command1->font();
    bold.setBold(true);
    bold.setPointSize(12);
    Command1->setFont(bold);
    Command2 = new QPushButton(captionText(ctx, 258));
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command1, 0, Qt::AlignRight);
    buttons->addWidget(Command2);
    buttons->addWidget(OKButton);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Frame1, 1);
    layout->addLayout(buttons);
    OKButton->setFocus();

    connect(OKButton, &QPushButton::clicked, this, &FirmwareChoiceWindow::okClicked);
    // Calls the base reject directly, past the override's identifying_ check, after setting
    // abbruch. This lets outcome() tell this cancel from Esc, which leaves outcome_ as it was.
    connect(Command2, &QPushButton::clicked, this, [this] {
        outcome_.abbruch = true;
        QDialog::reject();
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        // With no opener set, "?" does nothing.
        if (openHelp_)
            openHelp_();
    });
    setWindowKeys(*this, {OKButton, Command2});
}

void FirmwareChoiceWindow::okClicked()
{
    // With neither option checked, None is still passed to chooseExplanation.
    ExplanationChoice choice = ExplanationChoice::None;
    if (Option1[0]->isChecked())
        choice = ExplanationChoice::General;
    else if (Option1[1]->isChecked())
        choice = ExplanationChoice::DecoderDependent;
    // chooseExplanation runs synchronously. The flag and the disabled buttons only matter if
    // events are handled during that call, and then they keep Esc and clicks from closing or
    // re-entering the dialog.
    identifying_ = true;
    setButtonsEnabled(false);
    outcome_ = chooseExplanation(ctx_, haupt_, choice, ctx_.decoder.typ_code);
    setButtonsEnabled(true);
    identifying_ = false;
    // Accepts whatever the outcome is; the caller reads it from outcome().
    accept();
}

void FirmwareChoiceWindow::setButtonsEnabled(bool on)
{
    for (QPushButton* button : {OKButton, Command1, Command2})
        button->setEnabled(on);
}

void FirmwareChoiceWindow::reject()
{
    // Without a close box only Esc gets here: it decides nothing, and not at all while identifying.
    if (!identifying_)
        QDialog::reject();
}

FirmwareHelpWindow::FirmwareHelpWindow(Context& ctx, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Firmware_Hilfe"));
    setWindowTitle(captionText(ctx, 862));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* icon = new QLabel;
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    Text1 = new QLabel(captionText(ctx, 266) + captionText(ctx, 267));
    Text1->setObjectName(QStringLiteral("Text1"));
    QString answer;
    // The answer text is captions 268 to 275 joined in order.
    for (int n = 268; n <= 275; ++n)
        answer += captionText(ctx, n);
    Text2 = new QLabel(answer);
    Text2->setObjectName(QStringLiteral("Text2"));
    for (QLabel* text : {Text1, Text2})
        text->setWordWrap(true);
    cmdOK = new QPushButton(captionText(ctx, 609));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));

    auto* picture = new QGridLayout;
    picture->addWidget(icon, 0, 0, Qt::AlignTop);
    picture->addWidget(Text1, 0, 1);
    // The answer spans both columns below the icon and question, and the stretching row 2 keeps
    // the content at the top.
    picture->addWidget(Text2, 1, 0, 1, 2);
    picture->setColumnStretch(1, 1);
    picture->setRowStretch(2, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(picture, 1);
    layout->addWidget(cmdOK, 0, Qt::AlignTop);
    setMinimumWidth(420);

    connect(cmdOK, &QPushButton::clicked, this, &FirmwareHelpWindow::accept);
    setWindowKeys(*this, {cmdOK, cmdOK});
}

// Only grows the height: std::max keeps the current height when the wrapped text already fits.
void FirmwareHelpWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window opens no wider than two thirds of the screen: on a small one the wrapped answer then
    // needs more lines than the height the window asked for at its own width.
    resize(width(), std::max(height(), layout()->totalHeightForWidth(width())));
}
