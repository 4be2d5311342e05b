/*
 * Draws a speed table's scale and squares, and turns mouse drags into editor calls. One transform,
 * built from the widget's size and the editor's top, maps scale units to pixels, and its inverse
 * turns a pixel row back into a height. dragged_ holds the pressed square's index from the press
 * until the release, and the move and release events act only while it is set.
 */
#include "dialogs/driving/step_graph.h"

#include "dialogs/driving/speed_table_editor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTransform>

namespace {
constexpr double kLeft = -10;
constexpr double kRight = 400;
constexpr double kBottom = -10;
} // namespace

StepGraph::StepGraph(SpeedTableEditor& editor, QWidget* parent) : QWidget(parent), editor_(editor)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
}

QTransform StepGraph::scaleTransform() const
{
    const double top = editor_.viewTop();
    const double sx = width() / (kRight - kLeft);
    const double sy = height() / (top - kBottom);
    // x maps to sx (x + 10) and y to sy (top - y). At 820 x 420 with a top of 200, the scale point
    // (10, 6) lands on pixel (40, 388).
    return {sx, 0, 0, -sy, -kLeft * sx, top * sy};
}

QPointF StepGraph::toPixels(double x, double y) const
{
    return scaleTransform().map(QPointF(x, y));
}

double StepGraph::scaleY(double pixelY) const
{
    return scaleTransform().inverted().map(QPointF(0, pixelY)).y();
}

QRect StepGraph::squareRect(int index) const
{
    const std::optional<float> top = editor_.squareTop(index);
    // A step without a top gets an empty rect, which paint skips and a press never hits.
    if (!top)
        return {};
    return {toPixels(10 * (index + 1), *top).toPoint(), QSize(squareSide, squareSide)};
}

void StepGraph::paintEvent(QPaintEvent*)
{
    // drawScale runs before scaleTop and scaleLabels are read.
    editor_.drawScale();
    const int top = editor_.scaleTop();
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText));
    // A cosmetic pen stays one pixel wide under the scaling transform.
    pen.setCosmetic(true);
    painter.setPen(pen);

    // Axis and ticks in scale units.
    painter.setTransform(scaleTransform());
    painter.drawLine(QPointF(8, 0), QPointF(8, top));
    painter.drawLine(QPointF(8, 0), QPointF(290, 0));
    const QList<int> labels = editor_.scaleLabels();
    for (const int v : labels)
        painter.drawLine(QPointF(6, v), QPointF(8, v));

    // Texts and squares at their mapped points, so that letters stay upright and squares square.
    painter.resetTransform();
    const int ascent = painter.fontMetrics().ascent();
    for (const int v : labels) {
        // Each label starts at x = -8, 1.5 units above its tick, and is moved down by the ascent
        // so the text's top sits there.
        const QPointF at = toPixels(-8, v + 1.5);
        painter.drawText(QPointF(at.x(), at.y() + ascent), QString::number(v));
    }
    QFont titleFont = painter.font();
    titleFont.setPointSize(12);
    painter.setFont(titleFont);
    const QPointF titleAt = toPixels(120, top + 5);
    painter.drawText(QPointF(titleAt.x(), titleAt.y() + painter.fontMetrics().ascent()), editor_.title());

    for (int i = 0; i < 28; ++i) {
        const QRect square = squareRect(i);
        if (square.isNull())
            continue;
        painter.fillRect(square, palette().color(QPalette::Base));
        // The outline is shrunk by one pixel so it stays inside the 9-pixel fill.
        painter.drawRect(square.adjusted(0, 0, -1, -1));
    }
}

bool StepGraph::overFreeArea(const QPoint& position) const
{
    // childAt screens out the controls the window lays over the graph.
    return rect().contains(position) && !childAt(position);
}

void StepGraph::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    for (int i = 0; i < 28; ++i) {
        if (squareRect(i).contains(at)) {
            // A refused press leaves nothing dragged but still emits edited, so the window shows
            // the step.
            dragged_ = editor_.pressSquare(i) ? i : -1;
            emit edited();
            return;
        }
    }
}

void StepGraph::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Moves outside the widget or over a control are ignored, and the square keeps its last
    // height.
    if (dragged_ < 0 || !overFreeArea(at))
        return;
    editor_.dragOver(dragged_, scaleY(at.y()));
    update();
    emit edited();
}

void StepGraph::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (dragged_ >= 0 && overFreeArea(at)) {
        editor_.drop(dragged_, scaleY(at.y()));
        update();
        emit edited();
    }
    // The drag ends on every release, even one that does not drop the square.
    dragged_ = -1;
}
