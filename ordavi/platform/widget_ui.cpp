/*
 * Implements Ui with Qt's standard dialogs, shown modally over the window set by setParentWindow.
 * One table maps the program's Buttons and Answer codes to Qt standard buttons: it is used both to
 * build a message box and to turn the clicked button back into an Answer. prepareMessageBox and
 * prepareInputBox set a dialog up without running it, and messageBox and inputBox call them before
 * exec().
 */
#include "platform/widget_ui.h"

#include "platform/printer.h"
#include "platform/title_width.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRegularExpression>

namespace {

struct ButtonAnswer
{
    QMessageBox::StandardButton button;
    int answer;
};

// The last entry serves as the Escape button and as the answer when the clicked button matches
// none.
QList<ButtonAnswer> buttonsOf(Buttons set)
{
    switch (set) {
    case Buttons::Ok:
        return {{QMessageBox::Ok, Answer::Ok}};
    case Buttons::OkCancel:
        return {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::YesNo:
        return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
    case Buttons::YesNoCancel:
        return {{QMessageBox::Yes, Answer::Yes},
                {QMessageBox::No, Answer::No},
                {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::RetryCancel:
        return {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}};
    }
    // Reached only for a value outside the enumeration; it falls back to a single OK.
    return {{QMessageBox::Ok, Answer::Ok}};
}

// A list of CVs ("CV 97, CV 96, …") wraps between its entries, never between "CV" and its number.
QString withCvNumbersKept(QString text)
{
    // "CV 97, CV 96" gets a no-break space after each "CV". "CV list" is left alone, since no
    // digit follows, and so is "MCV 5", since no word boundary comes before the C.
    static const QRegularExpression cvBeforeNumber(QStringLiteral("\\bCV (?=\\d)"));
    return text.replace(cvBeforeNumber, QStringLiteral("CV") + QChar(0x00A0));
}

QMessageBox::Icon iconOf(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void WidgetUi::prepareMessageBox(QMessageBox& box, const MessageBoxRequest& request) const
{
    // An empty title falls back to the application title.
    box.setWindowTitle(request.title.isEmpty() ? title_ : request.title);
    box.setIcon(iconOf(request.icon));
    // The program assembles messages with CR LF line breaks.
    box.setText(withCvNumbersKept(request.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    const QList<ButtonAnswer> buttons = buttonsOf(request.buttons);
    for (const ButtonAnswer& b : buttons) {
        box.addButton(b.button);
        // An Answer code that names no button in the set sets neither default nor Escape here,
        // which leaves the choice to Qt.
        if (b.answer == request.defaultAnswer)
            box.setDefaultButton(b.button);
        if (b.answer == request.escapeAnswer)
            box.setEscapeButton(b.button);
    }
    // With escapeAnswer 0, each set holding Cancel (or the single OK) gives Escape to its last
    // button. YesNo gets an Escape button only when escapeAnswer names Yes or No.
    if (request.escapeAnswer == 0 &&
        (request.buttons == Buttons::Ok || request.buttons == Buttons::OkCancel ||
         request.buttons == Buttons::RetryCancel || request.buttons == Buttons::YesNoCancel))
        box.setEscapeButton(buttons.last().button);
    // A short message makes a narrow box, whose title bar would cut the title.
    keepTitleWhole(box);
}

int WidgetUi::messageBox(const MessageBoxRequest& request)
{
    QMessageBox box(parent_);
    prepareMessageBox(box, request);
    // A box with standard buttons returns the clicked StandardButton from exec().
    const auto chosen = QMessageBox::StandardButton(box.exec());
    const QList<ButtonAnswer> buttons = buttonsOf(request.buttons);
    for (const ButtonAnswer& b : buttons) {
        if (b.button == chosen)
            return b.answer;
    }
    // Any result that matches no button counts as the last button's answer: Cancel for OkCancel,
    // No for YesNo.
    return buttons.last().answer;
}

void WidgetUi::prepareInputBox(QInputDialog& dialog, const QString& prompt, const QString& title,
                               const QString& initial) const
{
    dialog.setWindowTitle(title.isEmpty() ? title_ : title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(initial);
    keepTitleWhole(dialog);
}

QString WidgetUi::inputBox(const QString& prompt, const QString& title, const QString& initial)
{
    QInputDialog dialog(parent_);
    prepareInputBox(dialog, prompt, title, initial);
    // A cancel and an accepted empty entry both give the empty text.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

QString WidgetUi::openFileName(const QString& title, const QString& filter, const QString& folder)
{
    QFileDialog dialog(parent_, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The program saves a bare name with the ending of its kind of file ("*.bcr"): the same bare
    // name typed here finds it.
    static const QRegularExpression onePattern(QStringLiteral("^\\*\\.(\\w+)$"));
    // Only a filter that is exactly one pattern, such as "*.bcr", gives the suffix "bcr". "Lists
    // (*.mvr)" matches nothing, since the anchors take in the whole filter.
    if (const QRegularExpressionMatch match = onePattern.match(filter); match.hasMatch())
        dialog.setDefaultSuffix(match.captured(1));
    // value(0) gives the empty text should no file be selected.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString WidgetUi::saveFileName(const QString& title, const QString& filter, const QString& folder)
{
    // The program asks itself before it replaces a file, in the user's language.
    return QFileDialog::getSaveFileName(parent_, title, folder, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

bool WidgetUi::printDialog(Printer& printer)
{
    // The dialog works on the printer's device itself, so the choices the user accepts are set
    // there.
    QPrintDialog dialog(&printer.device(), parent_);
    return dialog.exec() == QDialog::Accepted;
}

int WidgetUi::showModal(QDialog& dialog)
{
    // The dialog's own result code, such as QDialog::Accepted, is returned unchanged.
    return dialog.exec();
}

void WidgetUi::setWaitCursor(bool on)
{
    // The override is not nested: waitCursors_ is only ever 0 or 1. For example, on, on, off
    // pushes one override and then restores it, and an off while at 0 does nothing.
    if (on && waitCursors_ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!on && waitCursors_ == 1)
        QApplication::restoreOverrideCursor();
    waitCursors_ = on ? 1 : 0;
}
