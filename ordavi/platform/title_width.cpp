#include "platform/title_width.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <algorithm>

namespace {

// Widens its dialog to the title's width whenever the title, the font or the layout may have
// changed: as a strut in a layout that fixes the size (which overrides any minimum width), as the
// minimum width otherwise. A message box fixes its size from its layout too.
class TitleKeeper : public QObject
{
  public:
    explicit TitleKeeper(QDialog& dialog) : QObject(&dialog), dialog_(dialog)
    {
        dialog.installEventFilter(this);
        fit();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::WindowTitleChange:
        case QEvent::FontChange:
        case QEvent::Polish:
        case QEvent::Show:
            fit();
            break;
        default:
            break;
        }
        return false;
    }

  private:
    void fit()
    {
        const int needed = titleBarWidth(dialog_);
        QLayout* layout = dialog_.layout();
        const bool fixesSize = layout && (layout->sizeConstraint() == QLayout::SetFixedSize ||
                                          qobject_cast<QMessageBox*>(&dialog_));
        if (!fixesSize) {
            dialog_.setMinimumWidth(std::max(dialog_.minimumWidth(), needed));
            return;
        }
        // A dialog may build its layout anew (a message box does), taking the strut with the old one.
        if (layout != strutLayout_) {
            strut_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
            strutLayout_ = layout;
            // Across the whole first row of a grid, so that it widens no column of its own; it has no
            // height, so the row keeps its height.
            if (auto* grid = qobject_cast<QGridLayout*>(layout))
                grid->addItem(strut_, 0, 0, 1, std::max(grid->columnCount(), 1));
            else
                layout->addItem(strut_);
        }
        const QMargins margins = layout->contentsMargins();
        strut_->changeSize(needed - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                           QSizePolicy::Fixed);
        layout->invalidate();
    }

    QDialog& dialog_;
    QPointer<QLayout> strutLayout_;
    QSpacerItem* strut_ = nullptr; // owned by strutLayout_
};

} // namespace

int titleBarWidth(const QWidget& window)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int button = metrics.height() + 8;
    // Window systems draw titles in fonts of their own, often a little wider than the program's.
    const int title = metrics.horizontalAdvance(window.windowTitle()) * 5 / 4;
    return title + 4 * button + 16;
}

void keepTitleWhole(QDialog& dialog)
{
    new TitleKeeper(dialog);
}
