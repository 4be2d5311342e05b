/*
 * Tests the first-start language window. It checks which language a locale offers and how each
 * language names all five. OK and the close box take the combo's choice without storing it. Cancel
 * ends the program after a five-language message. zeige_sprachauswahl shows the window modally for
 * the locale it reads from the environment.
 */
#include "texts/language_window.h"
#include "texts/texts_test_support.h"

#include <QComboBox>
#include <QPushButton>

namespace {
// Collects the combo's item texts in order, so a whole item list can be compared at once.
QStringList items(const QComboBox& combo)
{
    QStringList list;
    for (int i = 0; i < combo.count(); ++i)
        list << combo.itemText(i);
    return list;
}
} // namespace

TEST(LanguageWindow, OffersTheLanguageOfTheUsersLocale)
{
    struct Case
    {
        const char* locale;
        int language;
        const char* first;
    };
    // German, Dutch, Spanish and French locales give their language whatever the country. Italian
    // and the C locale give English, 3. The first item is German, in the words of the offered
    // language.
    const Case cases[] = {
        {"de_DE", 1, "Deutsch"},  {"de_AT", 1, "Deutsch"},  {"de_CH", 1, "Deutsch"}, {"nl_NL", 2, "Duits"},
        {"nl_BE", 2, "Duits"},    {"en_US", 3, "German"},   {"es_ES", 4, "Alemán"},  {"es_AR", 4, "Alemán"},
        {"fr_FR", 5, "Allemand"}, {"fr_BE", 5, "Allemand"}, {"it_IT", 3, "German"},  {"C", 3, "German"},
    };
    for (const Case& c : cases) {
        TextsFixture f;
        Language window(f.ctx, QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(f.ctx.texts.sprach_index, c.language) << c.locale;
        EXPECT_EQ(window.Combo1->count(), 5) << c.locale;
        EXPECT_EQ(window.Combo1->currentIndex(), c.language - 1) << c.locale;
        EXPECT_EQ(window.Combo1->itemText(0), QString::fromUtf8(c.first)) << c.locale;
    }

    // Each language names the five languages in its own words; the title and Cancel speak all five.
    TextsFixture f;
    Language french(f.ctx, QLocale(QStringLiteral("fr_FR")));
    EXPECT_EQ(items(*french.Combo1),
              (QStringList{"Allemand", "Néerlandais", "Anglais", "Espagnol", "Français"}));
    Language spanish(f.ctx, QLocale(QStringLiteral("es_ES")));
    EXPECT_EQ(items(*spanish.Combo1), (QStringList{"Alemán", "Neerlandés", "Inglés", "Español", "Francés"}));
    Language english(f.ctx, QLocale(QStringLiteral("en_GB")));
    EXPECT_EQ(items(*english.Combo1), (QStringList{"German", "Dutch", "English", "Spanish", "French"}));
    EXPECT_EQ(french.windowTitle(), QStringLiteral("Sprache - Taal - Language - Idioma - Langue"));
    EXPECT_EQ(french.CancelButton->text(),
              QStringLiteral("Abbrechen - Annuleren - Cancel - Cancelar - Annuler"));
}

TEST(LanguageWindow, OkAndTheCloseBoxTakeTheLanguageTheComboShows)
{
    TextsFixture f;
    Language byOk(f.ctx, QLocale(QStringLiteral("de_DE")));
    // Index 4 is the fifth item, French, so sprach_index becomes 5 and the dialog is accepted.
    byOk.Combo1->setCurrentIndex(4);
    byOk.OKButton_Click();
    EXPECT_EQ(f.ctx.texts.sprach_index, 5);
    EXPECT_EQ(byOk.result(), QDialog::Accepted);

    Language byCloseBox(f.ctx, QLocale(QStringLiteral("en_GB")));
    byCloseBox.Combo1->setCurrentIndex(1);
    // reject() goes the way OK does, so Dutch at index 1 becomes language 2.
    byCloseBox.reject();
    EXPECT_EQ(f.ctx.texts.sprach_index, 2);
    EXPECT_FALSE(f.settings.contains(QStringLiteral("Language"))) << "the start-up stores the choice";
}

TEST(LanguageWindow, CancelEndsTheProgramInFiveLanguagesStoringNothing)
{
    TextsFixture f;
    const QString expected = QStringLiteral(
        "Programm wird beendet !\r\n\r\nProgramma sluit !\r\n\r\nProgram will be closed !\r\n\r\n"
        "El programa se cierra.\r\n\r\nLe programme va se fermer !");
    // The fixture's UI answers exactly this text with OK. Afterwards the message list holds it
    // once, and no "Language" setting was written.
    f.ui.answerMessage(Answer::Ok, expected);
    Language window(f.ctx, QLocale(QStringLiteral("nl_NL")));

    EXPECT_THROW(window.CancelButton_Click(), ProgramEnded);

    EXPECT_EQ(f.ui.messages, QStringList{expected});
    EXPECT_FALSE(f.settings.contains(QStringLiteral("Language")));
}

TEST(LanguageWindow, IsShownModallyForTheUsersLocale)
{
    TextsFixture f;
    // The locale comes from ORDAVI_LOCALE. es_MX must select Spanish, at combo index 3, which is
    // language 4.
    ScopedEnv locale("ORDAVI_LOCALE", QStringLiteral("es_MX"));
    // The handler runs when the window is shown modally: it checks the offer, presses OK and
    // returns Accepted.
    f.ui.onModal([](QDialog& dialog) {
        auto& window = dynamic_cast<Language&>(dialog);
        EXPECT_EQ(window.Combo1->currentIndex(), 3);
        window.OKButton_Click();
        return int(QDialog::Accepted);
    });

    zeige_sprachauswahl(f.ctx);

    EXPECT_EQ(f.ctx.texts.sprach_index, 4);
}
