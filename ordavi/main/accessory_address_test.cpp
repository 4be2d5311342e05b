// The accessory address typed into the main window's address box: split by its commit, written by
// the single write, as the frames the decoder receives.
#include "link/protocol.h"
#include "tests/support/hauptform_sim_support.h"
#include "tools/decoder-sim/family_image.h"

#include <QLineEdit>

namespace {

// A simulated MV07 (firmware 3) with a maintenance number, so that CV11 to CV14 are edited as
// accessory addresses, in the layout that writes an address in five CVs.
class AccessoryAddressTest : public SimulatedDecoderWindow
{
  protected:
    void SetUp() override
    {
        QByteArray image = defaultImage("27");
        image[73 - 1] = 3; // firmware
        image[74 - 1] = 1; // maintenance number
        image[78 - 1] = 0; // address layout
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
};

// The parts of each address, worked out by hand: CV11 (CV13) the high part (a - 1) div 256, CV12
// (CV14) the group g = (a - 1) div 4 + 1 And 63 (g itself for 0), CV251 (CV252) the output
// (a - 1) mod 4, and CV247 and CV248 (CV249 and CV250) a div 256 and a mod 256.
TEST_F(AccessoryAddressTest, TheCommittedAddressIsWrittenInItsParts)
{
    const struct
    {
        int cv; // 11: the first address, 13: the second
        int address;
        int highPart, group, output, hi, lo;
    } rows[] = {
        {11, 1, 0, 1, 0, 0, 1},       {11, 4, 0, 1, 3, 0, 4},       {11, 5, 0, 2, 0, 0, 5},
        {11, 256, 0, 64, 3, 1, 0},    {11, 1000, 3, 58, 3, 3, 232}, {11, 2000, 7, 52, 3, 7, 208},
        {13, 1000, 3, 58, 3, 3, 232},
    };
    auto* address = widgets.find<QLineEdit>("Servo_Addr");
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.cv) + ": " + std::to_string(r.address));
        window.selectCvIndex(r.cv - 1);
        ASSERT_EQ(ctx.editor.aktuelle_cv, r.cv);
        ASSERT_TRUE(address->isVisibleTo(&window));
        address->setText(QString::number(r.address));
        window.Enter_Taste_Click();
        sim.clearRecords();
        ui.answerMessage(Answer::Ok, QStringLiteral("CV%1 + CV%2  ").arg(r.cv).arg(r.cv + 1));
        window.Einzelne_speichern_Click();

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

} // namespace
