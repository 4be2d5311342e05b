// The receiver module's CV24 (its light functions) as the two write commands of the main window
// send it to a simulated module: CV98 follows a 1 or a 3 with bits 4 and 5 (16, 32) cleared, built
// on the value typed for CV98, whichever command writes it.
#include "tests/support/hauptform_sim_support.h"
#include "tests/support/main_list_marks.h"
#include "tools/decoder-sim/family_image.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

enum class Command
{
    WriteSelected, // the single write of CV24, which the editor shows last
    WriteAll,      // write-all, every line it offers confirmed
};

struct Cv24Case
{
    const char* what;
    int moduleVersion; // image byte 480: below 3 the module's read shows no line for CV24
    Command command;
    int cv24;
    int cv98;
    QStringList offered;        // write-all's confirmation lines
    QList<QByteArray> frames;   // what the module received after the identifications
    CvValues waitingAfterwards; // the values still marked in the main list
};

void PrintTo(const Cv24Case& c, std::ostream* out)
{
    *out << c.what;
}

QByteArray frame(int cv, int value)
{
    QByteArray bytes;
    bytes.append(char(cv - 1)).append(char(value)).append(char((cv - 1 + value) % 256));
    return bytes;
}

// The module holds CV24 = 2 and CV98 = 48 (bits 4 and 5 set).
const Cv24Case kCases[] = {
    {"first modules, write-all: CV24 = 7 goes out with the typed CV98",
     1,
     Command::WriteAll,
     7,
     4,
     {"CV24 Alt = 2 Neu = 7", "CV98 Alt = 48 Neu = 4"},
     {frame(24, 7), frame(98, 4)},
     {}},
    {"first modules, single write: CV24 = 7 alone",
     1,
     Command::WriteSelected,
     7,
     4,
     {},
     {frame(24, 7)},
     {{98, 4}}},
    {"first modules, write-all: CV24 = 3 brings CV98 without bits 4 and 5",
     1,
     Command::WriteAll,
     3,
     20,
     {"CV24 Alt = 2 Neu = 3", "CV98 Alt = 48 Neu = 20"},
     {frame(24, 3), frame(98, 4)},
     {}},
    {"first modules, single write: CV24 = 3 brings CV98 without bits 4 and 5",
     1,
     Command::WriteSelected,
     3,
     20,
     {},
     {frame(24, 3), frame(98, 4)},
     {}},
    {"modules of 2016, write-all: CV24 = 3 brings CV98 without bits 4 and 5",
     3,
     Command::WriteAll,
     3,
     20,
     {"CV24 Alt = 2 Neu = 3", "CV98 Alt = 48 Neu = 20"},
     {frame(24, 3), frame(98, 4)},
     {}},
};

class ModuleLightCv : public SimulatedDecoderWindow, public testing::WithParamInterface<Cv24Case>
{
  protected:
    void SetUp() override
    {
        QByteArray image = defaultImage("80");
        image[192 - 1] = 1; // list version 1: the receiver lists
        image[480 - 1] = char(GetParam().moduleVersion);
        image[layouts::positionOf(layouts::Layout::Xt80, 24) - 1] = 2;
        image[layouts::positionOf(layouts::Layout::Xt80, 98) - 1] = 48;
        startWindow("80", image);
        widgets.Start->click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        ui.messages.clear();
    }


    int moduleValue(int cv) const
    {
        return quint8(sim.image().at(layouts::positionOf(layouts::Layout::Xt80, cv) - 1));
    }
};

TEST_P(ModuleLightCv, BothCommandsSendWhatWasTyped)
{
    const Cv24Case& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(chooseCv(98));
    typeValue(QString::number(c.cv98));
    ASSERT_NO_FATAL_FAILURE(chooseCv(24));
    typeValue(QString::number(c.cv24));
    ASSERT_TRUE(ui.messages.isEmpty()) << shownMessages().toStdString();
    sim.clearRecords();

    QStringList offered;
    if (c.command == Command::WriteAll) {
        confirmAll(&offered);
        ui.answerMessage(Answer::Ok, text(892));
        ui.answerMessage(Answer::Ok, text(893));
        widgets.Alle_speichern->click();
    } else {
        ui.answerMessage(Answer::Ok, QStringLiteral("CV 24  ") + text(891));
        if (c.frames.size() > 1)
            ui.answerMessage(Answer::Ok, QStringLiteral("CV 98  ") + text(891));
        widgets.find<QPushButton>("Einzelne_speichern")->click();
    }

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(framesReceived(), c.frames);
    EXPECT_EQ(moduleValue(24), c.cv24);
    EXPECT_EQ(markedValues(*widgets.List1, text(301)), c.waitingAfterwards);
    EXPECT_EQ(ctx.editor.cv_tabelle(98, 15).isEmpty(), c.waitingAfterwards.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ModuleLightCv, testing::ValuesIn(kCases));

} // namespace
