/*
 * Puts a speed-table editor on screen and keeps the controls in step with it. A StepGraph fills
 * the dialog, and the chooser row, the help text and the buttons are laid over it. The menu offers
 * curve generators. Each user action, whether from the chooser, the value box, a button, a menu
 * item or a drag on the graph, makes one call on editor_ and then calls showEditor, which copies
 * the editor's chosen step, value text and description back into the controls and repaints the
 * graph. A take-over accepts the dialog, and every other way out ends in the editor's cancel.
 */
#include "dialogs/driving/speed_table_window.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/driving/step_graph.h"
#include "dialogs/driving/wrapping_button.h"
#include "platform/named_widget.h"
#include "platform/window_keys.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

SpeedTableWindow::SpeedTableWindow(Context& ctx, MainControls& haupt, DrivingSession& session, TableKind kind,
                                   QWidget* parent)
    : QDialog(parent), ctx_(ctx), editor_(ctx, haupt, session, kind)
{
    // build must come first: Form_Load sets texts on the controls build creates and may hide some
    // of them.
    build();
    Form_Load();
    setWindowKeys(*this, {nullptr, Abbrechen});
}

void SpeedTableWindow::build()
{
    const bool speeds = editor_.kind() == TableKind::Speeds;
    // The object name follows the table kind: "FahrstufenF5" for speeds and "Fahrstufen"
    // otherwise.
    setObjectName(speeds ? QStringLiteral("FahrstufenF5") : QStringLiteral("Fahrstufen"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // buildMenu reaches the bar through layout(), so it has to run after outer has been set on
    // this dialog.
    buildMenu();

    // The controls lie on the drawing, as on the original window: the chooser row along the top
    // edge, the help and the buttons in the right quarter, clear of the squares.
    p = new StepGraph(editor_, this);
    p->setObjectName(speeds ? QStringLiteral("pbox") : QStringLiteral("p"));
    outer->addWidget(p);

    // The controls are children of the graph. StepGraph::overFreeArea uses childAt to ignore drags
    // that pass over them.
    Label1 = named(new QLabel(p), "Label1");
    Combo1 = named(new QComboBox(p), "Combo1");
    Label2 = named(new QLabel(p), "Label2");
    Text1 = named(new QLineEdit(p), "Text1");
    Text2 = named(new QLineEdit(p), "Text2");
    sidePanel_ = new QWidget(p);
    Text3 = named(new QPlainTextEdit(sidePanel_), "Text3");
    Zuruecksetzen = named(new WrappingButton(sidePanel_), "Zuruecksetzen");
    Uebernehmen = named(new WrappingButton(sidePanel_), "Uebernehmen");
    Abbrechen = named(new WrappingButton(sidePanel_), "Abbrechen");
    Text1->setMaximumWidth(60);
    Text2->setReadOnly(true);
    Text3->setReadOnly(true);

    auto* chooserRow = new QHBoxLayout;
    chooserRow->addWidget(Label1);
    chooserRow->addWidget(Combo1);
    chooserRow->addSpacing(24);
    chooserRow->addWidget(Label2);
    chooserRow->addWidget(Text1);
    chooserRow->addSpacing(24);
    chooserRow->addWidget(Text2, 1);
    auto* side = new QVBoxLayout(sidePanel_);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(Text3, 1);
    side->addSpacing(12);
    side->addWidget(Zuruecksetzen);
    side->addSpacing(12);
    side->addWidget(Uebernehmen);
    side->addWidget(Abbrechen);
    // Row 0 holds the chooser row across both columns. Column 0 and row 1 take all the stretch,
    // which keeps the left area free for the squares and pushes the side panel into the
    // bottom-right cell.
    auto* grid = new QGridLayout(p);
    grid->addLayout(chooserRow, 0, 0, 1, 2);
    grid->addWidget(sidePanel_, 1, 1);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    // The side panel's width is set in eventFilter whenever the graph is resized.
    p->installEventFilter(this);

    // activated and textEdited fire only on user input, not on the setCurrentIndex and setText
    // calls made by showEditor.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Text1, &QLineEdit::textEdited, this, [this] { Text1_Change(); });
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Text1_Enter(); });
    connect(Zuruecksetzen, &QPushButton::clicked, this, [this] { Zuruecksetzen_Click(); });
    connect(Uebernehmen, &QPushButton::clicked, this, [this] { Uebernehmen_Click(); });
    connect(Abbrechen, &QPushButton::clicked, this, [this] { Abbrechen_Click(); });
    // A press or drag on the graph changes the chosen step and its value, so the chooser and the
    // value box are refreshed from the editor.
    connect(p, &StepGraph::edited, this, [this] { showEditor(); });
    resize(960, 660);
    setMinimumSize(860, 560);
}

void SpeedTableWindow::buildMenu()
{
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    // The menu caption and each item caption are looked up by number through menuText.
    mnu_tabelle = bar->addMenu(menuText(ctx_, 156));
    mnu_tabelle->setObjectName(QStringLiteral("mnu_tabelle"));
    const struct
    {
        const char* name;
        int caption; // menu text
        Curve curve;
    } items[] = {
        {"mnu_standart", 157, Curve::Standard},
        {"mnu_E_FS1", 158, Curve::FromStep1},
        {"mnu_E_FS28", 160, Curve::FromStep28},
        {"mnu_E_FS1_28", 162, Curve::Steps1And28},
        {"mnu_E_FS_1_14_28", 164, Curve::Steps1_14_28},
        {"mnu_log", 166, Curve::Log},
        {"mnu_expo", 167, Curve::Expo},
        {"mnu_ueberhoeht", 302, Curve::Raised},
    };
    for (const auto& item : items) {
        QAction* action = mnu_tabelle->addAction(menuText(ctx_, item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        const Curve curve = item.curve;
        // curve is copied out of the loop entry so each lambda keeps its own value.
        connect(action, &QAction::triggered, this, [this, curve] { generate(curve); });
    }
}

void SpeedTableWindow::Form_Load()
{
    setWindowTitle(captionText(ctx_, 237));
    Label1->setText(captionText(ctx_, 238));
    Label2->setText(captionText(ctx_, 239));
    QString help;
    // The five help texts are joined with nothing between them.
    for (int n = 240; n <= 244; ++n)
        help += captionText(ctx_, n);
    Text3->setPlainText(help);
    Zuruecksetzen->setCaption(captionText(ctx_, 245));
    Uebernehmen->setCaption(captionText(ctx_, 246));
    Abbrechen->setCaption(captionText(ctx_, 247));
    // Index 0 to 27 stands for steps 1 to 28, so a combo index is the 0-based step the editor
    // expects.
    for (int step = 1; step <= 28; ++step)
        Combo1->addItem(QString::number(step));
    editor_.load();
    // For a read-back table only Abbrechen stays, and the generators are hidden with their menu.
    if (editor_.readBack()) {
        for (QPushButton* button : std::initializer_list<QPushButton*>{Uebernehmen, Zuruecksetzen}) {
            button->setEnabled(false);
            button->setVisible(false);
        }
        mnu_tabelle->menuAction()->setVisible(false);
    }
    showEditor();
}

// The side panel takes 78 of the 410 scale units across the graph. For example, a graph 960 pixels
// wide gives 960 * 78 / 410 = 182 pixels after integer division.
bool SpeedTableWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The help and the buttons keep to the band right of x = 320 on the scale, clear of the squares.
    if (watched == p && event->type() == QEvent::Resize)
        sidePanel_->setFixedWidth(p->width() * 78 / 410);
    return QDialog::eventFilter(watched, event);
}

void SpeedTableWindow::showEditor()
{
    // The blockers keep any handler from running while the controls are set from the editor.
    const QSignalBlocker chooser(Combo1);
    const QSignalBlocker value(Text1);
    Combo1->setCurrentIndex(editor_.chosenStep());
    // setText moves the cursor to the end, so while the user types, an unchanged text is left
    // alone to keep the cursor and the selection where they are.
    if (Text1->text() != editor_.valueText())
        Text1->setText(editor_.valueText());
    Text2->setText(editor_.description());
    p->update();
}

void SpeedTableWindow::Combo1_Click()
{
    editor_.chooseStep(Combo1->currentIndex());
    showEditor();
}

void SpeedTableWindow::Text1_Change()
{
    // Each keystroke is passed to the editor, while Return calls enterValue.
    editor_.changeValueText(Text1->text());
    showEditor();
}

void SpeedTableWindow::Text1_Enter()
{
    editor_.enterValue();
    showEditor();
}

void SpeedTableWindow::Zuruecksetzen_Click()
{
    editor_.reset();
    showEditor();
}

void SpeedTableWindow::Uebernehmen_Click()
{
    editor_.takeOver();
    // closing_ keeps a later reject from cancelling a table that has already been taken over.
    closing_ = true;
    accept();
}

void SpeedTableWindow::Abbrechen_Click()
{
    editor_.cancel();
    // This calls the base reject, not the override, so the editor's cancel runs only once.
    closing_ = true;
    QDialog::reject();
}

void SpeedTableWindow::reject()
{
    // Escape and the window's close button end up here, and they cancel unless the dialog is
    // already closing.
    if (!closing_)
        Abbrechen_Click();
}

void SpeedTableWindow::generate(Curve curve)
{
    editor_.generate(curve);
    showEditor();
}
