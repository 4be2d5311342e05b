/*
 * Each MainControl is reached by its program name among the main window's objects, and each call
 * acts on whatever that object turns out to be: the window itself, a button, label, text box,
 * chooser, timer or menu action. The lookup runs again on every call and caches nothing. The only
 * state kept here is the back colours set through setBackColor, which backColor reports. Lines
 * entering the main list get the same waiting-value marking whoever adds them. CV selection is
 * handed to the window so that the editor fields follow the chooser.
 */
#include "main/hauptform_controls.h"

#include "app/context.h"
#include "app/shown_text.h"
#include "formats/main_list_lines.h"
#include "main/hauptform.h"
#include "main/unwritten_values.h"
#include "platform/ui.h"
#include "platform/window_timer.h"
#include "texts/main_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The object of that name among the main window's own. The search does not enter the windows
// that have the main window as their parent, whose controls may carry the same names. A menu
// item that opens a submenu shares its name with that QMenu: the item is the menu's action.
QObject* ownObject(const QObject& parent, const QString& name)
{
    // The first pass looks only at direct children, so a match at this level wins over a namesake
    // further down.
    const QObjectList& children = parent.children();
    for (QObject* child : children) {
        if (child->objectName() == name) {
            auto* menu = qobject_cast<QMenu*>(child);
            return menu ? menu->menuAction() : child;
        }
    }
    // Popup menus are windows too, but their items must be searched, so only non-menu windows are
    // skipped.
    for (QObject* child : children) {
        const auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget))
            continue;
        if (QObject* found = ownObject(*child, name))
            return found;
    }
    return nullptr;
}
} // namespace

QObject* HauptformControls::find(MainControl control) const
{
    const QString name = controlName(control);
    // The window's own name yields the window, so its title is handled by the same calls as any
    // control's caption.
    return name == form_.objectName() ? &form_ : ownObject(form_, name);
}

QListWidget* HauptformControls::list() const
{
    return qobject_cast<QListWidget*>(ownObject(form_, QStringLiteral("List1")));
}

QString HauptformControls::buttonCaption(MainControl control, const QString& text) const
{
    // Only the two write buttons reword the text, naming the device that was read; every other
    // button shows the text unchanged.
    if (control == MainControl::Alle_speichern)
        return form_.writeAllCaption(text);
    if (control == MainControl::Einzelne_speichern)
        return form_.singleWriteCaption(text);
    return text;
}

QComboBox* HauptformControls::cvChooser() const
{
    return qobject_cast<QComboBox*>(find(MainControl::CV_Nummer));
}

void HauptformControls::setCaption(MainControl control, const QString& text)
{
    QObject* object = find(control);
    if (object == &form_)
        form_.setWindowTitle(text);
    // The transactions put the write buttons back to their normal captions, which the window
    // words for the family that was read and, for the single write, the CV the fields show.
    else if (auto* button = qobject_cast<QAbstractButton*>(object))
        button->setText(buttonCaption(control, text));
    else if (auto* label = qobject_cast<QLabel*>(object))
        label->setText(shownText(text));
    else if (auto* box = qobject_cast<QLineEdit*>(object))
        box->setText(text);
    else if (auto* textBox = qobject_cast<QPlainTextEdit*>(object))
        textBox->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else if (auto* chooser = qobject_cast<QComboBox*>(object))
        chooser->setEditText(text);
    else if (auto* action = qobject_cast<QAction*>(object))
        ::setMenuCaption(*action, text);
}

QString HauptformControls::caption(MainControl control) const
{
    QObject* object = find(control);
    if (object == &form_)
        return form_.windowTitle();
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(object))
        return box->text();
    if (auto* textBox = qobject_cast<QPlainTextEdit*>(object))
        return textBox->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (auto* chooser = qobject_cast<QComboBox*>(object))
        return chooser->currentText();
    if (auto* action = qobject_cast<QAction*>(object))
        return menuCaption(*action);
    return {};
}

void HauptformControls::setEnabled(MainControl control, bool on)
{
    QObject* object = find(control);
    if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setEnabled(on);
    else if (auto* timer = qobject_cast<WindowTimer*>(object))
        timer->setEnabled(on);
    else if (auto* action = qobject_cast<QAction*>(object))
        action->setEnabled(on);
}

void HauptformControls::setVisible(MainControl control, bool on)
{
    QObject* object = find(control);
    if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setVisible(on);
    else if (auto* action = qobject_cast<QAction*>(object))
        action->setVisible(on);
}

bool HauptformControls::isVisible(MainControl control) const
{
    // Visible as the window sets it, also while the window itself is not shown yet.
    QObject* object = find(control);
    if (object == &form_)
        return form_.isVisible();
    if (auto* widget = qobject_cast<QWidget*>(object))
        return widget->isVisibleTo(&form_);
    if (auto* action = qobject_cast<QAction*>(object))
        return action->isVisible();
    return false;
}

void HauptformControls::setLocked(MainControl control, bool on)
{
    if (auto* box = qobject_cast<QLineEdit*>(find(control)))
        box->setReadOnly(on);
}

quint32 HauptformControls::backColor(MainControl control) const
{
    // A control never painted here reports the system button face.
    return colors_.value(control, buttonFace);
}

void HauptformControls::setBackColor(MainControl control, quint32 color)
{
    auto* widget = qobject_cast<QWidget*>(find(control));
    // The window itself is never coloured and nothing is recorded for it, so its backColor stays
    // buttonFace.
    if (!widget || widget == &form_)
        return;
    colors_[control] = color;
    // A system colour is the style's own face; any other is painted as given.
    if (color & 0x80000000u)
        widget->setStyleSheet(QString());
    else
        widget->setStyleSheet(
            QStringLiteral("background-color: #%1").arg(color & 0xFFFFFFu, 6, 16, QLatin1Char('0')));
}

void HauptformControls::setMousePointer(int pointer)
{
    // Any pointer value other than the hourglass turns the wait cursor off.
    ctx_.ui.setWaitCursor(pointer == MousePointer::Hourglass);
}

void HauptformControls::clearList()
{
    list()->clear();
}

int HauptformControls::listCount() const
{
    return list()->count();
}

QString HauptformControls::listItem(int index) const
{
    const QListWidgetItem* item = list()->item(index);
    return item ? item->text() : QString();
}

void HauptformControls::setListIndex(int index)
{
    list()->setCurrentRow(index);
}

// The identity lines of a list carry the decoder's raw bytes, whoever built the list: the line shows
// them blank.
void HauptformControls::addListItem(const QString& text)
{
    // The count before adding is the row the new line will take, which the waiting mark needs.
    const int row = list()->count();
    // Whether the list is a step table is judged from its first line; when the new line is that
    // first line, it is judged from the new text itself.
    list()->addItem(
        shownText(withWaitingMark(ctx_, text, row, isStepTableHeading(ctx_, row == 0 ? text : listItem(0)))));
}

void HauptformControls::replaceListItem(int index, const QString& text)
{
    if (QListWidgetItem* item = list()->item(index))
        item->setText(shownText(
            withWaitingMark(ctx_, text, index, isStepTableHeading(ctx_, index == 0 ? text : listItem(0)))));
}

void HauptformControls::scrollListTo(int index)
{
    if (QListWidgetItem* item = list()->item(index))
        list()->scrollToItem(item);
}

int HauptformControls::cvNummerCount() const
{
    return cvChooser()->count();
}

void HauptformControls::setCvNummerCount(int count)
{
    cvChooser()->clear();
    // Entries are "1" to "count", so entry index i stands for CV i + 1; a count of 0 leaves the
    // chooser empty.
    for (int cv = 1; cv <= count; ++cv)
        cvChooser()->addItem(QString::number(cv));
}

int HauptformControls::cvNummerIndex() const
{
    return cvChooser()->currentIndex();
}

void HauptformControls::selectCvNummer(int index)
{
    // The window's selection ignores an index outside the chooser, and for a valid one it also
    // refreshes the editor fields.
    form_.selectCvIndex(index);
}

void HauptformControls::setMenuVisible(const QString& name, bool on)
{
    // A name that matches no menu entry is ignored, and the same holds for the enable and caption
    // calls below.
    if (QAction* action = menuEntry(form_, name))
        action->setVisible(on);
}

void HauptformControls::setMenuEnabled(const QString& name, bool on)
{
    if (QAction* action = menuEntry(form_, name))
        action->setEnabled(on);
}

void HauptformControls::setMenuCaption(const QString& name, const QString& caption)
{
    if (QAction* action = menuEntry(form_, name))
        ::setMenuCaption(*action, caption);
}
