// The accessory address typed into the main window's address box: split by its commit, written by
// the single write, as the frames the decoder receives.
#include "link/protocol.h"
#include "tests/support/hauptform_sim_support.h"
#include "tools/decoder-sim/family_image.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A simulated MV07 (firmware 3) with a maintenance number, so that CV11 to CV14 are edited as
// accessory addresses, in the layout that writes an address in five CVs. Its first address is
// 300, its second 77.
class AccessoryAddressTest : public SimulatedDecoderWindow
{
  protected:
    void SetUp() override
    {
        QByteArray image = defaultImage("27");
        image[73 - 1] = 3;  // firmware
        image[74 - 1] = 1;  // maintenance number
        image[78 - 1] = 0;  // address layout
        image[353 - 1] = 1; // the first address, high byte first
        image[354 - 1] = 44;
        image[355 - 1] = 0; // the second address
        image[356 - 1] = 77;
        startWindow("27", image);
        window.Start_Click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_TRUE(ui.messages.isEmpty()) << shownMessages().toStdString();
    }

    // The frame that writes `value` into `cv`: CV - 1, value, check byte.
    static QByteArray frame(int cv, int value)
    {
        return Protocol::bytes({cv - 1, value, (cv - 1 + value) % 256});
    }

    // Shows the address of CV `cv` and types `typed` over it, key by key.
    void typeAddress(int cv, const QString& typed)
    {
        window.selectCvIndex(cv - 1);
        ASSERT_EQ(ctx.editor.aktuelle_cv, cv);
        ASSERT_TRUE(address->isVisibleTo(&window));
        address->selectAll();
        QTest::keyClicks(address, typed);
    }

    QLineEdit* const address = widgets.find<QLineEdit>("Servo_Addr");
    QPushButton* const writeButton = widgets.find<QPushButton>("Einzelne_speichern");
};

// The parts of each address, worked out by hand: CV11 (CV13) the high part (a - 1) div 256, CV12
// (CV14) the group g = (a - 1) div 4 + 1 And 63 (g itself for 0), CV251 (CV252) the output
// (a - 1) mod 4, and CV247 and CV248 (CV249 and CV250) a div 256 and a mod 256. The box takes
// digits only, and an address from 1 to 2000: a key that is no digit is refused (text 603) and the
// box shows the address the decoder holds again.
TEST_F(AccessoryAddressTest, TheCommittedAddressIsWrittenInItsParts)
{
    const struct
    {
        int cv; // 11: the first address, 13: the second
        const char* typed;
        int refusal; // the text that refuses a key, or 0
        int address; // the address the box holds then
        int highPart, group, output, hi, lo;
    } rows[] = {
        // Before any other row writes an address of its own.
        {11, "12a", 603, 300, 1, 11, 3, 1, 44},  {13, "x", 603, 77, 0, 20, 0, 0, 77},
        {11, "1", 0, 1, 0, 1, 0, 0, 1},          {11, "4", 0, 4, 0, 1, 3, 0, 4},
        {11, "5", 0, 5, 0, 2, 0, 0, 5},          {11, "256", 0, 256, 0, 64, 3, 1, 0},
        {11, "1000", 0, 1000, 3, 58, 3, 3, 232}, {11, "2000", 0, 2000, 7, 52, 3, 7, 208},
        {13, "1000", 0, 1000, 3, 58, 3, 3, 232}, {11, "2500", 0, 2000, 7, 52, 3, 7, 208},
        {13, "0", 0, 1, 0, 1, 0, 0, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.cv) + ": " + r.typed);
        ui.messages.clear();
        if (r.refusal)
            ui.answerMessage(Answer::Ok, text(r.refusal));
        ASSERT_NO_FATAL_FAILURE(typeAddress(r.cv, QLatin1String(r.typed)));
        EXPECT_EQ(ui.messages, r.refusal ? QStringList{text(r.refusal)} : QStringList{});
        EXPECT_EQ(address->text(), QString::number(r.address));
        widgets.Enter_Taste->click();
        sim.clearRecords();
        ui.answerMessage(Answer::Ok, QStringLiteral("CV%1 + CV%2  ").arg(r.cv).arg(r.cv + 1));
        writeButton->click();

        const bool second = r.cv == 13;
        const QList<QByteArray> expected{"%", "EWS", frame(r.cv, r.highPart),
                                         "%", "EWS", frame(r.cv + 1, r.group),
                                         "%", "EWS", frame(second ? 252 : 251, r.output),
                                         "%", "EWS", frame(second ? 249 : 247, r.hi),
                                         "%", "EWS", frame(second ? 250 : 248, r.lo)};
        EXPECT_EQ(sim.requests().mid(0, expected.size()), expected);
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    }
}

// A decoder that keeps its addresses in a layout the program does not know (image byte 78 neither
// 0 nor 1) is sent nothing: the box names the layout found, and the read button is ready again.
TEST_F(AccessoryAddressTest, AnUnknownAddressLayoutIsSentNothing)
{
    QByteArray image = sim.image();
    image[78 - 1] = 2;
    sim.setImage(image);
    widgets.Start->click();
    ASSERT_EQ(ctx.decoder.korrektur2, 2);
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_NO_FATAL_FAILURE(typeAddress(11, QStringLiteral("1000")));
    widgets.Enter_Taste->click();
    sim.clearRecords();
    ui.messages.clear();
    const QString refusal =
        QStringLiteral("CV11: ") + text(83) + QStringLiteral(" (") + text(844) + QStringLiteral(" = 2)");
    ui.answerMessage(Answer::Ok, refusal);
    writeButton->click();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ui.messages, QStringList{refusal});
    EXPECT_EQ(sim.requests(), QList<QByteArray>{});
    EXPECT_TRUE(widgets.Start->isEnabled());
}

} // namespace
