/*
 * Tests the window with a pseudo-terminal as its device: they click Command1, wait for a caption
 * or a number of rows, and compare the model's lines. Other tests check the devices the chooser
 * offers, with and without ORDAVI_PORT, and the words read from the language tables in the program
 * folder, with the German defaults when those tables are missing.
 */
#include "byte_lines.h"
#include "form1.h"
#include "offered_devices.h"
#include "platform/program_folder.h"
#include "platform/serial_devices.h"
#include "test_pty.h"
#include "tests/support/list_ends.h"
#include "tests/support/scoped_env.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

bool waitForCaption(Form1& window, const QString& caption)
{
    // The caption changes only on listeningChanged, so the wait wakes on that signal.
    return waitUntil([&] { return window.Command1->text() == caption; }, &window.monitor(),
                     &ByteMonitor::listeningChanged);
}

bool waitForRows(Form1& window, int rows)
{
    return waitUntil([&] { return window.lines().rowCount() >= rows; }, &window.monitor(),
                     &ByteMonitor::linesAdded);
}

TEST(Form1, ListsTheBytesArrivingOnThePreselectedPort)
{
    TestPty pty;
    ASSERT_TRUE(pty.isOpen());
    // The pty path is not among the devices, so it is inserted first, which gives two entries with
    // the pty current.
    Form1 window({QStringLiteral("/dev/ttyUSB0")}, pty.slavePath());
    window.monitor().setConnectDelay(0);
    EXPECT_EQ(window.windowTitle(), "Trellis Monitor");
    ASSERT_EQ(window.Combo1->count(), 2);
    EXPECT_EQ(window.Combo1->currentText(), pty.slavePath());

    window.Command1->click();
    ASSERT_TRUE(waitForCaption(window, "Stop"));
    // 0x7f and 0x00 give no line; 0x80, 0xC8 and 0xFF give three, which with the connection line
    // makes 4 rows.
    ASSERT_TRUE(pty.send(QByteArray("\x7f\x80\xc8\x00\xff", 5)));
    ASSERT_TRUE(waitForRows(window, 4));
    EXPECT_EQ(window.lines().lines(),
              QStringList({connectedLine(pty.slavePath()), "128  80  Fahrzeug Nummer 0", "200  C8  Gattung 8",
                           "255  FF  Lichtsteuerung 31"}));

    window.Command2->click();
    // Clearing empties the model but leaves the monitor listening, so the next click stops it.
    EXPECT_EQ(window.lines().rowCount(), 0);
    window.Command1->click();
    ASSERT_TRUE(waitForCaption(window, "Start"));
}

TEST(Form1, FailedPressKeepsTheCaptionAndAnotherChoiceIsTried)
{
    TestPty pty;
    ASSERT_TRUE(pty.isOpen());
    const QString absent = QStringLiteral("/nonexistent/ttyUSB9");
    Form1 window({absent, pty.slavePath()});
    window.monitor().setConnectDelay(0);
    // Without a preselection the first entry, the absent path, is chosen.
    EXPECT_EQ(window.Combo1->currentText(), absent);

    window.Command1->click();
    ASSERT_TRUE(waitForRows(window, 1));
    EXPECT_EQ(window.lines().lines(), QStringList{connectionFailedLine(absent)});
    // A failed step emits no listeningChanged, so the caption stays "Start".
    EXPECT_EQ(window.Command1->text(), "Start");

    window.Combo1->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the test emits it to run Combo1_Click.
    emit window.Combo1->activated(1);
    window.Command1->click();
    ASSERT_TRUE(waitForCaption(window, "Stop"));
    EXPECT_EQ(lastOf(window.lines().lines()), connectedLine(pty.slavePath()));
}

TEST(Form1, WithNoDeviceListedAPathIsTypedIn)
{
    TestPty pty;
    ASSERT_TRUE(pty.isOpen());
    Form1 window({});
    window.monitor().setConnectDelay(0);
    ASSERT_TRUE(window.Combo1->isEditable());
    // Inserting the text fires editTextChanged, which sets the monitor's port.
    window.Combo1->lineEdit()->insert(pty.slavePath());
    EXPECT_EQ(window.Combo1->currentText(), pty.slavePath());

    window.Command1->click();
    ASSERT_TRUE(waitForCaption(window, "Stop"));
    EXPECT_EQ(window.lines().lines(), QStringList{connectedLine(pty.slavePath())});
    window.Command1->click();
    ASSERT_TRUE(waitForCaption(window, "Start"));
}

// The chooser offers what Ordavi's main window offers: the serial devices present, and the device
// that ORDAVI_PORT names, such as a simulated module's, which the listing of devices does not find.
TEST(Form1, OffersTheDevicesOrdavisMainWindowOffers)
{
    TestPty pty;
    ASSERT_TRUE(pty.isOpen());
    const QStringList present = serialDevices();
    // The pty is not found by the listing, so ORDAVI_PORT is its only way into the chooser.
    ASSERT_FALSE(present.contains(pty.slavePath()));
    {
        // offeredDevices treats an empty value like an unset one and adds nothing.
        const ScopedEnv unset("ORDAVI_PORT", {});
        EXPECT_EQ(offeredDevices(), present);
    }
    const ScopedEnv forced("ORDAVI_PORT", pty.slavePath());
    EXPECT_EQ(offeredDevices(), present + QStringList{pty.slavePath()});
    if (!present.isEmpty()) {
        const ScopedEnv listed("ORDAVI_PORT", present.value(0));
        EXPECT_EQ(offeredDevices(), present) << "a listed device is offered once";
    }
}

// The viewer follows the language chosen in Ordavi and takes its words from Ordavi's tables.
TEST(Form1, SpeaksTheLanguageChosenInOrdavi)
{
    TestPty pty;
    ASSERT_TRUE(pty.isOpen());
    // The test expects language "5" with the tables in the program folder to give French words.
    Form1 window({}, pty.slavePath(), viewerTextsFor(QStringLiteral("5"), programFolder()));
    window.monitor().setConnectDelay(0);
    EXPECT_EQ(window.Label1->text(), QStringLiteral("Port :"));
    EXPECT_EQ(window.Command1->text(), QStringLiteral("Démarrer"));
    EXPECT_EQ(window.Command2->text(), QStringLiteral("Effacer la liste"));

    window.Command1->click();
    ASSERT_TRUE(waitForCaption(window, QStringLiteral("Arrêter")));
    ASSERT_TRUE(pty.send(QByteArray("\x80\xc8\xe1", 3)));
    // Each of the three bytes gives a line, and with the connection line that makes four rows.
    ASSERT_TRUE(waitForRows(window, 4));
    EXPECT_EQ(
        window.lines().lines(),
        QStringList({QStringLiteral("Connexion ") + pty.slavePath() + QStringLiteral(" établie !"),
                     "128  80  Numéro de véhicule 0", "200  C8  Classe 8", "225  E1  Commande des feux 1"}));
}

TEST(Form1, KeepsItsGermanWordsWithoutALanguageOrTables)
{
    // No language, a number the test expects to have no tables, and a folder without tables each
    // leave the German defaults.
    for (const auto& [language, folder] :
         {std::pair{QString(), programFolder()}, std::pair{QStringLiteral("7"), programFolder()},
          std::pair{QStringLiteral("3"), QStringLiteral("/nonexistent")}}) {
        const ViewerTexts texts = viewerTextsFor(language, folder);
        EXPECT_EQ(texts.clearList, QStringLiteral("Liste löschen")) << qPrintable(language + folder);
        EXPECT_EQ(connectionFailedLine(QStringLiteral("/dev/ttyS3"), texts),
                  QStringLiteral("Verbindung /dev/ttyS3 kann nicht hergestellt werden!"));
    }
}

} // namespace
