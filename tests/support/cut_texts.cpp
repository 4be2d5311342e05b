/*
 * Measures each text a window's controls show against the room the style gives it and reports
 * every text that does not fit as one line. cutTexts walks the child widgets visible to the
 * window, skips menus, and hands each to the checker for its kind; each checker derives the needed
 * and the available size from font and style metrics and passes both to Findings, which records a
 * line only when either dimension falls short. cutItems does the same for a list view's rows
 * against its viewport width. A control is named by its object name, or by its class name when
 * that is empty.
 */
#include "tests/support/cut_texts.h"

#include "platform/title_width.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>

namespace {

class Findings
{
  public:
    // A finding when `room` is narrower or lower than `needed`.
    void check(const QWidget& control, const QString& what, QSize needed, QSize room)
    {
        // Equal sizes fit; one pixel short in either dimension is a finding.
        if (needed.width() <= room.width() && needed.height() <= room.height())
            return;
        lines_ << QStringLiteral("%1: needs %2x%3, has %4x%5")
                      .arg(what.isEmpty() ? nameOf(control) : nameOf(control) + QLatin1Char(' ') + what)
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(room.width())
                      .arg(room.height());
    }
    void add(const QWidget& control, const QString& what)
    {
        lines_ << nameOf(control) + QLatin1String(": ") + what;
    }

    QStringList lines() const { return lines_; }

  private:
    static QString nameOf(const QWidget& control)
    {
        if (!control.objectName().isEmpty())
            return control.objectName();
        return QString::fromLatin1(control.metaObject()->className());
    }

    QStringList lines_;
};

// The size of a text drawn on one line per line break, as the styles draw captions.
QSize textSize(const QWidget& control, const QString& text)
{
    // TextShowMnemonic leaves out a single ampersand that marks a shortcut, so "&Save" is measured
    // as "Save".
    return control.fontMetrics().size(Qt::TextShowMnemonic, text);
}

void checkLabel(Findings& findings, QLabel& label)
{
    if (label.text().isEmpty())
        return;
    const int margin = label.margin();
    // The room is the contents rectangle shrunk by the margin on all four sides, then narrowed by
    // a positive indent.
    QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    if (label.indent() > 0)
        room.setWidth(room.width() - label.indent());
    // AutoText counts as rich when Qt::mightBeRichText finds markup, as QLabel itself decides.
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    QSize needed;
    if (rich) {
        // Rich text is sized by the label itself and compared with the whole label rectangle; with
        // word wrap the needed width is 0, so only the height can fail.
        needed = label.wordWrap() ? QSize(0, label.heightForWidth(label.width())) : label.minimumSizeHint();
        room = label.rect();
    } else if (label.wordWrap()) {
        // A word longer than the line shows cut, and so do lines below the label's bottom.
        needed = label.fontMetrics()
                     .boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, label.text())
                     .size();
    } else {
        // Unwrapped plain text: an empty rectangle gives the full extent, one line per line break
        // with tabs expanded.
        needed = label.fontMetrics().boundingRect(QRect(), Qt::TextExpandTabs, label.text()).size();
    }
    findings.check(label, {}, needed, room.size());
}

void checkButton(Findings& findings, QAbstractButton& button)
{
    if (button.text().isEmpty())
        return;
    const QSize text = textSize(button, button.text());
    if (qobject_cast<QPushButton*>(&button)) {
        // The caption stands within the button's frame and margin.
        const QStyle& style = *button.style();
        // The frame width counts on both sides, the button margin once.
        const int frame = 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
        const int margin = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
        int width = text.width() + frame + margin;
        if (!button.icon().isNull())
            width += button.iconSize().width() + 4;
        findings.check(button, {}, {width, text.height()}, button.size());
    } else if (qobject_cast<QCheckBox*>(&button) || qobject_cast<QRadioButton*>(&button)) {
        // Check and option boxes need the width of their size hint, indicator included, and the
        // height of the text; other button kinds get no finding.
        findings.check(button, {}, {button.sizeHint().width(), text.height()}, button.size());
    }
}

void checkFrame(Findings& findings, QGroupBox& frame)
{
    if (frame.title().isEmpty())
        return;
    // The option is filled as for painting, so the style places the label rectangle where it draws
    // the title.
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (frame.isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.features = frame.isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    const QRect title =
        frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    // The title needs from x 0, or from a negative left edge, to its right edge: a label from -3
    // to 120 needs 121 + 3 = 124 pixels; heights are 0, so only width can fail.
    const int needed = title.right() + 1 - qMin(title.left(), 0);
    findings.check(frame, QStringLiteral("title"), {needed, 0}, {frame.width(), 0});
}

void checkTabs(Findings& findings, QTabBar& tabs)
{
    // Half the style's horizontal tab spacing is added to each title's text width.
    const int space = tabs.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &tabs) / 2;
    for (int i = 0; i < tabs.count(); ++i) {
        const QRect tab = tabs.tabRect(i);
        const QString title = tabs.tabText(i);
        findings.check(tabs, QStringLiteral("tab \"%1\"").arg(title),
                       {textSize(tabs, title).width() + space, 0}, {tab.width(), 0});
        // A tab rectangle reaching outside the bar is reported even when its width fits.
        if (!tabs.rect().contains(tab))
            findings.add(tabs, QStringLiteral("tab \"%1\" lies outside the bar").arg(title));
    }
}

// The item a closed combo box shows; an editable one scrolls its text.
void checkCombo(Findings& findings, QComboBox& combo)
{
    if (combo.isEditable() || combo.currentText().isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = false;
    option.frame = combo.hasFrame();
    option.currentText = combo.currentText();
    option.subControls = QStyle::SC_All;
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    // The style draws the item one pixel inside the field on each side.
    findings.check(combo, QStringLiteral("item \"%1\"").arg(combo.currentText()),
                   {textSize(combo, combo.currentText()).width() + 2, 0}, {field.width(), 0});
}

void checkHeader(Findings& findings, QHeaderView& header)
{
    const QAbstractItemModel* model = header.model();
    if (!model)
        return;
    const Qt::Orientation orientation = header.orientation();
    // The header margin counts on both sides of the text.
    const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const int count = orientation == Qt::Horizontal ? model->columnCount() : model->rowCount();
    for (int section = 0; section < count; ++section) {
        if (header.isSectionHidden(section))
            continue;
        const QString text = model->headerData(section, orientation).toString();
        if (text.isEmpty())
            continue;
        const QSize size = textSize(header, text);
        const int length = header.sectionSize(section);
        // A horizontal header's section length is its width and the header's height its height; a
        // vertical one swaps them.
        if (orientation == Qt::Horizontal)
            findings.check(header, QStringLiteral("\"%1\"").arg(text), {size.width() + margin, size.height()},
                           {length, header.height()});
        else
            findings.check(header, QStringLiteral("\"%1\"").arg(text), {size.width() + margin, size.height()},
                           {header.width(), length});
    }
}

// A menu bar too narrow for its menus moves the last ones behind an extension button.
void checkMenuBar(Findings& findings, QMenuBar& bar)
{
    // Every visible QToolButton child of the bar is taken as the extension button and gives one
    // finding.
    for (const QToolButton* button : bar.findChildren<QToolButton*>()) {
        if (button->isVisible())
            findings.add(bar, QStringLiteral("menus hidden behind the extension button"));
    }
}

} // namespace

QStringList cutTexts(QWidget& window)
{
    Findings findings;
    // Only a top-level widget has a title bar, and the width titleBarWidth gives is compared with
    // the window's width.
    if (window.isWindow())
        findings.check(window, QStringLiteral("title \"%1\"").arg(window.windowTitle()),
                       {titleBarWidth(window), 0}, {window.width(), 0});
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisibleTo counts controls shown within the window even while the window itself is
        // hidden, and leaves out those under a hidden parent.
        if (!widget->isVisibleTo(&window) || qobject_cast<QMenu*>(widget))
            continue;
        // The first matching kind wins, so each widget goes to one checker at most and unlisted
        // kinds give no finding.
        if (auto* label = qobject_cast<QLabel*>(widget))
            checkLabel(findings, *label);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            checkButton(findings, *button);
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            checkFrame(findings, *frame);
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            checkTabs(findings, *tabs);
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            checkCombo(findings, *combo);
        else if (auto* header = qobject_cast<QHeaderView*>(widget))
            checkHeader(findings, *header);
        else if (auto* bar = qobject_cast<QMenuBar*>(widget))
            checkMenuBar(findings, *bar);
    }
    return findings.lines();
}

QStringList cutItems(QListView& list)
{
    Findings findings;
    const QAbstractItemModel* model = list.model();
    if (!model)
        return {};
    // The item delegate keeps a margin left and right of the text.
    const int margin = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    const int visibleRight = list.viewport()->width();
    for (int row = 0; row < model->rowCount(list.rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, list.rootIndex());
        const QString text = index.data().toString();
        // Blank and whitespace-only items have nothing to cut.
        if (text.trimmed().isEmpty())
            continue;
        const QRect item = list.visualRect(index);
        // Room stops at the viewport's right edge: an item from 0 to 799 with viewport width 700
        // and margin 6 has 700 - 0 - 6 = 694.
        const QSize room(std::min(item.right() + 1, visibleRight) - item.left() - margin, item.height());
        // Without word wrap each line break starts a line; with it the text wraps at the room's
        // width.
        const int flags = list.wordWrap() ? int(Qt::TextWordWrap) : 0;
        const QSize needed =
            list.fontMetrics()
                .boundingRect(QRect(0, 0, std::max(room.width(), 1), QWIDGETSIZE_MAX), flags, text)
                .size();
        findings.check(list, QStringLiteral("item %1").arg(row), needed, room);
    }
    return findings.lines();
}
