/*
 * Builds the about dialog. It shows a header with icon, title and version, a read-only text naming
 * the supported decoders, and an update address that opens in the browser when clicked. Its
 * buttons close the dialog, start a system-information tool, unpack an update through a function
 * the caller supplies, or download one. The constructor creates and lays out every widget, wires
 * the buttons and then fills all texts from the numbered text tables through Form_Load, so those
 * texts are read during construction. openAddress and startTool are members holding the browser
 * opener and the tool launcher, so they can be replaced after construction.
 */
#include "firmware/ueber_uns.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "firmware/update_commands.h"
#include "platform/settings_store.h"
#include "platform/system_info.h"
#include "platform/ui.h"
#include "platform/window_keys.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Used both as the suffix of the window title and as the title label.
const QString kTitle = QStringLiteral("Ordavi");

// The decoders this program reads and writes.
QString decoderFamilies(const Context& ctx)
{
    // The fixed family list ends with message 848 and a full stop.
    return QStringLiteral("MV04 -> MV08 + MV09, MV10 + ") + messageText(ctx, 848) + QLatin1Char('.');
}

} // namespace

// openAddress defaults to QDesktopServices::openUrl, and startTool to startSystemInfo on
// ctx.settings. The lambda refers to ctx, so the Context must outlive the dialog.
Ueber_uns::Ueber_uns(Context& ctx, std::function<void()> unzip, QWidget* parent)
    : QDialog(parent), openAddress(&QDesktopServices::openUrl),
      startTool([&ctx] { return startSystemInfo(ctx.settings); }), ctx_(ctx), unzip_(std::move(unzip))
{
    setObjectName(QStringLiteral("Ueber_uns"));
    picIcon = new QLabel;
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // Falls back to the style's computer icon when the application has no window icon, drawn at 32
    // by 32.
    const QIcon icon = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                                           : QApplication::windowIcon();
    picIcon->setPixmap(icon.pixmap(32, 32));
    lblTitle = new QLabel;
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = new QLabel;
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    Text1 = new QPlainTextEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Label1 = new QLabel;
    Label1->setObjectName(QStringLiteral("Label1"));
    // It opens in the web browser when clicked, so it looks like a link.
    QFont linkFont = Label1->font();
    linkFont.setUnderline(true);
    Label1->setFont(linkFont);
    Label1->setCursor(Qt::PointingHandCursor);
    // A label gives no clicked signal, so the dialog filters Label1's events and treats a
    // mouse-button release as a click.
    Label1->installEventFilter(this);
    cmdOK = new QPushButton;
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdSysInfo = new QPushButton;
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    Command1 = new QPushButton;
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton;
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* head = new QGridLayout;
    // The icon spans both header rows, and column 1 takes all spare width.
    head->addWidget(picIcon, 0, 0, 2, 1, Qt::AlignTop);
    head->addWidget(lblTitle, 0, 1);
    head->addWidget(lblVersion, 1, 1);
    head->setColumnStretch(1, 1);
    auto* updates = new QHBoxLayout;
    updates->addWidget(Command1);
    updates->addWidget(Command2);
    updates->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto* foot = new QHBoxLayout;
    // The update buttons take the spare width on the left, while OK and system info are stacked on
    // the right.
    foot->addLayout(updates, 1);
    foot->addLayout(buttons);
    auto* column = new QVBoxLayout(this);
    column->addLayout(head);
    column->addWidget(Text1, 1);
    column->addWidget(Label1);
    column->addLayout(foot);
    setMinimumSize(480, 320);

    connect(cmdOK, &QPushButton::clicked, this, &Ueber_uns::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &Ueber_uns::cmdSysInfo_Click);
    connect(Command1, &QPushButton::clicked, this, &Ueber_uns::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Ueber_uns::Command2_Click);

    // Form_Load needs every widget created above to exist.
    Form_Load();
    setWindowKeys(*this, {cmdOK});
}

void Ueber_uns::Form_Load()
{
    setWindowTitle(captionText(ctx_, 605) + QLatin1Char(' ') + kTitle);
    // The version comes from the ORDAVI_VERSION macro, not from the text tables.
    lblVersion->setText(captionText(ctx_, 607) + QStringLiteral(" : ") + QStringLiteral(ORDAVI_VERSION));
    lblTitle->setText(kTitle);
    Text1->setPlainText(captionText(ctx_, 608) + QStringLiteral("\n\n") + captionText(ctx_, 613) +
                        QLatin1Char('\n') + decoderFamilies(ctx_));
    cmdOK->setText(captionText(ctx_, 609));
    // The two update commands have the words of their menu entries.
    Command1->setText(menuText(ctx_, 189));
    Command2->setText(menuText(ctx_, 190));
    cmdSysInfo->setText(captionText(ctx_, 610));
    // This is the same address that Label1_Click opens, shown after message 580.
    Label1->setText(messageText(ctx_, 580) + QStringLiteral("  ") + updateAddress(ctx_));
}

void Ueber_uns::cmdOK_Click()
{
    accept();
}

void Ueber_uns::cmdSysInfo_Click()
{
    // When the tool cannot be started, message 237 is shown and the user's answer is kept in
    // ctx.texts.antwort.
    if (!startTool()) {
        ctx_.texts.meldung = messageText(ctx_, 237);
        ctx_.texts.antwort = ctx_.ui.message(ctx_.texts.meldung);
    }
}

void Ueber_uns::Command1_Click()
{
    // Called without a check, so the dialog needs a non-empty function here.
    unzip_();
}

void Ueber_uns::Command2_Click()
{
    // Marks the download as started from the about box.
    ladeUpdate(ctx_, DownloadVoice::AboutBox);
}

bool Ueber_uns::Label1_Click()
{
    // Strict parsing rejects malformed addresses. Only valid http or https addresses are opened,
    // so an address with any other scheme, for example mailto, returns false with nothing done.
    const QUrl address(updateAddress(ctx_), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    // openAddress's result is not used, so the wait cursor is switched off whether or not the
    // browser opened.
    ctx_.ui.setWaitCursor(true);
    openAddress(address);
    ctx_.ui.setWaitCursor(false);
    return true;
}

bool Ueber_uns::eventFilter(QObject* watched, QEvent* event)
{
    // Only a release on Label1 counts as a click, and it is consumed even when Label1_Click
    // refuses the address. All other events go on to QDialog.
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        Label1_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
