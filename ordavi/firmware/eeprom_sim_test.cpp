#include "firmware/dump_window.h"
#include "firmware/intel_hex.h"
#include "firmware/memory_dump.h"
#include "link/schreibe_cv.h"
#include "readout/lese_alle_cv.h"
#include "readout/readout_test_support.h"
#include "tests/support/qstring_printing.h"

#include <QFile>
#include <QListWidget>

namespace {

// The EEPROM view over decoders read from the simulated module with the shipped description files.
using EepromOverSimulator = SimulatedReadTest;

TEST_F(EepromOverSimulator, ShowsAndExportsTheImageReadAlsoAfterACvWrite)
{
    QTemporaryDir exports;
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
        ASSERT_NE(sim.image(), image);

        const QString path = exports.filePath(QString::fromLatin1(family) + QStringLiteral(".hex"));
        ctx.options.atmel_pfad = exports.path();
        ui.answerFile(path);
        QStringList shown;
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
        const HexImage exported = readIntelHex(file.readAll(), 0, int(image.size()));
        ASSERT_TRUE(exported.ok());
        EXPECT_EQ(exported.bytes, image);
    }
}

} // namespace
