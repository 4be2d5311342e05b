// The texts a user reads where the main window joins several numbered texts, values and
// separators, rendered from the shipped language files by the window's own code.
#include "app/window_registry.h"
#include "link/family_texts.h"
#include "link/layout_mark.h"
#include "link/write_series.h"
#include "main/cv_abfrage.h"
#include "main/decoder_info.h"
#include "tests/support/hauptform_test_support.h"
#include "tests/support/hauptform_widgets_test_support.h"
#include "tests/support/list_ends.h"
#include "texts/language_files.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <string>

namespace {

// A read-back that confirms the decoder, or reports the family code and layout it was given.
struct ReadBack : FakeServices
{
    QString kennung;
    int layout = 0; // the message text that names the layout found

    ::ReadBack decoder_rueck_lesen() override
    {
        if (kennung.isEmpty())
            return FakeServices::decoder_rueck_lesen();
        ctx->link.kennung_rueck = kennung;
        ctx->link.version_text = layout;
        return ::ReadBack::NotConfirmed;
    }
};

class ShippedTexts : public testing::Test
{
  protected:
    ShippedTexts()
    {
        services.ctx = &ctx;
        ctx.decoder.decoder_typ = 8;
        for (int cv = 1; cv <= 40; ++cv)
            widgets.CV_Nummer->addItem(QString::number(cv));
    }

    void load(const char* language) { loadLanguageFiles(ctx, QLatin1String(language), shipped); }

    // Shows CV n as a red CV, as a list marks the CVs whose colours the legend explains.
    void showRed(int cv)
    {
        ctx.editor.cv_tabelle(cv, 14) = QStringLiteral("rot");
        window.selectCvIndex(cv - 1);
    }

    // The text of the message box shown by a click on the write-all button after the read-back.
    QString writeAllMessage()
    {
        window.selectCvIndex(28);
        ui.answerMessage(Answer::Ok);
        window.Alle_speichern_Click();
        return firstOf(ui.requests).text;
    }

    const QString shipped = programFolder();
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};
    ReadBack services;
    WindowRegistry windows;
    Hauptform window{ctx, services, windows};
    HauptformWidgets widgets{window};
};

TEST_F(ShippedTexts, ColourLegendSeparatesItsItems)
{
    load("Deutsch");
    showRed(22);
    EXPECT_EQ(widgets.var_Text->text(),
              QStringLiteral("Rot = geänderte Werte / [v] = zum Speichern vorgemerkt"));
    showRed(29);
    EXPECT_EQ(widgets.var_Text->text(),
              QStringLiteral("[x] = geändert, noch nicht gespeichert / -- = nur lesbar / "
                             "Grün = Fabrikwert / Blau = abweichend vom Fabrikwert"));

    load("English");
    showRed(22);
    EXPECT_EQ(widgets.var_Text->text(), QStringLiteral("Red = changed values / [v] = marked for writing"));
    showRed(29);
    EXPECT_EQ(widgets.var_Text->text(),
              QStringLiteral("[x] = changed, not yet written / -- = read only / "
                             "Green = factory value / Blue = differs from the factory value"));
}

TEST_F(ShippedTexts, AccessoryAddressFollowsItsLabel)
{
    for (int cv : {11, 13})
        ctx.editor.cv_tabelle(cv, 4) = QStringLiteral("Zubehör");
    ctx.editor.cv_tabelle(11, 2) = QStringLiteral("3");
    ctx.editor.cv_tabelle(12, 2) = QStringLiteral("232");
    ctx.editor.cv_tabelle(13, 2) = QStringLiteral("0");
    ctx.editor.cv_tabelle(14, 2) = QStringLiteral("7");

    load("Deutsch");
    window.selectCvIndex(10);
    EXPECT_EQ(widgets.Bezeichnung->toPlainText(), QStringLiteral("Zubehör\n\nAdresse CV11/CV12 = 1000"));
    load("English");
    window.selectCvIndex(12);
    EXPECT_EQ(widgets.Bezeichnung->toPlainText(), QStringLiteral("Zubehör\n\nAddress CV13/CV14 = 7"));
}

// CV174 and CV175 exclude each other; the check says so in the user's language.
TEST_F(ShippedTexts, ExclusiveCvsSayWhichOneBecomes0)
{
    for (int cv = 41; cv <= 180; ++cv)
        widgets.CV_Nummer->addItem(QString::number(cv));
    ctx.editor.cv_tabelle(175, 2) = QStringLiteral("3");
    ctx.editor.cv_tabelle(174, 13) = QStringLiteral("0 - 255");
    load("English");
    window.selectCvIndex(173);
    widgets.CV_Wert->setText(QStringLiteral("5"));
    ui.answerMessage(Answer::Ok,
                     QStringLiteral("CV174 must be 0 when CV175 holds a value!\r\n\r\nCV174 is set to 0."));
    window.Enter_Taste_Click();
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(ctx.editor.cv_tabelle(174, 15), QStringLiteral("0"));
}

TEST_F(ShippedTexts, DecoderInformationLines)
{
    ctx.decoding.ident_feld_a = QStringLiteral("MV08-A7xx");
    ctx.decoder.firmware_nr = 5;
    ctx.decoder.ist_atmega328 = true;
    ctx.decoder.listen_version = 1;
    ctx.editor.standard_datei = QStringLiteral("/p/CV_Standart_mv08.txt");
    ctx.editor.zusatz_datei = QStringLiteral("/p/CV_exp_mv08.txt");

    load("Deutsch");
    EXPECT_EQ(decoderInfoText(ctx, QStringLiteral("/p")),
              QStringLiteral(
                  "Programmkennung = MV08-A\r\nFirmware = 5\r\nDecoder = MV08\r\nProzessor = ATmega328\r\n"
                  "Listenversion  = 1\r\nDateien = \r\n/p/CV_Standart_mv08.txt\r\n/p/CV_exp_mv08.txt\r\n"));

    load("English");
    ctx.decoder.decoder_typ = 80;
    ctx.decoder.xt_version = 3;
    EXPECT_EQ(
        decoderInfoText(ctx, QStringLiteral("/p")),
        QStringLiteral("Program ID = MV08-A\r\nFirmware = 5\r\nXT module\r\nProcessor = ATmega328\r\n"
                       "List version 3\r\nFiles = \r\n/p/CV_Standart_mv08.txt\r\n/p/CV_exp_mv08.txt\r\n"));

    load("Franz");
    ctx.decoder.decoder_typ = 7;
    EXPECT_TRUE(
        decoderInfoText(ctx, QStringLiteral("/p")).contains(QStringLiteral("\r\nDécodeur = MV07\r\n")));
}

// The third line names the family of a vehicle decoder and the XT module of the first kind; the
// trailer decoder and the module's second kind have an empty line.
TEST_F(ShippedTexts, DecoderInformationFamilyLine)
{
    load("Deutsch");
    const struct
    {
        int decoder_typ;
        const char* line;
    } families[] = {
        {0, "Decoder = MV04"},
        {4, "Decoder = MV04"},
        {1, "Decoder = MV05"},
        {5, "Decoder = MV05"},
        {2, "Decoder = MV06"},
        {6, "Decoder = MV06"},
        {7, "Decoder = MV07"},
        {8, "Decoder = MV08"},
        {80, "XT-Modul"},
        {57, ""},
        {81, ""},
    };
    for (const auto& family : families) {
        ctx.decoder.decoder_typ = family.decoder_typ;
        const QStringList lines = decoderInfoText(ctx, QStringLiteral("/p")).split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.value(2), QLatin1String(family.line)) << family.decoder_typ;
    }
}

TEST_F(ShippedTexts, ExitQuestionSaysWhatYesDoes)
{
    ctx.editor.fahrstufen_uebernommen = true;
    const struct
    {
        const char* language;
        QString text, title;
    } cases[] = {
        {"Deutsch",
         QStringLiteral(
             "Es sind noch nicht gespeicherte Änderungen vorhanden.\r\n\r\nSollen die geänderten CVs vor dem "
             "Beenden in den Decoder geschrieben werden? (Nein beendet ohne Schreiben.)"),
         QStringLiteral("Programm beenden")},
        {"English",
         QStringLiteral(
             "There are changes that have not been written.\r\n\r\nWrite the changed CVs to the decoder "
             "before exiting? (No exits without writing.)"),
         QStringLiteral("Exit program")},
    };
    for (const auto& c : cases) {
        load(c.language);
        ui.requests.clear();
        ui.answerMessage(Answer::Cancel);
        window.runMenuCommand(QStringLiteral("mnu_exit"));
        ASSERT_EQ(ui.requests.size(), 1) << c.language;
        EXPECT_EQ(ui.requests.value(0).text, c.text);
        EXPECT_EQ(ui.requests.value(0).title, c.title);
    }
}

TEST_F(ShippedTexts, WriteAllQuestionAndClosingMessage)
{
    const struct
    {
        const char* language;
        QString question, closing;
    } cases[] = {
        {"Deutsch",
         QStringLiteral(
             "Sollen die Fahrstufen-CVs (CV70 bis CV97) in die Liste der geänderten CVs aufgenommen "
             "werden? (Nein lässt sie aus.)"),
         QStringLiteral("Der Decoder wird jetzt neu eingelesen.\r\nBitte prüfen Sie danach seine Werte.")},
        {"English",
         QStringLiteral(
             "Include the speed step CVs (CV70 to CV97) in the list of changed CVs? (No leaves them out.)"),
         QStringLiteral("The decoder is now read again.\r\nPlease check its values afterwards.")},
    };
    for (const auto& c : cases) {
        load(c.language);
        window.selectCvIndex(28);
        ui.requests.clear();
        // Nothing to offer, so no confirmation list: "nothing to write", then the closing box.
        ui.answerMessage(Answer::No).answerMessage(Answer::Ok).answerMessage(Answer::Ok);
        window.Alle_speichern_Click();
        ASSERT_EQ(ui.requests.size(), 3) << c.language;
        EXPECT_EQ(ui.requests.value(0).text, c.question);
        EXPECT_EQ(ui.requests.value(0).buttons, Buttons::YesNo);
        EXPECT_EQ(ui.requests.value(2).text, c.closing);
    }
}

// The mismatch report names the family of the connected decoder by its identification and by
// the memory layout the read-back found. A window's refusal of another decoder names it alike, by
// the same lookup, as a read-back of layout A does: it knows no layout.
TEST_F(ShippedTexts, MismatchNamesTheConnectedFamily)
{
    load("English");
    ctx.decoder.typ_code = QStringLiteral("28");
    const struct
    {
        const char* kennung;
        int layout; // the message text that names it: 298 layout A, 299 layout B
        const char* family;
    } cases[] = {
        {"04", 299, "Connected decoder: MV04, layout B"},
        {"04", 298, "Connected decoder: MV04"},
        {"15", 299, "Connected decoder: MV05"},
        {"15", 298, "Connected decoder: MV05"},
        {"16", 298, "Connected decoder: MV06"},
        {"24", 298, "Connected decoder: MV04 (code 24)"},
        {"25", 298, "Connected decoder: MV05 or MV06 (code 25 or 26)"},
        {"26", 299, "Connected decoder: MV05 or MV06 (code 25 or 26)"},
        {"26", 298, "Connected decoder: MV06 (code 26)"},
        {"27", 298, "Connected decoder: MV07"},
        {"27", 299, ""},
        {"28", 298, "Connected decoder: MV08"},
        {"80", 298, "Connected decoder: Movrix XT module"},
        {"81", 298, "Connected decoder: Movrix XT module of the second kind (code 81)"},
        {"14", 298, "Connected decoder: MV04"},
        {"A7", 298, "Connected decoder: MV07 trailer decoder"},
        {"99", 298, "Unknown device connected."},
        {"9Z", 298, "Unknown device connected."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kennung) + " " + std::to_string(c.layout));
        services.kennung = QLatin1String(c.kennung);
        services.layout = c.layout;
        ui.requests.clear();
        EXPECT_EQ(writeAllMessage(),
                  QStringLiteral(
                      "The connected decoder could not be confirmed for this list.\r\nList: MV08\r\n\r\n") +
                      QLatin1String(c.family) + QStringLiteral("\r\n\r\nNothing was written."))
            << "write-all's report";
        if (c.layout == 298) {
            EXPECT_EQ(otherDecoderText(ctx, 7, QLatin1String(c.kennung)),
                      QStringLiteral("The connected decoder is not the one this window was opened for.\r\n"
                                     "Window opened for: MV07\r\n") +
                          QLatin1String(c.family))
                << "a window's refusal";
        }
    }

    load("Deutsch");
    ctx.decoder.decoder_typ = 0;
    ctx.decoder.typ_code = QStringLiteral("04");
    services.kennung = QStringLiteral("27");
    ui.requests.clear();
    EXPECT_EQ(writeAllMessage(),
              QStringLiteral("Der angeschlossene Decoder konnte für diese Liste nicht bestätigt "
                             "werden.\r\nListe: MV04 bis Dezember 2008\r\n\r\nAngeschlossener "
                             "Decoder: MV07\r\n\r\nEs wurde nichts gespeichert."));

    // The type code is that of the last standard list loaded; a decoder read since then names the
    // list by its family.
    ctx.decoder.decoder_typ = 7;
    ctx.decoder.typ_code = QStringLiteral("15");
    services.kennung = QStringLiteral("16");
    ui.requests.clear();
    EXPECT_TRUE(writeAllMessage().contains(QStringLiteral("\r\nListe: MV07\r\n")));
}

// The words of the layout rule, as a write alone and a series' report assemble them: what the user
// sees (the decoder taken for the other kind, another list of CVs) and can do, in every language
// without the words of a memory layout. On firmware 4 the top step's range names step 28 alone, as
// CV5 takes every byte there; the way back refused within a series points to the write alone.
TEST_F(ShippedTexts, TheLayoutRuleSpeaksOfWhatTheUserSees)
{
    const struct
    {
        int family, firmware, byte1, byte2;
        int cv, value;
        QString alone;  // English: the box of a write alone, the question where it asks
        QString series; // English: the series' report
    } cases[] = {
        {5, 0, 163, 21, 5, 200,
         QStringLiteral(
             "CV5 has a value that would make Ordavi treat the decoder as the other kind and show it "
             "another list of CVs. Nothing was written.\r\nOn this decoder the top speed step (CV5, "
             "speed step 28) takes 0 to 184."),
         QStringLiteral(
             "These CVs hold a value that would make Ordavi treat the decoder as the other kind and "
             "show it another list of CVs:\r\nCV 5 – not processed.\r\nOn this decoder the top speed "
             "step (CV5, speed step 28) takes 0 to 184.")},
        {7,
         4,
         163,
         21,
         70,
         200,
         QStringLiteral(
             "CV70 has a value that would make Ordavi treat the decoder as the other kind and show it "
             "another list of CVs. Nothing was written.\r\nOn this decoder speed step 28 (CV70) takes 0 "
             "to 184; the top speed CV5 takes 0 to 255."),
         {}},
        {5,
         0,
         163,
         20,
         5,
         164,
         QStringLiteral(
             "CV5 has a value that would make Ordavi treat the decoder as the other kind and show it "
             "another list of CVs. Nothing was written.\r\nOn this decoder only one value does so; "
             "every other value from 0 to 255 can be written."),
         {}},
        {5, 0, 255, 21, 5, 163,
         QStringLiteral(
             "CV5 = 163 would make Ordavi treat the decoder as the other kind and show it another list "
             "of CVs. That is right only if another program set the top speed step above 184. Write it "
             "anyway?"),
         QStringLiteral(
             "These CVs hold a value that would make Ordavi treat the decoder as the other kind and "
             "show it another list of CVs:\r\nCV 5 – not processed.\r\nThat is right only if another "
             "program set the top speed step above 184. To write it anyway, choose the CV and write it "
             "on its own: Ordavi then asks first.")},
    };
    const struct
    {
        const char* language;
        QStringList jargon;
    } languages[] = {
        {"Deutsch", {"Layout", "Speicher-"}},   {"Dutch", {"indeling", "geheugen"}},
        {"English", {"layout", "memory"}},      {"Spanisch", {"distribución", "memoria"}},
        {"Franz", {"organisation", "mémoire"}},
    };
    for (const auto& language : languages) {
        load(language.language);
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, CV%2 = %3 on %4 + %5")
                             .arg(QLatin1String(language.language))
                             .arg(c.cv)
                             .arg(c.value)
                             .arg(c.byte1)
                             .arg(c.byte2)
                             .toStdString());
            ctx.link.measured = MeasuredDecoder{c.family, c.firmware, {c.byte1, c.byte2}};
            ASSERT_TRUE(writeMovesLayoutMark(ctx, c.cv, c.value));
            ui.requests.clear();
            ui.answerMessage(writeRestoresLayout(ctx, c.cv, c.value) ? Answer::No : Answer::Ok);
            EXPECT_FALSE(layoutMarkAllows(ctx, c.cv, c.value));
            ASSERT_EQ(ui.requests.size(), 1);
            const QString alone = ui.requests[0].text;
            const QString series = layoutMarkText(ctx, {c.cv}, layoutRefusalReason(ctx));
            for (const QString& text : {alone, series}) {
                EXPECT_TRUE(text.contains(QLatin1String("Ordavi"))) << text.toStdString();
                for (const QString& word : language.jargon)
                    EXPECT_FALSE(text.contains(word, Qt::CaseInsensitive)) << text.toStdString();
            }
            if (QLatin1String(language.language) == QLatin1String("English")) {
                EXPECT_EQ(alone, c.alone);
                if (!c.series.isEmpty())
                    EXPECT_EQ(series, c.series);
            }
        }
    }
    ctx.link.measured.reset();
}

} // namespace
