/*
 * Presses the real Tab key through a shown window to find the order the focus takes, and works out
 * the order a reader would meet the same controls, so that a test can compare the two by name.
 * tabChain tabs on from the focused control until the focus returns to it, and it stops with a
 * test failure when one control keeps the Tab or the chain grows too long. inReadingOrder puts
 * each control into its outermost group box, sorts these pieces into rows by their place in the
 * window, and repeats the same steps inside each group box.
 */
#include "tests/support/tab_chain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A control may take Tabs of its own before the focus moves on (a table going from cell to cell);
// one that takes this many never lets it go.
constexpr int kMostTabsInOneControl = 2000;
// When more distinct focus moves than this happen without returning to the start, the chain is
// taken not to close.
constexpr int kMostControls = 200;

// Among buttons only check and option buttons count, and text widgets count only when they are
// editable; any other widget counts.
bool takesInput(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button);
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
        return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return !text->isReadOnly();
    return true;
}

// Mapped into window coordinates, so that controls under different parents can be compared.
QRect placeIn(const QWidget* widget, const QWidget& window)
{
    return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
}

// What is read as one piece: the outermost frame around the control inside `within`, or the
// control itself.
QWidget* pieceOf(QWidget* control, const QWidget& within)
{
    // Each group box met on the way up overwrites `piece`, so the outermost one below `within`
    // wins: for a box B inside a box A, the piece is A, and inside A it is B.
    QWidget* piece = control;
    for (QWidget* parent = control->parentWidget(); parent && parent != &within;
         parent = parent->parentWidget()) {
        if (qobject_cast<QGroupBox*>(parent))
            piece = parent;
    }
    return piece;
}

// Sorts pieces into rows, top to bottom, and each row from left to right.
void sortIntoRows(QList<QWidget*>& pieces, const QWidget& window)
{
    // A stable sort keeps the given order for pieces whose tops are equal.
    std::stable_sort(pieces.begin(), pieces.end(), [&window](QWidget* a, QWidget* b) {
        return placeIn(a, window).top() < placeIn(b, window).top();
    });
    QList<QWidget*> sorted;
    qsizetype rowStart = 0;
    while (rowStart < pieces.size()) {
        const QRect first = placeIn(pieces[rowStart], window);
        qsizetype rowEnd = rowStart + 1;
        while (rowEnd < pieces.size()) {
            const QRect next = placeIn(pieces[rowEnd], window);
            // Each candidate is measured against the row's first piece, with half the taller
            // height as tolerance: first centred at y 100 and 20 high, next 30 high gives a
            // tolerance of 15, so a centre at 112 joins the row and one at 120 starts a new row.
            const int tolerance = std::max(first.height(), next.height()) / 2;
            if (std::abs(next.center().y() - first.center().y()) > tolerance)
                break;
            ++rowEnd;
        }
        QList<QWidget*> row = pieces.mid(rowStart, rowEnd - rowStart);
        std::stable_sort(row.begin(), row.end(), [&window](QWidget* a, QWidget* b) {
            return placeIn(a, window).left() < placeIn(b, window).left();
        });
        sorted << row;
        rowStart = rowEnd;
    }
    pieces = sorted;
}

QList<QWidget*> readingOrderWithin(const QList<QWidget*>& controls, const QWidget& within,
                                   const QWidget& window)
{
    QList<QWidget*> pieces;
    QHash<QWidget*, QList<QWidget*>> inPiece;
    for (QWidget* control : controls) {
        QWidget* piece = pieceOf(control, within);
        // Pieces keep the order in which they are first met; the hash gathers the controls of each
        // piece.
        if (!inPiece.contains(piece))
            pieces << piece;
        inPiece[piece] << control;
    }
    sortIntoRows(pieces, window);
    QList<QWidget*> order;
    for (QWidget* piece : pieces) {
        // A piece that is the lone control itself goes in as it is; otherwise it is a group box
        // whose controls are ordered within it.
        if (inPiece[piece] == QList<QWidget*>{piece})
            order << piece;
        else
            order << readingOrderWithin(inPiece[piece], *piece, window);
    }
    return order;
}

} // namespace

QList<QWidget*> tabChain(QWidget& window)
{
    // With nothing focused, one Tab puts the focus on the first control, which then becomes the
    // start.
    if (!window.focusWidget())
        QTest::keyClick(&window, Qt::Key_Tab);
    QWidget* const start = QApplication::focusWidget();
    QList<QWidget*> visited;
    int tabsInOne = 0;
    for (QWidget* at = start; at;) {
        QTest::keyClick(at, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        if (!next) {
            ADD_FAILURE() << "Tab took the focus out of the window";
            break;
        }
        if (next == start)
            break;
        // Staying on the same control counts the Tabs it takes itself; the count starts over at
        // every move.
        if (next != at) {
            visited << next;
            tabsInOne = 0;
        } else if (++tabsInOne > kMostTabsInOneControl) {
            ADD_FAILURE() << "Tab stays in " << at->objectName().toStdString();
            break;
        }
        if (visited.size() > kMostControls) {
            ADD_FAILURE() << "Tab does not come back to " << start->objectName().toStdString();
            break;
        }
        at = next;
    }
    // The loop never records the start, so it is put first; the chain keeps each control's first
    // visit and drops those that take no input.
    if (start)
        visited.prepend(start);
    QList<QWidget*> chain;
    for (QWidget* widget : visited) {
        if (takesInput(widget) && !chain.contains(widget))
            chain << widget;
    }
    return chain;
}

QList<QWidget*> inReadingOrder(const QList<QWidget*>& controls, QWidget& window)
{
    return readingOrderWithin(controls, window, window);
}

QStringList namesOf(const QList<QWidget*>& controls)
{
    QStringList names;
    for (const QWidget* control : controls)
        names << control->objectName();
    return names;
}
