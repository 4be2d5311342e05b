// Every window of the program in Dutch, English, Spanish and French: each text a user reads on it
// must come from that language's tables, or be the same in every language.
#include "app/context.h"
#include "main/aktive_com.h"
#include "main/cv_abfrage.h"
#include "main/hauptform.h"
#include "platform/program_folder.h"
#include "platform/title_width.h"
#include "tests/support/language_check.h"
#include "tests/support/qstring_printing.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/visible_texts.h"
#include "tests/support/window_tour.h"
#include "tools/decoder-sim/decoder_sim.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Language
{
    int sprach_index;
    const char* prefix; // of the language files
    const char* name;
};
constexpr Language kLanguages[] = {
    {2, "Dutch", "Dutch"}, {3, "English", "English"}, {4, "Spanisch", "Spanish"}, {5, "Franz", "French"}};

void PrintTo(const Language& language, std::ostream* out)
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

void report(const Language& language, const QString& window, const QString& found)
{
    if (!found.isEmpty())
        ADD_FAILURE() << language.name << ", window " << window.toStdString() << ":\n" << found.toStdString();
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
void keepPicture(QWidget& window, const Language& language)
{
    const QString folder = qEnvironmentVariable("ORDAVI_WINDOW_PICTURES");
    if (!folder.isEmpty())
        window.grab().save(
            QStringLiteral("%1/%2-%3.png").arg(folder, QLatin1String(language.name), window.objectName()));
}

class TextWalk : public testing::TestWithParam<Language>
{
  protected:
    const Language& language = GetParam();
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

TEST_P(TextWalk, MainWindowAfterEachFamilysRead)
{
    for (const char* family : kMainListFamilies) {
        WindowTour tour(mainWindowStop(family), language.sprach_index);
        ASSERT_TRUE(tour.ready()) << family;
        report(language, QStringLiteral("Hauptform after reading family %1").arg(QLatin1String(family)),
               findings(check, mainWindowTexts(tour.mainWindow()) + dialogTexts(tour.ui())));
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

    tour.ui().onModal([&texts](QDialog& dialog) {
        auto& scan = dynamic_cast<Aktive_COM&>(dialog);
        scan.Command1_Click();
        texts << visibleTexts(scan) << items(*scan.List1);
        return int(QDialog::Rejected);
    });
    main.runMenuCommand(QStringLiteral("mnu_com"));
    EXPECT_FALSE(texts.isEmpty()) << "the port scan did not open";
    report(language, QStringLiteral("Aktive_COM"), findings(check, texts));

    tour.ui().answerMessage(Answer::Ok);
    main.runMenuCommand(QStringLiteral("mnu_cv_datei"));
    EXPECT_EQ(tour.ui().messages.size(), 1) << "no decoder information";
    report(language, QStringLiteral("decoder information"), findings(check, dialogTexts(tour.ui())));

    texts.clear();
    tour.context().editor.cv_tabelle(47, 15) = QStringLiteral("11");
    tour.ui().answerMessage(Answer::No);
    tour.ui().onModal([&texts](QDialog& dialog) {
        auto& list = dynamic_cast<CV_Abfrage&>(dialog);
        texts << visibleTexts(list) << items(*list.CV_Update);
        list.Command4_Click();
        return int(QDialog::Rejected);
    });
    main.Alle_speichern_Click();
    EXPECT_TRUE(tour.ui().allUsed()) << "the confirmation list did not open";
    EXPECT_FALSE(texts.isEmpty());
    report(language, QStringLiteral("CV_Abfrage"), findings(check, texts + dialogTexts(tour.ui())));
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
    }
}

// Every window reads in the language, and opens wide enough for its whole title.
TEST_P(TextWalk, EveryRegisteredWindow)
{
    for (const TourStop& stop : windowTour()) {
        if (!stop.opensWindow())
            continue;
        WindowTour tour(stop, language.sprach_index);
        if (!tour.ready())
            continue; // the tour has said why
        QStringList texts;
        tour.visit([&](QDialog& window) {
            texts = visibleTexts(window);
            keepPicture(window, language);
            EXPECT_GE(window.width(), titleBarWidth(window))
                << language.name << ", window " << stop.window.toStdString() << ": the title \""
                << window.windowTitle().toStdString() << "\" is cut";
        });
        report(language, stop.window, findings(check, texts + dialogTexts(tour.ui())));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextWalk, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
