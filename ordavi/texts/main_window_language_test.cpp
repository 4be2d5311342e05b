/*
 * Tests that the real main window, started through startUp, takes its language from the stored
 * settings or, on a first start, from the language window. A later menu choice must reword widgets
 * and menus at once and store the choice. The fixture links the program services to the form
 * before any test starts it.
 */
#include "app/texts_by_number.h"
#include "app/window_registry.h"
#include "main/hauptform.h"
#include "main/program_services.h"
#include "tests/support/hauptform_widgets_test_support.h"
#include "texts/language_window.h"
#include "texts/main_menu.h"
#include "texts/texts_test_support.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

namespace {
// The real main window with the language calls wired in, as the program starts it.
struct MainWindowFixture : TextsFixture
{
    ProgramServices services{ctx};
    WindowRegistry windows;
    Hauptform form{ctx, services, windows};
    HauptformWidgets widgets{form};

    // Members are built in declaration order, so the form already exists here; setWindow links the
    // services to it before startUp runs.
    MainWindowFixture() { services.setWindow(&form, &form.controls()); }

    QString menu(const char* name) const { return menuCaption(*menuEntry(form, QString::fromLatin1(name))); }
};
} // namespace

TEST(MainWindowLanguage, StartsInTheStoredLanguageWithMenusAndTitle)
{
    MainWindowFixture f;
    // The stored "3" is the language whose menu entry mnu_english the test expects to be checked.
    f.settings.setValue(QStringLiteral("Language"), QStringLiteral("3"));
    f.settings.setValue(QStringLiteral("Com_Port"), QStringLiteral("1"));
    f.settings.setValue(QStringLiteral("Expert"), QStringLiteral("0"));
    f.settings.setValue(QStringLiteral("ATMELpath"), f.dir.path());

    f.form.startUp();

    EXPECT_EQ(f.form.windowTitle(), QStringLiteral("R07_30   ") + captionText(f.ctx, 872));
    EXPECT_EQ(f.widgets.Start->text(), captionText(f.ctx, 884));
    EXPECT_EQ(f.menu("mnu_datei"), QLatin1Char(' ') + menuText(f.ctx, 1));
    // The menu caption must come from the loaded texts, not from the stored German caption.
    EXPECT_NE(f.menu("mnu_datei"), QStringLiteral("Datei"));
    EXPECT_TRUE(menuEntry(f.form, QStringLiteral("mnu_english"))->isChecked());
    EXPECT_EQ(f.menu("mnu_spanisch"), QStringLiteral(" Spanish"));
}

TEST(MainWindowLanguage, FirstStartTakesTheLanguageChosenInTheLanguageWindow)
{
    MainWindowFixture f;
    // With nothing stored under Language, startUp shows the language window and the French locale
    // makes it preselect index 4. The test picks index 1, which is stored as language 2 and checks
    // the Dutch entry.
    ScopedEnv locale("ORDAVI_LOCALE", QStringLiteral("fr_FR"));
    f.ui.onModal([](QDialog& dialog) {
        auto& window = dynamic_cast<Language&>(dialog);
        EXPECT_EQ(window.Combo1->currentIndex(), 4);
        window.Combo1->setCurrentIndex(1);
        window.OKButton_Click();
        return int(QDialog::Accepted);
    });

    f.form.startUp();

    EXPECT_EQ(f.ctx.texts.sprach_index, 2);
    EXPECT_EQ(f.settings.value(QStringLiteral("Language")), QStringLiteral("2"));
    EXPECT_EQ(f.menu("mnu_dutch"), QLatin1Char(' ') + menuText(f.ctx, 122));
    EXPECT_TRUE(menuEntry(f.form, QStringLiteral("mnu_dutch"))->isChecked());

    // Later choices from the menu reach the real window at once.
    menuEntry(f.form, QStringLiteral("mnu_german"))->trigger();
    EXPECT_EQ(f.widgets.Alle_speichern->text(),
              QStringLiteral("Alle geänderten CVs in den Decoder speichern"));
    EXPECT_EQ(f.menu("mnu_read_all"), QStringLiteral(" Alle CVs vom Fahrzeug einlesen"));
    EXPECT_EQ(f.settings.value(QStringLiteral("Language")), QStringLiteral("1"));
}
