/*
 * Drives the EEPROM dump window and the maintenance windows end to end against the simulated
 * module. The first test reads all CVs for two families and then writes one CV, so the module's
 * image changes. It then checks that the dump window lists, and exports as Intel HEX, the image
 * from the read rather than the changed one. The second test writes a header and an entry through
 * two maintenance-write windows and checks the exact requests the module received. It then reads
 * the area back into the maintenance list.
 */
#include "firmware/dump_window.h"
#include "firmware/firmware_test_support.h"
#include "firmware/intel_hex.h"
#include "firmware/memory_dump.h"
#include "firmware/wartung_read.h"
#include "firmware/wartung_write.h"
#include "link/schreibe_cv.h"
#include "readout/lese_alle_cv.h"
#include "readout/readout_test_support.h"
#include "tests/support/list_widget_line.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The firmware windows over decoders read from the simulated module with the shipped description
// files.
using EepromOverSimulator = SimulatedReadTest;
using MaintenanceOverSimulator = SimulatedReadTest;

TEST_F(EepromOverSimulator, ShowsAndExportsTheImageReadAlsoAfterACvWrite)
{
    QTemporaryDir exports;
    // Each family runs the whole cycle with its own image and export file; SCOPED_TRACE names the
    // family in any failure.
    for (const QByteArray family : {"25", "27"}) {
        SCOPED_TRACE(family.constData());
        sim.setFamily(family);
        QByteArray image = sim.image();
        image[70] = char(42); // CV1, so that the image is no default one
        sim.setImage(image);
        ctx.link.MSComm1.close();

        lese_alle_cv(ctx, haupt);
        ASSERT_TRUE(ctx.editor.decoder_gelesen);
        // A write leaves its one-byte reply in the receive buffer; the view keeps the image.
        ctx.link.ohne_meldung = true;
        ctx.editor.aktuelle_cv = 1;
        ASSERT_TRUE(schreibe_cv(ctx, haupt, 7));
        // Because the module's image now differs from image, the checks below pass only if the
        // window keeps the image from the read.
        ASSERT_NE(sim.image(), image);

        const QString path = exports.filePath(QString::fromLatin1(family) + QStringLiteral(".hex"));
        ctx.options.atmel_pfad = exports.path();
        // The export directory and the answer to the file prompt both point into the temporary
        // directory.
        ui.answerFile(path);
        QStringList shown;
        // While the dialog is modal, the handler copies every list line and then presses Command3,
        // whose file is checked below.
        ui.onModal([&](QDialog& dialog) {
            auto& window = static_cast<DumpWindow&>(dialog);
            for (int i = 0; i < window.List1->count(); ++i)
                shown << window.List1->item(i)->text();
            window.Command3_Click();
            return 0;
        });
        zeige_eeprom(ctx, nullptr);

        EXPECT_EQ(shown, dumpLines(image, 0));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The file is read back from address 0 over the image's full length and compared byte for
        // byte.
        const HexImage exported = readIntelHex(file.readAll(), 0, int(image.size()));
        ASSERT_TRUE(exported.ok());
        EXPECT_EQ(exported.bytes, image);
    }
}

TEST_F(MaintenanceOverSimulator, HeaderAndEntryWrittenAreListedAfterTheReadThatFollows)
{
    // Every text is filled with its number, but texts 328 and 341 become real list lines so that
    // the read-back can show header 01 and entry 15.
    numberTexts(ctx);
    ctx.texts.texte_var[328] = QStringLiteral("    01 Kopfzeile Besitzer");
    ctx.texts.texte_var[341] = QStringLiteral("    15 Reifen gewechselt");
    sim.setFamily("27");
    ctx.decoder.decoder_typ = 7; // the list shown is the MV07's
    QByteArray image = sim.image();
    // Bytes 552 to 695 are set to 0xFF, so only the two writes below can appear in the read-back
    // list.
    image.replace(552, 144, QByteArray(144, char(0xFF))); // the maintenance area erased
    sim.setImage(image);
    const auto readAll = [this] { lese_alle_cv(ctx, haupt); };
    // A fixed date makes the entry's bytes and the listed 31.12.2024 predictable.
    const auto newYearsEve = [] { return QDate(2024, 12, 31); };

    {
        // Each window lives in its own block, so it is destroyed before the next one is made. A
        // zero pause removes the wait.
        WartungWrite header(ctx, readAll, newYearsEve);
        header.pauseSeconds = 0;
        ui.answerInput(QStringLiteral("K47q%dtpl"));
        header.List1_DblClick(1);
        header.Text1->setText(QStringLiteral("ABC123"));
        ui.answerMessage(Answer::Ok, "M295");
        header.Command1_Click();
    }
    {
        WartungWrite entry(ctx, readAll, newYearsEve);
        entry.pauseSeconds = 0;
        entry.List1_DblClick(7);
        ui.answerMessage(Answer::Ok, "M295");
        entry.Command1_Click();
    }

    const QList<QByteArray> requests = sim.requests();
    // Both writes must reach the module as exactly these byte sequences.
    EXPECT_TRUE(requests.contains(QByteArray::fromHex("0228414243313233"
                                                      "3031e7")));
    EXPECT_TRUE(requests.contains(QByteArray::fromHex("3331313232343135"
                                                      "93")));
    // The view reads through the same readAll. After Command2 the list must hold exactly the two
    // written lines: the padded header text, then the date.
    WartungRead view(ctx, readAll);
    view.Command2_Click();
    ASSERT_EQ(view.List1->count(), 2);
    EXPECT_EQ(lineOf(*view.List1, 0), QStringLiteral("ABC123       >> 01"));
    EXPECT_EQ(lineOf(*view.List1, 1), QStringLiteral("31.12.2024 >> 15"));
}

} // namespace
