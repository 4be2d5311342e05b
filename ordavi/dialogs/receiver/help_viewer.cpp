/*
 * Shows one of three help texts, with buttons to print and to start a system tool. The kind picks
 * a ViewerTexts row that gives the object name, the file, the title, the button captions and the
 * failure message. A caller constructs the viewer, calls load and then shows it. load fills the
 * text and places the cursor at the user's language section, and showEvent scrolls to that line.
 * Printing wraps each line to the page width.
 */
#include "dialogs/receiver/help_viewer.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/receiver/help_text.h"
#include "platform/printer.h"
#include "platform/program_folder.h"
#include "platform/system_info.h"
#include "platform/ui.h"
#include "platform/window_keys.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

struct ViewerTexts
{
    const char* name;
    const char* file;
    int title;       // caption, or menu text for the general-mode help
    int buttons;     // captions of Drucken, cmdOK and cmdSysInfo from here on
    int failureLine; // message
};

// Rows are indexed by the integer value of kind, so their order must follow Kind's values.
const ViewerTexts& textsOf(HelpViewer::Kind kind)
{
    static const ViewerTexts texts[] = {
        {"MovrixXT_Hilfe", "Movrix-XT_Hilfe.hlp", 122, 123, 238},
        {"Servo_Hilfe", "Servo_Hilfe.hlp", 539, 540, 905},
        {"Generell_Hilfe", "Generell_Hilfe.hlp", 147, 123, 906},
    };
    return texts[int(kind)];
}

} // namespace

QString HelpViewer::windowName(Kind kind)
{
    return QLatin1String(textsOf(kind).name);
}

HelpViewer::HelpViewer(Context& ctx, Kind kind, QWidget* parent) : QDialog(parent), ctx_(ctx), kind_(kind)
{
    const ViewerTexts& texts = textsOf(kind);
    setObjectName(QLatin1String(texts.name));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // The general-mode help takes menu text 147, the entry its Generell menu item shows; the
    // others use captions.
    setWindowTitle(kind == Kind::Generell ? menuText(ctx_, texts.title) : captionText(ctx_, texts.title));

    Text1 = new QPlainTextEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab goes on to the print button rather than into the text.
    Text1->setTabChangesFocus(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    Text1->setFont(font);
    Text1->setMinimumSize(640, 420);
    Line1 = new QFrame;
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    // The three buttons take consecutive caption numbers, so the MovrixXT and general-mode helps
    // share 123 to 125.
    Drucken = new QPushButton(captionText(ctx_, texts.buttons));
    Drucken->setObjectName(QStringLiteral("Drucken"));
    cmdOK = new QPushButton(captionText(ctx_, texts.buttons + 1));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdSysInfo = new QPushButton(captionText(ctx_, texts.buttons + 2));
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch();
    buttons->addWidget(Drucken);
    buttons->addWidget(cmdOK);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Text1);
    column->addWidget(Line1);
    column->addLayout(buttons);
    // Tab goes from cmdOK to cmdSysInfo, Text1 and then Drucken.
    setTabOrder(cmdOK, cmdSysInfo);
    setTabOrder(cmdSysInfo, Text1);
    setTabOrder(Text1, Drucken);
    cmdOK->setFocus();

    connect(Drucken, &QPushButton::clicked, this, &HelpViewer::Drucken_Click);
    // Escape closes the viewer as the close button does.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdSysInfo, &QPushButton::clicked, this, &HelpViewer::cmdSysInfo_Click);
    startTool = [this] { return startSystemInfo(ctx_.settings); };
    setWindowKeys(*this, {cmdOK, cmdOK});
}

bool HelpViewer::load()
{
    const ViewerTexts& texts = textsOf(kind_);
    const HelpFile file = readHelpFile(programFile(QLatin1String(texts.file)));
    if (!file.ok) {
        ctx_.texts.meldung = helpFailureMessage(ctx_, messageText(ctx_, texts.failureLine), file);
        ctx_.ui.message(ctx_.texts.meldung);
        // On failure the text stays empty and the message stays in ctx_.texts.meldung.
        return false;
    }
    QString shown = file.text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(shown);
    // Each line becomes one block, so the line number counted on the CR LF text is also the block
    // number; with no heading, 0 puts the cursor at the top.
    const int section = languageSectionLine(file.text, ctx_.texts.sprach_index);
    Text1->setTextCursor(QTextCursor(Text1->document()->findBlockByNumber(section)));
    return true;
}

void HelpViewer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Without wrapping the scroll position counts lines.
    Text1->verticalScrollBar()->setValue(Text1->textCursor().blockNumber());
}

void HelpViewer::Drucken_Click()
{
    // The user chooses the printer, or a PDF file on a machine without one. One job per click,
    // ended at once, so the text reaches the printer now.
    Printer printer;
    if (!ctx_.ui.printDialog(printer))
        return;
    // Widths are measured with the default font on the printer device, so the page width and the
    // pieces are in the same units.
    const QFontMetrics metrics(QFont(), &printer.device());
    const int width = printer.device().width();
    const auto measure = [&metrics](const QString& piece) { return metrics.horizontalAdvance(piece); };
    bool ok = true;
    // After the first failed line no later line is printed, but endDoc still runs because it is
    // evaluated before ok.
    for (const QString& line : Text1->toPlainText().split(QLatin1Char('\n'))) {
        for (const QString& piece : wrapLine(line, width, measure))
            ok = ok && printer.printLine(piece);
    }
    ok = printer.endDoc() && ok;
    if (!ok)
        showMessageNumber(ctx_, 229);
}

void HelpViewer::cmdSysInfo_Click()
{
    StartSysInfo();
}

void HelpViewer::StartSysInfo()
{
    // startTool reports whether the tool started; on failure message 237's answer is kept in
    // ctx_.texts.antwort.
    if (!startTool())
        ctx_.texts.antwort = ctx_.ui.message(messageText(ctx_, 237));
}
