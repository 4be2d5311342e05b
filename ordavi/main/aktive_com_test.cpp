/*
 * Drives the port scan dialog against a main window whose chooser holds devices each test picks:
 * two simulated modules that open and a path that does not. The tests check what a scan lists and
 * how the program's own port is labelled, how a clicked line's number is read and handed to the
 * main window, that taking over without a line only shows a message, and how the menu, a busy link
 * and Ctrl+X in the chooser behave. Numbered texts show as T and their number, so lines compare as
 * literal strings.
 */
#include "main/aktive_com.h"
#include "tests/support/hauptform_test_support.h"
#include "tests/support/list_widget_line.h"
#include "tools/decoder-sim/decoder_sim.h"

#include <QLabel>
#include <QListWidget>

namespace {

// The port scan over devices of its own: two simulated modules that open, and paths that do not.
class AktiveComTest : public HauptformTest
{
  protected:
    void SetUp() override
    {
        HauptformTest::SetUp();
        startWithDecoder(1);
        ASSERT_TRUE(sim.start());
        ASSERT_TRUE(otherSim.start());
    }

    // The chooser offers these devices as ports 1, 2, ...
    void offer(const QStringList& devices)
    {
        // Cleared first, so each call replaces the chooser's entries; entry i carries device i as
        // its data and stands for port i + 1.
        widgets.COM->clear();
        for (int i = 0; i < int(devices.size()); ++i)
            widgets.COM->addItem(QStringLiteral("COM%1").arg(i + 1), devices[i]);
    }

    QStringList lines(const Aktive_COM& scan) const
    {
        QStringList result;
        for (int i = 0; i < scan.List1->count(); ++i)
            result << scan.List1->item(i)->text();
        return result;
    }

    const QString missing = QStringLiteral("/dev/ttyORDAVI-missing");
    DecoderSim sim;
    DecoderSim otherSim;
};

TEST_F(AktiveComTest, ScanListsTheDevicesThatOpenEachTimeItRuns)
{
    QStringList devices{sim.devicePath(), missing, otherSim.devicePath()};
    // Padding with the missing path up to 31 entries puts the module at port 32; the expected list
    // shows the scan stops short of it, though that device would open.
    while (devices.size() < 31)
        devices << missing;
    devices << sim.devicePath(); // port 32 is never tried
    offer(devices);
    // Port 2 is the program's own with nothing open: its trial open fails on the missing path, yet
    // the own-port branch lists it, with the plain word because no decoder was read.
    ctx.link.com_nummer = 2;
    ctx.editor.decoder_gelesen = false;
    Aktive_COM scan(ctx, window);

    scan.Command1_Click();
    const QStringList once{QStringLiteral("COM 1 T850  ") + sim.devicePath(),
                           // The program's own port is listed even when the trial fails.
                           QStringLiteral("COM 2 T850  ") + missing,
                           QStringLiteral("COM 3 T850  ") + otherSim.devicePath()};
    EXPECT_EQ(lines(scan), once);
    // A second scan appends its lines, since the list is not cleared between scans.
    scan.Command1_Click();
    EXPECT_EQ(lines(scan), once + once);
    EXPECT_TRUE(sim.received().isEmpty()) << "the scan sends nothing";
}

TEST_F(AktiveComTest, ThePortTheProgramHoldsIsMarkedOnceADecoderWasRead)
{
    offer({sim.devicePath(), otherSim.devicePath()});
    // Index 0 makes port 1 the program's; once it is open, the trial open skips it, and its line
    // says Trellis only while decoder_gelesen is true.
    window.selectComIndex(0);
    ASSERT_TRUE(ctx.link.MSComm1.open());
    Aktive_COM scan(ctx, window);

    ctx.editor.decoder_gelesen = true;
    scan.Command1_Click();
    ctx.editor.decoder_gelesen = false;
    scan.Command1_Click();
    EXPECT_EQ(lines(scan), (QStringList{QStringLiteral("COM 1 Trellis  ") + sim.devicePath(),
                                        QStringLiteral("COM 2 T850  ") + otherSim.devicePath(),
                                        QStringLiteral("COM 1 T850  ") + sim.devicePath(),
                                        QStringLiteral("COM 2 T850  ") + otherSim.devicePath()}));
    EXPECT_TRUE(ctx.link.MSComm1.isOpen()) << "the scan leaves the program's port alone";
}

TEST_F(AktiveComTest, TheClickedPortIsTakenOverIntoTheMainWindow)
{
    // Port 2 is the program's; the other even ports are a module no program holds.
    QStringList devices;
    // Odd ports never open and are left out, so six lines remain: the own port 2 and the module at
    // ports 4 to 12.
    for (int port = 1; port <= 12; ++port)
        devices << (port % 2 == 1 ? missing : port == 2 ? sim.devicePath() : otherSim.devicePath());
    offer(devices);
    window.selectComIndex(1);
    ASSERT_TRUE(ctx.link.MSComm1.open());
    Aktive_COM scan(ctx, window);
    scan.Command1_Click();
    ASSERT_EQ(scan.List1->count(), 6);
    // In "COM 12 ..." the sixth character is '2', not a blank, so List1_Click reads two digits
    // from the fifth character.
    ASSERT_TRUE(lineOf(*scan.List1, 5).startsWith(QStringLiteral("COM 12 T850")));

    scan.List1->setCurrentRow(5);
    scan.List1_Click();
    EXPECT_EQ(scan.Selected_COM, 12);
    // Selects chooser index 11 (12 - 1), closes the port the program held, empties the main
    // window's list and accepts; com number, device and the saved Com_Port setting follow from
    // that selection.
    scan.Command3_Click();

    EXPECT_EQ(scan.result(), QDialog::Accepted);
    EXPECT_EQ(widgets.COM->currentIndex(), 11);
    EXPECT_EQ(ctx.link.com_nummer, 12);
    EXPECT_EQ(ctx.link.com_geraet, otherSim.devicePath());
    EXPECT_FALSE(ctx.link.MSComm1.isOpen());
    EXPECT_EQ(widgets.List1->count(), 0);
    EXPECT_EQ(settings.value(QStringLiteral("Com_Port")), QStringLiteral("12"));
}

TEST_F(AktiveComTest, TakingOverWithoutAChosenLineAsksForOne)
{
    offer({sim.devicePath()});
    const int before = ctx.link.com_nummer;
    Aktive_COM scan(ctx, window);
    // Selected_COM is still 0, so Command3 shows message 244 and returns: the dialog never
    // finishes and the port stays as it was.
    int closed = 0;
    QObject::connect(&scan, &QDialog::finished, [&] { ++closed; });
    ui.answerMessage(Answer::Ok, QStringLiteral("T244"));
    scan.Command3_Click();
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(ctx.link.com_nummer, before);
}

TEST_F(AktiveComTest, MenuOpensTheScanWhichHidesTheIdentityLines)
{
    widgets.Programm_Kennung->setText(QStringLiteral("MV05"));
    widgets.Programm_Kennung->setVisible(true);
    widgets.CV_Zeile->setVisible(true);
    bool shown = false;
    // Stands in for running the dialog: it records whether the scan opened and answers Rejected,
    // so nothing is taken over; the identity lines are emptied by the dialog's constructor.
    ui.onModal([&](QDialog& dialog) {
        shown = qobject_cast<Aktive_COM*>(&dialog) != nullptr;
        return int(QDialog::Rejected);
    });
    window.runMenuCommand(QStringLiteral("mnu_com"));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(widgets.Programm_Kennung->text().isEmpty());
    EXPECT_FALSE(widgets.Programm_Kennung->isVisibleTo(&window));
    EXPECT_TRUE(widgets.CV_Zeile->text().isEmpty());
    EXPECT_FALSE(widgets.CV_Zeile->isVisibleTo(&window));
}

TEST_F(AktiveComTest, PortChoiceWaitsForTheRunningTransaction)
{
    offer({sim.devicePath(), otherSim.devicePath()});
    window.selectComIndex(0);
    ASSERT_TRUE(ctx.link.MSComm1.open());
    // While a transaction holds the link, a new selection is refused: index, port number and open
    // port stay.
    ctx.link.link_belegt = true;
    window.selectComIndex(1);
    EXPECT_EQ(widgets.COM->currentIndex(), 0);
    EXPECT_EQ(ctx.link.com_nummer, 1);
    EXPECT_TRUE(ctx.link.MSComm1.isOpen());
    ctx.link.link_belegt = false;
}

TEST_F(AktiveComTest, CtrlXInThePortChooserAsksForTheSplashWindow)
{
    offer({sim.devicePath(), otherSim.devicePath()});
    window.selectComIndex(1);
    QStringList requested;
    // The splash window's handler only records that it was asked for.
    windows.addWindow(QStringLiteral("frmSplash"), AfterWindow::Nothing, [&](WindowEnv&) {
        requested << QStringLiteral("frmSplash");
        return WindowResult{};
    });
    // Ctrl+X asks for the splash window and leaves the chosen port at index 1.
    press(widgets.COM, Qt::Key_X, QStringLiteral("\x18"), Qt::ControlModifier);
    EXPECT_EQ(requested, QStringList{QStringLiteral("frmSplash")});
    EXPECT_EQ(widgets.COM->currentIndex(), 1);
}

} // namespace
