/*
 * Brings the main window into one of five states and checks that the window title names that state
 * again after switching to English and then to French. The states are just started, decoder read,
 * module read, a saved list reopened and the standard list loaded. Each case gives the decoder
 * family the simulator starts with and the fixture member that reaches the state. The test body
 * calls that member, compares the German title, then triggers each language menu item and compares
 * again.
 */
#include "program/all_windows.h"
#include "tests/support/hauptform_sim_support.h"
#include "tools/decoder-sim/family_image.h"

#include <QAction>
#include <ostream>

namespace {

class TitleLanguageTest;

// What the main window's title names, and that title in German, English and French.
struct TitledBy
{
    const char* name;
    QByteArray family;
    // The member function that reaches the titled state; the test body calls it on the fixture
    // through this pointer.
    void (TitleLanguageTest::*fill)();
    const char* german;
    const char* english;
    const char* french;
};

class TitleLanguageTest : public SimulatedDecoderWindow, public testing::WithParamInterface<TitledBy>
{
  public:
    void SetUp() override
    {
        startWindow(GetParam().family, defaultImage(GetParam().family));
        registerAllWindows(windows);
    }

    void pick(const char* menu)
    {
        QAction* item = window.findChild<QAction*>(QLatin1String(menu));
        // An ASSERT inside a void helper returns only from pick; the test itself goes on unless
        // the caller checks for a fatal failure.
        ASSERT_TRUE(item && item->isEnabled()) << menu;
        item->trigger();
    }

    void startUp() {}

    void read()
    {
        widgets.Start->click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
    }

    void openSaved()
    {
        read();
        const QString path = folder.filePath(QStringLiteral("titled.mvr"));
        // The file answers are queued in order: save-as takes the first and open takes the second,
        // so the list is reopened from the file just written.
        ui.answerFile(path);
        pick("mnu_save_as");
        ui.answerFile(path);
        pick("mnu_open");
        ASSERT_TRUE(ctx.editor.savedList.opened) << shownMessages().toStdString();
    }

    // The MV05 standard list, loaded without reading the decoder.
    void loadStandardList()
    {
        // Answers No to the question carrying text 20, so the menu command loads the list without
        // reading the decoder.
        ui.answerMessage(Answer::No, text(20));
        window.runMenuCommand(QStringLiteral("mnu_MV05"));
    }
};

void PrintTo(const TitledBy& c, std::ostream* out)
{
    *out << c.name;
}

// A change of language words the title anew: it names what it named before, now in the new
// language, from German to English and on to French.
TEST_P(TitleLanguageTest, NamesWhatItNamedInTheNewLanguage)
{
    const TitledBy& c = GetParam();
    (this->*c.fill)();
    // Every queued answer must have been used before the first title is compared; otherwise the
    // state was not reached as intended.
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.german));
    pick("mnu_english");
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.english));
    pick("mnu_franz");
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.french));
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

// decoder_read and module_read run the same member and differ only in family, 27 against 80, which
// gives different titles.
const TitledBy kTitles[] = {
    {"start_up", "27", &TitleLanguageTest::startUp, "R07_30   Movrix Decoder Daten einlesen",
     "R07_30   Read Movrix decoder data", "R07_30   Lire les données du décodeur Movrix"},
    {"decoder_read", "27", &TitleLanguageTest::read, "   Decoder Daten eingelesen", "   Decoder data read",
     "   Données du décodeur lues"},
    {"module_read", "80", &TitleLanguageTest::read, "   Movrix XT Modul eingelesen",
     "   Movrix XT module read", "   Module Movrix XT lu"},
    {"saved_list_opened", "27", &TitleLanguageTest::openSaved, " [ titled.mvr ]", " [ titled.mvr ]",
     " [ titled.mvr ]"},
    {"standard_list_loaded", "27", &TitleLanguageTest::loadStandardList, "R07_30 Standart Liste",
     "R07_30 standard list", "R07_30 liste standard"},
};

// Each instance is named after its case, for example
// Titles/TitleLanguageTest.NamesWhatItNamedInTheNewLanguage/decoder_read.
INSTANTIATE_TEST_SUITE_P(Titles, TitleLanguageTest, testing::ValuesIn(kTitles),
                         [](const testing::TestParamInfo<TitledBy>& info) { return info.param.name; });

} // namespace
