/*
 * Tests how the window's texts follow the language. The captions of the title, buttons and labels
 * come from numbered caption texts, and the menu captions come from numbered menu texts. Choosing
 * from the language menu reloads both, checks the chosen item and stores the choice. Each test
 * builds a TestWindow over a TextsFixture, whose context holds the text tables and the settings,
 * and compares what the widgets show with the numbered texts the context gives back. Further tests
 * cover the start-up phase, Qt's own dialog buttons, and a language whose caption file is missing.
 */
#include "app/texts_by_number.h"
#include "tests/support/list_widget_line.h"
#include "texts/captions.h"
#include "texts/language_loaders.h"
#include "texts/language_menu.h"
#include "texts/main_menu.h"
#include "texts/menu_tree.h"
#include "texts/texts_test_support.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// The tests find these controls by object name only, so each name must stay unique in the window.
const char* const kButtons[] = {"Alle_speichern", "Einzelne_speichern", "Start"};
const char* const kLabels[] = {"Label1", "Label3_0", "Label3_1", "Label4_0", "Label4_1",
                               "Label5", "Label6",   "Label7",   "Label8"};

// A main window with the captioned controls, the list and the two text boxes under their
// program names, and the menu tree installed.
struct TestWindow
{
    QMainWindow form;

    // Every widget is a child of central, which setCentralWidget hands to the window, so the
    // window deletes them all. installMainMenu builds the menu bar and connects the language
    // items, so triggering one runs the language switch.
    explicit TestWindow(Context& ctx)
    {
        auto* central = new QWidget;
        auto* column = new QVBoxLayout(central);
        for (const char* name : kButtons)
            addNamed(column, new QPushButton, name);
        for (const char* name : kLabels)
            addNamed(column, new QLabel, name);
        addNamed(column, new QListWidget, "List1");
        addNamed(column, new QLineEdit, "Bezeichnung");
        addNamed(column, new QTextEdit, "Zusatz_Text");
        form.setCentralWidget(central);
        installMainMenu(ctx, form);
    }

    static void addNamed(QVBoxLayout* column, QWidget* widget, const char* name)
    {
        widget->setObjectName(QString::fromLatin1(name));
        column->addWidget(widget);
    }

    // Reads a QLabel's text; for any other control, the name must belong to a QPushButton.
    QString text(const char* name) const
    {
        QWidget* w = form.findChild<QWidget*>(QString::fromLatin1(name));
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        return qobject_cast<QPushButton*>(w)->text();
    }
    // Compares captions as written, since menuCaption undoes the doubled '&' that setMenuCaption
    // stores.
    QString menu(const char* name) const { return menuCaption(*menuEntry(form, QString::fromLatin1(name))); }
    QAction* item(const char* name) const { return menuEntry(form, QString::fromLatin1(name)); }
};

// Builds a table line as the loaders keep it: the number padded to four digits, then the text. For
// example, entry(7, "X") gives "0007X".
QString entry(int n, const QString& text)
{
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) + text;
}
} // namespace

// Numbers 358 and 872 to 884 each get a caption followed by a tab and a comment. The expected
// texts show only the part before the tab. The title joins the version R07_30, three blanks and
// caption 872.
TEST(SetzeCaptions, PutsTheCaptionsOnTitleButtonsAndLabels)
{
    TextsFixture f;
    TestWindow w(f.ctx);
    for (int n : {358, 872, 873, 874, 875, 876, 877, 878, 879, 880, 881, 882, 883, 884})
        f.ctx.texts.texte_cap[n] = entry(n, QStringLiteral("C%1\tnot shown").arg(n));

    setze_captions(f.ctx, w.form);

    EXPECT_EQ(w.form.windowTitle(), QStringLiteral("R07_30   C872"));
    EXPECT_EQ(w.text("Alle_speichern"), QStringLiteral("C873"));
    EXPECT_EQ(w.text("Einzelne_speichern"), QStringLiteral("C874"));
    EXPECT_EQ(w.text("Label1"), QStringLiteral("C875"));
    EXPECT_EQ(w.text("Label3_0"), QStringLiteral("C876"));
    EXPECT_EQ(w.text("Label3_1"), QStringLiteral("C877"));
    EXPECT_EQ(w.text("Label4_0"), QStringLiteral("C878"));
    EXPECT_EQ(w.text("Label4_1"), QStringLiteral("C879"));
    EXPECT_EQ(w.text("Label5"), QStringLiteral("C880"));
    EXPECT_EQ(w.text("Label6"), QStringLiteral("C881"));
    // Label7 joins captions 882 and 883 with five blanks between them.
    EXPECT_EQ(w.text("Label7"), QStringLiteral("C882     C883"));
    EXPECT_EQ(w.text("Start"), QStringLiteral("C884"));
    EXPECT_EQ(w.text("Label8"), QStringLiteral("C358"));

    // Both parts are empty before their tab, so Label7 keeps only the five blanks that join them.
    f.ctx.texts.texte_cap[882] = entry(882, QStringLiteral("\t"));
    f.ctx.texts.texte_cap[883] = entry(883, QStringLiteral("\t"));
    setze_captions(f.ctx, w.form);
    EXPECT_EQ(w.text("Label7"), QStringLiteral("     "));
}

// Every menu number from 1 to 191 gets "M<n>" with a comment after a tab. Number 1 alone is
// emptied, to show how a blank caption looks.
TEST(SetzeMenuTexte, CaptionsNumberedEntriesAfterOneBlankAndKeepTheOthers)
{
    TextsFixture f;
    TestWindow w(f.ctx);
    for (int n = 1; n <= 191; ++n)
        f.ctx.texts.texte_mnu[n] = entry(n, QStringLiteral("M%1\tcomment").arg(n));
    f.ctx.texts.texte_mnu[1] = entry(1, QStringLiteral("\t"));

    setze_menu_texte(f.ctx, w.form);

    // An entry numbered above 1 shows one blank before its text. An entry numbered 0 keeps its
    // stored caption. Number 1 is checked separately below.
    for (const MenuEntry& e : mainMenuTree()) {
        if (e.text > 1) {
            EXPECT_EQ(w.menu(e.name), QStringLiteral(" M%1").arg(e.text)) << e.name;
        } else if (e.text == 0) {
            EXPECT_EQ(w.menu(e.name), QString::fromUtf8(e.caption)) << e.name;
        }
    }
    // The text of mnu_datei is empty before the tab, so only the single leading blank is left.
    EXPECT_EQ(w.menu("mnu_datei"), QStringLiteral(" "));
    EXPECT_EQ(w.menu("mnu_Firmware"), QStringLiteral(" M116"));
    // Every entry with words follows the language, the language names and the update menu too.
    EXPECT_EQ(w.menu("mnu_upgrade"), QStringLiteral(" M188"));
    EXPECT_EQ(w.menu("mnu_spanisch"), QStringLiteral(" M186"));
    EXPECT_EQ(w.menu("mnu_franz"), QStringLiteral(" M187"));
    EXPECT_EQ(w.menu("mnu_version"), QStringLiteral("R07_30"));
    // mnu_Firmware starts hidden, and giving it a caption leaves it hidden.
    EXPECT_FALSE(w.item("mnu_Firmware")->isVisible()) << "captions change no state";
}

// With start_phase at -1, loading English changes the captions but leaves the German menu caption
// "Datei". With start_phase at 0, loading Dutch changes the menus as well.
TEST(LanguageLoaders, LeaveTheMenusToTheStartUpWhileItRuns)
{
    TextsFixture f;
    TestWindow w(f.ctx);
    f.ctx.editor.start_phase = -1;
    lade_sprache_english(f.ctx, w.form);
    EXPECT_EQ(w.text("Start"), captionText(f.ctx, 884));
    EXPECT_EQ(w.menu("mnu_datei"), QStringLiteral("Datei"));

    f.ctx.editor.start_phase = 0;
    lade_sprache_dutch(f.ctx, w.form);
    EXPECT_EQ(w.text("Start"), captionText(f.ctx, 884));
    EXPECT_EQ(w.menu("mnu_datei"), QLatin1Char(' ') + menuText(f.ctx, 1));
    EXPECT_NE(w.menu("mnu_datei"), QStringLiteral(" Datei"));

    const QString before = f.ctx.texts.texte_cap[884];
    // Language 7 is outside 1 to 5, so lade_sprache returns false and caption 884 keeps its text.
    EXPECT_FALSE(lade_sprache(f.ctx, w.form, 7));
    EXPECT_EQ(f.ctx.texts.texte_cap[884], before);
}

// Each pass refills the list, the two text boxes and the save-all button's caption, then triggers
// one language's menu item as a user would.
TEST(LanguageMenu, SwitchesCaptionsAndMenusAtOnceAndStoresTheChoice)
{
    TextsFixture f;
    TestWindow w(f.ctx);
    lade_sprache_deutsch(f.ctx, w.form);
    const QString germanButton = w.text("Alle_speichern");
    const QString germanMenu = w.menu("mnu_CV");

    // The last choice repeats the checked item: it reloads and keeps the list all the same.
    for (int language : {1, 2, 3, 4, 5, 5}) {
        SCOPED_TRACE(language);
        auto* list = w.form.findChild<QListWidget*>(QStringLiteral("List1"));
        list->clear();
        // The first line starts with message 301 in the language loaded before. After the switch
        // it must start with message 301 of the new language, while the plain CV line stays
        // unchanged.
        list->addItems({messageText(f.ctx, 301) + QStringLiteral("  1 = 3"), QStringLiteral("CV1  = 3")});
        w.form.findChild<QLineEdit*>(QStringLiteral("Bezeichnung"))->setText(QStringLiteral("Adresse"));
        w.form.findChild<QTextEdit*>(QStringLiteral("Zusatz_Text"))->setText(QStringLiteral("1 - 127"));
        // A write-all mode left from before goes back to the normal one.
        w.form.findChild<QPushButton*>(QStringLiteral("Alle_speichern"))->setText(captionText(f.ctx, 886));

        // languageMenuEntryName gives the item's program name, so trigger runs the waehle_sprache
        // that connectLanguageMenu attached.
        w.item(languageMenuEntryName(language).toLatin1().constData())->trigger();

        EXPECT_EQ(f.ctx.texts.sprach_index, language);
        // The setting keeps the number as text, "1" to "5", and only the chosen item carries the
        // check mark.
        EXPECT_EQ(f.settings.value(QStringLiteral("Language")), QString::number(language));
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(menuEntry(w.form, languageMenuEntryName(n))->isChecked(), n == language) << n;
        EXPECT_EQ(w.text("Alle_speichern"), captionText(f.ctx, 873));
        EXPECT_EQ(w.menu("mnu_CV"), QLatin1Char(' ') + menuText(f.ctx, 32));
        if (language != 1) {
            EXPECT_NE(w.text("Alle_speichern"), germanButton);
            EXPECT_NE(w.menu("mnu_read_all"),
                      QLatin1Char(' ') + QStringLiteral("Alle CVs vom Fahrzeug einlesen"));
        } else {
            EXPECT_EQ(w.text("Alle_speichern"), germanButton);
            EXPECT_EQ(w.menu("mnu_CV"), germanMenu);
        }
        // The list keeps its lines and values, in the words of the new language.
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(lineOf(*list, 0), messageText(f.ctx, 301) + QStringLiteral("  1 = 3"));
        EXPECT_EQ(lineOf(*list, 1), QStringLiteral("CV1  = 3"));
        // Both boxes are emptied whatever they held before.
        EXPECT_TRUE(w.form.findChild<QLineEdit*>(QStringLiteral("Bezeichnung"))->text().isEmpty());
        EXPECT_TRUE(w.form.findChild<QTextEdit*>(QStringLiteral("Zusatz_Text"))->toPlainText().isEmpty());

        // No control or numbered menu entry of the main window is left without a text.
        for (const char* name : kButtons)
            EXPECT_FALSE(w.text(name).trimmed().isEmpty()) << name;
        for (const char* name : kLabels)
            EXPECT_FALSE(w.text(name).trimmed().isEmpty()) << name;
        // Entries numbered 0 are skipped, because they take no numbered text.
        for (const MenuEntry& e : mainMenuTree()) {
            if (e.text > 0) {
                EXPECT_FALSE(w.menu(e.name).trimmed().isEmpty()) << e.name;
            }
        }
    }
}

// Qt's standard button texts change with the language, so the Yes and Cancel texts of a
// QMessageBox are read back after each choice. Each case follows a different language from the one
// before it.
TEST(LanguageMenu, QtsOwnButtonsFollowTheLanguage)
{
    TextsFixture f;
    TestWindow w(f.ctx);
    const auto buttons = [] {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
        return box.button(QMessageBox::Yes)->text() + QLatin1Char('|') +
               box.button(QMessageBox::Cancel)->text();
    };
    const struct
    {
        int language;
        const char* buttons;
    } cases[] = {{5, "&Oui|Annuler"}, {1, "&Ja|Abbrechen"}, {3, "&Yes|Cancel"}, {4, "&Sí|Cancelar"}};
    for (const auto& c : cases) {
        w.item(languageMenuEntryName(c.language).toLatin1().constData())->trigger();
        EXPECT_EQ(buttons(), QString::fromUtf8(c.buttons)) << c.language;
    }
}

// Only Dutch_var.txt and Dutch_mnu.txt are written to the folder that ORDAVI_PROGRAM_DIR names, so
// loading Dutch misses Dutch_cap.txt. The fixture answers the resulting message with OK, and the
// program ends by throwing ProgramEnded.
TEST(LanguageMenu, AMissingFileNeverLeavesTheFailingLanguageStored)
{
    TextsFixture f;
    TestWindow w(f.ctx);
    f.settings.setValue(QStringLiteral("Language"), QStringLiteral("3"));
    f.writeFile(QStringLiteral("Dutch_var.txt"), "0001Bestand\r\n");
    f.writeFile(QStringLiteral("Dutch_mnu.txt"), "0001Bestand\t\r\n");
    ScopedEnv folder("ORDAVI_PROGRAM_DIR", f.dir.path());
    f.ui.answerMessage(Answer::Ok, QStringLiteral("File [Dutch_cap.txt] not available !"));

    EXPECT_THROW(waehle_sprache(f.ctx, w.form, 2), ProgramEnded);

    // "3" was stored before the attempt; after the failure the stored value is "1", and never the
    // failing "2".
    EXPECT_EQ(f.settings.value(QStringLiteral("Language")), QStringLiteral("1"));
}
