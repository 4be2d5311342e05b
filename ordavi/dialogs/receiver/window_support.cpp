/*
 * Gives the receiver dialogs a size that follows their layout and title, and lets them set a
 * button's state silently. It also disables a widget for the lifetime of a SeriesHold and builds
 * menu items and button rows.
 */
#include "dialogs/receiver/window_support.h"

#include "platform/title_width.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>

void makeFixedToolWindow(QDialog& dialog)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // With a layout, SetFixedSize makes the dialog take the layout's size hint, so it grows and
    // shrinks with its texts; without one the size is left as it is.
    if (dialog.layout())
        dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
    keepTitleWhole(dialog);
}

void setChecked(QAbstractButton* button, bool on)
{
    // Exclusivity is lifted only around setChecked, as a checked auto-exclusive button cannot
    // otherwise be unchecked; the earlier blocking state is restored, so an outer block stays in
    // force.
    const bool exclusive = button->autoExclusive();
    const bool blocked = button->blockSignals(true);
    button->setAutoExclusive(false);
    button->setChecked(on);
    button->setAutoExclusive(exclusive);
    button->blockSignals(blocked);
}

SeriesHold::SeriesHold(QWidget* widget) : widget_(widget)
{
    if (widget_) {
        wasEnabled_ = widget_->isEnabled();
        widget_->setEnabled(false);
    }
}

SeriesHold::~SeriesHold()
{
    // QPointer is null once the widget is gone, so a widget destroyed during the hold is not
    // touched.
    if (widget_)
        widget_->setEnabled(wasEnabled_);
}

QAction* addMenuItem(QMenu* menu, const char* name, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(QString());
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

void connectOpener(QAction* item, const std::function<void()>& open)
{
    // The action is the context object, so the connection ends with it; the lambda keeps its own
    // copy of open.
    QObject::connect(item, &QAction::triggered, item, [open] {
        if (open)
            open();
    });
}

QHBoxLayout* endsRow(QWidget* left, QWidget* right)
{
    auto* row = new QHBoxLayout;
    row->addWidget(left);
    row->addStretch();
    row->addWidget(right);
    return row;
}

QHBoxLayout* leftRow(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch();
    return row;
}
