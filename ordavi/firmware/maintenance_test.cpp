/*
 * Tests the maintenance log reader, its printout and password check, the view window that lists
 * the log from the held image, and the writer window that sends an entry over the simulated
 * interface module. Images are built with imageWith. The view tests run on FirmwareTest with the
 * decoder marked as read. The writer tests run on LinkTest with a counting re-read callback and a
 * fixed date. Expected texts are written as "M" or "C" with a text number.
 */
#include "firmware/firmware_test_support.h"
#include "firmware/maintenance_entry.h"
#include "firmware/maintenance_log.h"
#include "firmware/wartung_read.h"
#include "firmware/wartung_write.h"
#include "link/link_fixture_test_support.h"
#include "link/protocol.h"
#include "platform/settings_store.h"
#include "tests/support/list_widget_line.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using Protocol::bytes;

namespace {

// A 1 KB image with an erased maintenance area (positions 553 to 696), then the given header and
// slots written in as their characters.
QByteArray imageWith(const QByteArray& header, const QList<QByteArray>& entries)
{
    QByteArray image(1024, '\0');
    // Index 552 is position 553; 144 bytes reach position 696, the end of slot 17, and every other
    // byte stays zero.
    image.replace(552, 144, QByteArray(144, char(0xFF)));
    if (!header.isEmpty())
        image.replace(552, 8, header);
    for (qsizetype k = 0; k < entries.size(); ++k)
        image.replace(560 + 8 * k, 8, entries[k]);
    return image;
}

QStringList listLines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

TEST(MaintenanceLog, HeaderAndEntriesAsTheViewListsThem)
{
    QList<QByteArray> seventeen;
    for (int k = 0; k < 17; ++k)
        seventeen << QByteArray("0101") + QByteArray::number(10 + k) + "4" + QByteArray::number(k % 10);
    const struct
    {
        const char* what;
        QByteArray image;
        QStringList lines;
        bool logEmpty;
    } cases[] = {
        {"header and two entries",
         imageWith("AB123401", {"31122405", "01029915"}),
         {QStringLiteral("AB1234       >> 01"), QStringLiteral("31.12.2024 >> 05"),
          QStringLiteral("01.02.2099 >> 15")},
         false},
        {"no header", imageWith({}, {"31122405"}), {QStringLiteral("31.12.2024 >> 05")}, false},
        {"empty log", imageWith("AB123401", {}), {QStringLiteral("AB1234       >> 01")}, true},
        {"seventeen entries", imageWith({}, seventeen), {}, false},
        {"other bytes as they are",
         imageWith({}, {QByteArray("1\xFF\x41x2499", 8)}),
         {QStringLiteral("1\u00FF.Ax.2024 >> 99")},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MaintenanceListing listing = wartungsListe(c.image);
        // An empty expected list skips the comparison; the seventeen-entry case is checked after
        // the loop.
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(listing.lines, c.lines);
        }
        EXPECT_EQ(listing.logEmpty, c.logEmpty);
    }
    // All 17 slots are listed, because the loop ends at the slot count and not at a following
    // empty byte.
    EXPECT_EQ(wartungsListe(imageWith({}, seventeen)).lines.size(), 17);
    EXPECT_EQ(wartungsListe(imageWith({}, seventeen)).lines.value(16), QStringLiteral("01.01.2026 >> 46"));

    // The first empty slot ends the log: what stands after it is not looked at.
    QByteArray gap = imageWith({}, {"01012401", "02012402", "03012403", "04012404", "05012405",
                                    "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", "06012406"});
    // Five entries stand before the erased slot; the one after it is never read.
    EXPECT_EQ(wartungsListe(gap).lines.size(), 5);
}

TEST(MaintenanceLog, PrintoutIsHeadingThreeBlanksCaptionBlankAndTheLines)
{
    EXPECT_EQ(wartungsDruck(QStringLiteral("Truck 7"), QStringLiteral("Entries"),
                            {QStringLiteral("a"), QStringLiteral("b")}),
              (QStringList{QStringLiteral("Truck 7"),
                           {},
                           {},
                           {},
                           QStringLiteral("Entries"),
                           {},
                           QStringLiteral("a"),
                           QStringLiteral("b")}));
    // With no lines the printout is only the six lines of heading and caption.
    EXPECT_EQ(wartungsDruck(QStringLiteral("T"), QStringLiteral("E"), {}).size(), 6);
}

TEST(MaintenancePassword, OnlyTheExactTextOfTheSettingOpensTheHeader)
{
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    // Nothing is stored yet, so the default of the setting is accepted.
    EXPECT_TRUE(wartungsPasswortStimmt(settings, QStringLiteral("K47q%dtpl")));
    // Letter case, added blanks, a missing character and empty text all fail.
    for (const char* wrong : {"k47q%dtpl", "K47q%dtpl ", " K47q%dtpl", "K47q%dtp", "", "K47Q%DTPL"})
        EXPECT_FALSE(wartungsPasswortStimmt(settings, QString::fromLatin1(wrong))) << wrong;
    settings.setValue(QStringLiteral("Wartung_Password"), QStringLiteral("Moor"));
    EXPECT_TRUE(wartungsPasswortStimmt(settings, QStringLiteral("Moor")));
    // Once the setting is stored, the default no longer opens the header.
    EXPECT_FALSE(wartungsPasswortStimmt(settings, QStringLiteral("K47q%dtpl")));
}

class MaintenanceView : public FirmwareTest
{
  protected:
    // The decoder counts as read, so Command2 lists at once instead of asking to read first.
    MaintenanceView() { ctx.editor.decoder_gelesen = true; }

    int reads = 0;
    // The callback only counts the reads the window asks for.
    WartungRead window{ctx, [this] { ++reads; }};
};

TEST_F(MaintenanceView, ListsTheAreaOfTheImageReadNotTheReceiveBuffer)
{
    // The extra byte stands for the check byte: 1025 bytes, which heldImage trims to 1024. The
    // receive buffer holds something else to show that it is not listed.
    ctx.decoder.bild_kopie = imageWith("AB123401", {"31122405"}) + '\x42';
    ctx.link.empfangs_puffer = "\x06";
    window.show();
    window.Command2_Click();
    EXPECT_EQ(listLines(window.List1),
              (QStringList{QStringLiteral("AB1234       >> 01"), QStringLiteral("31.12.2024 >> 05")}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("C819"));
    EXPECT_EQ(window.Command2->text(), QStringLiteral("C821"));
}

TEST_F(MaintenanceView, EmptyLogIsReportedAndClosesTheWindowUnlessCorrectionIsSet)
{
    ctx.decoder.bild_kopie = imageWith("AB123401", {}) + '\x42';
    window.show();
    // Text 188 answered with Ok stands for the empty-log notice; without a correction the window
    // closes after it.
    ui.answerMessage(Answer::Ok, "M188");
    window.Command2_Click();
    EXPECT_EQ(listLines(window.List1), QStringList{QStringLiteral("AB1234       >> 01")});
    EXPECT_FALSE(window.isVisible());

    // With korrektur1 set, the same empty log is listed and the window stays open.
    ctx.decoder.korrektur1 = 3;
    window.show();
    window.Command2_Click();
    EXPECT_EQ(listLines(window.List1), QStringList{QStringLiteral("AB1234       >> 01")});
    EXPECT_TRUE(window.isVisible());
}

TEST_F(MaintenanceView, WithoutADecoderReadItAsksFirstAndWithoutA1KbImageItSays282)
{
    ctx.editor.decoder_gelesen = false;
    // Yes to the question makes the window call the read callback once; nothing is listed and the
    // last request carries text 283.
    ui.answerMessage(Answer::Yes, "M20\r\nM21\r\nM22\r\nM23");
    window.Command2_Click();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(ui.lastRequest().title, QStringLiteral("M283"));
    EXPECT_EQ(window.List1->count(), 0);

    // No to the question: nothing is read and text 282 is shown.
    ui.answerMessage(Answer::No).answerMessage(Answer::Ok, "M282");
    window.Command2_Click();
    EXPECT_EQ(reads, 1);

    // A 512-byte image holds no maintenance area.
    ctx.editor.decoder_gelesen = true;
    // 513 bytes are at most 600, so heldImage takes 512 and heldLargeImage gives nothing.
    ctx.decoder.bild_kopie = QByteArray(513, char(0xFF));
    ui.answerMessage(Answer::Ok, "M282");
    window.Command2_Click();
    EXPECT_EQ(window.List1->count(), 0);
}

TEST_F(MaintenanceView, PrintsOnlyWithAHeadingAndAnAcceptedPrintDialog)
{
    // Printing goes to a PDF file, so the test can see whether anything was printed.
    window.printToPdf = dir.filePath(QStringLiteral("log.pdf"));
    window.List1->addItems({QStringLiteral("31.12.2024 >> 05")});

    // An empty heading prints nothing; then a refused print dialog writes no file either.
    ui.answerInput({});
    window.Command3_Click();
    ui.answerInput(QStringLiteral("Truck 7")).answerPrintDialog(false);
    window.Command3_Click();
    EXPECT_FALSE(QFileInfo::exists(window.printToPdf));

    ui.answerInput(QStringLiteral("Truck 7")).answerPrintDialog(true);
    window.Command3_Click();
    EXPECT_GT(QFileInfo(window.printToPdf).size(), 0);
    // The printed lines are those of wartungsDruck, with text 443 as the caption.
    EXPECT_EQ(ui.printedLines, (QStringList{QStringLiteral("Truck 7"),
                                            {},
                                            {},
                                            {},
                                            QStringLiteral("M443"),
                                            {},
                                            QStringLiteral("31.12.2024 >> 05")}));
    EXPECT_EQ(window.List1->currentRow(), 0);
}

// The writer over the simulated interface module.
class MaintenanceWriter : public LinkTest
{
  protected:
    MaintenanceWriter()
    {
        // Row 1 is message 328, whose code 01 is a header code, and row 7 is message 341 with code
        // 15; the other rows stay as their text numbers.
        ctx.texts.texte_var[328] = QStringLiteral("    01 Kopfzeile Besitzer");
        ctx.texts.texte_var[341] = QStringLiteral("    15 Reifen gewechselt");
        writer = std::make_unique<WartungWrite>(
            ctx,
            [this] {
                ++reads;
                // duringRead lets a test act while the writer waits in its re-read.
                if (duringRead)
                    duringRead();
            },
            [] { return QDate(2024, 12, 31); });
        // No pause between write and read, so the tests do not wait.
        writer->pauseSeconds = 0;
    }

    int reads = 0;
    std::function<void()> duringRead;
    std::unique_ptr<WartungWrite> writer;
};

TEST_F(MaintenanceWriter, LoadsTheEntryTextsAndTodaysDateLocked)
{
    EXPECT_EQ(writer->windowTitle(), QStringLiteral("C825"));
    EXPECT_EQ(writer->Command3->text(), QStringLiteral("C982"));
    // 3 + 16 + 17 + 4 + 5 = 45 entries from the five message ranges, the first 327 and the last
    // 391.
    ASSERT_EQ(writer->List1->count(), 45);
    EXPECT_EQ(lineOf(*writer->List1, 0), QStringLiteral("M327"));
    EXPECT_EQ(lineOf(*writer->List1, 44), QStringLiteral("M391"));
    EXPECT_EQ(writer->List1->currentRow(), 0);
    EXPECT_EQ(writer->Text1->text(), QStringLiteral("31.12.2024"));
    EXPECT_FALSE(writer->Text1->isEnabled());
    EXPECT_TRUE(writer->Label1->text().isEmpty());
}

TEST_F(MaintenanceWriter, SaveWithoutAChosenEntryWritesNothing)
{
    ui.answerMessage(Answer::Ok, "M230");
    writer->Command1_Click();
    // Saving with nothing chosen only warns: nothing is sent and nothing is read.
    EXPECT_EQ(ui.lastRequest().icon, Icon::Warning);
    EXPECT_TRUE(sim.received().isEmpty());
    EXPECT_EQ(reads, 0);
}

TEST_F(MaintenanceWriter, DatedEntryGoesAsEwbThenTheDecoderIsReadAgain)
{
    writer->List1_DblClick(7);
    // The label shows the entry text without its four leading blanks.
    EXPECT_EQ(writer->Label1->text(), QStringLiteral("15 Reifen gewechselt"));
    ui.answerMessage(Answer::Ok, "M295");

    writer->Command1_Click();

    // After the "%" request come EWB and the data bytes of the dated entry.
    EXPECT_EQ(sim.requests(),
              (QList<QByteArray>{"%", "EWB", bytes({0x33, 0x31, 0x31, 0x32, 0x32, 0x34, 0x31, 0x35, 0x93})}));
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(ctx.results.dialog_abgebrochen);
    // After a save, the Save button is hidden.
    EXPECT_FALSE(writer->Command1->isVisibleTo(writer.get()));
}

TEST_F(MaintenanceWriter, HeaderTakesThePasswordAtTheThirdTry)
{
    // Two wrong answers, the second differing only in letter case, then the right one on the third
    // try.
    ui.answerInput(QStringLiteral("wrong"))
        .answerInput(QStringLiteral("k47q%dtpl"))
        .answerInput(QStringLiteral("K47q%dtpl"));
    writer->List1_DblClick(1);
    EXPECT_EQ(ui.prompts, QStringList(3, QStringLiteral("M963")));
    EXPECT_EQ(ui.inputTitles, QStringList(3, QStringLiteral("M964")));
    EXPECT_TRUE(writer->Text1->isEnabled());
    // For a header the date box is enabled and cleared, and Label3 shows text 965.
    EXPECT_TRUE(writer->Text1->text().isEmpty());
    EXPECT_EQ(writer->Label3->text(), QStringLiteral("M965"));
    EXPECT_TRUE(writer->Label3->isVisibleTo(writer.get()));
    // The header takes six characters; the box takes no more.
    QTest::keyClicks(writer->Text1, QStringLiteral("ABC1234"));
    EXPECT_EQ(writer->Text1->text(), QStringLiteral("ABC123"));
    ui.answerMessage(Answer::Ok, "M295");

    writer->Command1_Click();

    // A header goes as EWX, not EWB, with the six typed characters and the code in its data.
    EXPECT_EQ(sim.requests(),
              (QList<QByteArray>{"%", "EWX",
                                 bytes({0x02, 0x28, 0x41, 0x42, 0x43, 0x31, 0x32, 0x33, 0x30, 0x31, 0xE7})}));
}

TEST_F(MaintenanceWriter, RefusedPasswordSendsNothingButStillReadsAndCloses)
{
    // Four empty answers use up the tries: the date stays in the locked box. Save then sends
    // nothing, but still reads once and shows text 573.
    for (int i = 0; i < 4; ++i)
        ui.answerInput({});
    writer->List1_DblClick(1);
    EXPECT_FALSE(writer->Text1->isEnabled());
    EXPECT_EQ(writer->Text1->text(), QStringLiteral("31.12.2024"));
    ui.answerMessage(Answer::Ok, "M573");

    writer->Command1_Click();

    EXPECT_TRUE(sim.received().isEmpty());
    EXPECT_EQ(reads, 1);
}

TEST_F(MaintenanceWriter, OrdinaryEntryAfterTheHeaderTakesTodaysDateAgain)
{
    ui.answerInput(QStringLiteral("K47q%dtpl"));
    writer->List1_DblClick(1);
    // Header text typed into the box is dropped when an ordinary entry is chosen after it.
    writer->Text1->setText(QStringLiteral("XYZ987"));
    writer->List1_DblClick(7);
    EXPECT_EQ(writer->Text1->text(), QStringLiteral("31.12.2024"));
    EXPECT_FALSE(writer->Text1->isEnabled());
    ui.answerMessage(Answer::Ok, "M295");

    writer->Command1_Click();

    // The second request is EWB, so the entry goes as a dated one and not as a header.
    EXPECT_EQ(sim.requests().value(1), QByteArray("EWB"));
}

// Once "Speichern" is pressed the entry goes to the decoder and the decoder is read again, whatever
// the user does: Escape and the close box wait, "Einträge löschen" is off, and the window closes as
// saved.
TEST_F(MaintenanceWriter, EscapeAndTheCloseBoxWaitWhileTheEntryIsWrittenAndRead)
{
    writer->List1_DblClick(7);
    writer->show();
    int rejected = 0;
    // Counting rejected() shows that neither Escape nor the close box ends the dialog as
    // cancelled.
    QObject::connect(writer.get(), &QDialog::rejected, [&] { ++rejected; });
    struct Attempt
    {
        int readsBefore;
        bool stillOpen;
        bool deleteOffered;
    };
    QList<Attempt> attempts;
    // Each attempt notes the read count and whether delete is offered, then presses Escape, closes
    // and records whether the window is still visible.
    const auto tryToClose = [&] {
        const int readsBefore = reads;
        const bool deleteOffered = writer->Command3->isEnabled();
        QTest::keyClick(writer.get(), Qt::Key_Escape);
        writer->close();
        attempts.append({readsBefore, writer->isVisible(), deleteOffered});
    };
    // The first turn of the event loop comes while the entry is on its way to the decoder.
    QTimer::singleShot(0, writer.get(), tryToClose);
    // The second attempt runs inside the re-read callback, after the write.
    duringRead = tryToClose;
    ui.answerMessage(Answer::Ok, "M295");

    writer->Command1_Click();

    // One attempt comes from the timer during the write, the other during the read.
    ASSERT_EQ(attempts.size(), 2);
    EXPECT_EQ(attempts.value(0).readsBefore, 0) << "not tried during the write";
    EXPECT_TRUE(attempts.value(0).stillOpen) << "closed during the write";
    EXPECT_EQ(attempts.value(1).readsBefore, 1);
    EXPECT_TRUE(attempts.value(1).stillOpen) << "closed during the read";
    EXPECT_FALSE(attempts.value(0).deleteOffered) << "during the write";
    EXPECT_FALSE(attempts.value(1).deleteOffered) << "during the read";
    EXPECT_EQ(rejected, 0);
    EXPECT_FALSE(ctx.results.dialog_abgebrochen);
    // Once the read is done, the dialog ends accepted and hidden.
    EXPECT_EQ(writer->result(), int(QDialog::Accepted));
    EXPECT_FALSE(writer->isVisible());
    EXPECT_EQ(sim.requests().value(1), QByteArray("EWB"));
}

TEST_F(MaintenanceWriter, CancelSendsAndReadsNothing)
{
    writer->List1_DblClick(7);
    // Cancelling after an entry is chosen sets dialog_abgebrochen and touches neither the module
    // nor the read.
    writer->Command2_Click();
    EXPECT_TRUE(ctx.results.dialog_abgebrochen);
    EXPECT_TRUE(sim.received().isEmpty());
    EXPECT_EQ(reads, 0);
}

} // namespace
