// A read of all CVs that brings no image leaves the window and the table in agreement, whichever
// command started it and however the line failed: the list stays on screen and the table goes on
// holding it, with what waits to be written and the file it was opened from.
#include "lists/list_windows.h"
#include "platform/text_file.h"
#include "tests/support/main_list_marks.h"
#include "tests/support/write_path_window.h"

#include <QAction>
#include <QFile>
#include <ostream>

namespace {

enum class Command
{
    Button, // "Read all CVs"
    Menu,   // the read of the menu
};

enum class Failure
{
    NoAnswer,     // the image request goes unanswered
    DeadLine,     // nothing is answered, not even the identification
    DamagedImage, // the image fails its check byte
};

struct FailedReadCase
{
    const char* name;
    QByteArray family;
    Command command;
    Failure failure;
};

void PrintTo(const FailedReadCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string caseName(const testing::TestParamInfo<FailedReadCase>& info)
{
    return info.param.name;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FailedReadWindow : public WritePathWindow, public testing::WithParamInterface<FailedReadCase>
{
  protected:
    // The read of all CVs that fails, with its one box after the `question` answered Yes, if one is
    // asked; then the line answers again.
    void failTheRead(const QString& question = {})
    {
        const FailedReadCase& c = GetParam();
        ui.messages.clear();
        switch (c.failure) {
        case Failure::NoAnswer:
            useSilentModuleTimers(ctx.link);
            sim.setFault({SimFault::Kind::Silence, "ER"});
            break;
        case Failure::DeadLine:
            useSilentModuleTimers(ctx.link);
            sim.setFault({SimFault::Kind::Silence, QByteArray()});
            break;
        case Failure::DamagedImage:
            sim.setFault({SimFault::Kind::WrongCheckByte, "ER"});
            break;
        }
        if (!question.isEmpty())
            ui.answerMessage(Answer::Yes, question);
        // The module's time-out names the module.
        const int noAnswer = c.family == "80" ? 950 : 233;
        ui.answerMessage(Answer::Ok, text(c.failure == Failure::DamagedImage ? 273 : noAnswer));
        if (c.command == Command::Button)
            widgets.Start->click();
        else
            pick("mnu_read_all");
        ASSERT_TRUE(ui.allUsed()) << "the failed read's one box: " << shownMessages().toStdString();
        ASSERT_EQ(ui.messages.size(), question.isEmpty() ? 1 : 2)
            << "the failed read tells once: " << shownMessages().toStdString();
        ui.messages.clear();
        sim.setFault({});
        useAnsweringModuleTimers(ctx.link);
    }

    void pick(const char* menu)
    {
        QAction* item = window.findChild<QAction*>(QLatin1String(menu));
        ASSERT_TRUE(item) << menu;
        ASSERT_TRUE(item->isEnabled()) << menu;
        item->trigger();
    }

    QStringList shownList() const
    {
        QStringList lines;
        for (int row = 0; row < widgets.List1->count(); ++row)
            lines << widgets.List1->item(row)->text();
        return lines;
    }

    CvValues marked() const { return markedValues(*widgets.List1, text(301)); }

    // The lines of CV70 to CV97, the speed table.
    QStringList stepLines() const
    {
        static const QRegularExpression step(QStringLiteral("^CV(7\\d|8\\d|9[0-7]) *="));
        return shownList().filter(step);
    }

    // "Save CV list as": the bytes of the file it wrote.
    QByteArray saveAs(const QString& name)
    {
        const QString path = folder.filePath(name);
        ui.answerFile(path);
        pick("mnu_save_as");
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        return fileBytes(path);
    }

    // Write-all with every line it offers confirmed, the speed steps left out: the values offered.
    CvValues writeAll()
    {
        ui.messages.clear();
        sim.clearRecords();
        if (!onModule())
            ui.answerMessage(Answer::No, text(200));
        QStringList offered;
        confirmAll(&offered);
        ui.answerMessage(Answer::Ok, text(onModule() ? 892 : 198));
        ui.answerMessage(Answer::Ok, text(onModule() ? 893 : 628));
        widgets.Alle_speichern->click();
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        return offeredValues(offered);
    }

    int decoderCv(int cv) const
    {
        return quint8(sim.image().at(layouts::positionOf(layouts::layoutOf(GetParam().family), cv) - 1));
    }
};

// After a module or an MV05 was read (CV1 = 3): the list stays, CV1 = 9 typed waits in it, "Save
// CV list as" saves the list as read, and write-all offers and writes the 9.
class FailedRead : public FailedReadWindow
{
};

TEST_P(FailedRead, WindowAndTableAgree)
{
    QByteArray image = defaultImage(GetParam().family);
    image[layouts::positionOf(layouts::layoutOf(GetParam().family), 1) - 1] = 3;
    ASSERT_NO_FATAL_FAILURE(readForPaths(GetParam().family, image));
    registerListWindows(windows);
    const QStringList listBefore = shownList();
    const QByteArray savedBefore = saveAs(QStringLiteral("before.mvr"));
    ASSERT_TRUE(savedBefore.contains("\r\n1;3;")) << "the list as read";

    ASSERT_NO_FATAL_FAILURE(failTheRead());
    EXPECT_EQ(shownList(), listBefore) << "the list stays on screen";

    ASSERT_NO_FATAL_FAILURE(chooseCv(1));
    typeValue(QStringLiteral("9"));
    EXPECT_TRUE(ui.messages.isEmpty()) << "CV1 = 9 was refused: " << shownMessages().toStdString();
    EXPECT_EQ(marked(), (CvValues{{1, 9}})) << "CV1 = 9 waits in the list";

    EXPECT_EQ(saveAs(QStringLiteral("after.mvr")), savedBefore) << "the table still holds the list as read";

    EXPECT_EQ(writeAll(), (CvValues{{1, 9}})) << "write-all offers the value typed";
    EXPECT_EQ(framesReceived(), QList<QByteArray>{cvFrame(1, 9)}) << "write-all sends the value typed";
    EXPECT_EQ(decoderCv(1), 9) << "the decoder holds the value typed";
    EXPECT_EQ(marked(), CvValues{}) << "nothing waits once written";
}

const FailedReadCase kCases[] = {
    {"module_button_no_answer", "80", Command::Button, Failure::NoAnswer},
    {"module_button_dead_line", "80", Command::Button, Failure::DeadLine},
    {"module_button_damaged_image", "80", Command::Button, Failure::DamagedImage},
    {"module_menu_no_answer", "80", Command::Menu, Failure::NoAnswer},
    {"module_menu_dead_line", "80", Command::Menu, Failure::DeadLine},
    {"module_menu_damaged_image", "80", Command::Menu, Failure::DamagedImage},
    {"mv05_button_no_answer", "15", Command::Button, Failure::NoAnswer},
    {"mv05_button_dead_line", "15", Command::Button, Failure::DeadLine},
    {"mv05_button_damaged_image", "15", Command::Button, Failure::DamagedImage},
    {"mv05_menu_no_answer", "15", Command::Menu, Failure::NoAnswer},
    {"mv05_menu_dead_line", "15", Command::Menu, Failure::DeadLine},
    {"mv05_menu_damaged_image", "15", Command::Menu, Failure::DamagedImage},
};

INSTANTIATE_TEST_SUITE_P(Cases, FailedRead, testing::ValuesIn(kCases), caseName);

// A value typed and a speed table taken over on an MV07 before the button, which the user agreed to
// let go for its read: the read that brings no image leaves both waiting, and the menu's read after
// it keeps them, as it keeps what waits. Write-all offers the typed value.
class FailedButtonRead : public FailedReadWindow
{
};

TEST_P(FailedButtonRead, LeavesWhatWaitsWaiting)
{
    // CV3 = 9 typed; CV4 = 5 typed and written, which lets the read button be used again.
    ASSERT_NO_FATAL_FAILURE(readForPaths("27", pathImage("27"), {{3, 9}, {4, 5}}));
    confirmedWrite(4);
    widgets.find<QPushButton>("Einzelne_speichern")->click();
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_TRUE(takeOverStandardCurve()) << "the curve was taken over";
    ASSERT_TRUE(widgets.Start->isEnabled()) << "the read button is usable";
    const QStringList listBefore = shownList();
    const QStringList stepsBefore = stepLines();
    ASSERT_EQ(stepsBefore.size(), 28) << "the list shows the 28 steps";
    ASSERT_FALSE(stepsBefore.contains(QStringLiteral("CV97 = 3"))) << "the decoder's own step 1";

    const QString everyStep = QStringLiteral(
        "\r\nCV 97, CV 96, CV 95, CV 94, CV 93, CV 92, CV 91, CV 90, CV 89, CV 88, CV 87, CV 86, CV 85, "
        "CV 84, CV 83, CV 82, CV 81, CV 80, CV 79, CV 78, CV 77, CV 76, CV 75, CV 74, CV 73, "
        "CV 72, CV 71, CV 70");
    ASSERT_NO_FATAL_FAILURE(failTheRead(text(880) + "\r\n" + text(882) + everyStep + "\r\n\r\n" + text(881)));
    EXPECT_EQ(shownList(), listBefore) << "the list stays on screen, the table with it";
    EXPECT_EQ(marked(), (CvValues{{3, 9}})) << "the value typed still waits";

    ASSERT_NO_FATAL_FAILURE(pick("mnu_read_all"));
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(stepLines(), stepsBefore) << "the menu's read keeps the taken-over table";
    EXPECT_EQ(marked(), (CvValues{{3, 9}})) << "the menu's read keeps the value typed";

    EXPECT_EQ(writeAll(), (CvValues{{3, 9}})) << "write-all offers the value typed";
    EXPECT_EQ(framesReceived(), QList<QByteArray>{cvFrame(3, 9)}) << "write-all sends the value typed";
}

const FailedReadCase kButtonCases[] = {
    {"no_answer", "27", Command::Button, Failure::NoAnswer},
    {"dead_line", "27", Command::Button, Failure::DeadLine},
    {"damaged_image", "27", Command::Button, Failure::DamagedImage},
};

INSTANTIATE_TEST_SUITE_P(Cases, FailedButtonRead, testing::ValuesIn(kButtonCases), caseName);

// A list without trailer opened before any read: saved after the read that failed, it is the file
// it was opened from, with no identity that neither the file nor a decoder gave.
class FailedReadOverOpenedList : public FailedReadWindow
{
};

TEST_P(FailedReadOverOpenedList, SavesTheListAsOpened)
{
    startWindow("04", defaultImage("04"));
    registerListWindows(windows);
    QStringList lines{QStringLiteral("CV-Liste MV04*0")};
    for (int cv = 1; cv <= 60; ++cv)
        lines << QStringLiteral("%1;%2;0;Beschreibung CV%1;;;;;;;;;0 - 255;--").arg(cv).arg(cv == 3 ? 9 : 0);
    const QString opened = folder.filePath(QStringLiteral("older.mvr"));
    ASSERT_TRUE(writeTextLines(opened, lines));
    ui.answerMessage(Answer::No, text(20));
    ui.answerFile(opened);
    window.runMenuCommand(QStringLiteral("mnu_open"));
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    const QStringList listBefore = shownList();

    ASSERT_NO_FATAL_FAILURE(failTheRead());
    EXPECT_EQ(shownList(), listBefore) << "the list opened stays on screen";
    EXPECT_EQ(saveAs(QStringLiteral("saved.mvr")), fileBytes(opened)) << "the list saved is the file opened";
}

const FailedReadCase kOpenedListCases[] = {
    {"button_no_answer", "04", Command::Button, Failure::NoAnswer},
    {"button_dead_line", "04", Command::Button, Failure::DeadLine},
    {"button_damaged_image", "04", Command::Button, Failure::DamagedImage},
    {"menu_no_answer", "04", Command::Menu, Failure::NoAnswer},
    {"menu_dead_line", "04", Command::Menu, Failure::DeadLine},
    {"menu_damaged_image", "04", Command::Menu, Failure::DamagedImage},
};

INSTANTIATE_TEST_SUITE_P(Cases, FailedReadOverOpenedList, testing::ValuesIn(kOpenedListCases), caseName);

} // namespace
