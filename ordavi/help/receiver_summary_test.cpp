/*
 * Checks receiverSummary, befehl_name, printPrompt and summaryPrintout against hand-set CV texts.
 * Each test gets a fresh fixture whose context reads settings from a file in a temporary folder
 * and talks to a scripted UI. The tests set only the CVs they need, so every other CV is empty and
 * counts as 0. The expected lists are traced from the CV values through the builder's rules.
 */
#include "app/context.h"
#include "help/receiver_summary.h"
#include "platform/settings_store.h"
#include "tests/support/scripted_ui.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// Message text n reads "Tnnn" and caption text n "Cnnn", so the lines name the texts they show.
class ReceiverSummaryTest : public ::testing::Test
{
  protected:
    ReceiverSummaryTest()
    {
        for (int n = 1; n <= 1000; ++n) {
            // The stored texts carry their number in front, and captions a trailing tab. The
            // expected lines show neither, so the texts come back without them.
            ctx.texts.texte_var[n] = QStringLiteral("%1 T%1").arg(n, 3, 10, QLatin1Char('0'));
            ctx.texts.texte_cap[n] = QStringLiteral("%1 C%1\t").arg(n, 3, 10, QLatin1Char('0'));
        }
    }

    // Writes each text to column 2 of the CV's row, where the summary reads it. CVs not listed
    // keep their text.
    void set(const std::map<int, const char*>& values)
    {
        for (const auto& [cv, text] : values)
            ctx.editor.cv_tabelle(cv, 2) = QString::fromLatin1(text);
    }

    // Members are built in order: the folder before the settings file inside it, and ui and
    // settings before the context that takes them.
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};
};

TEST_F(ReceiverSummaryTest, LightFunctionLayout)
{
    // CV96 non-numeric counts as 0; CV100 = 37 chooses this layout before CV98's class mode.
    // clang-format off
    set({{39, "2"}, {40, "1"}, {41, "0"}, {31, "100"}, {32, "150"},
         {98, "98"}, {100, "37"}, {99, "1"}, {96, "x"}, {172, "133"}, {174, "0"}});
    // CV100 = 37 gives states 0 and 2, plus bit 5 (caption 34). CV172 = 133 names command 5,
    // caption 139, and CV174 = 0 falls back to caption 134. CV98 = 98 sets bits 5 and 6.
    const QStringList expected{
        " C007: C010", "",
        "C018", "C011", "C012", "C016", "C013", "C017", "C012 = 100", "C013 = 150", "----",
        "C024C025", "C021", "C023", "C139", "----", // left indicator, command 5
        "C028C029", "C023", "C134", "----",         // hazard lights, no command
        "C034", "----", "C035", "C036",
    };
    // clang-format on
    const ReceiverSummary summary = receiverSummary(ctx);
    EXPECT_EQ(summary.layout, SummaryLayout::LightFunction);
    EXPECT_EQ(summary.caption, QStringLiteral(" C007: C010"));
    EXPECT_EQ(summary.lines, expected);
    EXPECT_EQ(printPrompt(summary.layout), 482);
}

TEST_F(ReceiverSummaryTest, VehicleClassLayout)
{
    // clang-format off
    set({{98, "2"}, {39, "3"}, {40, "1"}, {41, "4"}, {31, "10"}, {32, "20"}, {33, "30"},
         {101, "3"}, {123, "65"}, {46, "5"},
         {102, "20"}, {140, "255"},
         {103, "0"}, {120, "48"},
         {104, "1"}, {121, "0"},
         {105, "15"}, {135, "136"}, {58, "198"},
         {106, "2"}, {122, "194"}, {45, "70"},
         {107, ""},
         {108, "0"}});
    // The two-way code 1 is no three-way code, so it shows as 1; 4 is position 2. CV135 = 136 sets
    // bits 3 and 7. CV122 = 194 sets bits 1, 6 and 7, with CV45 = 70 naming command 70.
    const QStringList expected{
        " C007: C008", "",
        "C019", "C011", "1", "C016", "C013", "C017", "C012 = 10", "C013 = 20", "C014 = 30", "----", // CV40 1: no code
        "T487 1: T488 3", "T489", "T49546 = C139", "----",         // class 3, CV123 = 65
        "T487 2: T488 20", "----",                                 // no such class
        "T487 3: T488 0", "T493", "T494", "----",                  // class 0, CV120 = 48
        "T487 4: T488 1", "----",                                  // no action bits
        "T487 5: T488 15", "T492", "T496", "----",                 // CV135 = 136
        "T487 6: T488 2", "T490", "T49545 = C990", "T496", "----", // command 70
        "T487 7: T488 ", "T493", "T494", "----",                   // an empty class counts as 0
        "T487 8: T488 0", "T493", "T494", "----",
    };
    // clang-format on
    const ReceiverSummary summary = receiverSummary(ctx);
    EXPECT_EQ(summary.layout, SummaryLayout::VehicleClass);
    EXPECT_EQ(summary.lines, expected);
    EXPECT_EQ(printPrompt(summary.layout), 483);
}

TEST_F(ReceiverSummaryTest, VehicleNumberLayout)
{
    // clang-format off
    set({{98, "36"}, {39, "4"}, {40, "32"}, {41, "128"}, {31, "1"}, {32, "2"}, {33, "3"}, {34, "4"},
         {92, "7"}, {111, "12"}, {118, "0"},
         {140, "0"}, {60, "12"}, {141, "66"}, {142, "3"}, {143, "72"}, {90, "69"}, {91, "198"}});
    // CV98 = 36 has low bits 4. CV40 = 32 and CV41 = 128 are four-way positions 2 and 4. CV143 =
    // 72 is flag 64 plus position 4. CV90 and CV91 are the command CVs of CV170 and CV171, and 198
    // masks to 70.
    const QStringList expected{
        " C007: C009", "",
        "C020", "C011", "C013", "C016", "C015", "C677",
        "C017", "C012 = 1", "C013 = 2", "C014 = 3", "C015 = 4", "----",
        "CV92 = 7 (C981)", "CV111 = 12 (C009)",
        "CV60 = 12 C023", "    C146",           // CV140 = 0, its command CV60 = 12
        "CV141 = 66", "C023", "C019\r\nC013", // position 2: two parts in one entry
        "CV142 = 3",                            // no single position
        "CV143 = 72", "C023", "C019\r\nC015",
        "CV90 = 69 C023", "    C989",           // commands 69 and 70
        "CV91 = 198 C023", "    C990",
    };
    // clang-format on
    const ReceiverSummary summary = receiverSummary(ctx);
    EXPECT_EQ(summary.layout, SummaryLayout::VehicleNumber);
    EXPECT_EQ(summary.lines, expected);
    EXPECT_EQ(printPrompt(summary.layout), 484);
}

TEST_F(ReceiverSummaryTest, NoLayoutLeavesTheListEmpty)
{
    // In every case the low bits of both CVs are neither a light state nor 2 or 4. 16 has none of
    // them set, and empty or text values count as 0.
    const struct
    {
        const char* cv100;
        const char* cv98;
    } cases[] = {{"0", "1"}, {"0", "8"}, {"16", "16"}, {"", ""}, {"abc", "0"}};
    for (const auto& c : cases) {
        set({{100, c.cv100}, {98, c.cv98}});
        const ReceiverSummary summary = receiverSummary(ctx);
        EXPECT_EQ(summary.layout, SummaryLayout::None) << c.cv100 << "/" << c.cv98;
        EXPECT_EQ(summary.caption, QStringLiteral(" C007"));
        EXPECT_TRUE(summary.lines.isEmpty());
        EXPECT_EQ(printPrompt(summary.layout), 0);
    }
}

TEST_F(ReceiverSummaryTest, AnUnknownTurnoutTypeGivesOnlyTheSeparator)
{
    // With no other CV set, the number layout adds nothing after the turnout part's separator.
    for (const char* type : {"5", "", "02"}) {
        set({{98, "4"}, {39, type}, {40, "1"}});
        EXPECT_EQ(receiverSummary(ctx).lines, (QStringList{" C007: C009", "", "----"})) << type;
    }
}

// CV40 and CV41 hold 0 where a three- or four-way turnout has no start or return position: the
// summary says "none" under the heading; on the two-way turnout 0 is position 2. A value that codes
// no position of the type is shown as it stands.
TEST_F(ReceiverSummaryTest, NoStartOrReturnPositionIsSaidAsNone)
{
    const struct
    {
        const char* type;
        const char* cv40;
        const char* cv41;
        QStringList turnout;
    } cases[] = {
        {"3", "0", "8", {"C019", "C011", "T890", "C016", "C014", "C017"}},
        {"4", "16", "0", {"C020", "C011", "C012", "C016", "T890", "C677", "C017"}},
        {"2", "0", "0", {"C018", "C011", "C013", "C016", "C013", "C017"}},
        {"3", "3", "8", {"C019", "C011", "3", "C016", "C014", "C017"}},
    };
    for (const auto& c : cases) {
        set({{98, "4"}, {39, c.type}, {40, c.cv40}, {41, c.cv41}});
        // mid(2, ...) skips the caption and the blank line, so only the turnout lines are
        // compared.
        EXPECT_EQ(receiverSummary(ctx).lines.mid(2, c.turnout.size()), c.turnout) << c.type;
    }
}

TEST_F(ReceiverSummaryTest, CommandNames)
{
    // 133 and 198 lose the flag 128, 71 is past the last command, and 12.5 rounds to the even 12,
    // caption 146.
    const struct
    {
        const char* value;
        const char* name;
    } cases[] = {{"0", "C134"},   {"5", "C139"}, {"133", "C139"}, {"68", "C202"},  {"69", "C989"},
                 {"198", "C990"}, {"71", ""},    {"", "C134"},    {"12.5", "C146"}};
    for (const auto& c : cases) {
        set({{172, c.value}});
        EXPECT_EQ(befehl_name(ctx, 172), QString::fromLatin1(c.name)) << c.value;
    }
}

TEST_F(ReceiverSummaryTest, ThePrintoutIsTitledAndItsHeadingPaddedToTheColumn)
{
    // Each character counts as 100 twips wide.
    const auto hundredEach = [](const QString& text) { return int(text.size()) * 100; };
    const QStringList lines{" C007: C009", "", "----"};
    // T485 gets twenty spaces before T907. The 26-character text set below is wider than that
    // place and gets none; its stored number in front is dropped.
    EXPECT_EQ(summaryPrintout(ctx, QStringLiteral("Lorry 12"), lines, hundredEach),
              (QStringList{"Lorry 12", "", "", "", "T485                    T907", "", ""} + lines));

    ctx.texts.texte_var[485] = QStringLiteral("485 Einstellung des Empfängers");
    EXPECT_EQ(summaryPrintout(ctx, QStringLiteral("x"), {}, hundredEach)[4],
              QStringLiteral("Einstellung des EmpfängersT907"));
}

} // namespace
