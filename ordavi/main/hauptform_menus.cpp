// The menu commands of the main window, the dialog protocol with the feature windows, the
// correction timer and the checks before the program ends.
#include "app/context.h"
#include "app/texts_by_number.h"
#include "app/window_registry.h"
#include "formats/number_text.h"
#include "link/write_series.h"
#include "main/aktive_com.h"
#include "main/decoder_info.h"
#include "main/hauptform.h"
#include "main/main_services.h"
#include "main/shutdown_check.h"
#include "main/unwritten_values.h"
#include "platform/program_exit.h"
#include "platform/program_folder.h"
#include "platform/ui.h"
#include "platform/window_timer.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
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
        connect(action, &QAction::triggered, this, [this, name] {
            if (commitTypedValue())
                runMenuCommand(name);
        });
    }
}

bool Hauptform::isMenuAccelerator(const QKeyEvent& key) const
{
    const QKeySequence typed(key.keyCombination());
    for (const QAction* action : menuBar()->findChildren<QAction*>()) {
        if (action->isEnabled() && action->isVisible() && action->shortcut() == typed)
            return true;
    }
    return false;
}

bool Hauptform::commitTypedValue()
{
    // An edit shows the commit button; an emptied box holds no value to take.
    if (!Enter_Taste->isVisibleTo(this) || CV_Wert->text().isEmpty())
        return true;
    if (Servo_Addr->isVisibleTo(this)) {
        Enter_Taste_Click();
        return true;
    }
    const QString typed = CV_Wert->text();
    Test_CV_wert();
    // A refused value was told and put back, or the edit stays open (a value out of range, a wrong
    // access code): the command waits for the user.
    return !Enter_Taste->isVisibleTo(this) && CV_Wert->text() == typed;
}

void Hauptform::showFeatureWindow(const QString& name)
{
    windows_.open(name);
}

void Hauptform::runMenuCommand(const QString& name)
{
    runAction([this, &name] { windows_.runCommand(name); });
}

void Hauptform::registerOwnCommands()
{
    const auto own = [this](const char* name, void (Hauptform::*command)()) {
        windows_.addCommand(QLatin1String(name), [this, command](WindowEnv&) { (this->*command)(); });
    };
    own("mnu_write_all", &Hauptform::Alle_speichern_Click);
    own("mnu_reset", &Hauptform::mnu_reset);
    own("mnu_index", &Hauptform::mnu_index);
    own("mnu_standart", &Hauptform::mnu_standart);
    own("mnu_clear", &Hauptform::mnu_clear);
    own("mnu_cv_datei", &Hauptform::mnu_cv_datei);
    own("mnu_com", &Hauptform::mnu_com);
    own("mnu_exit", &Hauptform::mnu_exit);
    windows_.addCommand(QStringLiteral("mnu_read_all"), [this](WindowEnv&) { readAll(); });
    windows_.addCommand(QStringLiteral("mnu_write_single"), [this](WindowEnv&) {
        if (!CV_Wert->text().isEmpty() && !refusesModuleWrites())
            writeOne(ctx_.editor.aktuelle_cv, leadingInt(CV_Wert->text()));
    });
    // Items that carry no command of their own: the version caption and the two servo items.
    for (const char* name : {"mnu_version", "mnu_servo1", "mnu_servo2"})
        windows_.addCommand(QLatin1String(name), {});
}

void Hauptform::mnu_standart()
{
    if (windows_.open(QStringLiteral("standart_liste_einlesen")).cancelled)
        return;
    ctx_.editor.anzeige_aktiv = true;
    const int n = CV_Nummer->currentIndex() + 1;
    if (n >= 1 && n < CvTable::rows) {
        ctx_.editor.aktuelle_cv = n;
        CV_Wert->setText(ctx_.editor.cv_tabelle(n, 2));
        CV_Fabrik->setText(ctx_.editor.cv_tabelle(n, 3));
        Grenzwert->setText(ctx_.editor.cv_tabelle(n, 13));
        Bezeichnung->setPlainText(ctx_.editor.cv_tabelle(n, 4));
        showExplanation(n);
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
    // The module help describes a module that has been read: without one it would open nothing.
    for (const char* menu : {"mnu_save", "mnu_save_as", "mnu_fzg", "mnu_FzCVdrucken", "mnu_hilfe_XT"})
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
    endingKeepsOpen(Ending::ExitCommand);
}

bool Hauptform::endingKeepsOpen(Ending ending)
{
    // The waits of a transaction or a series keep the window live, and the close box and the exit
    // reach it from inside them: they do nothing until the work is over, also where nothing would
    // be asked, for the program would end in the middle of it.
    if (workRunning(ending))
        return true;
    // The question about a taken-over speed table offers to write every changed CV: it stands
    // for the question about typed values too.
    if (!ctx_.editor.fahrstufen_uebernommen) {
        if (!mayLoseUnwrittenValues(ctx_))
            return true;
        if (ending == Ending::ExitCommand && List1->count() == 0)
            endProgramNow();
        return plausibilityCheckKeepsOpen();
    }
    ctx_.texts.meldung = var(30) + kCrLf + kCrLf + var(31);
    const int answer =
        ctx_.ui.messageBox({ctx_.texts.meldung, Buttons::YesNoCancel, Icon::Question, 0, var(231)});
    if (answer == Answer::Yes) {
        // The program ends only once the taken-over speed table is in the decoder: a write-all that
        // left its steps out (the speed steps declined, a failed read-back, a step not taken) keeps
        // the program open, and says why.
        Alle_speichern_Click();
        if (ctx_.editor.fahrstufen_uebernommen)
            message(waitingStepsText(ctx_) + kCrLf + var(920));
        else if (writeAllSucceeded_)
            endProgramNow();
        return true;
    }
    if (answer == Answer::No)
        return plausibilityCheckKeepsOpen();
    // Cancel, or the box closed: the program stays as it is.
    return true;
}

bool Hauptform::workRunning(Ending ending) const
{
    // The exit command runs as an action of its own; the close box comes from outside any.
    const int ownDepth = ending == Ending::ExitCommand ? 1 : 0;
    return linkInUse(ctx_) || actionDepth_ > ownDepth;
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
    if (endingKeepsOpen(Ending::CloseBox))
        event->ignore();
}

void Hauptform::Timer4_Tick()
{
    Timer4->setEnabled(false);
    const int values[] = {ctx_.decoding.cv167_wert, ctx_.decoding.cv168_wert, ctx_.decoding.cv169_wert,
                          ctx_.decoding.cv170_wert, ctx_.decoding.cv171_wert};
    QList<int> failed;
    bool stopped = false;
    {
        // The five thresholds are one series: a refused frame lets it go on, a lost line stops it,
        // and one report at its end names every CV not written.
        WriteSeries series(ctx_);
        ctx_.link.serie_aktiv = true;
        for (int cv = 167; cv <= 171; ++cv) {
            if (series.stopped()) {
                failed << cv;
                continue;
            }
            Einzelne_speichern->setText(cap(900) + QStringLiteral(" %1 ").arg(cv) + cap(901));
            if (!writeOne(cv, values[cv - 167]))
                failed << cv;
            if (!series.stopped())
                services_.warte_sekunden(cv < 171 ? 0.1 : 0.5);
        }
        ctx_.link.serie_aktiv = false;
        stopped = series.stopped();
    }
    ctx_.decoding.korrektur_anstehend = false;
    // The editor and the single write are the shown CV's again, also when no read follows.
    ctx_.editor.aktuelle_cv = shownCv();
    Einzelne_speichern->setText(singleWriteCaptionOf(shownCv()));
    if (!failed.isEmpty())
        message(notWrittenText(ctx_, failed));
    // A read would only meet the line that stopped the writes.
    if (stopped)
        return;
    services_.warte_sekunden(0.5);
    readAll();
}
