#include "dialogs/automatics/extended_settings.h"
#include "dialogs/automatics/preset_loader.h"
#include "main/cv_abfrage.h"
#include "tests/support/hauptform_sim_support.h"
#include "tools/decoder-sim/family_image.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QListWidget>
#include <map>

namespace {

// A preset load over a simulated MV07 that has been read with the Start button: the load itself
// leaves the decoder alone, the main window's write-all then brings the preset into it.
class PresetWriteSimTest : public SimulatedDecoderWindow
{
  protected:
    void SetUp() override
    {
        QByteArray image = defaultImage("27");
        image[73 - 1] = 3; // firmware
        startWindow("27", image);
        window.Start_Click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_TRUE(ui.messages.isEmpty()) << shownMessages().toStdString();
    }

    // Loads preset `choice` of the MV07 bus automatic with the quiet fallback explanations.
    void loadBusPreset(int choice)
    {
        const PresetLoadSteps steps{[] {}, [this, choice] { return presets.bus_auswahl = choice; },
                                    [] { return false; }};
        for (const PresetMember& member : presetMembers()) {
            if (member.menu == QLatin1String("mnu_MV07_Bus"))
                lade_automatik_vorgabe(ctx, window.controls(), presets, member, steps);
        }
    }

    // Write-all without the speed steps, with every offered line kept marked but that of CV5: the
    // top speed shares its byte with speed step 28, which the simulator also takes as its layout
    // mark, so the list's value would make the decoder unknown to the next write-all. The preset's
    // battery kind CV162 is not written while the decoder's battery part is off: the report names
    // it. Returns the offered lines.
    QStringList writeAll()
    {
        QStringList offered;
        ui.answerMessage(Answer::No, text(200));
        ui.onModal([&offered](QDialog& dialog) {
            auto* list = dynamic_cast<CV_Abfrage*>(&dialog);
            if (!list) {
                ADD_FAILURE() << "another window opened in place of the confirmation list: "
                              << dialog.objectName().toStdString();
                return dialog.result();
            }
            for (int i = 0; i < list->CV_Update->count(); ++i) {
                offered << list->CV_Update->item(i)->text();
                if (offered.last().startsWith(QStringLiteral("CV5 ")))
                    list->CV_Update->item(i)->setCheckState(Qt::Unchecked);
            }
            list->Command3_Click();
            return int(QDialog::Accepted);
        });
        ui.answerMessage(Answer::Ok, text(612) + QStringLiteral("\r\nCV 162 ") + text(94));
        ui.answerMessage(Answer::Ok, text(628));
        window.Alle_speichern_Click();
        return offered;
    }

    // The value of `cv` as the simulated decoder holds it; -1 when its image holds no byte for it.
    int decoderValue(int cv) const
    {
        const QByteArray image = sim.image();
        const qsizetype at = layouts::positionOf(layouts::Layout::OneKilobyte, cv) - 1;
        return at >= 0 && at < image.size() ? quint8(image[at]) : -1;
    }

    // The frame that writes `value` into `cv`: CV - 1, value, check byte.
    static QByteArray frame(int cv, int value)
    {
        QByteArray bytes;
        bytes.append(char(cv - 1)).append(char(value)).append(char((cv - 1 + value) % 256));
        return bytes;
    }

    // The frames that followed the write command "EWS", in the order sent.
    QList<QByteArray> writtenFrames() const
    {
        QList<QByteArray> frames;
        const QList<QByteArray> requests = sim.requests();
        for (int i = 0; i + 1 < requests.size(); ++i) {
            if (requests[i] == "EWS")
                frames << requests[i + 1];
        }
        return frames;
    }

    void expectDecoderValues(const std::map<int, int>& expected, const char* when) const
    {
        for (const auto& [cv, value] : expected)
            EXPECT_EQ(decoderValue(cv), value) << "CV" << cv << " " << when;
    }

    AutomaticPresets presets;
};

// Preset 1 brought into the decoder first, then preset 4: the second write-all offers the rear
// distance control and light 2, the two CVs in which the presets differ, besides the CV5 kept
// back, and writes just those two.
TEST_F(PresetWriteSimTest, WriteAllAfterAPresetLoadWritesExactlyTheDifferingCvs)
{
    sim.clearRecords();
    loadBusPreset(1);
    EXPECT_TRUE(sim.requests().isEmpty()) << "the load writes nothing";
    writeAll();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    expectDecoderValues(
        {{100, 15}, {103, 20}, {104, 5}, {105, 10}, {106, 2}, {109, 5}, {110, 10}, {111, 1}, {112, 3}},
        "after preset 1");

    sim.clearRecords();
    loadBusPreset(4);
    EXPECT_TRUE(sim.requests().isEmpty()) << "the load writes nothing";
    const QStringList offered = writeAll();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(offered,
              (QStringList{"CV5 Alt = 163 Neu = 255", "CV100 Alt = 15 Neu = 14", "CV111 Alt = 1 Neu = 123"}));
    EXPECT_EQ(writtenFrames(), (QList<QByteArray>{frame(100, 14), frame(111, 123)}));
    expectDecoderValues(
        {{100, 14}, {103, 20}, {104, 5}, {105, 10}, {106, 2}, {109, 5}, {110, 10}, {111, 123}, {112, 3}},
        "after preset 4");
    EXPECT_EQ(ctx.editor.cv_tabelle(100, 2), QStringLiteral("14")) << "the decoder is read again";
}

} // namespace
