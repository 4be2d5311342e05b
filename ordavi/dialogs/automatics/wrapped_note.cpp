/*
 * A word-wrapped label that measures its text on every resize and fixes its own height to fit,
 * while telling the layout it has no height-for-width.
 */
#include "dialogs/automatics/wrapped_note.h"

#include <QResizeEvent>

WrappedNote::WrappedNote(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setWordWrap(true);
}

bool WrappedNote::hasHeightForWidth() const
{
    return false;
}

void WrappedNote::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    const QMargins frame = contentsMargins();
    const int textWidth = event->size().width() - frame.left() - frame.right() - 2 * margin();
    const QRect lines =
        fontMetrics().boundingRect(QRect(0, 0, textWidth, QWIDGETSIZE_MAX), Qt::TextWordWrap, text());
    const int needed = lines.height() + frame.top() + frame.bottom() + 2 * margin();
    // Only a changed height is set, so the resize that setFixedHeight itself causes finds the same
    // height and ends there.
    if (needed != height())
        setFixedHeight(needed);
}
