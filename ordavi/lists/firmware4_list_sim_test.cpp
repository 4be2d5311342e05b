// A list saved of an MV07 with firmware 4 (image byte 73), opened again: its explanations of the
// CVs that firmware 4 uses otherwise than the other firmware are those of firmware 4, as a read of
// that decoder shows them, whatever decoder was read before the list was opened.
#include "lists/list_windows.h"
#include "tests/support/hauptform_sim_support.h"
#include "tools/decoder-sim/family_image.h"

namespace {

QByteArray mv07Image(int firmware)
{
    QByteArray image = defaultImage("27");
    image[73 - 1] = char(firmware);
    return image;
}

// What the explanation box of a CV says on firmware 4, and what it said for the other firmware.
struct Firmware4Explanation
{
    int cv;
    const char* says;
    const char* saysNot;
};

const Firmware4Explanation kExplanations[] = {
    {2, "im selben Byte wie CV163", "Fahrstufe 1 (CV97)"},
    {5, "im selben Byte wie CV164", "Fahrstufe 28 (CV70)"},
    {162, "12 = Akku mit 1 Zelle", "LiPo-Akku"},
    {163, "Anfahrgeschwindigkeit (Byte von CV2)", "Fahrstufentabelle"},
    {164, "Höchstgeschwindigkeit (Byte von CV5)", "Fahrstufentabelle"},
};

class Firmware4ListOpened : public SimulatedDecoderWindow
{
  protected:
    // Reads a firmware-4 MV07 and saves its list.
    QString savedFirmware4List()
    {
        startWindow("27", mv07Image(4));
        registerListWindows(windows);
        window.Start_Click();
        EXPECT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        const QString path = folder.filePath(QStringLiteral("firmware4.mvr"));
        ui.answerFile(path);
        window.runMenuCommand(QStringLiteral("mnu_save_as"));
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        return path;
    }

    void open(const QString& path)
    {
        ui.messages.clear();
        ui.answerFile(path);
        window.runMenuCommand(QStringLiteral("mnu_open"));
        ASSERT_TRUE(ui.messages.isEmpty()) << shownMessages().toStdString();
        ASSERT_TRUE(ctx.editor.savedList.opened);
    }

    void expectFirmware4Explanations()
    {
        for (const Firmware4Explanation& e : kExplanations) {
            SCOPED_TRACE(e.cv);
            window.selectCvIndex(e.cv - 1);
            ASSERT_EQ(ctx.editor.aktuelle_cv, e.cv);
            const QString shown = widgets.Zusatz_Text->toPlainText();
            EXPECT_TRUE(shown.contains(QString::fromUtf8(e.says))) << shown.toStdString();
            EXPECT_FALSE(shown.contains(QString::fromUtf8(e.saysNot))) << shown.toStdString();
        }
    }
};

TEST_F(Firmware4ListOpened, OverTheDecoderItWasSavedOf)
{
    const QString path = savedFirmware4List();
    open(path);
    expectFirmware4Explanations();
}

TEST_F(Firmware4ListOpened, AfterAReadOfFirmware3)
{
    const QString path = savedFirmware4List();
    sim.setImage(mv07Image(3));
    window.Start_Click();
    ASSERT_EQ(ctx.decoder.firmware_nr, 3) << shownMessages().toStdString();
    open(path);
    expectFirmware4Explanations();
}

} // namespace
