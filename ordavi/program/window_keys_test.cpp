#include "app/context.h"
#include "dialogs/driving/speed_table_window.h"
#include "firmware/unzip_dialog.h"
#include "main/aktive_com.h"
#include "main/cv_abfrage.h"
#include "main/hauptform.h"
#include "platform/settings_store.h"
#include "tests/support/cv_write_requests.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/shown_window.h"
#include "tests/support/tab_chain.h"
#include "tests/support/window_tour.h"
#include "texts/language_window.h"
#include "tools/decoder-sim/decoder_sim.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

// What Enter in a box does where a window's description gives it a meaning: how many requests it
// sends to the module, and the check, which gets the window and what reached the module.
struct EnterMeaning
{
    int requests;
    std::function<void(QDialog& window, const QList<QByteArray>& sent)> check;
};

// The keys of a window as its description gives them.
struct KeyRow
{
    // Escape presses it; nullptr: the window has no cancel button, Escape closes it as its close box.
    const char* cancelButton;
    // Enter presses it from every control that gives Enter no meaning of its own; nullptr: no
    // button is the window's default.
    const char* defaultButton = nullptr;
    // What the walk types into each box before Enter.
    QString typed = QStringLiteral("7");
    // The boxes (object names) where Enter has a meaning of its own.
    std::map<QString, EnterMeaning> enter = {};
    // For a window whose buttons act on what it lists: fills the list before the walk, and what
    // the window then shows, which no Enter may change.
    std::function<void(QDialog& window)> fill = {};
    std::function<QString(QDialog& window)> shown = {};
};

// A live servo telegram: identification, command and the frame selector, value, check byte.
QList<QByteArray> liveTelegram(int selector, int value)
{
    QByteArray frame;
    frame.append(char(selector)).append(char(value)).append(char((selector + value) % 256));
    return {"%", "EWM", frame};
}

// Enter in the box of servo position k moves slider k to the typed value, selects option k and
// sends the value live: position 1 with selector 2, the others with selector 3.
EnterMeaning servoPosition(int k)
{
    return {3, [k](QDialog& window, const QList<QByteArray>& sent) {
                auto* slider = window.findChild<QSlider*>(QStringLiteral("Slider%1").arg(k));
                auto* option = window.findChild<QRadioButton*>(QStringLiteral("Option%1").arg(k));
                ASSERT_TRUE(slider && option);
                EXPECT_EQ(slider->value(), 100);
                EXPECT_TRUE(option->isChecked());
                EXPECT_EQ(sent, liveTelegram(k == 1 ? 2 : 3, 100));
            }};
}

// Enter in the value box moves the chosen step's square (step 1 when the editor opens) to the
// value and marks the step; nothing reaches the decoder.
void movesChosenSquare(QDialog& window, const QList<QByteArray>& sent)
{
    auto& editor = dynamic_cast<SpeedTableWindow&>(window).editor();
    EXPECT_EQ(editor.squareTop(0), 45.0f);
    EXPECT_TRUE(editor.isChanged(1));
    EXPECT_TRUE(sent.isEmpty());
}

// Enter in the search field searches the help text; nothing reaches the decoder.
void searches(QDialog& window, const QList<QByteArray>& sent)
{
    auto* results = window.findChild<QListWidget*>(QStringLiteral("List1"));
    ASSERT_TRUE(results);
    EXPECT_GT(results->count(), 0);
    EXPECT_TRUE(sent.isEmpty());
}

// The list changer of an empty list folder: two names listed and chosen, which "Dateien
// einlesen" would read and take off the list.
void listTwoSavedLists(QDialog& window)
{
    auto* names = window.findChild<QListWidget*>(QStringLiteral("List1"));
    ASSERT_TRUE(names);
    names->addItems({QStringLiteral("a.mvr"), QStringLiteral("b.mvr")});
    names->selectAll();
}

QString listedAndChosen(QDialog& window)
{
    const auto* names = window.findChild<QListWidget*>(QStringLiteral("List1"));
    QStringList entries;
    for (int i = 0; i < names->count(); ++i) {
        const QListWidgetItem* entry = names->item(i);
        entries << entry->text() + (entry->isSelected() ? QStringLiteral(" (chosen)") : QString());
    }
    return entries.join(QStringLiteral(", "));
}

const std::map<QString, KeyRow>& keyRows()
{
    static const std::map<QString, KeyRow> rows{
        {"Anzeigen", {nullptr}},
        {"Blaulicht", {"Abbrechen"}},
        {"Bremsen", {"CancelButton", "OKButton"}},
        {"Busautomatik", {"cmdCancel", "cmdOK"}},
        {"Change_CV_Listen",
         {"Command2", nullptr, QStringLiteral("7"), {}, listTwoSavedLists, listedAndChosen}},
        {"DCC_Adresse", {"Command2", "Command1"}},
        // The export button has the focus whenever the window is active: Enter exports.
        {"EEPROM", {"Command2", "Command1"}},
        {"FW_automatik", {"cmdCancel", "cmdOK"}},
        {"F_Receiver", {"Command3"}},
        {"Fahr_Tabellen", {nullptr, "Command1"}},
        {"Fahrstufen", {"Abbrechen", nullptr, QStringLiteral("45"), {{"Text1", {0, movesChosenSquare}}}}},
        {"FahrstufenF5", {"Abbrechen", nullptr, QStringLiteral("45"), {{"Text1", {0, movesChosenSquare}}}}},
        {"Firmware_Auswahl", {"Command2", "OKButton"}},
        {"Firmware_Hilfe", {"cmdOK", "cmdOK"}},
        {"G_Receiver", {"Command3"}},
        {"Generell", {"Command2", "Command1"}},
        {"Generell_Hilfe", {"cmdOK", "cmdOK"}},
        {"Information", {nullptr, "Command1"}},
        {"Lichtfunktion", {"Command1", "Command2"}},
        {"Lorry", {nullptr}},
        {"MovrixXT_Hilfe", {"cmdOK", "cmdOK"}},
        {"Pre_Fahrstufen", {"Command2", "Command1", QStringLiteral("100")}},
        {"RAM", {"Command2", "Command1"}},
        {"Servo", {"Command2", "Command1"}},
        {"Servo_Hilfe", {"cmdOK", "cmdOK"}},
        {"Servo_Setup2",
         {"Command1",
          nullptr,
          QStringLiteral("100"),
          {{"CV31", servoPosition(1)}, {"CV32", servoPosition(2)}}}},
        {"Servo_Setup3",
         {"Command1",
          nullptr,
          QStringLiteral("100"),
          {{"CV31", servoPosition(1)}, {"CV32", servoPosition(2)}, {"CV33", servoPosition(3)}}}},
        {"Servo_Setup4",
         {"Command1",
          nullptr,
          QStringLiteral("100"),
          {{"CV31", servoPosition(1)},
           {"CV32", servoPosition(2)},
           {"CV33", servoPosition(3)},
           {"CV34", servoPosition(4)}}}},
        {"Suchen_Index", {"Command1"}},
        {"Suchen_Text", {"Command1", nullptr, QStringLiteral("CV"), {{"Text1", {0, searches}}}}},
        {"TSOP", {"Command1", "Command2"}},
        {"Toggle", {"Command2", "Command1"}},
        {"Ueber_uns", {nullptr, "cmdOK"}},
        {"VA_Busautomatik", {"Command1"}},
        {"VA_FWautomatik", {"Command1"}},
        {"V_Busautomatik", {"Command2"}},
        {"V_FWautomatik", {"Command2"}},
        {"Vergleichen", {nullptr}},
        {"WartungRead", {nullptr}},
        {"WartungWrite", {"Command2", "Command1"}},
        {"Weiche", {"Command2", "Command1"}},
        {"ZizoVoviziz", {"Command2", "Command1"}},
        // Any key closes the splash.
        {"frmSplash", {nullptr}},
    };
    return rows;
}

bool isBox(const QWidget* widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
        return !text->isReadOnly();
    return false;
}

// The controls a user can tab to, buttons aside: boxes, options, check boxes, lists, sliders.
QList<QWidget*> focusableControls(QDialog& window)
{
    QList<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isVisibleTo(&window) &&
            widget->isEnabled() && !qobject_cast<QPushButton*>(widget))
            controls << widget;
    }
    return controls;
}

// The texts of the boxes other than `except`, by object name.
QString otherBoxes(QDialog& window, const QWidget* except)
{
    QStringList texts;
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        if (box != except && isBox(box))
            texts << box->objectName() + QLatin1Char('=') + box->text();
    }
    return texts.join(QLatin1Char(' '));
}

// Replaces the box's text in one edit, as pasting does, so that no window checks the digits on
// their way in; returns the text it held.
QString type(QWidget& box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(&box)) {
        const QString held = line->text();
        line->selectAll();
        line->insert(text);
        return held;
    }
    QTest::keyClicks(&box, text);
    return {};
}

// The requests the module took after the first `count` of them.
QList<QByteArray> requestsSince(DecoderSim& module, qsizetype count)
{
    return module.requests().mid(count);
}

// Changes the window as a user would before cancelling: types into its first box, else turns over
// its first check box.
void changeFirstControl(QDialog& window, const QString& typed)
{
    const QList<QWidget*> controls = focusableControls(window);
    const auto box = std::find_if(controls.begin(), controls.end(), isBox);
    if (box != controls.end()) {
        (*box)->setFocus();
        type(**box, typed);
        return;
    }
    for (QWidget* control : controls) {
        if (auto* check = qobject_cast<QCheckBox*>(control)) {
            check->setFocus();
            check->click();
            return;
        }
    }
}

// Enter in every control of the window, with a value typed into each box first; then Escape.
void walk(DecoderSim& module, QDialog& window, const KeyRow& row)
{
    const qsizetype opening = module.requests().size();
    bool enterSends = false;
    if (row.fill)
        row.fill(window);
    const QString shown = row.shown ? row.shown(window) : QString();
    for (QWidget* control : focusableControls(window)) {
        const std::string name =
            control->objectName().toStdString() + " (" + control->metaObject()->className() + ")";
        SCOPED_TRACE(name);
        const auto meaning = row.enter.find(control->objectName());
        const bool box = isBox(control);
        // With a default button, Enter anywhere else presses it (EnterPressesTheDefaultButton);
        // which button that is, is checked after the walk.
        if (row.defaultButton && meaning == row.enter.end())
            continue;
        control->setFocus();
        const QString held = box ? type(*control, row.typed) : QString();
        const QString others = otherBoxes(window, control);
        const qsizetype before = module.requests().size();
        QTest::keyClick(control, Qt::Key_Return);
        ASSERT_TRUE(window.isVisible()) << "Enter closed the window";
        if (meaning != row.enter.end()) {
            const int requests = meaning->second.requests;
            enterSends = enterSends || requests > 0;
            // What Enter sends may leave on a timer's next tick, and each request may take the
            // module's whole reply time: the bound only ends a wait for requests that never come.
            const auto sent = [&] { return module.requests().size() >= before + requests; };
            EXPECT_TRUE(QTest::qWaitFor(sent, 10000));
            meaning->second.check(window, requestsSince(module, before));
        } else {
            EXPECT_EQ(requestsSince(module, before), QList<QByteArray>{}) << "Enter reached the module";
        }
        EXPECT_EQ(otherBoxes(window, control), others) << "Enter changed another box";
        if (row.shown) {
            EXPECT_EQ(row.shown(window), shown) << "Enter pressed a button";
        }
        // Each box is walked on its own: the next one meets the window as it opened.
        if (qobject_cast<QLineEdit*>(control))
            type(*control, held);
    }
    if (!enterSends) {
        // A timer started by Enter would send later: nothing may come within half a second.
        QTest::qWait(500);
        EXPECT_EQ(requestsSince(module, opening), QList<QByteArray>{}) << "the walk reached the module";
    }

    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        const bool named = row.defaultButton && button->objectName() == QLatin1String(row.defaultButton);
        EXPECT_EQ(button->isDefault(), named)
            << button->objectName().toStdString()
            << (named ? " is not the default" : " is a default besides the window's own");
        EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString() << " becomes the default";
    }

    // Escape meets a window the user has changed. What follows the window once it has gone (a
    // read) is the program's, not the window's.
    const qsizetype beforeChange = module.requests().size();
    changeFirstControl(window, row.typed);

    std::optional<QSignalSpy> cancelled;
    if (row.cancelButton) {
        auto* button = window.findChild<QAbstractButton*>(QLatin1String(row.cancelButton));
        ASSERT_TRUE(button) << "no cancel button " << row.cancelButton;
        cancelled.emplace(button, &QAbstractButton::clicked);
    }
    bool closeBox = false;
    struct CloseWatch : QObject
    {
        bool* seen;
        explicit CloseWatch(bool* flag) : seen(flag) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Close)
                *seen = true;
            return false;
        }
    } watch(&closeBox);
    window.installEventFilter(&watch);
    QWidget* focus = window.focusWidget();
    QTest::keyClick(focus ? focus : &window, Qt::Key_Escape);
    window.removeEventFilter(&watch);
    EXPECT_FALSE(window.isVisible()) << "Escape left the window open";
    EXPECT_EQ(requestsSince(module, beforeChange), QList<QByteArray>{}) << "Escape reached the module";
    if (row.cancelButton)
        EXPECT_FALSE(cancelled->isEmpty()) << "Escape did not press " << row.cancelButton;
    else
        EXPECT_TRUE(closeBox) << "Escape did not take the close box's path";
}

// Enter in a box commits it and does nothing more where the window has no default button, and
// Escape cancels, in every window; where a window gives Enter or Escape a meaning of its own, its
// row says what they do.
TEST(WindowKeys, EnterAndEscapeInEveryWindow)
{
    for (const TourStop& stop : windowTour()) {
        if (!stop.opensWindow())
            continue;
        SCOPED_TRACE(stop.window.toStdString());
        const auto row = keyRows().find(stop.window);
        ASSERT_NE(row, keyRows().end()) << "no row for " << stop.window.toStdString();
        WindowTour tour(stop);
        ASSERT_TRUE(tour.ready());
        tour.visit([&](QDialog& window) { walk(tour.module(), window, row->second); });
    }
}

// Escape cancels, so the program reads nothing after the window; the close box takes the path the
// window's description gives it, and cancels where the description says nothing.
TEST(WindowKeys, CloseBoxTakesTheWindowsOwnPath)
{
    const struct
    {
        const char* window;
        bool escape; // Escape, else the close box
        bool readAfter;
    } cases[] = {
        // The close box leaves "abbruch" as it was: the main window reads the module again.
        {"Servo", false, true},
        {"Servo", true, false},
        {"Generell", false, true},
        {"Generell", true, false},
        {"G_Receiver", false, true},
        {"G_Receiver", true, false},
        // Nothing said: the close box cancels the preset.
        {"Pre_Fahrstufen", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.escape ? " Escape" : " close box"));
        WindowTour tour(tourStop(QLatin1String(c.window)));
        ASSERT_TRUE(tour.ready());
        tour.visit([&](QDialog& window) {
            if (c.escape)
                QTest::keyClick(&window, Qt::Key_Escape);
            else
                window.close();
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_EQ(tour.module().requests().contains("ER"), c.readAfter);
    }
}

// A value typed into a box and left there as the window is cancelled or closed is not checked
// any more: the window's result is taken, and nothing is told about a window that has gone.
TEST(WindowKeys, ClosingWithARefusedValueInABoxTellsNothing)
{
    const struct
    {
        const char* window;
        const char* box;
        const char* refused;
    } rows[] = {
        {"Servo", "CV172", "71"},
        {"Pre_Fahrstufen", "Fahrstufe1", "2"},
    };
    for (const auto& row : rows) {
        for (const bool escape : {true, false}) {
            SCOPED_TRACE(std::string(row.window) + (escape ? " Escape" : " close box"));
            WindowTour tour(tourStop(QLatin1String(row.window)));
            ASSERT_TRUE(tour.ready());
            tour.visit([&](QDialog& window) {
                auto* box = window.findChild<QLineEdit*>(QLatin1String(row.box));
                ASSERT_TRUE(box) << row.box;
                box->setFocus();
                type(*box, QLatin1String(row.refused));
                if (escape)
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    window.close();
                EXPECT_FALSE(window.isVisible());
            });
            EXPECT_TRUE(tour.ui().messages.isEmpty())
                << tour.ui().messages.join(QLatin1Char('|')).toStdString();
        }
    }
}

// A dialog that the main window opens itself, outside the registry.
struct OwnDialog
{
    const char* window;
    std::function<std::unique_ptr<QDialog>(WindowTour&)> open;
    KeyRow row;
    // What the window's cancel path leaves behind.
    std::function<void(const Context&)> cancelled;
};

const std::vector<OwnDialog>& mainWindowsOwnDialogs()
{
    static const std::vector<OwnDialog> dialogs{
        // The close box (and so Escape) takes the language shown, as OK does; Cancel would end
        // the program.
        {"Language",
         [](WindowTour& tour) {
             return std::make_unique<Language>(tour.context(), QLocale(QLocale::French));
         },
         {nullptr, "OKButton"},
         [](const Context& ctx) { EXPECT_EQ(ctx.texts.sprach_index, 5); }},
        // The close box acts as "Schließen".
        {"Aktive_COM",
         [](WindowTour& tour) {
             return std::make_unique<Aktive_COM>(tour.context(), dynamic_cast<Hauptform&>(tour.mainWindow()));
         },
         {"Command2"},
         [](const Context&) {}},
        // It has no close box: "Abbrechen", so that nothing is written.
        {"CV_Abfrage",
         [](WindowTour& tour) {
             Context& ctx = tour.context();
             ctx.link.cv_rueckgelesen[47] = ctx.editor.cv_tabelle(47, 2);
             ctx.editor.cv_tabelle(47, 15) = QStringLiteral("11");
             ctx.results.abbruch = false;
             return std::make_unique<CV_Abfrage>(ctx);
         },
         {"Command4"},
         [](const Context& ctx) { EXPECT_TRUE(ctx.results.abbruch); }},
        // The archive is chosen as the window opens; OK unpacks it, so Enter presses OK.
        {"Unzip_Dialog",
         [](WindowTour& tour) {
             // The window makes the update folder in the home folder.
             static const QTemporaryDir home;
             const ScopedEnv homeFolder("HOME", home.path());
             tour.ui().answerFile(home.filePath(QStringLiteral("update.zip")));
             return std::make_unique<Unzip_Dialog>(tour.context());
         },
         {"CancelButton", "OKButton"},
         [](const Context& ctx) { EXPECT_TRUE(ctx.results.dialog_abgebrochen); }},
    };
    return dialogs;
}

// The program's main window with a decoder read.
TourStop mainWindowStop()
{
    TourStop stop;
    stop.window = QStringLiteral("Hauptform");
    stop.family = "27";
    return stop;
}

// Shows one of the main window's own dialogs, active, and hands it to `visit`.
void visitOwnDialog(const OwnDialog& dialog, const std::function<void(WindowTour&, QDialog&)>& visit)
{
    WindowTour tour(mainWindowStop());
    ASSERT_TRUE(tour.ready());
    const std::unique_ptr<QDialog> window = dialog.open(tour);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(waitUntilActive(window.get()));
    visit(tour, *window);
}

// The dialogs that the main window opens itself, outside the registry, take the same keys: Enter
// presses no button but a default one, and Escape takes each one's own cancel path.
TEST(WindowKeys, TheMainWindowsOwnDialogs)
{
    for (const OwnDialog& dialog : mainWindowsOwnDialogs()) {
        SCOPED_TRACE(dialog.window);
        visitOwnDialog(dialog, [&dialog](WindowTour& tour, QDialog& window) {
            walk(tour.module(), window, dialog.row);
            dialog.cancelled(tour.context());
            EXPECT_TRUE(tour.ui().messages.isEmpty())
                << tour.ui().messages.join(QLatin1Char('|')).toStdString();
        });
    }
}

// The windows whose controls stand in columns, a column of boxes beside another: a user fills
// them in column by column, so Tab goes down one column before it goes to the next. By the
// controls' names, as Tab meets them from the first one.
const std::map<QString, QStringList>& readInColumns()
{
    static const std::map<QString, QStringList> windows{
        // The light and distance values on the left, the stops and their sounds on the right.
        {"Busautomatik",
         {"BA_CV100", "BA15_rechts_blinken", "BA15_Fahrstufe_abbremsen", "BA15_Wartezeit", "BA15_Licht2",
          "BA15_BL", "BA15_BR", "BA15_WB", "BA15_FL", "BA15_L3", "BA15_L4", "BA15_Z1", "BA15_anfahren_FS",
          "BA15_Z2"}},
        {"FW_automatik",
         {"FWE_CV100", "FWE15_rechts_blinken", "FWE15_Fahrstufe_abbremsen", "FWE15_Wartezeit", "FWE15_Licht2",
          "FWE15_BL", "FWE15_BR", "FWE15_WB", "FWE15_FL", "FWE15_L3", "FWE15_L4", "FWE15_Z1",
          "FWE15_anfahren_FS", "FWE15_Z2", "CV23_0", "CV23_1", "CV23_2"}},
        // One column per CV under the common heading: CV24's lights, then CV60, then CV61.
        {"Lichtfunktion",
         {"CV24_0", "CV24_1", "CV24_2", "CV24_3", "CV24_4", "CV24_5", "CV24_6", "CV24_7", "CV24_8", "CV60_1",
          "CV60_2", "CV60_3", "CV61_1", "CV61_2", "CV61_3"}},
        // The port and the list on the left, the editor of the chosen CV on the right.
        {"Hauptform", {"COM", "List1", "CV_Nummer", "CV_Wert"}},
    };
    return windows;
}

// Tab goes through the window's controls in the order its table gives, else in reading order.
void expectReadingOrder(QWidget& window, const QString& name)
{
    const QList<QWidget*> chain = tabChain(window);
    const auto columns = readInColumns().find(name);
    const QStringList expected =
        columns != readInColumns().end() ? columns->second : namesOf(inReadingOrder(chain, window));
    EXPECT_EQ(namesOf(chain), expected) << "Tab jumps";
}

// Tab follows the boxes as they stand, so that values typed from top to bottom land in the boxes
// they were typed for: in every window, the main window's own dialogs and the main window.
TEST(WindowKeys, TabGoesInReadingOrder)
{
    for (const TourStop& stop : windowTour()) {
        if (!stop.opensWindow())
            continue;
        SCOPED_TRACE(stop.window.toStdString());
        WindowTour tour(stop);
        ASSERT_TRUE(tour.ready());
        tour.visit([&stop](QDialog& window) { expectReadingOrder(window, stop.window); });
    }
    for (const OwnDialog& dialog : mainWindowsOwnDialogs()) {
        SCOPED_TRACE(dialog.window);
        visitOwnDialog(dialog, [&dialog](WindowTour&, QDialog& window) {
            expectReadingOrder(window, QLatin1String(dialog.window));
        });
    }
    WindowTour tour(mainWindowStop());
    ASSERT_TRUE(tour.ready());
    QMainWindow& main = tour.mainWindow();
    main.show();
    main.activateWindow();
    ASSERT_TRUE(waitUntilActive(&main));
    expectReadingOrder(main, QStringLiteral("Hauptform"));
}

// Enter in a control of a window with an OK or save button, a value typed into the box first.
struct EnterRow
{
    const char* window;
    const char* control;
    const char* typed; // nullptr: nothing typed
    // The answers to the message boxes that follow, in order.
    QList<int> answers = {};
    // The write that must carry the typed value; 0: the window writes nothing of it.
    int cv = 0;
    // Windows that the button opens in turn, each cancelled.
    int furtherWindows = 0;
};

// Enter in a box takes what was typed and presses the window's OK or save button, as in any
// dialog: once, and the button's action runs with the typed value.
TEST(WindowKeys, EnterPressesTheDefaultButton)
{
    constexpr int ok = Answer::Ok;
    const EnterRow rows[] = {
        {"Bremsen", "Text4", "60", {ok}, 52},
        {"DCC_Adresse", "Zweite_Adresse", "6", {ok}, 3},
        {"Pre_Fahrstufen", "Fahrstufe1", "50", {ok}, 2},
        {"Servo", "CV172", "5", {}, 172},
        {"Busautomatik", "BA15_Z1", "7", {Answer::Yes}, 104},
        {"FW_automatik", "FWE15_Z1", "7", {Answer::Yes}, 104},
        {"Generell", "No_Function", nullptr, {ok}},
        {"Lichtfunktion", "CV24_0", nullptr, {ok, ok, ok}},
        {"TSOP", "Option1_0", nullptr, {ok}},
        {"Toggle", "Option1_1", nullptr},
        {"Weiche", "CV39", "2", {ok}, 39},
        {"ZizoVoviziz", "Check1", nullptr, {ok, ok}},
        {"Firmware_Auswahl", "Option1_0", nullptr},
        // The chosen editor opens.
        {"Fahr_Tabellen", "Option1_0", nullptr, {}, 0, 1},
        {"Information", "txtCV100_0", nullptr},
        {"Ueber_uns", "Text1", nullptr},
        // No entry is chosen yet: the save asks for one.
        {"WartungWrite", "List1", nullptr, {ok}},
    };
    for (const EnterRow& row : rows) {
        SCOPED_TRACE(row.window);
        WindowTour tour(tourStop(QLatin1String(row.window)));
        ASSERT_TRUE(tour.ready());
        for (const int answer : row.answers)
            tour.ui().answerMessage(answer);
        tour.visit([&row, &tour](QDialog& window) {
            for (int i = 0; i < row.furtherWindows; ++i)
                tour.ui().onModal([](QDialog&) { return int(QDialog::Rejected); });
            auto* button =
                window.findChild<QPushButton*>(QLatin1String(keyRows().at(row.window).defaultButton));
            auto* control = window.findChild<QWidget*>(QLatin1String(row.control));
            ASSERT_TRUE(button && control);
            const QSignalSpy pressed(button, &QAbstractButton::clicked);
            control->setFocus();
            if (row.typed)
                type(*control, QLatin1String(row.typed));
            QTest::keyClick(control, Qt::Key_Return);
            EXPECT_EQ(pressed.size(), 1) << "Enter did not press " << button->objectName().toStdString();
        });
        EXPECT_TRUE(tour.ui().allUsed()) << tour.ui().messages.join(QLatin1Char('|')).toStdString();
        if (row.cv) {
            EXPECT_TRUE(containsRun(tour.module().requests(), cvWrite(row.cv, QByteArray(row.typed).toInt())))
                << "CV" << row.cv << " was not written with " << row.typed;
        }
    }
}

// Enter on a button with the focus presses that button, not the default one; Enter in a box that
// refused what was typed presses nothing: the box has put back its old value.
TEST(WindowKeys, EnterPressesNoOtherButton)
{
    const struct
    {
        const char* window;
        const char* control;
        const char* typed;
        // The box refuses the value with one message and the window stays open; else the button
        // with the focus closes it.
        bool refused;
    } rows[] = {
        {"Bremsen", "CancelButton", nullptr, false},
        {"Pre_Fahrstufen", "Fahrstufe1", "2", true},
        {"Servo", "CV172", "71", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.window);
        WindowTour tour(tourStop(QLatin1String(row.window)));
        ASSERT_TRUE(tour.ready());
        if (row.refused)
            tour.ui().answerMessage(Answer::Ok);
        tour.visit([&row](QDialog& window) {
            auto* control = window.findChild<QWidget*>(QLatin1String(row.control));
            ASSERT_TRUE(control);
            control->setFocus();
            if (row.typed)
                type(*control, QLatin1String(row.typed));
            QTest::keyClick(control, Qt::Key_Return);
            EXPECT_EQ(window.isVisible(), row.refused)
                << (row.refused ? "Enter in the refused box closed the window"
                                : "the focused button did not close it");
        });
        EXPECT_TRUE(tour.ui().allUsed()) << tour.ui().messages.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(tour.module().requests().contains("EWS")) << "a CV was written";
    }
}

// The first-start language window: Enter takes the language chosen, as OK does.
TEST(WindowKeys, EnterTakesTheFirstStartLanguage)
{
    QTemporaryDir folder;
    ScriptedUi ui;
    SettingsStore settings(folder.filePath(QStringLiteral("settings.ini")));
    Context ctx(ui, settings);
    Language window(ctx, QLocale(QLocale::French));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(waitUntilActive(&window));
    window.Combo1->setCurrentIndex(2);
    window.Combo1->setFocus();
    QTest::keyClick(window.Combo1, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible()) << "Enter did not press OK";
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(ctx.texts.sprach_index, 3);
}

} // namespace
