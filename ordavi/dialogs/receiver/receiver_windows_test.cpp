/*
 * Runs the receiver menu commands through a WindowRegistry filled by registerReceiverWindows. Some
 * cases use a simulated decoder on a device path; others replace the window openers with a log.
 * They check that a preset keeps the main window disabled until its read and reports refused or
 * unanswered CVs in one message. They also check that servo set-up without a turnout type explains
 * itself, that the turnout window leaves another decoder untouched, and how help viewers open,
 * come to the front and close. ReceiverHelp writes the help files into a temporary program folder.
 */
#include "app/window_registry.h"
#include "dialogs/receiver/generell.h"
#include "dialogs/receiver/help_viewer.h"
#include "dialogs/receiver/receiver_test_support.h"
#include "dialogs/receiver/receiver_windows.h"
#include "dialogs/receiver/weiche.h"
#include "link/link_fixture_test_support.h"
#include "link/protocol.h"
#include "readout/lese_alle_cv.h"
#include "tests/support/answering_module.h"
#include "tests/support/list_ends.h"
#include "tests/support/scoped_env.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using Protocol::bytes;

namespace {

class ReceiverCommands : public ReceiverTest
{
  protected:
    // Registration in the constructor makes every command and window name available to runCommand
    // and open.
    ReceiverCommands() { registerReceiverWindows(windows); }

    WindowRegistry windows;
    FakeMainControls haupt;
    // The parent given to setEnvironment; whether it is enabled shows whether a preset is holding
    // the main window.
    QWidget mainWindow;
};

// A preset run from the menu, on a simulated module that refuses every data frame: the CVs not
// written are named once, before the read.
TEST_F(ReceiverCommands, APresetHoldsTheMainWindowAndGoesOnPastRefusedFramesToItsRead)
{
    // The real read relies on the shipped files, which this variable locates.
    ASSERT_FALSE(qEnvironmentVariable("ORDAVI_PROGRAM_DIR").isEmpty()) << "the shipped files";
    DecoderSim sim("80");
    ASSERT_TRUE(sim.start());
    ctx.link.com_geraet = sim.devicePath();
    useAnsweringModuleTimers(ctx.link);
    ctx.editor.listScrollPauseSeconds = 0;
    ctx.decoder.decoder_sublevel = 3;
    // Every data frame is refused until the read callback clears the fault, so all seven writes
    // fail but the run still goes on to the read.
    sim.setFault(simFault(SimFault::Kind::Refusal, "frame"));
    bool heldDuringRead = false;
    qsizetype messagesBeforeRead = -1;
    // The read callback records the hold and the message count at that moment, then reads the
    // module for real without the fault.
    windows.setEnvironment(ctx, haupt, &mainWindow, [&] {
        heldDuringRead = !mainWindow.isEnabled();
        messagesBeforeRead = ui.messages.size();
        sim.setFault({});
        lese_alle_cv(ctx, haupt);
    });
    setCv(42, QStringLiteral("1"));
    // CV42 = 1 skips the warning; M41 heads the light presets' confirmation, and the second Ok
    // answers the report of unwritten CVs.
    ui.answerMessage(Answer::Ok, QStringLiteral("M41"));
    ui.answerMessage(Answer::Ok);

    EXPECT_TRUE(windows.runCommand(QStringLiteral("mnu_Pre_Licht3")));

    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(ui.lastMessage(), "M83\r\nCV 39, CV 40, CV 41, CV 96, CV 98, CV 99, CV 100 M870");
    EXPECT_EQ(messagesBeforeRead, 2) << "the confirmation and the report";
    EXPECT_TRUE(heldDuringRead);
    EXPECT_TRUE(mainWindow.isEnabled());
    const QList<QByteArray> requests = sim.requests();
    EXPECT_EQ(requests.mid(0, 3), (QList<QByteArray>{"%", "EWS", bytes({38, 3, 41})}));
    // Each of the seven CVs starts one write attempt, and the requests from index 21 on belong to
    // the read, which starts again with "%".
    EXPECT_EQ(requests.count("EWS"), 7);
    EXPECT_EQ(requests.value(20), bytes({99, 4, 103}));
    EXPECT_EQ(requests.mid(21), (QList<QByteArray>{"%", "ER"}));
    EXPECT_TRUE(ctx.editor.decoder_gelesen);
    EXPECT_FALSE(ctx.link.serie_aktiv);
    // The port opened on the simulated device is closed before the simulator goes out of scope.
    ctx.link.MSComm1.close();
}

TEST_F(ReceiverCommands, AdjustServoWithoutATurnoutTypeSaysWhyNoWindowOpens)
{
    QStringList log;
    windows.setEnvironment(ctx, haupt, &mainWindow, [&] { log << QStringLiteral("read"); });
    // Openers are replaced, so a window name is logged instead of shown, and the result is neither
    // cancelled nor valued.
    windows.replaceOpeners([&](const QString& name, WindowEnv&) {
        log << name;
        return WindowResult{};
    });
    // Types "0", "5" and empty have no position range: M913 appears, no window opens, and the read
    // still follows because the default result is not cancelled.
    for (const char* type : {"0", "5", ""}) {
        setCv(39, QLatin1String(type));
        log.clear();
        ui.answerMessage(Answer::Ok, QStringLiteral("M913"));
        windows.runCommand(QStringLiteral("mnu_servo_setup"));
        EXPECT_EQ(log, QStringList{"read"}) << type;
    }
    // Type 3 opens Servo_Setup3 without any message and then reads.
    setCv(39, QStringLiteral("3"));
    log.clear();
    windows.runCommand(QStringLiteral("mnu_servo_setup"));
    EXPECT_EQ(log, (QStringList{"Servo_Setup3", "read"}));
    EXPECT_TRUE(ui.allUsed());
}

// The same preset on a module that has stopped answering: one message, not one per CV.
TEST_F(ReceiverCommands, APresetOnASilentLineStopsAtItsFirstCvAndTellsItOnce)
{
    DecoderSim sim("80");
    ASSERT_TRUE(sim.start());
    ctx.link.com_geraet = sim.devicePath();
    useSilentModuleTimers(ctx.link);
    ctx.decoder.decoder_sublevel = 3;
    ctx.editor.decoder_gelesen = true;
    // Silent-module timers and a silence fault leave the first request unanswered.
    sim.setFault(simFault(SimFault::Kind::Silence));
    windows.setEnvironment(ctx, haupt, &mainWindow, [] {});
    setCv(42, QStringLiteral("1"));
    ui.answerMessage(Answer::Ok, QStringLiteral("M41"));
    // The single report after M950 names all seven CVs of the light preset at once.
    ui.answerMessage(Answer::Ok,
                     QStringLiteral("M950\r\nCV 39, CV 40, CV 41, CV 96, CV 98, CV 99, CV 100 M870"));

    windows.runCommand(QStringLiteral("mnu_Pre_Licht3"));

    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(ui.messages.size(), 2);
    // Only the identification request goes out: the run stops at its first CV.
    EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"});
    EXPECT_FALSE(ctx.link.serie_aktiv);
    ctx.link.MSComm1.close();
}

// The turnout type goes only into the module that was read: a vehicle decoder in its place gets
// nothing, and the window says once why CV39 was not written. Nothing else of the window is for
// that decoder: no read, and no correction of the module's positions that would not suit its type.
TEST_F(ReceiverCommands, TheTurnoutTypeIsNotWrittenIntoAnotherDecoder)
{
    // Decoder type 27 answers on the line, while the CV table is still that of family 80.
    DecoderSim sim("27");
    ASSERT_TRUE(sim.start());
    ctx.link.com_geraet = sim.devicePath();
    useAnsweringModuleTimers(ctx.link);
    ctx.editor.decoder_gelesen = true;
    ctx.editor.tableFamily = 80;
    setCv(39, QStringLiteral("2"));
    setCv(40, QStringLiteral("8"));
    setCv(41, QStringLiteral("8"));
    // A snapshot of the simulated decoder's CVs, compared afterwards to show that nothing was
    // written.
    const QByteArray before = sim.image();
    QStringList reads;
    Weiche window(ctx, moduleLink(ctx, haupt, [&reads] { reads << QStringLiteral("read"); }), {[] {}, [] {}});
    // Checking Wert0[3] changes the selection, so that Command1_Click tries to write CV39.
    window.Wert0[3]->setChecked(true);
    ui.answerMessage(Answer::Ok, QStringLiteral("M744\r\nM745 MV-XT\r\nM212\r\nCV 39 M94"));

    window.Command1_Click();

    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(ui.messages.size(), 1) << ui.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(reads.isEmpty());
    EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"}) << "nothing after the identification";
    EXPECT_TRUE(sim.image() == before) << "the other decoder's CVs changed";
    ctx.link.MSComm1.close();
}

class ReceiverHelp : public ReceiverCommands
{
  protected:
    ReceiverHelp()
    {
        // Only these two help files are written; the Servo help file is not, which
        // AViewerWhoseFileIsMissingIsNotShown relies on.
        for (const char* name : {"Movrix-XT_Hilfe.hlp", "Generell_Hilfe.hlp"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(name) + "\r\n");
        }
        windows.setEnvironment(ctx, haupt, &mainWindow, [] {});
    }

    static QList<HelpViewer*> openViewers()
    {
        QList<HelpViewer*> viewers;
        // Hidden widgets are skipped, so a viewer that has been closed but not yet deleted does
        // not count.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* viewer = qobject_cast<HelpViewer*>(widget); viewer && viewer->isVisible())
                viewers << viewer;
        }
        return viewers;
    }

    // As a member, it is constructed before the constructor body runs, so ORDAVI_PROGRAM_DIR
    // points at dir while the files are written and for the whole test.
    ScopedEnv programFolder{"ORDAVI_PROGRAM_DIR", dir.path()};
};

TEST_F(ReceiverHelp, TheModuleHelpStaysOpenBesideTheGeneralModeAndAfterIt)
{
    QStringList seen;
    // The first modal window must be the general-mode window; triggering its help twice opens the
    // modeless module help once and then only brings it to the front.
    ui.onModal([&](QDialog& dialog) {
        auto* shown = dynamic_cast<Generell*>(&dialog);
        if (!shown) {
            ADD_FAILURE() << "another window opened in place of the general mode: "
                          << dialog.objectName().toStdString();
            return 0;
        }
        Generell& generell = *shown;
        EXPECT_EQ(generell.windowModality(), Qt::WindowModal);
        generell.mnu_hilfe->trigger();
        generell.mnu_hilfe->trigger();
        for (HelpViewer* viewer : openViewers())
            seen << viewer->objectName() + QLatin1Char(' ') + viewer->Text1->toPlainText().trimmed();
        // This help opens modally through the registry, so the second handler records its name;
        // the first handler then returns 0.
        generell.mnu_hilfe_cv99->trigger();
        generell.Command2_Click();
        return 0;
    });
    ui.onModal([&](QDialog& dialog) {
        seen << dialog.objectName();
        return 0;
    });

    windows.runCommand(QStringLiteral("mnu_RCV_generell"));

    EXPECT_EQ(seen, (QStringList{"MovrixXT_Hilfe Movrix-XT_Hilfe.hlp", "Generell_Hilfe"}));
    // The module help stays open after the general-mode window has closed.
    ASSERT_EQ(openViewers().size(), 1);
    // Opened again while it is open, it comes to the front instead of a second one.
    windows.open(QStringLiteral("MovrixXT_Hilfe"));
    EXPECT_TRUE(ui.allUsed());
    const QList<HelpViewer*> viewers = openViewers();
    ASSERT_EQ(viewers.size(), 1) << "opened again while it is open, the help is still one window";
    viewers.first()->cmdOK->click();
    // Processes the deferred deletion requested by WA_DeleteOnClose, so the viewer is destroyed
    // and its QPointer slot becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openViewers().isEmpty());

    ui.onModal([&](QDialog& dialog) {
        seen << dialog.objectName();
        return 0;
    });
    // With no viewer open, the module help now opens modally and reaches the third handler.
    windows.open(QStringLiteral("MovrixXT_Hilfe"));
    EXPECT_EQ(lastOf(seen), QStringLiteral("MovrixXT_Hilfe"));
}

TEST_F(ReceiverHelp, AViewerWhoseFileIsMissingIsNotShown)
{
    // Without a Servo help file, only message M905 with M825 appears and no viewer is shown.
    ui.answerMessage(Answer::Ok, QStringLiteral("M905\r\n\r\nM825"));
    windows.open(QStringLiteral("Servo_Hilfe"));
    EXPECT_TRUE(ui.allUsed());
}

} // namespace
