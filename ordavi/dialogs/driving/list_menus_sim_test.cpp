#include "dialogs/driving/driving_sim_support.h"
#include "platform/text_file.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/main_list_marks.h"
#include "tests/support/scoped_env.h"

#include <QAction>
#include <QDir>
#include <QFile>

namespace {

const QString kHeader = QStringLiteral("CV-Nummer;CV-Wert;CV-Text");

// The main window's menu commands that save and load the speed-step and brake lists, run from its
// menu bar on an MV07 read from the simulator: its speed step s holds 20 + 2s (step 28 keeps the
// byte that marks the older layout), its braking values are 20, 60, 30 and 40.
class ListMenusSimTest : public DrivingSimWindow
{
  protected:
    void read()
    {
        readMv07WithSteps([](int step) { return 20 + 2 * step; });
    }

    // The value of speed step s (CV 98 - s) as the simulated decoder holds it.
    int stepValue(int step) const { return decoderValue(98 - step); }

    void choose(const char* item)
    {
        QAction* action = window.findChild<QAction*>(QLatin1String(item));
        ASSERT_TRUE(action) << item;
        action->trigger();
    }

    // The first two fields of each line of a list file after its header: "97;22", "96;24", ...
    static QStringList cvsAndValues(const QString& path)
    {
        const std::optional<QStringList> lines = readTextLines(path);
        if (!lines || lines->isEmpty())
            return {QStringLiteral("no file")};
        QStringList fields;
        for (const QString& line : lines->mid(1))
            fields << line.section(u';', 0, 1);
        return fields;
    }

    // What a speed-step list of this decoder holds, and a brake list of it.
    QStringList decodersSteps() const
    {
        QStringList fields;
        for (int step = 1; step <= 28; ++step)
            fields << QStringLiteral("%1;%2").arg(98 - step).arg(stepValue(step));
        return fields;
    }
    static QStringList decodersBrakes() { return {"48;20", "52;60", "53;30", "54;40"}; }
};

// Each drive's save writes the decoder's values into that drive's own pair of lists, in the list
// folders of the program folder, and names both.
TEST_F(ListMenusSimTest, EachDriveSavesItsOwnPairOfLists)
{
    ASSERT_NO_FATAL_FAILURE(read());
    QTemporaryDir ownProgram;
    const ScopedEnv programDir("ORDAVI_PROGRAM_DIR", ownProgram.path());
    const QDir program(ownProgram.path());
    program.mkpath(QStringLiteral("FS_listen"));
    program.mkpath(QStringLiteral("ABS_listen"));
    const struct
    {
        const char* item;
        const char* steps;
        const char* brakes;
    } drives[] = {
        {"mnu_Sg_CI26_1", "FS_CI26_12.fcr", "CI_26_12.bcr"},
        {"mnu_Sg_CI26_2", "FS_CI26_24.fcr", "CI_26_24.bcr"},
        {"mnu_Sg_CI46_1", "FS_CI46_12.fcr", "CI_46_12.bcr"},
        {"mnu_Sg_CI46_2", "FS_CI46_24.fcr", "CI_46_24.bcr"},
        {"mnu_Sg_Werk", "FS_Werk.fcr", "Werk.bcr"},
    };
    for (const auto& d : drives) {
        SCOPED_TRACE(d.item);
        const QString steps = program.filePath(QStringLiteral("FS_listen/") + QLatin1String(d.steps));
        const QString brakes = program.filePath(QStringLiteral("ABS_listen/") + QLatin1String(d.brakes));
        const auto before = folderSnapshot(ownProgram.path());
        ui.answerMessage(Answer::Ok, text(190) + QStringLiteral("\r\n") + QLatin1String(d.steps) +
                                         QStringLiteral("\r\n") + QLatin1String(d.brakes));
        choose(d.item);
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(cvsAndValues(steps), decodersSteps());
        EXPECT_EQ(cvsAndValues(brakes), decodersBrakes());
        auto after = folderSnapshot(ownProgram.path());
        after.remove(QStringLiteral("FS_listen/") + QLatin1String(d.steps));
        after.remove(QStringLiteral("ABS_listen/") + QLatin1String(d.brakes));
        EXPECT_EQ(after, before) << "no other list is written";
    }
    EXPECT_TRUE(sim.requests().isEmpty()) << "a save sends nothing";
}

// The user's own lists: saved from the menu under names the user gives, and, changed, loaded back
// from the menu as values that wait, which write-all then writes.
TEST_F(ListMenusSimTest, OwnListsSaveAndLoadThroughTheMenuAndWriteAllWritesThem)
{
    ASSERT_NO_FATAL_FAILURE(read());
    const QString steps = folder.filePath(QStringLiteral("lok.fcr"));
    const QString brakes = folder.filePath(QStringLiteral("lok.bcr"));
    ui.answerFile(steps).answerFile(brakes);
    ui.answerMessage(Answer::Ok, text(190) + QStringLiteral("\r\nlok.fcr\r\nlok.bcr"));
    choose("mnu_Sg_EigenFz");
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(cvsAndValues(steps), decodersSteps());
    EXPECT_EQ(cvsAndValues(brakes), decodersBrakes());

    // Step 5 (CV93) and CV53 changed in the files.
    QStringList stepLines{kHeader};
    for (int step = 1; step <= 28; ++step)
        stepLines << QStringLiteral("%1;%2;Fahrstufe").arg(98 - step).arg(step == 5 ? 99 : stepValue(step));
    ASSERT_TRUE(writeTextLines(steps, stepLines));
    ASSERT_TRUE(writeTextLines(brakes, {kHeader, "48;20;a", "52;60;b", "53;33;c", "54;40;d"}));
    ui.answerFile(steps).answerFile(brakes);
    ui.answerMessage(Answer::Ok, text(189));
    choose("mnu_Eg_EigenFz");
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ctx.editor.cv_tabelle(93, 15), QStringLiteral("99"));
    EXPECT_EQ(ctx.editor.cv_tabelle(53, 15), QStringLiteral("33"));
    EXPECT_EQ(markedValues(*widgets.List1, text(301)), (CvValues{{53, 33}, {93, 99}}));
    EXPECT_TRUE(sim.requests().isEmpty()) << "a load sends nothing";

    QStringList offered;
    ui.answerMessage(Answer::Yes, text(200));
    confirmAll(&offered);
    ui.answerMessage(Answer::Ok, text(198)).answerMessage(Answer::Ok, text(628));
    widgets.Alle_speichern->click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(offeredValues(offered), (CvValues{{53, 33}, {93, 99}}));
    EXPECT_TRUE(sim.requests().contains(cvFrame(53, 33)));
    EXPECT_TRUE(sim.requests().contains(cvFrame(93, 99)));
    EXPECT_EQ(decoderValue(53), 33);
    EXPECT_EQ(decoderValue(93), 99);
}

} // namespace
