/*
 * Collects the words a user reads on a window. It walks every descendant that would be shown with
 * the window and, by the widget's type, adds its label, button, frame, tab, combo item, header or
 * menu texts, each with '&' removed and trimmed, in the order findChildren gives. Menu entries are
 * reached through the menu bar's actions, recursing into submenus, and the empty entries are
 * dropped at the end.
 */
#include "tests/support/visible_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QWidget>

namespace {

QString shown(QString text)
{
    // Every '&' is removed: "&File" gives "File".
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

void addMenu(QStringList& texts, const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        // Hidden actions and separators are skipped; each submenu's entries follow the text of
        // their own item.
        if (!action->isVisible() || action->isSeparator())
            continue;
        texts << shown(action->text());
        if (QMenu* menu = action->menu())
            addMenu(texts, menu->actions());
    }
}

QString labelText(const QLabel& label)
{
    // Rich text goes through a QTextDocument so that tags are not read as words: "<b>Speed</b>"
    // gives "Speed".
    if (label.textFormat() == Qt::PlainText || !Qt::mightBeRichText(label.text()))
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

void addHeaders(QStringList& texts, const QHeaderView& header)
{
    const QAbstractItemModel* model = header.model();
    if (!model)
        return;
    // The model gives the number of sections for the header's orientation; hidden sections are
    // skipped.
    const int count = header.orientation() == Qt::Horizontal ? model->columnCount() : model->rowCount();
    for (int section = 0; section < count; ++section) {
        if (!header.isSectionHidden(section))
            texts << shown(model->headerData(section, header.orientation()).toString());
    }
}

void addControl(QStringList& texts, QWidget& widget)
{
    // The first type that matches decides what is added; a widget of any other type adds nothing.
    if (auto* label = qobject_cast<QLabel*>(&widget))
        texts << shown(labelText(*label));
    else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        texts << shown(button->text());
    else if (auto* frame = qobject_cast<QGroupBox*>(&widget))
        texts << shown(frame->title());
    else if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << shown(tabs->tabText(i));
    } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        for (int i = 0; i < combo->count(); ++i)
            texts << shown(combo->itemText(i));
    } else if (auto* header = qobject_cast<QHeaderView*>(&widget))
        addHeaders(texts, *header);
    else if (auto* bar = qobject_cast<QMenuBar*>(&widget))
        addMenu(texts, bar->actions());
}

} // namespace

QStringList visibleTexts(QWidget& window)
{
    QStringList texts{shown(window.windowTitle())};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisibleTo judges against the window, so a window that has not been shown yet still
        // gives its texts; menus are skipped because their entries are collected from the menu
        // bar.
        if (widget->isVisibleTo(&window) && !qobject_cast<QMenu*>(widget))
            addControl(texts, *widget);
    }
    // Also drops an empty window title.
    texts.removeAll(QString());
    return texts;
}
