// Write-all on decoders of either memory layout and either processor, whatever top speed step
// (image byte 1, CV70, shown as CV5 too) they hold when they are read: the user sets that step, so
// it never changes which layout the read records, which standard list it takes, or whether the
// read-back recognises the decoder. Only byte 2 marks the layout.
#include "lists/list_windows.h"
#include "tests/support/hauptform_sim_support.h"
#include "tools/decoder-sim/family_image.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QFileInfo>
#include <ostream>
#include <tuple>

namespace {

struct Layout
{
    const char* name;
    QByteArray family;
    int byte2;      // the layout mark of the decoder
    int otherByte2; // the mark of the other layout
    const char* standardList;
    int listRows;
};

// An MV05 (ATmega168, list version 0) of either layout, and an MV07 (ATmega328, list version 1) of
// the 172 layout, the only one its processor is confirmed with. The list of the 184 layout has rows
// up to CV180; that of the 172 layout ends with CV172.
const Layout kLayouts[] = {
    {"Mv05Of172", "15", 9, 21, "CV_Standart172.txt", 172},
    {"Mv05Of184", "15", 21, 9, "CV_Standart180.txt", 180},
    {"Mv07Of172", "27", 9, 21, "CV_Standart_mv07.txt", 200},
};

void PrintTo(const Layout& layout, std::ostream* out)
{
    *out << layout.name;
}

using LayoutRow = std::tuple<Layout, int>; // the layout and the top speed step at the read

class LayoutWalk : public SimulatedDecoderWindow, public testing::WithParamInterface<LayoutRow>
{
  protected:
    const Layout& layout() const { return std::get<0>(GetParam()); }

    int decoderCv3() const
    {
        const int position = layouts::positionOf(layouts::layoutOf(layout().family), 3);
        return quint8(sim.image().at(position - 1));
    }

    void typeCv3(int value)
    {
        window.selectCvIndex(2);
        ASSERT_EQ(ctx.editor.aktuelle_cv, 3);
        widgets.CV_Wert->setText(QString::number(value));
        window.Enter_Taste_Click();
        sim.clearRecords();
        ui.messages.clear();
    }

    // Types CV3 = `value` over the decoder's `old` and writes all: the read-back confirms the
    // decoder, and the frame of CV3 (CV - 1, value, check byte) reaches it.
    void writeAllConfirmsCv3(int old, int value)
    {
        typeCv3(value);
        ui.answerMessage(Answer::No, text(200));
        QStringList offered;
        confirm(&offered);
        ui.answerMessage(Answer::Ok, text(198)).answerMessage(Answer::Ok, text(628));
        window.Alle_speichern_Click();

        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(offered, QStringList{QStringLiteral("CV3 Alt = %1 Neu = %2").arg(old).arg(value)});
        const QByteArray frame = QByteArray(1, char(3 - 1)) + char(value) + char(3 - 1 + value);
        EXPECT_EQ(sim.requests().mid(0, 5), (QList<QByteArray>{"%", "ER", "%", "EWS", frame}));
        EXPECT_EQ(decoderCv3(), value);
    }
};

TEST_P(LayoutWalk, TheDecoderReadAndAListSavedOfItAreConfirmedUntilTheLayoutChanges)
{
    const int topStep = std::get<1>(GetParam());
    QByteArray image = defaultImage(layout().family);
    image[1 - 1] = char(topStep);
    image[2 - 1] = char(layout().byte2);
    startWindow(layout().family, image);
    window.Start_Click();
    ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
    ASSERT_TRUE(ui.messages.isEmpty()) << shownMessages().toStdString();
    EXPECT_EQ(QFileInfo(ctx.editor.standard_datei).fileName(), QLatin1String(layout().standardList));
    EXPECT_EQ(ctx.editor.cv_anzahl, layout().listRows);

    {
        SCOPED_TRACE("the decoder just read");
        writeAllConfirmsCv3(0, 9);
    }
    {
        SCOPED_TRACE("a list saved of that read, opened without reading the decoder");
        registerListWindows(windows);
        saveAndOpenWithoutReading(folder.filePath(QStringLiteral("vehicle.mvr")));
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        ASSERT_FALSE(ctx.editor.decoder_gelesen);
        writeAllConfirmsCv3(9, 10);
    }

    // The same decoder with the other layout's mark is another layout: nothing is written.
    QByteArray changed = sim.image();
    changed[2 - 1] = char(layout().otherByte2);
    sim.setImage(changed);
    typeCv3(11);
    const QString refusal = text(201) + "\r\n" + text(985) + "\r\n\r\n" + text(215);
    ui.answerMessage(Answer::Ok, refusal).answerMessage(Answer::Ok, text(628));
    window.Alle_speichern_Click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ui.messages.value(0), refusal);
    EXPECT_FALSE(sim.requests().contains("EWS"));
    EXPECT_EQ(decoderCv3(), 10);
}

INSTANTIATE_TEST_SUITE_P(LayoutByTopStep, LayoutWalk,
                         testing::Combine(testing::ValuesIn(kLayouts), testing::Values(163, 255, 100, 175)),
                         [](const testing::TestParamInfo<LayoutRow>& info) {
                             return std::string(std::get<0>(info.param).name) + "Step" +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace
