#include "app/context.h"
#include "main/cv_abfrage.h"
#include "main/hauptform.h"
#include "main/main_services.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "tests/support/scripted_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {
void press(QWidget* widget, int key, const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &event);
}

// A decoder behind the window's calls: writes land in `decoder`, reads copy it into the table.
struct FakeServices : MainServices
{
    Context* ctx = nullptr;
    std::map<int, int> decoder;
    std::vector<std::pair<int, int>> writes;
    std::set<int> refusing; // CVs whose write fails
    int languageWindows = 0;
    int reads = 0;

    bool schreibe_cv(int value) override
    {
        writes.emplace_back(ctx->aktuelle_cv, value);
        if (refusing.count(ctx->aktuelle_cv))
            return false;
        decoder[ctx->aktuelle_cv] = value;
        return true;
    }
    void decoder_rueck_lesen() override
    {
        for (const auto& [cv, value] : decoder)
            ctx->cv_rueckgelesen[cv] = QString::number(value);
        ctx->pruefung_ok = true;
    }
    void lese_alle_cv() override
    {
        ++reads;
        for (const auto& [cv, value] : decoder)
            ctx->cv_tabelle(cv, 2) = QString::number(value);
    }
    void lese_ram() override {}
    void warte_sekunden(double) override {}
    void zeige_korrektur40() override {}
    void zeige_korrektur41() override {}
    void zeige_sprachauswahl() override
    {
        ++languageWindows;
        ctx->sprach_index = 1;
    }
    bool lade_sprache(int sprach_index) override
    {
        for (int n = 1; n <= 1000; ++n) {
            ctx->texte_var[n] = QStringLiteral("%1 T%1").arg(n, 3, 10, QLatin1Char('0'));
            ctx->texte_cap[n] = QStringLiteral("%1 C%1\t").arg(n, 3, 10, QLatin1Char('0'));
        }
        ctx->texte_var[301] = QStringLiteral("301 Fahrstufe");
        return sprach_index == 1;
    }
    void setze_menu_texte() override {}
};

class HauptformTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        qputenv("ORDAVI_PROGRAM_DIR", folder.path().toUtf8());
        qunsetenv("ORDAVI_PORT");
        QStringList list{QStringLiteral("Standardliste")};
        for (int cv = 1; cv <= 180; ++cv)
            list << QStringLiteral("%1;%2;3;Beschreibung %1;;;;;;;;;0 - 255;").arg(cv).arg(cv == 29 ? 6 : 3);
        list[1] = QStringLiteral("1;3;3;Adresse;;;;;;;;;1 - 127;");
        writeTextLines(folder.filePath(QStringLiteral("CV_Standart180.txt")), list);
        QStringList explanations;
        for (int cv = 1; cv <= 180; ++cv)
            explanations << QStringLiteral("%1;2").arg(cv, 3, 10, QLatin1Char('0'))
                         << QStringLiteral("Kopf %1").arg(cv) << QStringLiteral("Zeile");
        writeTextLines(folder.filePath(QStringLiteral("CV_exp.txt")), explanations);
        services.ctx = &ctx;
    }

    void TearDown() override { qunsetenv("ORDAVI_PROGRAM_DIR"); }

    void storeSettings()
    {
        settings.setValue(QStringLiteral("Language"), QStringLiteral("1"));
        settings.setValue(QStringLiteral("Com_Port"), QStringLiteral("2"));
        settings.setValue(QStringLiteral("Expert"), QStringLiteral("0"));
        settings.setValue(QStringLiteral("ATMELpath"), QStringLiteral("/tmp"));
    }

    // A started window showing a decoder of `family` whose CVs all read back as in the table.
    void startWithDecoder(int family)
    {
        storeSettings();
        window.startUp();
        ctx.decoder_typ = family;
        ctx.decoder_sublevel = 3;
        ctx.decoder_gelesen = -1;
        window.fill_list1();
        for (int cv = 1; cv <= 180; ++cv)
            services.decoder[cv] = ctx.cv_tabelle(cv, 2).toInt();
    }

    void type(const QString& value)
    {
        window.CV_Wert->clear();
        for (const QChar c : value)
            press(window.CV_Wert, Qt::Key_0 + (c.unicode() - '0'), QString(c));
        press(window.CV_Wert, Qt::Key_Return, QStringLiteral("\r"));
    }

    QTemporaryDir folder;
    ScriptedUi ui;
    SettingsStore settings{folder.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};
    FakeServices services;
    Hauptform window{ctx, services};
};

TEST_F(HauptformTest, FirstStartSavesDefaultsAndShowsCv1)
{
    window.startUp();

    EXPECT_EQ(services.languageWindows, 1);
    EXPECT_EQ(settings.value(QStringLiteral("Language")), QStringLiteral("1"));
    EXPECT_EQ(settings.value(QStringLiteral("Com_Port")), QStringLiteral("1"));
    EXPECT_EQ(settings.value(QStringLiteral("Expert")), QStringLiteral("0"));
    EXPECT_EQ(settings.value(QStringLiteral("ATMELpath")), folder.path());
    EXPECT_EQ(ctx.com_nummer, 0);
    EXPECT_EQ(window.CV_Nummer->count(), 139);
    EXPECT_EQ(window.CV_Nummer->currentText(), QStringLiteral("1"));
    EXPECT_EQ(window.CV_Wert->text(), QStringLiteral("3"));
    EXPECT_EQ(window.Grenzwert->text(), QStringLiteral("1 - 127"));
    EXPECT_EQ(window.Bezeichnung->toPlainText(), QStringLiteral("Adresse"));
    EXPECT_TRUE(window.Zusatz_Text->toPlainText().startsWith(QStringLiteral("Kopf 1")));
    EXPECT_EQ(ctx.start_phase, 0);
}

TEST_F(HauptformTest, StoredSettingsAreReadWithoutAsking)
{
    storeSettings();
    window.startUp();
    EXPECT_EQ(services.languageWindows, 0);
    EXPECT_EQ(ctx.com_nummer, 2);
    EXPECT_EQ(ctx.atmel_pfad, QStringLiteral("/tmp"));
}

TEST_F(HauptformTest, StoredLanguageWithoutPortIsKeptAndFallsBackOnceToGerman)
{
    settings.setValue(QStringLiteral("Language"), QStringLiteral("2"));
    ui.answerMessage(Answer::Ok, QStringLiteral("Unsupported language selected !"));
    window.startUp();
    EXPECT_EQ(services.languageWindows, 0);
    EXPECT_EQ(ctx.sprach_index, 1);
    EXPECT_EQ(settings.value(QStringLiteral("Language")), QStringLiteral("1"));
}

TEST_F(HauptformTest, MissingGermanExplanationsEndTheProgramNamingTheFile)
{
    QFile::remove(folder.filePath(QStringLiteral("CV_exp.txt")));
    storeSettings();
    ui.answerMessage(Answer::Ok, QStringLiteral("Unsupported language selected !"));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV_exp.txt"));
    EXPECT_THROW(window.startUp(), ProgramEnded);
}

TEST_F(HauptformTest, SelectingByListAndChooserFillsTheEditor)
{
    startWithDecoder(1);
    window.List1->setCurrentRow(49); // "CV29 = 6"
    window.List1_DblClick();
    EXPECT_EQ(ctx.aktuelle_cv, 29);
    EXPECT_EQ(window.CV_Wert->text(), QStringLiteral("6"));
    EXPECT_TRUE(window.Check4->isChecked() && window.Check2->isChecked() && !window.Check1->isChecked());
    EXPECT_TRUE(window.Check128->isEnabled());

    window.List1->setCurrentRow(4); // the speed step 5 line
    window.List1_DblClick();
    EXPECT_EQ(ctx.aktuelle_cv, 93);

    window.selectCvIndex(29);
    EXPECT_EQ(ctx.aktuelle_cv, 30);
    EXPECT_FALSE(window.Check4->isChecked());
    EXPECT_FALSE(window.Check4->isEnabled());
    EXPECT_EQ(window.Bezeichnung->toPlainText(), QStringLiteral("Beschreibung 30"));
}

TEST_F(HauptformTest, TypedValueBecomesPendingAndMarksItsLine)
{
    startWithDecoder(1);
    window.selectCvIndex(3); // CV4 has no line; CV40 must not be marked for it
    type(QStringLiteral("5"));
    EXPECT_EQ(ctx.cv_tabelle(4, 15), QStringLiteral("5"));
    EXPECT_TRUE(window.List1->findItems(QStringLiteral("["), Qt::MatchContains).isEmpty());

    window.selectCvIndex(0);
    type(QStringLiteral("5"));
    EXPECT_EQ(ctx.cv_tabelle(1, 15), QStringLiteral("5"));
    EXPECT_EQ(window.List1->item(29)->text(),
              QStringLiteral("CV1  = 3") + QString(9, QLatin1Char(' ')) + QStringLiteral(" [5]"));
    EXPECT_FALSE(window.Enter_Taste->isVisibleTo(&window));

    ui.answerMessage(Answer::Ok, QStringLiteral("T191"));
    type(QStringLiteral("200"));
    EXPECT_EQ(window.CV_Wert->text(), QStringLiteral("127"));
    EXPECT_EQ(ctx.cv_tabelle(1, 15), QStringLiteral("5")) << "a clamped value is not stored";
}

TEST_F(HauptformTest, BitBoxClickComposesTheValue)
{
    startWithDecoder(1);
    window.selectCvIndex(28);
    window.Check128->click();
    EXPECT_EQ(window.CV_Wert->text(), QStringLiteral("134"));
    EXPECT_TRUE(window.Enter_Taste->isVisibleTo(&window));
    EXPECT_FALSE(window.Alle_speichern->isEnabled());
    window.Enter_Taste_Click();
    EXPECT_EQ(ctx.cv_tabelle(29, 15), QStringLiteral("134"));
}

TEST_F(HauptformTest, WritingOneCvAndTheConfirmedList)
{
    startWithDecoder(1);
    window.selectCvIndex(2);
    window.CV_Wert->setText(QStringLiteral("9"));
    window.Einzelne_speichern_Click();
    EXPECT_EQ(services.decoder[3], 9);

    ctx.cv_tabelle(11, 15) = QStringLiteral("7");
    ctx.cv_tabelle(12, 15) = QStringLiteral("8");
    ctx.cv_tabelle(30, 15) = QStringLiteral("4");
    services.writes.clear();
    ui.answerMessage(Answer::No); // text 200
    ui.onModal([](QDialog& dialog) {
        auto& confirmation = static_cast<CV_Abfrage&>(dialog);
        EXPECT_EQ(confirmation.CV_Update->count(), 3);
        confirmation.CV_Update->item(2)->setCheckState(Qt::Unchecked); // CV30
        confirmation.CV_Update->item(1)->setCheckState(Qt::Unchecked); // CV12
        confirmation.Command3_Click();
        return int(QDialog::Accepted);
    });
    ui.answerMessage(Answer::Ok, QStringLiteral("T198"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T628"));
    window.Alle_speichern_Click();

    ASSERT_EQ(services.writes.size(), 1u);
    EXPECT_EQ(services.writes[0], std::make_pair(11, 7)) << "exactly the marked CV11 is written";
    EXPECT_EQ(ctx.cv_tabelle(11, 2), QStringLiteral("7"));
    EXPECT_EQ(ctx.cv_tabelle(30, 15), QStringLiteral("4"));
}

TEST_F(HauptformTest, AFailedWriteKeepsThePendingValueAndIsReported)
{
    startWithDecoder(1);
    ctx.cv_tabelle(30, 15) = QStringLiteral("4");
    services.refusing = {30};
    ui.answerMessage(Answer::No);
    ui.onModal([](QDialog& dialog) {
        static_cast<CV_Abfrage&>(dialog).Command3_Click();
        return int(QDialog::Accepted);
    });
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 30"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T628"));
    window.Alle_speichern_Click();
    EXPECT_EQ(ctx.cv_tabelle(30, 15), QStringLiteral("4"));
}

TEST_F(HauptformTest, ExitChecks)
{
    startWithDecoder(80);
    ctx.cv_tabelle(100, 2) = QStringLiteral("0");
    ctx.cv_tabelle(39, 2) = QStringLiteral("4");
    ctx.cv_tabelle(40, 2) = QStringLiteral("8");
    ui.answerMessage(Answer::Retry, QStringLiteral("T007"));
    window.runMenuCommand(QStringLiteral("mnu_exit"));

    ui.answerMessage(Answer::Cancel, QStringLiteral("T007"));
    EXPECT_THROW(window.runMenuCommand(QStringLiteral("mnu_exit")), ProgramEnded);

    // Yes on the speed-table question ends the program only after a good write of all CVs.
    ctx.fahrstufen_uebernommen = -1;
    ui.answerMessage(Answer::Yes, QStringLiteral("T030"));
    ui.onModal([](QDialog& dialog) {
        static_cast<CV_Abfrage&>(dialog).Command4_Click();
        return int(QDialog::Rejected);
    });
    ui.answerMessage(Answer::Ok, QStringLiteral("T628"));
    window.runMenuCommand(QStringLiteral("mnu_exit"));
}
} // namespace
