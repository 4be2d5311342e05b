/*
 * Runs the receiver-evaluation editor for vehicle classes or vehicle numbers. EditorTexts picks
 * the name and captions by kind, eight Platz combos hold the places, and Grid1 shows an
 * EvaluationGrid through EvaluationGridModel. Double clicks go to the grid, which may ask for the
 * command picker or a note. The buttons clear functions or places, and Speichern passes the grid,
 * the places, a battery-dialog callback and the pause to saveEvaluation. While a save runs,
 * saving_ blocks input, closing and rejection. The constructor must build the widgets before
 * loading texts, places and the grid, which all fill them.
 */
#include "dialogs/evaluation/evaluation_editor.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/evaluation/akku_test.h"
#include "dialogs/evaluation/bold_label.h"
#include "dialogs/evaluation/command_picker.h"
#include "dialogs/evaluation/evaluation_grid_model.h"
#include "dialogs/evaluation/evaluation_notes.h"
#include "dialogs/evaluation/evaluation_save.h"
#include "link/helpers.h"
#include "platform/ui.h"
#include "platform/window_keys.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The caption numbers of one editor. A label's text is its caption directly followed by the next.
struct EditorTexts
{
    const char* name;
    int title, places, grid, frame, doubleClickNote, clearFunctionsNote, clearPlacesNote;
    int save, clearFunctions, cancel, clearPlaces;
};

// Both frames read "Einstellen:"; the class editor shares the number editor's caption for it.
constexpr EditorTexts classTexts{"G_Receiver", 319, 320, 321, 216, 322, 324, 326, 328, 329, 330, 331};
constexpr EditorTexts numberTexts{"F_Receiver", 213, 214, 215, 216, 217, 219, 221, 223, 224, 225, 226};

const EditorTexts& textsOf(EvaluationKind kind)
{
    return kind == EvaluationKind::VehicleClass ? classTexts : numberTexts;
}

QString joined(const Context& ctx, int first)
{
    // For example, first = 217 joins captions 217 and 218 with nothing between them.
    return captionText(ctx, first) + captionText(ctx, first + 1);
}

} // namespace

EvaluationEditor::EvaluationEditor(Context& ctx, MainControls& haupt, EvaluationKind kind, QWidget* parent)
    : QDialog(parent), ctx_(ctx), haupt_(haupt), kind_(kind),
      grid_(kind, ctx.editor.cv_tabelle, ctx.decoder.xt_version), pause_(warte_sekunden)
{
    setObjectName(QLatin1String(textsOf(kind).name));
    buildControls();
    loadTexts();
    loadPlaces();
    configureGrid();
    setWindowKeys(*this, {nullptr, Command3});
}

void EvaluationEditor::buildControls()
{
    const QString prefix =
        kind_ == EvaluationKind::VehicleClass ? QStringLiteral("G_Platz") : QStringLiteral("F_Platz");
    const int firstPlaceCv = shapeOf(kind_).firstPlaceCv;
    auto* outer = new QVBoxLayout(this);
    // Only the class editor gets a menu bar; for the other kind mnu_help stays null, which
    // loadTexts checks.
    if (kind_ == EvaluationKind::VehicleClass) {
        menuBar_ = new QMenuBar;
        mnu_help = menuBar_->addAction(QStringLiteral("Hilfe"));
        mnu_help->setObjectName(QStringLiteral("mnu_help"));
        outer->setMenuBar(menuBar_);
    }
    content_ = new QWidget;
    outer->addWidget(content_);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);

    Label2[0] = boldLabel();
    column->addWidget(Label2[0]);
    auto* placeRow = new QGridLayout;
    for (int k = 1; k <= 8; ++k) {
        Label3[k - 1] = new QLabel(QStringLiteral("CV%1").arg(firstPlaceCv + k - 1));
        Label3[k - 1]->setAlignment(Qt::AlignCenter);
        Platz[k - 1] = new QComboBox;
        Platz[k - 1]->setObjectName(prefix + QString::number(k));
        placeRow->addWidget(Label3[k - 1], 0, k - 1);
        placeRow->addWidget(Platz[k - 1], 1, k - 1);
        // activated fires only on a user choice, not on setCurrentIndex, so loading the places
        // highlights nothing; Command4 calls Platz_Click itself.
        connect(Platz[k - 1], &QComboBox::activated, this, [this, k] { Platz_Click(k); });
    }
    // The stretch after the eight columns keeps the combos at their natural width, pushed to the
    // left.
    placeRow->setColumnStretch(8, 1);
    column->addLayout(placeRow);

    Label2[1] = boldLabel();
    column->addWidget(Label2[1]);
    Grid1 = new QTableView;
    Grid1->setObjectName(QStringLiteral("Grid1"));
    // The arrow keys go from cell to cell; Tab goes on to the buttons instead of round the cells.
    Grid1->setTabKeyNavigation(false);
    column->addWidget(Grid1, 1);

    Frame1 = new QGroupBox;
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* notes = new QVBoxLayout(Frame1);
    for (QLabel*& label : Label1) {
        label = new QLabel;
        notes->addWidget(label);
    }
    Label4 = new QLabel;
    notes->addWidget(Label4);
    column->addWidget(Frame1);

    auto* buttons = new QHBoxLayout;
    for (auto [button, name] : {std::pair{&Command2, "Command2"},
                                {&Command4, "Command4"},
                                {&Command3, "Command3"},
                                {&Command1, "Command1"}}) {
        *button = new QPushButton;
        (*button)->setObjectName(QLatin1String(name));
        buttons->addWidget(*button);
    }
    column->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &EvaluationEditor::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &EvaluationEditor::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &EvaluationEditor::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &EvaluationEditor::Command4_Click);
}

void EvaluationEditor::loadTexts()
{
    const EditorTexts& t = textsOf(kind_);
    if (mnu_help)
        mnu_help->setText(QLatin1Char(' ') + menuText(ctx_, 142));
    setWindowTitle(captionText(ctx_, t.title));
    Label2[0]->setText(captionText(ctx_, t.places));
    Label2[1]->setText(captionText(ctx_, t.grid));
    Frame1->setTitle(captionText(ctx_, t.frame));
    Label1[0]->setText(joined(ctx_, t.doubleClickNote));
    Label1[1]->setText(joined(ctx_, t.clearFunctionsNote));
    Label4->setText(joined(ctx_, t.clearPlacesNote));
    Command1->setText(captionText(ctx_, t.save));
    Command2->setText(captionText(ctx_, t.clearFunctions));
    Command3->setText(captionText(ctx_, t.cancel));
    Command4->setText(captionText(ctx_, t.clearPlaces));
}

void EvaluationEditor::loadPlaces()
{
    for (int k = 1; k <= 8; ++k) {
        // Each place box lists 0 to columns - 1, so an entry's index equals its class or number.
        for (int n = 0; n < grid_.columns(); ++n)
            Platz[k - 1]->addItem(QString::number(n));
        // A stored value the box does not list shows as an empty box; the save leaves its CV alone.
        Platz[k - 1]->setCurrentIndex(placeEntry(kind_, ctx_.editor.cv_tabelle, k));
    }
}

void EvaluationEditor::configureGrid()
{
    model_ = new EvaluationGridModel(ctx_, grid_, this);
    Grid1->setModel(model_);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    Grid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid1->resizeColumnsToContents();
    Grid1->setCurrentIndex(model_->index(0, 0));
    // Makes room for the header, every row, the frame on both sides and a horizontal scroll bar,
    // so all rows show without vertical scrolling even when the columns overflow.
    const int rows = Grid1->horizontalHeader()->height() + Grid1->verticalHeader()->length();
    Grid1->setMinimumHeight(rows + 2 * Grid1->frameWidth() +
                            Grid1->horizontalScrollBar()->sizeHint().height());
    connect(Grid1, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { Grid1_DblClick(index.row() + 1, index.column() + 1); });
    resize(900, sizeHint().height());
}

void EvaluationEditor::Platz_Click(int k)
{
    const int entry = Platz[k - 1]->currentIndex();
    // Entry n highlights model column n + 1, so class 0 highlights column 1; an empty box
    // highlights nothing.
    if (entry >= 0)
        model_->highlight(entry + 1);
}

void EvaluationEditor::Grid1_DblClick(int row, int column)
{
    // grid_ has been handed to the running save, so it is not changed meanwhile.
    if (saving_)
        return;
    const GridReaction reaction = grid_.doubleClick(row, column);
    // Refreshes first because doubleClick may already have changed cells, for instance clearing
    // the off-only cell before the picker opens.
    model_->refresh();
    switch (reaction.kind) {
    case GridReaction::Kind::None:
        break;
    case GridReaction::Kind::PickCommand:
        // The picker starts from the column's current command and returns it unchanged on cancel,
        // so setCommand then rewrites the same value.
        grid_.setCommand(column, waehle_befehl(ctx_, kind_, column, grid_.command(column), this));
        model_->refresh();
        break;
    case GridReaction::Kind::TransistorNote:
        zeige_transistor_hinweis(ctx_);
        break;
    case GridReaction::Kind::ColumnHint:
        zeige_spalten_hinweis(ctx_, column);
        break;
    }
    Grid1->setCurrentIndex(model_->index(row - 1, column - 1));
}

void EvaluationEditor::Command1_Click()
{
    if (saving_)
        return;
    // The save runs for several seconds while events flow; the editor takes no input meanwhile.
    saving_ = true;
    // Only content_ and the menu bar are disabled. The dialog itself keeps handling events, while
    // closeEvent and reject refuse to close it.
    content_->setEnabled(false);
    if (menuBar_)
        menuBar_->setEnabled(false);
    const bool saved =
        saveEvaluation(ctx_, haupt_, grid_, places(), {[this] { return showBatteryDialog(); }, pause_});
    saving_ = false;
    // After a save that did not write everything the typed values stay, so the user can try again.
    content_->setEnabled(true);
    if (menuBar_)
        menuBar_->setEnabled(true);
    // Only a complete save closes the editor, with Accepted and cancelled_ false.
    if (saved)
        accept();
}

void EvaluationEditor::Command2_Click()
{
    // Clears every cell except refused ones, including the command and flag rows.
    grid_.clearFunctions();
    model_->refresh();
}

void EvaluationEditor::Command3_Click()
{
    cancelled_ = true;
    // done(Rejected) goes straight to QDialog, past the overridden reject. cancelled_ marks the
    // close as Abbrechen rather than the close box.
    done(Rejected);
}

void EvaluationEditor::Command4_Click()
{
    for (int k = 1; k <= 8; ++k) {
        // Only boxes not yet at entry 0 change, and each change highlights column 1, as a user
        // choice of 0 would.
        if (Platz[k - 1]->currentIndex() != 0) {
            Platz[k - 1]->setCurrentIndex(0);
            Platz_Click(k);
        }
    }
}

void EvaluationEditor::closeEvent(QCloseEvent* event)
{
    // Ignoring the close event while saving keeps the editor alive for the save's callbacks.
    if (saving_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void EvaluationEditor::reject()
{
    if (!saving_)
        QDialog::reject();
}

BatteryChoice EvaluationEditor::showBatteryDialog()
{
    AkkuTest dialog(ctx_, this);
    ctx_.ui.showModal(dialog);
    return dialog.choice();
}

EvaluationPlaces EvaluationEditor::places() const
{
    EvaluationPlaces values{};
    for (int k = 0; k < 8; ++k)
        values[k] = Platz[k]->currentIndex();
    return values;
}
