// The start-up of the main window: settings, language, default description files, chooser.
#include "app/context.h"
#include "app/settings_report.h"
#include "app/texts_by_number.h"
#include "formats/explanation_file.h"
#include "formats/number_text.h"
#include "formats/standard_list.h"
#include "main/hauptform.h"
#include "main/hauptform_controls.h"
#include "main/main_services.h"
#include "platform/program_exit.h"
#include "platform/program_folder.h"
#include "platform/serial_devices.h"
#include "platform/settings_store.h"
#include "readout/description_again.h"
#include "texts/file_problem_text.h"
#include "texts/language_suffix.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// A stored number that is missing, empty, not a number, out of range or 0 counts as unset.
int storedNumber(const SettingsStore& settings, const QString& key)
{
    return wholeNumber(settings.value(key)).value_or(0);
}

// The device the interface module hangs on: ORDAVI_PORT when set, else the chosen entry's.
QString portOverride()
{
    return qEnvironmentVariable("ORDAVI_PORT");
}

void setMenuVisible(QMenuBar* bar, const char* name, bool visible)
{
    if (auto* action = bar->findChild<QAction*>(QLatin1String(name)))
        action->setVisible(visible);
}

// The files the program starts with: the default standard list and the explanations of the
// language.
QString startUpListName(const Context& ctx)
{
    if (messageText(ctx, 298).isEmpty())
        return QStringLiteral("CV_Standart172.txt");
    return QStringLiteral("CV_Standart180") +
           languageSuffix(LanguageForm::Underscore, ctx.texts.sprach_index) + QStringLiteral(".txt");
}

QString startUpExplanationName(int sprach_index)
{
    return QStringLiteral("CV_exp") + languageSuffix(LanguageForm::Underscore, sprach_index) +
           QStringLiteral(".txt");
}

// After a change of language before any read or load: the start-up's files in the new language.
QStringList describeStartUpListAgain(Context& ctx)
{
    const QString listPath = programFile(startUpListName(ctx));
    ListLines lines;
    int count = 0;
    CvTable table;
    ExplanationTable explanations;
    std::optional<FileProblem> problem = readStandardListFile(listPath, lines, count, table);
    if (!problem)
        problem =
            readExplanationFile(programFile(startUpExplanationName(ctx.texts.sprach_index)), explanations);
    if (problem)
        return {fileProblemMessage(ctx, *problem)};
    ctx.editor.standard_datei = listPath;
    ctx.editor.listen_zeilen = lines;
    ctx.editor.cv_anzahl = qMax(count - 1, 0);
    ctx.editor.cv_tabelle = table;
    ctx.editor.erklaerungen = explanations;
    return {};
}
} // namespace

void Hauptform::startUp()
{
    ctx_.editor.start_phase = -1;
    SettingsStore& settings = ctx_.settings;

    if (storedNumber(settings, QStringLiteral("Language")) == 0) {
        services_.zeige_sprachauswahl();
        if (ctx_.texts.sprach_index > 0)
            settings.setValue(QStringLiteral("Language"), QString::number(ctx_.texts.sprach_index));
    }
    if (settings.value(QStringLiteral("ATMELpath")).isEmpty())
        settings.setValue(QStringLiteral("ATMELpath"), QStringLiteral("C:\\"));

    readSettings();
    loadStep();
    setMenuVisible(menuBar(), "mnu_hilfe_XT", false);
    setUpLanguage();

    ctx_.editor.standard_datei = programFile(startUpListName(ctx_));
    const std::optional<FileProblem> list = readStandardListFile(
        ctx_.editor.standard_datei, ctx_.editor.listen_zeilen, ctx_.editor.cv_anzahl, ctx_.editor.cv_tabelle);
    if (list && list->line == 0) {
        message(var(1) + QStringLiteral(" ") + ctx_.editor.standard_datei + QStringLiteral(" ") + var(2));
        endProgramNow();
    }
    if (list && list->line > 0)
        message(fileProblemMessage(ctx_, *list) + kCrLf + var(832));
    // The rows of the list's CVs, as every later read and load counts them, so that a save of this
    // list writes each of them and nothing more.
    ctx_.editor.cv_anzahl = qMax(ctx_.editor.cv_anzahl - 1, 0);
    rememberDescriptions(ctx_, describeStartUpListAgain);

    if (ctx_.editor.start_phase == -1) {
        services_.setze_menu_texte();
        ctx_.editor.start_phase = 0;
    }
    CV_Nummer->clear();
    for (int cv = 1; cv <= 139; ++cv)
        CV_Nummer->addItem(QString::number(cv));
    selectCvIndex(0);
    // Told once the texts of the language are loaded.
    reportUnsavedSettings(ctx_);
}

void Hauptform::readSettings()
{
    SettingsStore& settings = ctx_.settings;
    const QString storedLanguage = settings.value(QStringLiteral("Language"));
    ctx_.texts.sprach_index = storedNumber(settings, QStringLiteral("Language"));
    if (storedNumber(settings, QStringLiteral("Com_Port")) == 0) {
        // The first start: the defaults take effect at the next start. A language stored
        // before is kept.
        settings.setValue(QStringLiteral("Com_Port"), QStringLiteral("1"));
        settings.setValue(QStringLiteral("Location"), programFolder());
        settings.setValue(QStringLiteral("Expert"), QStringLiteral("0"));
        settings.setValue(QStringLiteral("Language"), storedLanguage);
        settings.setValue(QStringLiteral("ATMELpath"), programFolder());
        ctx_.link.com_nummer = 0;
        ctx_.options.atmel_pfad.clear();
        ctx_.options.expert_modus = 0;
    } else {
        ctx_.link.com_nummer = storedNumber(settings, QStringLiteral("Com_Port"));
        ctx_.options.atmel_pfad = settings.value(QStringLiteral("ATMELpath"));
        const auto expert = wholeNumber(settings.value(QStringLiteral("Expert")));
        if (!expert) {
            settings.setValue(QStringLiteral("Expert"), QStringLiteral("0"));
            // Texts 3 and 4 come from the stored language's tables, so load them first.
            services_.lade_sprache(
                ctx_.texts.sprach_index >= 1 && ctx_.texts.sprach_index <= 5 ? ctx_.texts.sprach_index : 1);
            message(var(3) + kCrLf + var(4));
            endProgramNow();
        }
        ctx_.options.expert_modus = *expert;
    }
    if (ctx_.texts.sprach_index == 0) {
        services_.zeige_sprachauswahl();
        settings.setValue(QStringLiteral("Language"), QString::number(ctx_.texts.sprach_index));
    }
}

void Hauptform::setUpLanguage()
{
    static const char* const menuItems[] = {"mnu_german", "mnu_dutch", "mnu_english", "mnu_spanisch",
                                            "mnu_franz"};
    bool fellBack = false;
    while (true) {
        const bool known = ctx_.texts.sprach_index >= 1 && ctx_.texts.sprach_index <= 5;
        const QString path = programFile(startUpExplanationName(ctx_.texts.sprach_index));
        std::optional<FileProblem> explanations;
        if (known)
            explanations = readExplanationFile(path, ctx_.editor.erklaerungen);
        const bool failed = !known || explanations || !services_.lade_sprache(ctx_.texts.sprach_index);
        if (!failed)
            break;
        if (fellBack) {
            // German failed as well: say which file, rather than asking again and again. No text
            // table may be loaded yet, so the words are fixed, as for a missing language file.
            const QString problem = !explanations ? QStringLiteral("the German text tables cannot be loaded")
                                    : explanations->fault == FileFault::Unreadable
                                        ? explanations->system.words
                                        : QStringLiteral("line %1 breaks the format").arg(explanations->line);
            message(QStringLiteral("File [") + path + QStringLiteral("] not usable: ") + problem + kCrLf +
                    QStringLiteral("Program will be closed"));
            endProgramNow();
        }
        fellBack = true;
        ctx_.settings.setValue(QStringLiteral("Language"), QStringLiteral("1"));
        ctx_.texts.sprach_index = 1;
        message(QStringLiteral("Unsupported language selected !") + kCrLf +
                QStringLiteral("Language set to German."));
    }
    for (int i = 0; i < 5; ++i) {
        if (auto* action = menuBar()->findChild<QAction*>(QLatin1String(menuItems[i]))) {
            action->setCheckable(true);
            action->setChecked(i + 1 == ctx_.texts.sprach_index);
        }
    }
}

void Hauptform::loadStep()
{
    ctx_.editor.fokus_gesetzt = false;
    fillPortChooser();
    ctx_.editor.anzeige_aktiv = true;
    setMenuVisible(menuBar(), "mnu_suchen", true);
    setMenuVisible(menuBar(), "mnu_vergleichen", false);
    ctx_.editor.daten_gueltig = false;
    ctx_.editor.aktuelle_datei.clear();
    ctx_.link.kennung_vorher.clear();
    ctx_.editor.fahrstufen_neu = false;
    ctx_.editor.fenster_geladen = true;
    ctx_.editor.markierungen = false;
    farbe_alle_speichern_ = controls_->backColor(MainControl::Alle_speichern);
    ctx_.decoding.lesen_aktiv = false;
}

void Hauptform::fillPortChooser()
{
    QStringList devices = serialDevices().mid(0, highestPort);
    const QString forced = portOverride();
    if (!forced.isEmpty() && !devices.contains(forced)) {
        if (devices.size() == highestPort)
            devices.removeLast();
        devices << forced;
    }
    COM->clear();
    for (int i = 0; i < int(devices.size()); ++i)
        COM->addItem(QStringLiteral("COM%1   %2").arg(i + 1).arg(devices[i]), devices[i]);

    int index = -1;
    if (!forced.isEmpty()) {
        // The chooser shows the device in use.
        index = COM->findData(forced);
    } else {
        // The adapter saved last is found again by its device, wherever it stands in the list now.
        const QString storedDevice = ctx_.settings.value(QStringLiteral("Com_Device"));
        index = storedDevice.isEmpty() ? -1 : COM->findData(storedDevice);
        if (index < 0 && ctx_.link.com_nummer >= 1 && ctx_.link.com_nummer <= COM->count())
            index = ctx_.link.com_nummer - 1;
    }
    if (index >= 0)
        selectComIndex(index);
}

void Hauptform::selectComIndex(int index)
{
    COM->setCurrentIndex(index);
    COM_Click();
}

QStringList Hauptform::portDevices() const
{
    QStringList devices;
    for (int i = 0; i < COM->count(); ++i)
        devices << COM->itemData(i).toString();
    return devices;
}

bool Hauptform::portKey(QKeyEvent* key)
{
    // Ctrl+X shows the splash window; the chooser still takes the key.
    if (key->key() == Qt::Key_X && key->modifiers() == Qt::ControlModifier)
        showFeatureWindow(QStringLiteral("frmSplash"));
    return false;
}

void Hauptform::COM_Click()
{
    const int index = COM->currentIndex();
    if (index < 0)
        return;
    // Closing the port under a transaction that waits for its reply would break it off.
    if (ctx_.link.link_belegt) {
        COM->setCurrentIndex(ctx_.link.com_nummer - 1);
        return;
    }
    ctx_.link.com_nummer = index + 1;
    if (ctx_.link.MSComm1.isOpen())
        ctx_.link.MSComm1.close();
    const QString device = COM->itemData(index).toString();
    const QString forced = portOverride();
    ctx_.link.com_geraet = forced.isEmpty() ? device : forced;
    ctx_.link.MSComm1.setDevice(ctx_.link.com_geraet);
    List1->clear();
    // A device forced by ORDAVI_PORT is no choice of the user's: the stored one stays.
    if (!forced.isEmpty())
        return;
    ctx_.settings.setValue(QStringLiteral("Com_Port"), QString::number(ctx_.link.com_nummer));
    ctx_.settings.setValue(QStringLiteral("Com_Device"), device);
    // While the window starts up the texts are not loaded yet; the start-up tells at its end.
    if (ctx_.editor.start_phase != -1)
        reportUnsavedSettings(ctx_);
}
