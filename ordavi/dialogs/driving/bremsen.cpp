/*
 * Runs the braking dialog, in which four boxes mirror a BrakeEditor that holds the values, the
 * caption and the checks. Typing goes from box to Text_Change to the editor and back through
 * showEditor. Every menu item calls an editor method and then showEditor, so the window only ever
 * shows what the editor holds. The "?" labels reach the editor's help through the event filter. OK
 * asks the editor for values, writes them to the decoder as one series and accepts only if every
 * write went through.
 */
#include "dialogs/driving/bremsen.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/driving/series_write.h"
#include "link/write_series.h"
#include "platform/close_guard.h"
#include "platform/named_widget.h"
#include "platform/title_width.h"
#include "platform/window_keys.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// The label index of each editor row (CV48, CV52, CV53, CV54).
constexpr std::array<int, 4> kLabelOfRow{0, 3, 1, 2};
} // namespace

Bremsen::Bremsen(Context& ctx, MainControls& haupt, QWidget* parent)
    : QDialog(parent), ctx_(ctx), haupt_(haupt), editor_(ctx)
{
    build();
    // The editor takes the current values before the first showEditor, so the boxes open filled.
    editor_.setCurrentValues();
    setWindowTitle(editor_.caption());
    OKButton->setText(captionText(ctx_, 53));
    CancelButton->setText(captionText(ctx_, 54));
    showEditor();
    setWindowKeys(*this, {OKButton, CancelButton});
    // Its save writes a series: the window stays until the series is over.
    keepOpenWhile(*this, [this] { return linkInUse(ctx_); });
}

QLineEdit* Bremsen::box(int row) const
{
    // Rows run top to bottom as CV48, CV52, CV53, CV54, but the boxes are named in another order,
    // so row 1 is Text4. Row must be 0 to 3, because std::array's operator[] does no bounds check.
    const std::array<QLineEdit*, 4> boxes{Text1, Text4, Text2, Text3};
    return boxes[row];
}

void Bremsen::build()
{
    setObjectName(QStringLiteral("Bremsen"));
    keepTitleWhole(*this);
    auto* outer = new QVBoxLayout(this);
    // The menu bar goes on the layout made just above, and layout() is null until one exists, so
    // buildMenu must come after the QVBoxLayout.
    buildMenu();
    Text1 = named(new QLineEdit(this), "Text1");
    Text2 = named(new QLineEdit(this), "Text2");
    Text3 = named(new QLineEdit(this), "Text3");
    Text4 = named(new QLineEdit(this), "Text4");
    OKButton = named(new QPushButton(this), "OKButton");
    CancelButton = named(new QPushButton(this), "CancelButton");

    auto* grid = new QGridLayout;
    for (int row = 0; row < 4; ++row) {
        // Labels are stored by program index, not by row: row 1 (CV52) puts its labels at index 3,
        // so Label1 and Label2 read 0 CV48, 1 CV53, 2 CV54, 3 CV52.
        const int index = kLabelOfRow[row];
        Label1[index] = new QLabel(QStringLiteral("CV%1:").arg(brakeCv(row)), this);
        Label1[index]->setObjectName(QStringLiteral("Label1_%1").arg(index));
        Label2[index] = new QLabel(QStringLiteral("?"), this);
        Label2[index]->setObjectName(QStringLiteral("Label2_%1").arg(index));
        Label2[index]->setCursor(Qt::PointingHandCursor);
        // A QLabel has no click signal, so the dialog's eventFilter catches the mouse release on
        // each "?".
        Label2[index]->installEventFilter(this);
        box(row)->setMaximumWidth(80);
        grid->addWidget(Label1[index], row, 0);
        grid->addWidget(box(row), row, 1);
        grid->addWidget(Label2[index], row, 2);
        // textEdited fires only on edits by the user, not on setText, so showEditor filling a box
        // never feeds back into the editor.
        connect(box(row), &QLineEdit::textEdited, this, [this, row] { Text_Change(row); });
    }
    // Column 3 stays empty but is at least 24 pixels wide and is the only column given stretch,
    // which pushes the buttons in column 4 to the right.
    grid->setColumnMinimumWidth(3, 24);
    grid->addWidget(OKButton, 0, 4);
    grid->addWidget(CancelButton, 1, 4);
    grid->setColumnStretch(3, 1);
    outer->addLayout(grid);
    outer->addStretch(1);
    // The keyboard goes from the buttons to the boxes as they stand, top to bottom: the boxes are
    // named in another order (Text4 is CV52, in the second row).
    setTabOrder(OKButton, CancelButton);
    QWidget* previous = CancelButton;
    for (int row = 0; row < 4; ++row) {
        setTabOrder(previous, box(row));
        previous = box(row);
    }

    // Wide enough for the caption, which names a loaded or saved list too.
    setMinimumWidth(460);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

void Bremsen::buildMenu()
{
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    // Each item runs its editor call and then showEditor, so after any load, save or preset the
    // boxes and caption show the editor's new state. The object name is what findChild looks an
    // item up by.
    const auto action = [this](QMenu* menu, const char* name, int caption, auto handler) {
        QAction* item = menu->addAction(menuText(ctx_, caption));
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, [this, handler] {
            handler();
            showEditor();
        });
    };
    QMenu* datei = bar->addMenu(menuText(ctx_, 129));
    datei->setObjectName(QStringLiteral("mnu_datei"));
    action(datei, "mnu_saveas", 130, [this] { editor_.saveAs(); });
    datei->addSeparator()->setObjectName(QStringLiteral("mnu_space1"));
    QMenu* load = datei->addMenu(menuText(ctx_, 131));
    load->setObjectName(QStringLiteral("mun_load"));
    action(load, "menu_L_Datei", 132, [this] { editor_.loadOwnFile(); });
    action(load, "mnu_L_CI26", 133, [this] { editor_.load(BrakeFile::CI26); });
    action(load, "mnu_L_CI46", 134, [this] { editor_.load(BrakeFile::CI46); });
    action(load, "mnu_L_Werk", 135, [this] { editor_.load(BrakeFile::Werk); });
    QMenu* defaults = bar->addMenu(menuText(ctx_, 136));
    defaults->setObjectName(QStringLiteral("mnu_default"));
    // Presets and the current values bring back the plain caption, while a loaded or saved list
    // shows its file name there.
    action(defaults, "mnu_aktuell", 137, [this] { editor_.setCurrentValues(); });
    action(defaults, "mnu_CI26", 138, [this] { editor_.setPreset(BrakePreset::CI26); });
    action(defaults, "mnu_CI46", 139, [this] { editor_.setPreset(BrakePreset::CI46); });
    action(defaults, "mnu_Werk", 140, [this] { editor_.setPreset(BrakePreset::Werk); });
}

void Bremsen::showEditor()
{
    for (int row = 0; row < 4; ++row) {
        // The blocker silences the box while it is set. A box whose text already matches is left
        // alone, so the box being typed in keeps its cursor, since QLineEdit::setText moves the
        // cursor to the end.
        const QSignalBlocker blocker(box(row));
        if (box(row)->text() != editor_.text(row))
            box(row)->setText(editor_.text(row));
    }
    setWindowTitle(editor_.caption());
}

bool Bremsen::eventFilter(QObject* watched, QEvent* event)
{
    // A release over a "?" shows that row's help and is consumed by returning true; other events
    // and widgets go on to QDialog.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int index = 0; index < 4; ++index) {
            if (watched == Label2[index]) {
                Label2_Click(index);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Bremsen::Text_Change(int row)
{
    // The editor takes the raw text, and showEditor then puts the editor's text back only in boxes
    // where it differs.
    editor_.setText(row, box(row)->text());
    showEditor();
}

void Bremsen::Label2_Click(int index)
{
    editor_.showHelp(index);
}

void Bremsen::OKButton_Click()
{
    // An empty result means the editor refused a box, so nothing is written and the window stays
    // open.
    const auto values = editor_.valuesToWrite();
    if (!values)
        return;
    QList<CvWrite> writes;
    // The writes go in row order, CV48, CV52, CV53, CV54, each with its row's value.
    for (int row = 0; row < 4; ++row)
        writes << CvWrite{brakeCv(row), (*values)[row]};
    // The window stays live during the pauses: a second click must not start a second series.
    OKButton->setEnabled(false);
    CancelButton->setEnabled(false);
    const SeriesOutcome outcome = writeSeries(ctx_, haupt_, writes);
    // 246 is the text number that tellSeriesOutcome reports with for this dialog.
    tellSeriesOutcome(ctx_, outcome, 246);
    if (outcome.allWritten()) {
        accept();
        return;
    }
    // The values stay as typed, so the user can try again or cancel.
    OKButton->setEnabled(true);
    CancelButton->setEnabled(true);
}

void Bremsen::CancelButton_Click()
{
    reject();
}
