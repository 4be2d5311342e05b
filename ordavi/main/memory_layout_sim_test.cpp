// Write-all on decoders of either memory layout and either processor, whatever top speed step the
// user set before the read. Image bytes 1 and 2 are that step (CV5, CV70) and the byte after it:
// the newer layout keeps the step's complement to 184 there, so the pair adds up to 184 whatever
// the step; the older layout keeps no complement. The read, a list saved of it and the read-back
// all measure the layout alike, and only another layout is refused.
#include "lists/list_windows.h"
#include "platform/text_file.h"
#include "tests/support/write_path_window.h"
#include "tools/decoder-sim/family_image.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QFileInfo>
#include <QLineEdit>
#include <ostream>
#include <vector>

namespace {

struct Layout
{
    const char* name;
    QByteArray family;
    int byte2;      // after the factory top step of 163
    int otherByte2; // that of the other layout
    const char* standardList;
    int listRows;
};

// An MV05 (ATmega168, list version 0) and an MV07 (ATmega328, list version 1) of either layout.
// The lists of the 184 layout have rows up to CV180; that of the MV05's 172 layout ends with CV172.
const Layout kMv05Of172{"Mv05Of172", "15", 9, 21, "CV_Standart172.txt", 172};
const Layout kMv05Of184{"Mv05Of184", "15", 21, 9, "CV_Standart180.txt", 180};
const Layout kMv07Of172{"Mv07Of172", "27", 9, 21, "CV_Standart_mv07.txt", 200};
const Layout kMv07Of184{"Mv07Of184", "27", 21, 9, "CV_Standart180_v1.txt", 180};

struct LayoutRow
{
    Layout layout;
    int topStep; // CV5 as the user wrote it before the read
};

void PrintTo(const LayoutRow& row, std::ostream* out)
{
    *out << row.layout.name << " top step " << row.topStep;
}

// The top steps: the factory one, lower ones, the top of the layout's speed scale (168, 180), for
// the older layout a step beyond any scale, and for the newer one a step whose complement, 9, is
// what the older layout holds beside its step.
std::vector<LayoutRow> rows()
{
    std::vector<LayoutRow> rows;
    for (const Layout& layout : {kMv05Of172, kMv07Of172})
        for (const int step : {163, 100, 10, 168, 255})
            rows.push_back({layout, step});
    for (const Layout& layout : {kMv05Of184, kMv07Of184})
        for (const int step : {163, 100, 10, 175, 180})
            rows.push_back({layout, step});
    return rows;
}

class LayoutWalk : public WritePathWindow, public testing::WithParamInterface<LayoutRow>
{
  protected:
    const Layout& layout() const { return GetParam().layout; }

    int decoderByte(int position) const { return quint8(sim.image().at(position - 1)); }

    int decoderCv3() const { return decoderByte(layouts::positionOf(layouts::layoutOf(layout().family), 3)); }

    // Types CV3 = `value` over the decoder's `old` and writes all: the read-back confirms the
    // decoder, and the frame of CV3 (CV - 1, value, check byte) reaches it.
    void writeAllConfirmsCv3(int old, int value)
    {
        type(3, value);
        sim.clearRecords();
        ui.messages.clear();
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
    const int topStep = GetParam().topStep;
    QByteArray image = defaultImage(layout().family);
    image[1 - 1] = char(163);
    image[2 - 1] = char(layout().byte2);
    startWindow(layout().family, image);
    window.Start_Click();
    ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();

    // The user sets the top step; the write reads the decoder again.
    type(5, topStep);
    sim.clearRecords();
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 5  ") + text(297));
    window.Einzelne_speichern_Click();
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    const QByteArray frame = QByteArray(1, char(5 - 1)) + char(topStep) + char(5 - 1 + topStep);
    ASSERT_EQ(sim.requests(), (QList<QByteArray>{"%", "ER", "%", "EWS", frame, "%", "ER"}));
    ASSERT_EQ(decoderByte(1), topStep);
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

    // Another decoder of the same kind as it leaves the factory in the other layout: nothing is
    // written.
    QByteArray other = sim.image();
    other[1 - 1] = char(163);
    other[2 - 1] = char(layout().otherByte2);
    sim.setImage(other);
    type(3, 11);
    sim.clearRecords();
    ui.messages.clear();
    const QString refusal = text(201) + "\r\n" + text(985) + "\r\n\r\n" + text(215);
    ui.answerMessage(Answer::Ok, refusal).answerMessage(Answer::Ok, text(628));
    window.Alle_speichern_Click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ui.messages.value(0), refusal);
    EXPECT_FALSE(sim.requests().contains("EWS"));
    EXPECT_EQ(decoderCv3(), 10);
}

INSTANTIATE_TEST_SUITE_P(LayoutByTopStep, LayoutWalk, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<LayoutRow>& info) {
                             return std::string(info.param.layout.name) + "Step" +
                                    std::to_string(info.param.topStep);
                         });

} // namespace
