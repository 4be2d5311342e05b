#pragma once

#include <QTransform>
#include <QWidget>

class SpeedTableEditor;

// The bar graph of a speed-table editor: the value scale and the 28 step squares, drawn through
// the editor's scale (x from -10 at the left edge to 400 at the right edge, y upwards from -10 at
// the bottom edge to 200, or 140 in the speed-value editor, at the top edge). A square pressed
// with the mouse follows the pointer while the button is held, as the editor allows.
class StepGraph : public QWidget
{
    Q_OBJECT

  public:
    explicit StepGraph(SpeedTableEditor& editor, QWidget* parent = nullptr);

    // The window-to-viewport transform: scale units to pixels of this widget.
    QTransform scaleTransform() const;
    // Scale units to pixels, and a pixel row back to its height on the scale.
    QPointF toPixels(double x, double y) const;
    double scaleY(double pixelY) const;
    // The pixels of square `index` (step index + 1): its top left corner at (10 (index + 1), its top).
    QRect squareRect(int index) const;

    // The side of a square in pixels.
    static constexpr int squareSide = 9;

  signals:
    // The editor's state changed through the mouse: the window shows it.
    void edited();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // True when the pointer is over the free drawing area, not over one of the window's controls.
    bool overFreeArea(const QPoint& position) const;

    SpeedTableEditor& editor_;
    int dragged_ = -1;
};
