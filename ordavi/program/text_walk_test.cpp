// Every window and message box of the program in German, Dutch, English, Spanish and French: each
// text a user reads on it must come from that language's tables, or be the same in every language,
// and show whole at the size the window opens with.
#include "app/context.h"
#include "app/texts_by_number.h"
#include "main/aktive_com.h"
#include "main/cv_abfrage.h"
#include "main/hauptform.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "platform/widget_ui.h"
#include "tests/support/cut_texts.h"
#include "tests/support/language_check.h"
#include "tests/support/qstring_printing.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/shown_window.h"
#include "tests/support/visible_texts.h"
#include "tests/support/window_tour.h"
#include "texts/language_window.h"
#include "tools/decoder-sim/decoder_sim.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct UiLanguage
{
    int sprach_index;
    const char* prefix; // of the language files
    const char* name;
    const char* locale; // a user's locale that the first start takes for it
};
constexpr UiLanguage kLanguages[] = {{1, "Deutsch", "German", "de_DE"},
                                     {2, "Dutch", "Dutch", "nl_NL"},
                                     {3, "English", "English", "en_GB"},
                                     {4, "Spanisch", "Spanish", "es_ES"},
                                     {5, "Franz", "French", "fr_FR"}};

void PrintTo(const UiLanguage& language, std::ostream* out)
{
    *out << language.name;
}

// The decoders whose read leaves its own lines in the main list.
constexpr const char* kMainListFamilies[] = {"25", "27", "28", "A7", "80"};

// Line breaks and control characters of a shown text, made visible in a finding.
QString printable(QString text)
{
    for (QChar& c : text) {
        if (c == QLatin1Char('\n'))
            c = QLatin1Char('|');
        else if (c.unicode() < 0x20)
            c = QChar(0xB7);
    }
    return text;
}

// The texts that do not pass, one line each.
QString findings(const LanguageCheck& check, const QStringList& texts)
{
    QStringList lines;
    for (const QString& text : texts) {
        if (const std::optional<QString> problem = check.problemOf(text))
            lines << QStringLiteral("    \"%1\": %2").arg(printable(text), *problem);
    }
    lines.removeDuplicates();
    return lines.join(QLatin1Char('\n'));
}

void report(const UiLanguage& language, const QString& window, const QString& found)
{
    if (!found.isEmpty())
        ADD_FAILURE() << language.name << ", window " << window.toStdString() << ":\n" << found.toStdString();
}

// Findings one to a line, indented under their window.
QString indented(const QStringList& lines)
{
    QStringList shown;
    for (const QString& line : lines)
        shown << QStringLiteral("    ") + printable(line);
    shown.removeDuplicates();
    return shown.join(QLatin1Char('\n'));
}

// The texts the window shows cut at the size it has, with its title.
QString cutIn(QWidget& window)
{
    return indented(cutTexts(window));
}

// The message and input boxes a visit showed, built as the program shows them: each must show its
// title and its text whole.
QString cutInBoxes(const ScriptedUi& ui)
{
    const WidgetUi program(QStringLiteral("Ordavi"));
    QStringList lines;
    const auto look = [&lines](QDialog& box, const QString& text) {
        box.show();
        EXPECT_TRUE(waitUntilExposed(&box));
        for (const QString& cut : cutTexts(box))
            lines << QStringLiteral("box \"%1\": %2").arg(text.left(40), cut);
    };
    for (const MessageBoxRequest& request : ui.requests) {
        QMessageBox box;
        program.prepareMessageBox(box, request);
        look(box, request.text);
    }
    for (qsizetype i = 0; i < ui.prompts.size(); ++i) {
        QInputDialog box;
        program.prepareInputBox(box, ui.prompts[i], ui.inputTitles.value(i), {});
        look(box, ui.prompts[i]);
    }
    return indented(lines);
}

// What the message boxes, input boxes and file dialogs of a visit said.
QStringList dialogTexts(const ScriptedUi& ui)
{
    return ui.messages + ui.prompts + ui.inputTitles + ui.fileTitles;
}

QStringList items(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// The main window after a read, with the lines the read put into its list.
QStringList mainWindowTexts(QMainWindow& window)
{
    QStringList texts = visibleTexts(window);
    if (auto* list = window.findChild<QListWidget*>(QStringLiteral("List1")))
        texts << items(*list);
    return texts;
}

TourStop mainWindowStop(const char* family)
{
    TourStop stop;
    stop.window = QStringLiteral("Hauptform");
    stop.family = family;
    return stop;
}

// With ORDAVI_WINDOW_PICTURES naming a folder, each window as it opened, for a person to look at.
void keepPicture(QWidget& window, const UiLanguage& language)
{
    const QString folder = qEnvironmentVariable("ORDAVI_WINDOW_PICTURES");
    if (!folder.isEmpty())
        window.grab().save(
            QStringLiteral("%1/%2-%3.png").arg(folder, QLatin1String(language.name), window.objectName()));
}

class TextWalk : public testing::TestWithParam<UiLanguage>
{
  protected:
    const UiLanguage& language = GetParam();
    const LanguageCheck check{QLatin1String(language.prefix), programFolder()};
};

// What the walk takes for English, for German, and for neither.
TEST(LanguageCheck, NamesGermanAndUnknownWordsAndPassesTextsBuiltOfTheLanguage)
{
    const LanguageCheck english(QStringLiteral("English"), programFolder());
    const struct
    {
        const char* text;
        const char* problem; // empty: the text passes
    } cases[] = {
        {"Read all CVs", ""},
        {"&Read all CVs", ""},
        {"The file /home/u/CV_exp.txt cannot be opened!\r\nNo such file, folder or device.", ""},
        {"CV47 Old = 0 New = 11", ""},
        {"COM 12 available  /dev/ttyUSB0", ""},
        {"Flashes", ""}, // one part of a caption that heads several columns
        {"CV100:", ""},  // a CV name reads alike in every language
        // Two captions joined, where a longer third one overlaps both.
        {"Sound output goes to minus when the front flasher is switched on", ""},
        {"Alle CVs einlesen", "German: \"Alle CVs einlesen\" (cap 884)"},
        {"COM 1 verfügbar  /dev/ttyS0", "German: \"verfügbar\" (var 850)"},
        {"Hallo Welt 3", "in no table of the language: Hallo Welt"},
    };
    for (const auto& c : cases) {
        const std::optional<QString> problem = english.problemOf(QString::fromUtf8(c.text));
        EXPECT_EQ(problem.value_or(QString()), QString::fromUtf8(c.problem)) << c.text;
    }
}

// What the size check takes for a cut text, and what for a whole one.
TEST(CutTexts, NamesTheControlsTooSmallForTheirTexts)
{
    QDialog window;
    window.setWindowTitle(QStringLiteral("A title a good deal wider than the narrow window"));
    const QString caption = QStringLiteral("Eine Beschriftung");
    const auto place = [&window](QWidget* control, const char* name, QSize size) {
        control->setParent(&window);
        control->setObjectName(QLatin1String(name));
        control->setFixedSize(size);
    };
    place(new QLabel(caption), "narrowLabel", {30, 30});
    place(new QLabel(caption), "wholeLabel", {300, 30});
    auto* wrapped =
        new QLabel(QStringLiteral("Ein Text, der in der Breite von wenigen Wörtern mehrere Zeilen braucht."));
    wrapped->setWordWrap(true);
    place(wrapped, "lowWrappedLabel", {120, 20});
    place(new QPushButton(caption), "narrowButton", {40, 30});
    place(new QPushButton(QStringLiteral("OK")), "wholeButton", {80, 30});
    place(new QCheckBox(caption), "narrowCheckBox", {40, 20});
    place(new QGroupBox(caption), "narrowFrame", {30, 60});
    auto* combo = new QComboBox;
    combo->addItem(caption);
    place(combo, "narrowCombo", {50, 25});
    auto* table = new QTableWidget(1, 1);
    table->setHorizontalHeaderLabels({caption});
    table->horizontalHeader()->setObjectName(QStringLiteral("narrowHeader"));
    table->setColumnWidth(0, 30);
    place(table, "table", {200, 80});
    auto* tabs = new QTabWidget;
    tabs->addTab(new QWidget, caption);
    tabs->addTab(new QWidget, caption);
    tabs->tabBar()->setObjectName(QStringLiteral("narrowTabs"));
    place(tabs, "tabs", {100, 80});
    window.resize(120, 300);
    window.show();
    ASSERT_TRUE(waitUntilExposed(&window));

    QStringList named;
    for (const QString& finding : cutTexts(window))
        named << finding.section(QLatin1Char(':'), 0, 0).section(QLatin1Char(' '), 0, 0);
    named.removeDuplicates();
    named.sort();
    EXPECT_EQ(named, (QStringList{"QDialog", "lowWrappedLabel", "narrowButton", "narrowCheckBox",
                                  "narrowCombo", "narrowFrame", "narrowHeader", "narrowLabel", "narrowTabs"}))
        << cutTexts(window).join(QLatin1Char('\n')).toStdString();
}

TEST_P(TextWalk, MainWindowAfterEachFamilysRead)
{
    for (const char* family : kMainListFamilies) {
        WindowTour tour(mainWindowStop(family), language.sprach_index);
        ASSERT_TRUE(tour.ready()) << family;
        const QString window = QStringLiteral("Hauptform after reading family %1").arg(QLatin1String(family));
        report(language, window,
               findings(check, mainWindowTexts(tour.mainWindow()) + dialogTexts(tour.ui())));
        tour.mainWindow().show();
        ASSERT_TRUE(waitUntilExposed(&tour.mainWindow()));
        report(language, window, cutIn(tour.mainWindow()));
    }
}

// The main window's own dialogs: the port scan, the decoder information and the confirmation list
// of a write of all changed CVs.
TEST_P(TextWalk, MainWindowDialogs)
{
    WindowTour tour(mainWindowStop("28"), language.sprach_index);
    ASSERT_TRUE(tour.ready());
    auto& main = dynamic_cast<Hauptform&>(tour.mainWindow());
    QStringList texts;
    QString cut;

    tour.ui().onModal([&texts, &cut](QDialog& dialog) {
        auto& scan = dynamic_cast<Aktive_COM&>(dialog);
        scan.show();
        cut = cutIn(scan);
        scan.Command1_Click();
        texts << visibleTexts(scan) << items(*scan.List1);
        return int(QDialog::Rejected);
    });
    main.runMenuCommand(QStringLiteral("mnu_com"));
    EXPECT_FALSE(texts.isEmpty()) << "the port scan did not open";
    report(language, QStringLiteral("Aktive_COM"), findings(check, texts));
    report(language, QStringLiteral("Aktive_COM"), cut);

    tour.ui().answerMessage(Answer::Ok);
    main.runMenuCommand(QStringLiteral("mnu_cv_datei"));
    EXPECT_EQ(tour.ui().messages.size(), 1) << "no decoder information";
    report(language, QStringLiteral("decoder information"), findings(check, dialogTexts(tour.ui())));

    texts.clear();
    tour.context().editor.cv_tabelle(47, 15) = QStringLiteral("11");
    tour.ui().answerMessage(Answer::No);
    tour.ui().onModal([&texts, &cut](QDialog& dialog) {
        auto& list = dynamic_cast<CV_Abfrage&>(dialog);
        list.show();
        cut = cutIn(list);
        texts << visibleTexts(list) << items(*list.CV_Update);
        list.Command4_Click();
        return int(QDialog::Rejected);
    });
    main.Alle_speichern_Click();
    EXPECT_TRUE(tour.ui().allUsed()) << "the confirmation list did not open";
    EXPECT_FALSE(texts.isEmpty());
    report(language, QStringLiteral("CV_Abfrage"), findings(check, texts + dialogTexts(tour.ui())));
    report(language, QStringLiteral("CV_Abfrage"), cut);
    report(language, QStringLiteral("Hauptform, message boxes"), cutInBoxes(tour.ui()));
}

// Messages that only an action brings up: a number typed into the main window's CV chooser that
// names no entry, the raised speed table's question and its prompt, and a window's series of
// writes stopped because another decoder answers.
TEST_P(TextWalk, MessagesOfActions)
{
    {
        WindowTour tour(mainWindowStop("28"), language.sprach_index);
        ASSERT_TRUE(tour.ready());
        auto* chooser = tour.mainWindow().findChild<QComboBox*>(QStringLiteral("CV_Nummer"));
        ASSERT_TRUE(chooser && chooser->lineEdit());
        tour.ui().answerMessage(Answer::Ok);
        chooser->setEditText(QStringLiteral("999"));
        emit chooser->lineEdit()->editingFinished();
        EXPECT_TRUE(tour.ui().allUsed()) << "the chooser said nothing";
        report(language, QStringLiteral("Hauptform, CV chooser"), findings(check, dialogTexts(tour.ui())));
        report(language, QStringLiteral("Hauptform, CV chooser"), cutInBoxes(tour.ui()));
    }
    {
        WindowTour tour(tourStop(QStringLiteral("Fahrstufen")), language.sprach_index);
        ASSERT_TRUE(tour.ready());
        tour.ui().answerMessage(Answer::No).answerInput(QString());
        tour.visit([](QDialog& window) {
            auto* raised = window.findChild<QAction*>(QStringLiteral("mnu_ueberhoeht"));
            ASSERT_TRUE(raised);
            raised->trigger();
        });
        EXPECT_TRUE(tour.ui().allUsed()) << "the raised table asked nothing";
        report(language, QStringLiteral("Fahrstufen, raised table"), findings(check, dialogTexts(tour.ui())));
        report(language, QStringLiteral("Fahrstufen, raised table"), cutInBoxes(tour.ui()));
    }
    {
        WindowTour tour(tourStop(QStringLiteral("Busautomatik")), language.sprach_index);
        ASSERT_TRUE(tour.ready());
        tour.ui().answerMessage(Answer::Yes).answerMessage(Answer::Ok);
        tour.visit([&tour](QDialog& window) {
            auto* write = window.findChild<QPushButton*>(QStringLiteral("cmdOK"));
            ASSERT_TRUE(write);
            tour.module().setFamily("27");
            write->click();
        });
        EXPECT_TRUE(tour.ui().allUsed()) << "the stopped series was not told";
        report(language, QStringLiteral("Busautomatik, stopped series"),
               findings(check, dialogTexts(tour.ui())));
        report(language, QStringLiteral("Busautomatik, stopped series"), cutInBoxes(tour.ui()));
    }
}

// Every window reads in the language and shows its texts whole at the size it opens with, and so
// do the message boxes its opening brings up.
TEST_P(TextWalk, EveryRegisteredWindow)
{
    for (const TourStop& stop : windowTour()) {
        if (!stop.opensWindow())
            continue;
        WindowTour tour(stop, language.sprach_index);
        if (!tour.ready())
            continue; // the tour has said why
        QStringList texts;
        QString cut;
        tour.visit([&](QDialog& window) {
            texts = visibleTexts(window);
            cut = cutIn(window);
            keepPicture(window, language);
        });
        report(language, stop.window, findings(check, texts + dialogTexts(tour.ui())));
        report(language, stop.window, cut);
        report(language, stop.window, cutInBoxes(tour.ui()));
    }
}

// The windows a save opens inside another window, in the state the save leaves them in: the
// turnout corrections of the turnout window (a three-way turnout whose positions do not suit it)
// and the battery window of the vehicle-class evaluation.
TEST_P(TextWalk, WindowsOpenedBySaves)
{
    const struct
    {
        const char* window;
        QList<std::pair<int, int>> values;
        QStringList opened;
        QList<int> answers; // to the message boxes of the save, in order
    } saves[] = {
        {"Weiche",
         {{39, 3}, {40, 0}, {41, 0}},
         {"Korrektur40", "Korrektur41"},
         {Answer::Ok, Answer::Ok, Answer::Ok}},
        {"G_Receiver", {}, {"Akku_Test"}, {Answer::Yes, Answer::Ok, Answer::Ok}},
    };
    for (const auto& save : saves) {
        TourStop stop = tourStop(QLatin1String(save.window));
        stop.values = save.values;
        WindowTour tour(stop, language.sprach_index);
        ASSERT_TRUE(tour.ready()) << save.window;
        for (const int answer : save.answers)
            tour.ui().answerMessage(answer);
        QStringList opened;
        const auto look = [&](QDialog& window) {
            window.show();
            EXPECT_TRUE(waitUntilExposed(&window));
            opened << window.objectName();
            keepPicture(window, language);
            report(language, window.objectName(), findings(check, visibleTexts(window)));
            report(language, window.objectName(), cutIn(window));
            window.reject();
            return int(QDialog::Rejected);
        };
        tour.visit([&](QDialog& window) {
            for (qsizetype i = 0; i < save.opened.size(); ++i)
                tour.ui().onModal(look);
            auto* saveButton = window.findChild<QPushButton*>(QStringLiteral("Command1"));
            ASSERT_TRUE(saveButton);
            saveButton->click();
        });
        EXPECT_EQ(opened, save.opened);
        EXPECT_TRUE(tour.ui().allUsed()) << dialogTexts(tour.ui()).join(QStringLiteral(" | ")).toStdString();
        const QString saving = QLatin1String(save.window) + QStringLiteral(", save");
        report(language, saving, findings(check, dialogTexts(tour.ui())));
        report(language, saving, cutInBoxes(tour.ui()));
    }
}

// Any message text may stand alone in a box, which makes the narrowest box: its title, and the text
// itself, must show whole all the same.
TEST_P(TextWalk, EveryMessageTextInABox)
{
    const std::optional<QStringList> entries = readTextLines(
        findFileNoCase(programFolder(), QLatin1String(language.prefix) + QLatin1String("_var.txt")));
    ASSERT_TRUE(entries.has_value());
    ScriptedUi boxes;
    for (const QString& entry : *entries) {
        MessageBoxRequest request;
        request.text = messageOfEntry(entry);
        if (!request.text.trimmed().isEmpty())
            boxes.requests << request;
    }
    EXPECT_GT(boxes.requests.size(), 600);
    report(language, QStringLiteral("message texts"), cutInBoxes(boxes));
}

// The first start asks for the language before any table is loaded: its window and the message of
// its Cancel speak all five languages, whole, whichever language the user's locale offers.
TEST_P(TextWalk, FirstStartLanguageWindow)
{
    QTemporaryDir folder;
    ScriptedUi ui;
    SettingsStore settings(folder.filePath(QStringLiteral("settings.ini")));
    Context ctx(ui, settings);
    ::Language window(ctx, QLocale(QLatin1String(language.locale)));
    ASSERT_EQ(ctx.texts.sprach_index, language.sprach_index);
    window.show();
    ASSERT_TRUE(waitUntilExposed(&window));
    keepPicture(window, language);
    report(language, QStringLiteral("Language"), cutIn(window));

    ui.answerMessage(Answer::Ok);
    EXPECT_THROW(window.CancelButton_Click(), ProgramEnded);
    report(language, QStringLiteral("Language, Cancel"), cutInBoxes(ui));
}

INSTANTIATE_TEST_SUITE_P(Languages, TextWalk, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<UiLanguage>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
