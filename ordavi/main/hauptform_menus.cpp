// The menu commands of the main window, the dialog protocol with the feature windows, the
// correction timer and the checks before the program ends.
#include "app/context.h"
#include "app/texts_by_number.h"
#include "main/aktive_com.h"
#include "main/decoder_info.h"
#include "main/hauptform.h"
#include "main/main_services.h"
#include "main/number_text.h"
#include "main/shutdown_check.h"
#include "platform/program_exit.h"
#include "platform/program_folder.h"
#include "platform/ui.h"
#include "platform/window_timer.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

void enableMenu(QMenuBar* bar, const char* name, bool enabled)
{
    if (auto* action = bar->findChild<QAction*>(QLatin1String(name)))
        action->setEnabled(enabled);
}
} // namespace

void Hauptform::wireMenuCommands()
{
    for (QAction* action : menuBar()->findChildren<QAction*>()) {
        const QString name = action->objectName();
        if (!name.startsWith(QStringLiteral("mnu_")) || action->property("ordaviWired").toBool())
            continue;
        action->setProperty("ordaviWired", true);
        connect(action, &QAction::triggered, this, [this, name] { runMenuCommand(name); });
    }
}

void Hauptform::showFeatureWindow(const QString& name)
{
    emit commandRequested(name);
}

void Hauptform::readUnlessCancelled()
{
    if (!ctx_.results.abbruch)
        services_.lese_alle_cv();
    ctx_.results.abbruch = false;
}

void Hauptform::servoSetup()
{
    const QString type = ctx_.editor.cv_tabelle(39, 2);
    if (type == QStringLiteral("2") || type == QStringLiteral("3") || type == QStringLiteral("4"))
        showFeatureWindow(QStringLiteral("Servo_Setup") + type);
    readUnlessCancelled();
}

void Hauptform::runMenuCommand(const QString& name)
{
    // Windows of later subsystems, with what follows them.
    static const QHash<QString, QString> readUnlessCancelledAfter = {
        {QStringLiteral("mnu_auswerten_F"), QStringLiteral("F_Receiver")},
        {QStringLiteral("mnu_auswerten_G"), QStringLiteral("G_Receiver")},
        {QStringLiteral("mnu_auswerten_GF"), QStringLiteral("GF_Receiver")},
        {QStringLiteral("mnu_auswerten_GPF"), QStringLiteral("GPF_Receiver")},
        {QStringLiteral("mnu_RCV_Servo"), QStringLiteral("Servo")}};
    static const QHash<QString, QString> readAlwaysAfter = {
        {QStringLiteral("mnu_blaulicht"), QStringLiteral("Blaulicht")},
        {QStringLiteral("mnu_licht60"), QStringLiteral("Lichtfunktion")}};
    static const QHash<QString, QString> nothingAfter = {
        {QStringLiteral("mnu_about"), QStringLiteral("Ueber_uns")},
        {QStringLiteral("mnu_RZeit_setup"), QStringLiteral("RZeit_Setup")},
        {QStringLiteral("mnu_sonder_fct"), QStringLiteral("Toggle")},
        {QStringLiteral("mnu_spur"), QStringLiteral("ZizoVoviziz")},
        {QStringLiteral("mnu_tsop"), QStringLiteral("TSOP")},
        {QStringLiteral("mnu_Lorry"), QStringLiteral("Lorry")},
        {QStringLiteral("mnu_RCV_anzeigen"), QStringLiteral("Anzeigen")},
        {QStringLiteral("mnu_suchen_generell"), QStringLiteral("Suchen_Text")},
        {QStringLiteral("mnu_vergleichen"), QStringLiteral("Vergleichen")},
        {QStringLiteral("mnu_eeprom_show"), QStringLiteral("EEPROM")},
        {QStringLiteral("mnu_Firmware"), QStringLiteral("Upgrade")},
        {QStringLiteral("mnu_wartung_read"), QStringLiteral("WartungRead")},
        {QStringLiteral("mnu_wartung_save"), QStringLiteral("WartungWrite")}};

    if (readUnlessCancelledAfter.contains(name)) {
        showFeatureWindow(readUnlessCancelledAfter[name]);
        readUnlessCancelled();
    } else if (readAlwaysAfter.contains(name)) {
        showFeatureWindow(readAlwaysAfter[name]);
        services_.lese_alle_cv();
    } else if (nothingAfter.contains(name)) {
        showFeatureWindow(nothingAfter[name]);
    } else if (name == QStringLiteral("mnu_RCV_generell")) {
        showFeatureWindow(QStringLiteral("Generell"));
        readUnlessCancelled();
        if (ctx_.results.auswerte_modus == 2)
            runMenuCommand(QStringLiteral("mnu_auswerten_G"));
        if (ctx_.results.auswerte_modus == 4)
            runMenuCommand(QStringLiteral("mnu_auswerten_F"));
    } else if (name == QStringLiteral("mnu_RCV_weiche")) {
        showFeatureWindow(QStringLiteral("Weiche"));
        if (!ctx_.results.abbruch) {
            servoSetup();
            services_.lese_alle_cv();
        }
        ctx_.results.abbruch = false;
    } else if (name == QStringLiteral("mnu_servo_setup")) {
        servoSetup();
    } else if (name == QStringLiteral("mnu_hilfe_XT")) {
        if (ctx_.editor.decoder_gelesen)
            showFeatureWindow(QStringLiteral("Information"));
    } else if (name == QStringLiteral("mnu_RAM")) {
        services_.lese_ram();
        showFeatureWindow(QStringLiteral("RAM"));
    } else if (name == QStringLiteral("mnu_read_all")) {
        services_.lese_alle_cv();
    } else if (name == QStringLiteral("mnu_write_all")) {
        Alle_speichern_Click();
    } else if (name == QStringLiteral("mnu_write_single")) {
        if (!CV_Wert->text().isEmpty())
            services_.schreibe_cv(leadingInt(CV_Wert->text()));
    } else if (name == QStringLiteral("mnu_reset")) {
        mnu_reset();
    } else if (name == QStringLiteral("mnu_index")) {
        mnu_index();
    } else if (name == QStringLiteral("mnu_standart")) {
        mnu_standart();
    } else if (name == QStringLiteral("mnu_clear")) {
        mnu_clear();
    } else if (name == QStringLiteral("mnu_cv_datei")) {
        mnu_cv_datei();
    } else if (name == QStringLiteral("mnu_com")) {
        mnu_com();
    } else if (name == QStringLiteral("mnu_exit")) {
        mnu_exit();
    }
}

void Hauptform::mnu_standart()
{
    showFeatureWindow(QStringLiteral("standart_liste_einlesen"));
    ctx_.editor.anzeige_aktiv = true;
    const int n = CV_Nummer->currentIndex() + 1;
    if (n >= 1 && n < CvTable::rows) {
        ctx_.editor.aktuelle_cv = n;
        CV_Wert->setText(ctx_.editor.cv_tabelle(n, 2));
        CV_Fabrik->setText(ctx_.editor.cv_tabelle(n, 3));
        Grenzwert->setText(ctx_.editor.cv_tabelle(n, 13));
        Bezeichnung->setPlainText(ctx_.editor.cv_tabelle(n, 4));
        QString text = ctx_.editor.erklaerungen(n, 1);
        for (int k = 2; k <= 70 && !ctx_.editor.erklaerungen(n, k).isEmpty(); ++k)
            text += ctx_.editor.erklaerungen(n, k);
        Zusatz_Text->setPlainText(text);
    }
    ctx_.editor.daten_gueltig = true;
    enableMenu(menuBar(), "mnu_fahrstufen", true);
    Alle_speichern->setEnabled(false);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Einzelne_speichern, CV_Nummer, CV_Wert, CV_Fabrik, Grenzwert})
        control->setEnabled(true);
    CV_Wert->setReadOnly(false);
    ctx_.editor.anzeige_aktiv = false;
}

void Hauptform::mnu_clear()
{
    enableMenu(menuBar(), "mnu_fahrstufen", false);
    enableMenu(menuBar(), "mnu_standart", false);
    enableMenu(menuBar(), "mnu_reset", true);
    for (QWidget* control : std::initializer_list<QWidget*>{Alle_speichern, Einzelne_speichern, CV_Nummer,
                                                            CV_Wert, CV_Fabrik, Grenzwert})
        control->setEnabled(false);
    CV_Wert->setReadOnly(true);
    replaceListLines({});
    for (const char* menu : {"mnu_save", "mnu_save_as", "mnu_fzg", "mnu_FzCVdrucken"})
        enableMenu(menuBar(), menu, false);
    ctx_.editor.decoder_gelesen = false;
    Start->setEnabled(true);
}

void Hauptform::mnu_com()
{
    // The scan and the choice close the interface port: not under a running transaction.
    if (ctx_.link.link_belegt)
        return;
    Aktive_COM scan(ctx_, *this, this);
    ctx_.ui.showModal(scan);
}

void Hauptform::mnu_cv_datei()
{
    ctx_.texts.meldung = decoderInfoText(ctx_, programFolder());
    ctx_.ui.message(ctx_.texts.meldung);
}

void Hauptform::mnu_exit()
{
    if (!ctx_.editor.fahrstufen_uebernommen) {
        if (List1->count() == 0)
            endProgramNow();
        plausibilityCheckKeepsOpen();
        return;
    }
    ctx_.texts.meldung = var(30) + kCrLf + kCrLf + var(31);
    const int answer = ctx_.ui.messageBox({ctx_.texts.meldung, Buttons::YesNoCancel, Icon::Question, 0, var(231)});
    if (answer == Answer::Yes) {
        // The program ends only once the taken-over speed table is in the decoder.
        Alle_speichern_Click();
        if (writeAllSucceeded_)
            endProgramNow();
    } else if (answer == Answer::No) {
        plausibilityCheckKeepsOpen();
    }
}

bool Hauptform::plausibilityCheckKeepsOpen()
{
    for (const int warning : turnoutWarnings(ctx_.editor.cv_tabelle)) {
        ctx_.texts.meldung = var(warning) + kCrLf + kCrLf + var(11) + kCrLf + var(12);
        if (ctx_.ui.message(ctx_.texts.meldung, Buttons::RetryCancel, Icon::Warning) == Answer::Retry)
            return true;
        endProgramNow();
    }
    endProgramNow();
}

void Hauptform::closeEvent(QCloseEvent* event)
{
    if (plausibilityCheckKeepsOpen())
        event->ignore();
}

void Hauptform::Timer4_Tick()
{
    Timer4->setEnabled(false);
    ctx_.link.serie_aktiv = true;
    const int values[] = {ctx_.decoding.cv167_wert, ctx_.decoding.cv168_wert, ctx_.decoding.cv169_wert, ctx_.decoding.cv170_wert,
                          ctx_.decoding.cv171_wert};
    for (int cv = 167; cv <= 171; ++cv) {
        Einzelne_speichern->setText(cap(900) + QStringLiteral(" %1 ").arg(cv) + cap(901));
        writeOne(cv, values[cv - 167]);
        services_.warte_sekunden(cv < 171 ? 0.1 : 0.5);
    }
    ctx_.link.serie_aktiv = false;
    ctx_.decoding.korrektur_anstehend = false;
    Einzelne_speichern->setText(cap(900) + QStringLiteral(" ") + cap(901));
    services_.warte_sekunden(0.5);
    services_.lese_alle_cv();
}
