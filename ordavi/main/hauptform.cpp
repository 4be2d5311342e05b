#include "main/hauptform.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "app/window_registry.h"
#include "formats/number_text.h"
#include "link/schreibe_cv.h"
#include "main/hauptform_controls.h"
#include "main/main_services.h"
#include "platform/ui.h"
#include "platform/window_timer.h"
#include "texts/main_menu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
// Every control carries its program name, by which other windows and the core find it.
template <typename T> T* named(T* control, const char* name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

QLabel* label(const char* name, const QString& text)
{
    return named(new QLabel(text), name);
}
} // namespace

Hauptform::Hauptform(Context& ctx, MainServices& services, WindowRegistry& windows, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), services_(services), windows_(windows),
      controls_(std::make_unique<HauptformControls>(*this, ctx))
{
    setObjectName(QStringLiteral("Hauptform"));
    setWindowTitle(QStringLiteral("Ordavi"));
    // 1024 pixels wide and 9650 twips (at 15 twips a pixel) high, as the window was laid out.
    resize(1024, 643);
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    installMainMenu(ctx_, *this, [this] { languageChanged(); });

    Timer2 = named(new WindowTimer(750, this), "Timer2");
    Timer3 = named(new WindowTimer(100, this), "Timer3");
    Timer4 = named(new WindowTimer(200, this), "Timer4");
    connect(Timer2, &WindowTimer::tick, this, &Hauptform::Timer2_Tick);
    connect(Timer3, &WindowTimer::tick, this, [this] { runAction([this] { readAll(); }); });
    connect(Timer4, &WindowTimer::tick, this, [this] { runAction([this] { Timer4_Tick(); }); });

    List1 = named(new QListWidget, "List1");
    List1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    List1->setMinimumWidth(300);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });

    COM = named(new QComboBox, "COM");
    connect(COM, &QComboBox::activated, this, [this] { COM_Click(); });
    COM->installEventFilter(this);
    Label1 = label("Label1", QStringLiteral("Serielle Schnittstelle:"));

    auto* portRow = new QHBoxLayout;
    portRow->addWidget(Label1);
    portRow->addWidget(COM, 1);
    auto* left = new QWidget;
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->addLayout(portRow);
    leftColumn->addWidget(List1, 1);

    auto* splitter = new QSplitter;
    splitter->addWidget(left);
    splitter->addWidget(buildEditor());
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    setCentralWidget(splitter);
    farbe_alle_speichern_ = controls_->backColor(MainControl::Alle_speichern);
    registerOwnCommands();
    // The windows read the decoder after their writes as the main window's own writes do; not after
    // the line failed in a write of the step, where the read would tell the fault a second time, nor
    // after a decoder of another kind refused them, whose read would drop the values typed for the
    // table's decoder.
    windows_.setEnvironment(ctx_, *controls_, this, [this] {
        if (!lineFailedInStep(ctx_))
            readAll();
    });
    wireMenuCommands();
    // The menu's accelerators work wherever the focus is: every control that can take it hands
    // them to the menu (eventFilter).
    for (QWidget* control : findChildren<QWidget*>()) {
        if (control->window() == this && control->focusPolicy() != Qt::NoFocus)
            control->installEventFilter(this);
    }
}

Hauptform::~Hauptform()
{
    // The boxes lose the focus as the widgets go, after this window's own part: none of their
    // handlers may run on what is left of it.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

MainControls& Hauptform::controls()
{
    return *controls_;
}

QWidget* Hauptform::buildEditor()
{
    CV_Nummer = named(new QComboBox, "CV_Nummer");
    CV_Nummer->setEditable(true);
    CV_Nummer->setInsertPolicy(QComboBox::NoInsert);
    CV_Nummer->lineEdit()->installEventFilter(this);
    connect(CV_Nummer, &QComboBox::activated, this, [this] { CV_Nummer_Click(); });
    connect(CV_Nummer, &QComboBox::editTextChanged, this, [this] { CV_Wert->setEnabled(true); });
    connect(CV_Nummer->lineEdit(), &QLineEdit::editingFinished, this, [this] { chooserEdited(); });

    CV_Wert = named(new QLineEdit, "CV_Wert");
    CV_Wert->installEventFilter(this);
    // Pasted text gets in only when it is digits, as typed text does.
    CV_Wert->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), CV_Wert));
    connect(CV_Wert, &QLineEdit::textChanged, this, [this] { CV_Wert_Change(); });
    Enter_Taste = named(new QPushButton(QStringLiteral("\u21B5")), "Enter_Taste");
    Enter_Taste->setVisible(false);
    connect(Enter_Taste, &QPushButton::clicked, this, &Hauptform::Enter_Taste_Click);

    CV_Fabrik = named(new QLineEdit, "CV_Fabrik");
    CV_Fabrik->setReadOnly(true);
    Grenzwert = named(new QLineEdit, "Grenzwert");
    Grenzwert->setReadOnly(true);
    Servo_Addr = named(new QLineEdit, "Servo_Addr");
    Servo_Addr->setVisible(false);
    connect(Servo_Addr, &QLineEdit::textChanged, this, [this] { Servo_Addr_Change(); });

    Bezeichnung = named(new QPlainTextEdit, "Bezeichnung");
    Bezeichnung->setReadOnly(true);
    Bezeichnung->setMaximumHeight(76);
    Zusatz_Text = named(new QPlainTextEdit, "Zusatz_Text");
    Zusatz_Text->setReadOnly(true);
    var_Text = label("var_Text", QString());
    var_Text->setWordWrap(true);
    DCC1 = named(new QLineEdit, "DCC1");
    DCC1->setReadOnly(true);
    DCC2 = named(new QLineEdit, "DCC2");
    DCC2->setReadOnly(true);
    Programm_Kennung = label("Programm_Kennung", QString());
    // The identity fields are padded to eight characters, so they line up only in a fixed font.
    Programm_Kennung->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    CV_Zeile = label("CV_Zeile", QString());

    Label2 = label("Label2", QStringLiteral("CV"));
    Label3 = {label("Label3_0", QStringLiteral("Aktueller Wert ")),
              label("Label3_1", QStringLiteral("Fabrik Wert "))};
    Label4 = {label("Label4_0", QStringLiteral("DCC Adresse 1:")),
              label("Label4_1", QStringLiteral("DCC Adresse 2:"))};
    Label5 = label("Label5", QStringLiteral("Bezeichnung"));
    Label6 = label("Label6", QStringLiteral("Mögliche Werte"));
    Label7 = label("Label7", QStringLiteral("Einzelne Werte     Erklärung zu den einzelnen Werten:"));
    Label8 = label("Label8", QStringLiteral("Adresse"));
    Label8->setVisible(false);

    auto* grid = new QGridLayout;
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(CV_Nummer, 0, 1);
    grid->addWidget(Label8, 0, 2);
    grid->addWidget(Servo_Addr, 0, 3);
    grid->addWidget(Label3[0], 1, 0);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(CV_Wert, 1);
    valueRow->addWidget(Enter_Taste);
    grid->addLayout(valueRow, 1, 1);
    grid->addWidget(Label3[1], 1, 2);
    grid->addWidget(CV_Fabrik, 1, 3);
    grid->addWidget(Label6, 2, 0);
    grid->addWidget(Grenzwert, 2, 1, 1, 3);
    grid->addWidget(buildBitBoxes(), 3, 1, 1, 3);
    grid->addWidget(Label5, 4, 0, Qt::AlignTop);
    grid->addWidget(Bezeichnung, 4, 1, 1, 3);
    grid->addWidget(Label4[0], 5, 0);
    grid->addWidget(DCC1, 5, 1);
    grid->addWidget(Label4[1], 5, 2);
    grid->addWidget(DCC2, 5, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* editor = new QWidget;
    auto* column = new QVBoxLayout(editor);
    column->addLayout(grid);
    column->addWidget(Label7);
    column->addWidget(var_Text);
    column->addWidget(Zusatz_Text, 1);
    column->addWidget(Programm_Kennung);
    column->addWidget(CV_Zeile);
    column->addWidget(buildButtons());
    return editor;
}

QWidget* Hauptform::buildBitBoxes()
{
    auto* boxes = new QWidget;
    auto* row = new QHBoxLayout(boxes);
    row->setContentsMargins(0, 0, 0, 0);
    QCheckBox** members[] = {&Check128, &Check64, &Check32, &Check16, &Check8, &Check4, &Check2, &Check1};
    int weight = 128;
    for (QCheckBox** member : members) {
        *member = new QCheckBox(QString::number(weight));
        (*member)->setObjectName(QStringLiteral("Check%1").arg(weight));
        (*member)->setEnabled(false);
        // A change made by the program runs the click handling too, as the boxes always did.
        connect(*member, &QCheckBox::toggled, this, [this] { bits_zu_wert(); });
        row->addWidget(*member);
        weight /= 2;
    }
    row->addStretch(1);
    return boxes;
}

QWidget* Hauptform::buildButtons()
{
    Start = named(new QPushButton(QStringLiteral("Alle CVs einlesen")), "Start");
    Start->installEventFilter(this);
    connect(Start, &QPushButton::clicked, this, [this] { runAction([this] { Start_Click(); }); });
    Einzelne_speichern =
        named(new QPushButton(QStringLiteral("Diese CV in den Decoder speichern")), "Einzelne_speichern");
    connect(Einzelne_speichern, &QPushButton::clicked, this,
            [this] { runAction([this] { Einzelne_speichern_Click(); }); });
    Alle_speichern = named(new QPushButton(QStringLiteral("Alle geänderten CVs in den Decoder speichern")),
                           "Alle_speichern");
    connect(Alle_speichern, &QPushButton::clicked, this,
            [this] { runAction([this] { Alle_speichern_Click(); }); });

    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(Start);
    row->addWidget(Einzelne_speichern);
    row->addWidget(Alle_speichern);
    return buttons;
}

bool Hauptform::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+X typed in the port chooser is the splash's key there, not the shortcut of "Beenden".
        if (watched == COM && key->key() == Qt::Key_X && key->modifiers() == Qt::ControlModifier) {
            event->accept();
            return true;
        }
        // A menu's accelerator goes to the menu, not to a control's own keys (Ctrl+A selects all
        // in the list and the boxes, Ctrl+U deletes the line, Ctrl+X cuts): the control leaves the
        // event unaccepted.
        if (isMenuAccelerator(*key))
            return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == CV_Wert)
            return valueKey(key);
        if (watched == CV_Nummer->lineEdit())
            return chooserKey(key);
        if (watched == Start)
            return startKey(key);
        if (watched == COM)
            return portKey(key);
    }
    return QMainWindow::eventFilter(watched, event);
}

void Hauptform::changeEvent(QEvent* event)
{
    // The first activation after the load gives the read button the focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !ctx_.editor.fokus_gesetzt &&
        ctx_.editor.fenster_geladen) {
        Start->setFocus();
        ctx_.editor.fokus_gesetzt = true;
    }
    QMainWindow::changeEvent(event);
}

void Hauptform::message(const QString& text)
{
    ctx_.texts.meldung = text;
    ctx_.texts.antwort = ctx_.ui.message(text);
}

QString Hauptform::var(int n) const
{
    return messageText(ctx_, n);
}

QString Hauptform::cap(int n) const
{
    return captionText(ctx_, n);
}

// --- What the value check uses of the window

QString Hauptform::valueText() const
{
    return CV_Wert->text();
}

void Hauptform::setValueText(const QString& text)
{
    CV_Wert->setText(text);
}

QString Hauptform::currentValue() const
{
    const int row = leadingInt(CV_Nummer->currentText());
    return row >= 0 && row < CvTable::rows ? ctx_.editor.cv_tabelle(row, 2) : QString();
}

void Hauptform::refuse()
{
    message(var(191));
}

void Hauptform::refuseWithReason(int reason)
{
    message(var(191) + QStringLiteral("\r\n") + var(reason));
}

QString Hauptform::askAccessCode()
{
    return ctx_.ui.inputBox(var(280), var(281));
}

QString Hauptform::chooserText() const
{
    return CV_Nummer->currentText();
}

QString Hauptform::permittedText() const
{
    return Grenzwert->text();
}

QStringList Hauptform::listLines() const
{
    QStringList lines;
    for (int i = 0; i < List1->count(); ++i)
        lines << List1->item(i)->text();
    return lines;
}

void Hauptform::setListIndex(int index)
{
    List1->setCurrentRow(index);
}

void Hauptform::replaceListLines(const QStringList& lines)
{
    List1->clear();
    Programm_Kennung->clear();
    Programm_Kennung->setVisible(false);
    CV_Zeile->clear();
    CV_Zeile->setVisible(false);
    for (const QString& line : lines)
        controls_->addListItem(line);
}

bool Hauptform::writeCv(int cv, int value)
{
    return writeOne(cv, value);
}

void Hauptform::pause(double seconds)
{
    services_.warte_sekunden(seconds);
}

void Hauptform::accessDenied()
{
    Enter_Taste->setStyleSheet(QString());
    CV_Wert->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255)"));
    highlightListLine(shownCv());
    Start->setEnabled(true);
    Start->setVisible(true);
    Start->setFocus();
}

void Hauptform::endEdit()
{
    shownValue_ = CV_Wert->text();
    // The boxes show the value the edit ended with, so that a box ticked next adds to it.
    if (Check1->isEnabled())
        showValueBits(leadingInt(shownValue_));
    CV_Wert->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255)"));
    QFont font = CV_Wert->font();
    font.setBold(false);
    CV_Wert->setFont(font);
    Enter_Taste->setVisible(false);
    Alle_speichern->setEnabled(true);
    Einzelne_speichern->setEnabled(true);
    ctx_.editor.markierungen = false;
}
