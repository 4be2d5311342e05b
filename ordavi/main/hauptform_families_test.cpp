#include "tests/support/hauptform_sim_support.h"
#include "tests/support/image_builder.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QListWidget>
#include <string>
#include <vector>

namespace {

using CvValues = std::vector<std::pair<int, QString>>;

// A decoder as the simulated module hands it out, and the values the window must show of it.
struct DecoderCase
{
    std::string name;
    QByteArray code;
    QByteArray image;
    CvValues shown;
    // Message texts of the boxes the read shows, in order, each answered with OK.
    std::vector<int> notices;
};

// The decoder with `cvs` placed through its family's map; `computed` adds values the window shows
// that are not one byte each.
DecoderCase decoder(std::string name, QByteArray code, ImageBuilder image,
                    const std::vector<std::pair<int, int>>& cvs, CvValues computed = {},
                    std::vector<int> notices = {})
{
    CvValues shown;
    for (const auto& [cv, value] : cvs) {
        image.cv(cv, value);
        shown.emplace_back(cv, QString::number(value));
    }
    shown.insert(shown.end(), computed.begin(), computed.end());
    return {std::move(name), std::move(code), image.data(), std::move(shown), std::move(notices)};
}

std::vector<std::pair<int, int>> plus(std::vector<std::pair<int, int>> cvs,
                                      const std::vector<std::pair<int, int>>& more)
{
    cvs.insert(cvs.end(), more.begin(), more.end());
    return cvs;
}

// CV values that every vehicle decoder takes from the same bytes, values above 127 among them.
// CV99 is computed from byte 157: (152 - 100) / 2.
const std::vector<std::pair<int, int>> kBaseCvs{{1, 17},  {3, 230},   {29, 38},  {50, 151},
                                                {98, 66}, {100, 171}, {125, 128}};
// CV80, a speed step, has a CV line of its own where the decoder lists CV70 to CV97 after the
// speed steps (not the trailer decoder, and variant 4 keeps its scaled table there).
const std::vector<std::pair<int, int>> kVehicleCvs = plus(kBaseCvs, {{80, 45}});
const CvValues kCv99{{99, "26"}};
constexpr int kCv99Byte = 157;

// MV04 to MV06 in both identifications each, with the list versions their lists are read for.
void add512Families(std::vector<DecoderCase>& cases)
{
    const struct
    {
        const char* code;
        int typ;
        int listVersion;
        int firmware;
    } families[] = {{"04", 0, 1, 0}, {"14", 0, 1, 2}, {"15", 1, 1, 0}, {"16", 2, 0, 0},
                    {"24", 4, 1, 0}, {"25", 5, 1, 1}, {"26", 6, 1, 0}};
    for (const auto& f : families)
        cases.push_back(decoder(std::string("family_") + f.code, f.code,
                                ImageBuilder(f.typ)
                                    .sublevel(3)
                                    .firmware(f.firmware)
                                    .listenVersion(f.listVersion)
                                    .byte(kCv99Byte, 100),
                                plus(kVehicleCvs, {{138, 97}, {139, 98}}), kCv99));
    // The trailer decoder lists no second speed table (no "CV80 = " line) and takes CV181 from the
    // byte of CV11.
    cases.push_back(decoder("family_A7", "A7",
                            ImageBuilder(57).sublevel(3).listenVersion(1).byte(kCv99Byte, 100),
                            plus(kBaseCvs, {{139, 98}, {180, 111}, {181, 222}}), {{99, "26"}, {11, "222"}}));
}

// MV07 and MV08 with every firmware variant.
void addMv0708(std::vector<DecoderCase>& cases)
{
    for (const int typ : {7, 8}) {
        const QByteArray code = QByteArray::number(20 + typ);
        const std::string name = "MV0" + std::to_string(typ) + "_";
        auto image = [typ](int firmware, int sublevel = 3) {
            return ImageBuilder(typ).sublevel(sublevel).firmware(firmware).listenVersion(1).byte(kCv99Byte,
                                                                                                 100);
        };
        // The MV07 has no explanation files of its own for firmware 5 and 6: the read says so and
        // goes on with the family's nearest files.
        const std::vector<int> ownFilesMissing = typ == 7 ? std::vector<int>{630} : std::vector<int>{};

        // Firmware 0 ends the list at CV159; the later ones go on to CV184.
        cases.push_back(
            decoder(name + "firmware_0", code, image(0), plus(kVehicleCvs, {{137, 93}, {150, 255}}), kCv99));
        for (const int firmware : {1, 2, 3, 7})
            cases.push_back(decoder(name + "firmware_" + std::to_string(firmware), code, image(firmware),
                                    plus(kVehicleCvs, {{150, 255}, {160, 119}, {175, 221}}), kCv99));
        // Bit 1 of CV56 and the extension byte open CV185 to CV200.
        cases.push_back(decoder(name + "options_CV185_on", code, image(3).byte80(1),
                                plus(kVehicleCvs, {{56, 2}, {175, 221}, {190, 130}}), kCv99));

        // The battery variants: the firmware of its own, and bit 5 of CV22 on a standard firmware.
        const std::vector<std::pair<int, int>> batteryCvs =
            plus(kVehicleCvs, {{150, 255}, {163, 12}, {174, 4}});
        cases.push_back(decoder(name + "battery", code, image(typ == 7 ? 5 : 8).batteryReadings(), batteryCvs,
                                kCv99, ownFilesMissing));
        cases.push_back(decoder(name + "battery_bit_of_CV22", code, image(2).batteryReadings(),
                                plus(batteryCvs, {{22, 32}}), kCv99));
        // With the extension byte set, CV99 is listed on sublevel 4 only.
        cases.push_back(decoder(name + "battery_options", code,
                                image(typ == 7 ? 5 : 8, 4).byte80(1).batteryReadings(),
                                plus(batteryCvs, {{56, 2}, {180, 113}, {195, 131}}), kCv99, ownFilesMissing));

        // Variant 4 takes CV2 and CV5 from the bytes of CV163 and CV164; its speed-step CVs hold the
        // scaled table, so CV80 is left out here.
        cases.push_back(decoder(name + "variant_4", code, image(4),
                                plus(kBaseCvs, {{150, 255}, {163, 12}, {164, 200}, {171, 122}}),
                                {{99, "26"}, {2, "12"}, {5, "200"}}));

        // Variant 6 lists CV180 to CV184 on sublevel 4 only, CV183 and CV184 from its variant bytes.
        // On sublevel 3 the chooser ends at CV160, though the list shows CV161 as well.
        cases.push_back(decoder(name + "variant_6", code, image(6), plus(kVehicleCvs, {{150, 255}, {160, 9}}),
                                kCv99, ownFilesMissing));
        cases.push_back(decoder(name + "variant_6_sublevel_4", code, image(6, 4),
                                plus(kVehicleCvs, {{150, 255}, {181, 7}, {183, 3}}), {{99, "26"}, {184, "0"}},
                                ownFilesMissing));
    }
}

// The XT module in every sub-version, and its second kind; CV24 is read by the later sub-versions
// and CV28 by sub-version 43 only.
void addXtModules(std::vector<DecoderCase>& cases)
{
    const std::vector<std::pair<int, int>> xtCvs{{1, 17},   {11, 23},   {29, 38},   {50, 51},
                                                 {100, 71}, {130, 200}, {150, 255}, {176, 250}};
    for (const char* code : {"80", "81"}) {
        const int typ = QByteArray(code).toInt();
        for (int version = 0; version <= 4; ++version) {
            const bool readsCv24 = version == 3 || (typ == 80 && version == 4);
            const bool readsCv23 = !(typ == 80 && version == 1);
            auto cvs = xtCvs;
            if (readsCv23)
                cvs.emplace_back(23, 33);
            if (readsCv24)
                cvs.emplace_back(24, 44);
            cases.push_back(decoder(
                std::string("XT_") + code + "_version_" + std::to_string(version), code,
                ImageBuilder(typ).listenVersion(1).byte(478, 42).byte(479, 1).byte(480, version), cvs));
        }
    }
    cases.push_back(decoder("XT_80_sub_version_43", "80",
                            ImageBuilder(80).listenVersion(1).byte(478, 43).byte(479, 1).byte(480, 3),
                            plus(xtCvs, {{23, 33}, {24, 44}, {28, 55}})));
}

void PrintTo(const DecoderCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<DecoderCase> everyDecoder()
{
    std::vector<DecoderCase> cases;
    add512Families(cases);
    addMv0708(cases);
    addXtModules(cases);
    return cases;
}

// The main list's line of a CV: one-digit numbers get a second blank before "=".
QString cvLine(int cv, const QString& value)
{
    return QStringLiteral("CV%1%2= %3")
        .arg(cv)
        .arg(cv < 10 ? QStringLiteral("  ") : QStringLiteral(" "))
        .arg(value);
}

QStringList listLines(const HauptformWidgets& widgets)
{
    QStringList lines;
    for (int i = 0; i < widgets.List1->count(); ++i)
        lines << widgets.List1->item(i)->text();
    return lines;
}

class FamilyRead : public SimulatedDecoderWindow, public testing::WithParamInterface<DecoderCase>
{
};

// Each decoder read with the Start button shows its values on its CV lines and in the editor.
TEST_P(FamilyRead, ShowsTheDecodersValues)
{
    const DecoderCase& c = GetParam();
    startWindow(c.code, c.image);
    for (const int n : c.notices)
        ui.answerMessage(Answer::Ok, text(n));
    window.Start_Click();
    ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
    ASSERT_EQ(ctx.link.kennung_vorher, QString::fromLatin1(c.code));
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();

    const QStringList lines = listLines(widgets);
    for (const auto& [cv, value] : c.shown) {
        const QString label = cvLine(cv, {});
        int found = 0;
        for (const QString& line : lines) {
            if (!line.startsWith(label))
                continue;
            ++found;
            EXPECT_EQ(line, cvLine(cv, value));
        }
        EXPECT_GT(found, 0) << "no line for CV" << cv;

        ASSERT_LT(cv - 1, widgets.CV_Nummer->count()) << "the chooser does not offer CV" << cv;
        window.selectCvIndex(cv - 1);
        EXPECT_EQ(ctx.editor.aktuelle_cv, cv);
        EXPECT_EQ(widgets.CV_Wert->text(), value) << "CV" << cv;
    }
    EXPECT_TRUE(ui.allUsed());

    // The module help is shown for both kinds of XT module and can be chosen where it opens a
    // window: the information window describes the first kind only.
    const QAction* help = window.findChild<QAction*>(QStringLiteral("mnu_hilfe_XT"));
    ASSERT_TRUE(help);
    const bool module = c.code == "80" || c.code == "81";
    EXPECT_EQ(help->isVisible(), module);
    if (module) {
        EXPECT_EQ(help->isEnabled(), c.code == "80");
    }
}

// A battery decoder that has not been told its battery kind reads 255 as its first measurement.
// The read tells the user so, asks for the kind, says it will be written, writes it into the decoder
// (which the write confirms) and reads the decoder again; by then the decoder has measured its
// battery.
TEST_F(SimulatedDecoderWindow, BatteryDecoderAsksForItsKindAndIsReadAgain)
{
    QByteArray image = ImageBuilder(8)
                           .sublevel(3)
                           .firmware(8)
                           .listenVersion(1)
                           .batteryReadings()
                           .byte(929, 255)
                           .cv(1, 17)
                           .cv(150, 255)
                           .data();
    startWindow("28", image);
    ui.answerMessage(Answer::Ok, QStringLiteral("CV162 ") + captionText(ctx, 987));
    ui.answerInput(QStringLiteral("3"));
    ui.answerMessage(Answer::Ok, text(478));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 162  ") + text(297));
    window.Start_Click();
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_EQ(quint8(sim.image().at(layouts::positionOf(layouts::Layout::OneKilobyte, 162) - 1)), 3);

    // A reading of 400.
    image = sim.image();
    image[929 - 1] = 1;
    image[930 - 1] = char(144);
    sim.setImage(image);
    QDeadlineTimer deadline(5000);
    while (sim.requests().count("ER") < 2 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(sim.requests().count("ER"), 2);

    const QStringList lines = listLines(widgets);
    EXPECT_TRUE(lines.contains(cvLine(162, QStringLiteral("3"))));
    EXPECT_TRUE(lines.contains(cvLine(150, QStringLiteral("255"))));
    window.selectCvIndex(161);
    EXPECT_EQ(widgets.CV_Wert->text(), QStringLiteral("3"));
    EXPECT_TRUE(ctx.editor.decoder_gelesen);
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, FamilyRead, testing::ValuesIn(everyDecoder()),
                         [](const testing::TestParamInfo<DecoderCase>& info) { return info.param.name; });

} // namespace
