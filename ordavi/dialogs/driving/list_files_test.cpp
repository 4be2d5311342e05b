/*
 * Tests the speed-step and brake list files from both sides. Reading goes through lese_fs_liste
 * and lese_abs_liste, which mark differing values in the main list and set them pending in column
 * 15 of the CV table. Saving goes through speichere_fs_abs_liste and the load and save commands.
 * The fixture gives every CV from 48 to 97 the value 10 + CV, with a main list whose step lines
 * agree, so a list file marks only the values it changes.
 */
#include "dialogs/driving/driving_test_support.h"
#include "dialogs/driving/list_commands.h"
#include "dialogs/driving/list_files.h"
#include "dialogs/driving/list_procedures.h"
#include "main/step_lines.h"
#include "main/unwritten_values.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/folder_snapshot.h"

namespace {

const QString kHeader = QStringLiteral("CV-Nummer;CV-Wert;CV-Text");

// A CV list in the table (CV48 to CV54 and the speed steps CV70 to CV97, values 10 + CV) and a
// main list with the speed table's heading, the step lines and the CV lines.
class ListFilesTest : public DrivingTest
{
  protected:
    ListFilesTest()
    {
        CvTable& table = ctx.editor.cv_tabelle;
        // A number in CV1's first column is what CommandsNeedAListAndLeaveTheCurrentFileAlone
        // clears to see the commands refuse.
        table(1, 1) = QStringLiteral("1");
        for (int cv = 48; cv <= 97; ++cv) {
            table(cv, 1) = QString::number(cv);
            table(cv, 2) = QString::number(10 + cv);
            // The fourth field, "Beschreibung <cv>", is the description a saved list copies, so
            // CV48 is saved as "48;58;Beschreibung 48".
            ctx.editor.listen_zeilen[cv + 1] =
                QStringLiteral("%1;%2;0;Beschreibung %1;0 - 255").arg(cv).arg(10 + cv);
        }
        mainList(true);
    }

    void mainList(bool heading)
    {
        // Step s is CV 98 - s, so its value 108 - s equals that CV's 10 + CV: step 1 is CV97 at
        // 107. With the heading, the step lines sit at 1 to 28 and CV48 at 29; without it, every
        // line moves up one.
        haupt.lines.clear();
        if (heading)
            haupt.lines << text(574) + QStringLiteral(":");
        for (int step = 1; step <= 28; ++step)
            haupt.lines << QStringLiteral("Fahrstufe%1 = %2").arg(step, 3).arg(108 - step);
        for (int cv = 48; cv <= 97; ++cv)
            haupt.lines << QStringLiteral("CV%1 = %2").arg(cv).arg(10 + cv);
    }

    // A speed-step list whose step s holds `value(s)`.
    QStringList stepsList(const std::function<int(int)>& value) const
    {
        QStringList lines{kHeader};
        // The lines run from CV97 down to CV70, in the order the writer uses, and each names its
        // step in the description.
        for (int step = 1; step <= 28; ++step)
            lines << QStringLiteral("%1;%2;Fahrstufe %3").arg(98 - step).arg(value(step)).arg(step);
        return lines;
    }

    // The line of a CV in the list with the heading.
    QString lineOf(int cv) const { return haupt.lines[29 + cv - 48]; }
};

TEST_F(ListFilesTest, MarkersCloseInColumn21AndStepLinesPadByTheirLength)
{
    // "CV48 = 58" has 9 characters, and nine blanks put "[5]" at columns 19 to 21.
    EXPECT_EQ(markedCvLine(QStringLiteral("CV48 = 58"), QStringLiteral("5")),
              QStringLiteral("CV48 = 58         [5]"));
    // An earlier mark does not survive: the first ']' is the new one's, again in column 21,
    // although "[120]" is longer than "[5]".
    EXPECT_EQ(
        markedCvLine(QStringLiteral("CV48 = 58    [7]"), QStringLiteral("120")).indexOf(QLatin1Char(']')),
        20);
    const struct
    {
        int length;
        int blanks;
    } cases[] = {{16, 6}, {17, 9}, {18, 7}, {19, 6}, {20, 6}};
    for (const auto& c : cases) {
        const QString line(c.length, QLatin1Char('x'));
        EXPECT_EQ(markedStepLine(line, QStringLiteral("95")),
                  line + QString(c.blanks, QLatin1Char(' ')) + "[95]")
            << c.length;
    }
}

TEST_F(ListFilesTest, ASpeedListMarksItsDifferencesInBothLayouts)
{
    // Only step 2 (CV96, now 5) and step 9 (CV89, now 120) differ from the table; every other step
    // repeats its current value.
    writeFile(QStringLiteral("FS_listen/own.fcr"), stepsList([](int step) {
                  return step == 2 ? 5 : step == 9 ? 120 : 108 - step;
              }));
    for (const bool heading : {true, false}) {
        mainList(heading);
        // Without the heading the step lines start at index 0, so every index drops by one.
        const int first = heading ? 1 : 0;
        // These are turned on so that the read can be seen to hide both labels and disable single
        // saving again.
        haupt.enabled[MainControl::Einzelne_speichern] = true;
        haupt.visible[MainControl::Programm_Kennung] = true;
        haupt.visible[MainControl::CV_Zeile] = true;
        ui.answerMessage(Answer::Ok, text(189));
        lese_fs_liste(ctx, haupt, path(QStringLiteral("FS_listen/own.fcr")));

        // The CV lines follow the 28 step lines, so CV96 sits at first + 28 + 96 - 48.
        EXPECT_EQ(haupt.lines[first + 28 + 96 - 48], QStringLiteral("CV96 = 106        [5]"));
        EXPECT_EQ(haupt.lines[first + 28 + 89 - 48], QStringLiteral("CV89 = 99       [120]"));
        EXPECT_EQ(haupt.lines[first + 1], QStringLiteral("Fahrstufe  2 = 106       [5]"));
        EXPECT_EQ(haupt.lines[first + 8], QStringLiteral("Fahrstufe  9 = 99         [120]"));
        EXPECT_EQ(haupt.lines[first], QStringLiteral("Fahrstufe  1 = 107")) << "equal values mark nothing";
        // Column 15 gets a pending value only where the list differs; CV97's 107 equals the
        // table's, so it stays empty.
        EXPECT_EQ(ctx.editor.cv_tabelle(96, 15), QStringLiteral("5"));
        EXPECT_TRUE(ctx.editor.cv_tabelle(97, 15).isEmpty());
        // The read selects line min(9, count - 1), which is 9 for a list this long.
        EXPECT_EQ(haupt.selected, 9);
        EXPECT_FALSE(haupt.isVisible(MainControl::Programm_Kennung));
        EXPECT_FALSE(haupt.isVisible(MainControl::CV_Zeile));
        EXPECT_FALSE(haupt.enabled.value(MainControl::Einzelne_speichern, true));
        // markierungen is set only while the entries are applied.
        EXPECT_FALSE(ctx.editor.markierungen);
    }
}

TEST_F(ListFilesTest, ReadingTwiceMarksCvLinesOnceAndStepLinesTwice)
{
    writeFile(QStringLiteral("FS_listen/own.fcr"),
              stepsList([](int step) { return step == 1 ? 45 : 108 - step; }));
    // Each read ends with its own completion message, so two are expected.
    ui.answerMessage(Answer::Ok, text(189)).answerMessage(Answer::Ok, text(189));
    lese_fs_liste(ctx, haupt, path(QStringLiteral("FS_listen/own.fcr")));
    lese_fs_liste(ctx, haupt, path(QStringLiteral("FS_listen/own.fcr")));
    // The CV line's old mark is taken off before the new one is set, so it shows once.
    EXPECT_EQ(lineOf(97), QStringLiteral("CV97 = 107       [45]"));
    // The step line is not stripped first, so the second read appends another mark: after 18
    // characters come 7 blanks, and after the resulting 29 characters come 6.
    EXPECT_EQ(haupt.lines.value(1), QStringLiteral("Fahrstufe  1 = 107       [45]      [45]"));
}

TEST_F(ListFilesTest, AFaultyListAppliesNothingAndNamesFileAndLine)
{
    // Every case starts from a good list whose values of 1 would change every step.
    const QStringList good = stepsList([](int) { return 1; });
    QStringList missing = good;
    missing.removeLast();
    QStringList extra = good;
    extra << QStringLiteral("69;1;x");
    QStringList tooLarge = good;
    tooLarge[5] = QStringLiteral("93;300;Fahrstufe 5");
    QStringList notANumber = good;
    notANumber[6] = QStringLiteral("92;viel;Fahrstufe 6");
    const struct
    {
        const char* name;
        QStringList lines;
        int line;
        int fault; // the number of the text that says what is wrong
    } cases[] = {{"27 data lines", missing, 29, 815},
                 {"29 data lines", extra, 30, 814},
                 {"300", tooLarge, 6, 818},
                 {"no number", notANumber, 7, 818},
                 {"empty", {}, 1, 813}};
    const QStringList before = haupt.lines;
    for (const auto& c : cases) {
        writeFile(QStringLiteral("FS_listen/bad.fcr"), c.lines);
        // The box shows the heading of a refused speed-step list (824), then the file path, then
        // the line and its fault text.
        ui.answerMessage(Answer::Ok, QStringLiteral("T824\r\nT1 ") +
                                         path(QStringLiteral("FS_listen/bad.fcr")) +
                                         QStringLiteral(" T700\r\nT701 %1: T%2").arg(c.line).arg(c.fault));
        lese_fs_liste(ctx, haupt, path(QStringLiteral("FS_listen/bad.fcr")));
        // The whole file is checked before anything is applied, so even a fault found after 27
        // good lines leaves the main list and the pending values untouched.
        EXPECT_EQ(haupt.lines, before) << c.name;
        EXPECT_TRUE(ctx.editor.cv_tabelle(97, 15).isEmpty()) << c.name;
    }
}

TEST_F(ListFilesTest, BrakeListsApplyTheirFirstFourLines)
{
    const struct
    {
        const char* name;
        QStringList lines;
        QString cv48; // the pending value; empty: the read fails
    } cases[] = {
        {"empty description", {kHeader, "48;5;", "52;62;", "53;63;", "54;64;"}, "5"},
        {"one ;", {kHeader, "48;5", "52;62;", "53;63;", "54;64;"}, "48"},
        {"trailer and more lines",
         {kHeader + ";", "48;7;a", "52;62;b", "53;63;c", "54;64;d", "Ende CV", "60;1;e", "61;1;f"},
         "7"},
        {"description ending in ;", {kHeader, "48;5;Bremswert;", "52;62;", "53;63;", "54;64;"}, ""},
        {"three lines", {kHeader, "48;5;", "52;62;", "53;63;"}, ""},
    };
    // The value is the field before the last ';'. "48;5" has only one ';', so "48" becomes CV48's
    // value, while "48;5;Bremswert;" puts "Bremswert" there and the read fails. A header ending in
    // ';' and the lines after the fourth are never looked at.
    for (const auto& c : cases) {
        // Cleared so that a failed read shows as an empty pending value and not as the previous
        // case's value.
        ctx.editor.cv_tabelle(48, 15).clear();
        writeFile(QStringLiteral("ABS_listen/own.bcr"), c.lines);
        // A refused brake list is headed by text 413, and a read one ends with 189.
        ui.answerMessage(Answer::Ok, c.cv48.isEmpty() ? text(413) : text(189));
        lese_abs_liste(ctx, haupt, path(QStringLiteral("ABS_listen/own.bcr")));
        EXPECT_EQ(ctx.editor.cv_tabelle(48, 15), c.cv48) << c.name;
    }
}

TEST_F(ListFilesTest, ASavedPairLoadsWithoutChangesAndSavesAgainTheSame)
{
    ui.answerMessage(Answer::Ok, text(190));
    // Each line of the pair comes from the table: the header, then "97;107;Beschreibung 97"
    // onward, with CRLF line ends.
    saveDriveLists(ctx, Drive::CI26_12);
    const QByteArray steps = fileBytes(QStringLiteral("FS_listen/FS_CI26_12.fcr"));
    const QByteArray brakes = fileBytes(QStringLiteral("ABS_listen/CI_26_12.bcr"));
    EXPECT_TRUE(steps.startsWith("CV-Nummer;CV-Wert;CV-Text\r\n97;107;Beschreibung 97\r\n96;106;"));
    EXPECT_EQ(brakes, "CV-Nummer;CV-Wert;CV-Text\r\n48;58;Beschreibung 48\r\n52;62;Beschreibung 52\r\n"
                      "53;63;Beschreibung 53\r\n54;64;Beschreibung 54\r\n");

    const QStringList before = haupt.lines;
    ui.answerMessage(Answer::Ok, text(189));
    // Loading values equal to the table's marks nothing; the save's message and the brake read's
    // make the two.
    loadDriveLists(ctx, haupt, Drive::CI26_12);
    EXPECT_EQ(haupt.lines, before);
    EXPECT_EQ(ui.messages.size(), 2) << "only the brake read tells";

    // Both files exist now: each is asked about; No to the second keeps both as they are.
    ctx.editor.cv_tabelle(97, 2) = QStringLiteral("1");
    // With CV97 set to 1, the speed-step file would change. mayReplace asks about both files
    // before either is written, so the No to the brake file writes nothing at all.
    ui.answerMessage(Answer::Yes, text(1) + QStringLiteral(" FS_CI26_12.fcr ") + text(112));
    ui.answerMessage(Answer::No, QStringLiteral("CI_26_12.bcr"));
    saveDriveLists(ctx, Drive::CI26_12);
    EXPECT_EQ(fileBytes(QStringLiteral("FS_listen/FS_CI26_12.fcr")), steps);
    // Back at 107, two Yes answers rewrite both files byte for byte.
    ctx.editor.cv_tabelle(97, 2) = QStringLiteral("107");
    ui.answerMessage(Answer::Yes).answerMessage(Answer::Yes).answerMessage(Answer::Ok, text(190));
    saveDriveLists(ctx, Drive::CI26_12);
    EXPECT_EQ(fileBytes(QStringLiteral("FS_listen/FS_CI26_12.fcr")), steps);
    EXPECT_EQ(fileBytes(QStringLiteral("ABS_listen/CI_26_12.bcr")), brakes);
}

// A load of a speed-step list with its brake list, a drive's or the user's own, reads the speed
// steps without their completion message: only the brake read tells. A faulty brake list then
// leaves its fault as the only message.
TEST_F(ListFilesTest, ALoadOfBothListsReadsItsSpeedStepsQuietly)
{
    const QStringList steps = stepsList([](int step) { return step == 1 ? 45 : 108 - step; });
    // The same steps serve the drive's load and, from another folder, the user's own load.
    writeFile(QStringLiteral("FS_listen/FS_CI46_24.fcr"), steps);
    QDir().mkpath(path(QStringLiteral("elsewhere")));
    writeFile(QStringLiteral("elsewhere/lok.fcr"), steps);
    const struct
    {
        const char* name;
        QString brakeFile;
        std::function<void()> load;
    } loads[] = {
        {"drive", QStringLiteral("ABS_listen/CI_46_24.bcr"),
         [this] { loadDriveLists(ctx, haupt, Drive::CI46_24); }},
        {"own", QStringLiteral("elsewhere/lok.bcr"),
         [this] {
             // The own load asks for the speed-step file first and the brake file second.
             ui.answerFile(path(QStringLiteral("elsewhere/lok.fcr")))
                 .answerFile(path(QStringLiteral("elsewhere/lok.bcr")));
             loadOwnLists(ctx, haupt);
         }},
    };
    const struct
    {
        const char* name;
        QStringList brakes;
        int message; // the start of the only message
    } cases[] = {
        {"good lists", {kHeader, "48;58;Bremsen", "52;62;Bremsen", "53;63;Bremsen", "54;64;Bremsen"}, 189},
        {"faulty brake list", {kHeader, "48;58;Bremsen", "52;62;Bremsen"}, 413},
    };
    // Each load runs once with a good brake list and once with a brake list of only two data
    // lines.
    for (const auto& load : loads) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(load.name) + ", " + c.name);
            // Each run starts from the unmarked main list.
            mainList(true);
            ui.messages.clear();
            writeFile(load.brakeFile, c.brakes);
            // An answer with no text, for whichever single box appears.
            ui.answerMessage(Answer::Ok);
            load.load();
            EXPECT_TRUE(ui.allUsed());
            // The speed steps are applied even when the brake list is then refused, because the
            // failed brake read undoes nothing.
            EXPECT_TRUE(lineOf(97).startsWith(QStringLiteral("CV97 = 107       [45]")));
            EXPECT_EQ(ui.messages.size(), 1) << ui.messages.join(u'|').toStdString();
            EXPECT_TRUE(ui.messages.value(0).startsWith(text(c.message)))
                << ui.messages.join(u'|').toStdString();
        }
    }
}

TEST_F(ListFilesTest, OwnVehicleListsComeThroughTheFileDialogs)
{
    const QString ownSteps = path(QStringLiteral("elsewhere/lok.fcr"));
    const QString ownBrakes = path(QStringLiteral("elsewhere/lok.bcr"));
    QDir().mkpath(path(QStringLiteral("elsewhere")));
    // The save opens two file dialogs, speed-step list first, then shows the saved message.
    ui.answerFile(ownSteps).answerFile(ownBrakes).answerMessage(Answer::Ok, text(190));
    saveOwnLists(ctx);
    EXPECT_FALSE(fileBytes(QStringLiteral("elsewhere/lok.fcr")).isEmpty());
    EXPECT_EQ(ui.fileTitles, (QStringList{text(302), text(910)}));

    ui.answerFile(ownSteps).answerFile(ownBrakes);
    ui.answerMessage(Answer::Ok, text(189));
    loadOwnLists(ctx, haupt);

    // A drive's own file is refused by name, in its own letter case only.
    writeFile(QStringLiteral("FS_listen/FS_Werk.fcr"), stepsList([](int step) { return 108 - step; }));
    // FS_Werk.fcr is a drive's own name, so the load stops with that name and text 26.
    ui.answerFile(path(QStringLiteral("FS_listen/FS_Werk.fcr"))).answerFile(ownBrakes);
    ui.answerMessage(Answer::Ok, QStringLiteral("FS_Werk.fcr\r\n") + text(26));
    loadOwnLists(ctx, haupt);
    // A drive's brake list name is refused the same way, even after a good speed-step list was
    // chosen.
    ui.answerFile(ownSteps).answerFile(path(QStringLiteral("ABS_listen/CI_26_12.bcr")));
    ui.answerMessage(Answer::Ok, QStringLiteral("CI_26_12.bcr\r\n") + text(26));
    loadOwnLists(ctx, haupt);
    writeFile(QStringLiteral("FS_listen/fs_werk.fcr"), stepsList([](int step) { return 108 - step; }));
    // fs_werk.fcr differs only in letter case and is read like any own list.
    ui.answerFile(path(QStringLiteral("FS_listen/fs_werk.fcr"))).answerFile(ownBrakes);
    ui.answerMessage(Answer::Ok, text(189));
    loadOwnLists(ctx, haupt);

    // A cancelled dialog of the load reads nothing and says nothing; the save tells which list
    // was not named.
    const QStringList shown = ui.messages;
    const QStringList lines = haupt.lines;
    ui.answerFile(QString());
    loadOwnLists(ctx, haupt);
    ui.answerFile(ownSteps).answerFile(QString());
    loadOwnLists(ctx, haupt);
    // Neither cancelled load showed a message or changed the main list.
    EXPECT_EQ(ui.messages, shown);
    EXPECT_EQ(haupt.lines, lines);
    ui.answerFile(ownSteps).answerFile(QString()).answerMessage(Answer::Ok, text(285));
    saveOwnLists(ctx);
    EXPECT_TRUE(ui.allUsed());
}

// A name typed without an ending gets the list's own, so that the load dialogs list the files
// again; a name with an ending of its own keeps it.
TEST_F(ListFilesTest, OwnListsNamedWithoutAnEndingGetTheirEndings)
{
    QDir().mkpath(path(QStringLiteral("elsewhere")));
    // Both dialogs get "lok" without an ending; the save writes lok.fcr and lok.bcr and names
    // those in its message.
    ui.answerFile(path(QStringLiteral("elsewhere/lok"))).answerFile(path(QStringLiteral("elsewhere/lok")));
    ui.answerMessage(Answer::Ok, text(190) + QStringLiteral("\r\nlok.fcr\r\nlok.bcr"));
    saveOwnLists(ctx);
    EXPECT_FALSE(fileBytes(QStringLiteral("elsewhere/lok.fcr")).isEmpty());
    EXPECT_FALSE(fileBytes(QStringLiteral("elsewhere/lok.bcr")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("elsewhere/lok"))));

    // ".v2" counts as an ending and is kept on both lists.
    ui.answerFile(path(QStringLiteral("elsewhere/lok.v2")))
        .answerFile(path(QStringLiteral("elsewhere/abs.v2")));
    ui.answerMessage(Answer::Ok, text(190) + QStringLiteral("\r\nlok.v2\r\nabs.v2"));
    saveOwnLists(ctx);
    EXPECT_FALSE(fileBytes(QStringLiteral("elsewhere/lok.v2")).isEmpty());
    EXPECT_FALSE(fileBytes(QStringLiteral("elsewhere/abs.v2")).isEmpty());
}

TEST_F(ListFilesTest, CommandsNeedAListAndLeaveTheCurrentFileAlone)
{
    // A path unlike any list file, used to see that the loads leave it as it was.
    ctx.editor.aktuelle_datei = QStringLiteral("/lists/vehicle.mvr");
    // Neither of the drive's files exists, so each read says so; only the speed-step message ends
    // with two more CRLFs.
    ui.answerMessage(Answer::Ok,
                     text(1) + QStringLiteral(" FS_Werk.fcr ") + text(2) + QStringLiteral("\r\n\r\n"));
    ui.answerMessage(Answer::Ok, text(1) + QStringLiteral(" Werk.bcr ") + text(2));
    loadDriveLists(ctx, haupt, Drive::Werk);
    EXPECT_EQ(ctx.editor.aktuelle_datei, QStringLiteral("/lists/vehicle.mvr"));
    EXPECT_TRUE(QDir(path(QStringLiteral("FS_listen"))).exists()) << "the folder is made on the way";

    // With CV1's number cleared, the load and the save each stop with their own message pair.
    ctx.editor.cv_tabelle(1, 1).clear();
    ui.answerMessage(Answer::Ok, text(24) + QStringLiteral("\r\n\r\n") + text(25));
    ui.answerMessage(Answer::Ok, text(79) + QStringLiteral("\r\n\r\n") + text(78));
    loadOwnLists(ctx, haupt);
    saveDriveLists(ctx, Drive::Werk);
}

// The brake list is renamed into place first, the speed-step list second: whichever fails, neither
// file changes, and the box says so of both.
TEST_F(ListFilesTest, APairThatCannotBeWrittenWholeLeavesBothFilesAsTheyWere)
{
    // Old contents to compare against after each failed save.
    writeFile(QStringLiteral("lok.fcr"), {QStringLiteral("old steps")});
    writeFile(QStringLiteral("lok.bcr"), {QStringLiteral("old brakes")});
    // These folders stand where a list file should go.
    QDir(folder.path()).mkdir(QStringLiteral("taken.fcr"));
    QDir(folder.path()).mkdir(QStringLiteral("taken.bcr"));
    const auto before = folderSnapshot(folder.path());
    const struct
    {
        const char* what;
        QString steps;
        QString brakes;
        rlim_t room; // the largest file the disk still takes
        int reason;  // the message text of the system's cause
    } cases[] = {
        // The brake list (about 140 bytes) fits, the speed-step list (about 600) does not.
        {"full disk", path(QStringLiteral("lok.fcr")), path(QStringLiteral("lok.bcr")), 300, 831},
        {"missing folder", path(QStringLiteral("missing/lok.fcr")), path(QStringLiteral("lok.bcr")),
         RLIM_INFINITY, 825},
        {"a folder in the speed-step list's place", path(QStringLiteral("taken.fcr")),
         path(QStringLiteral("lok.bcr")), RLIM_INFINITY, 827},
        {"a folder in the brake list's place", path(QStringLiteral("lok.fcr")),
         path(QStringLiteral("taken.bcr")), RLIM_INFINITY, 827},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each existing file is asked about first.
        for (const QString& file : {c.steps, c.brakes}) {
            // QFileInfo::exists is true for the taken.* folders too, so they are asked about just
            // like files.
            if (QFileInfo::exists(file))
                ui.answerMessage(Answer::Yes,
                                 QLatin1Char(' ') + QFileInfo(file).fileName() + QLatin1Char(' '));
        }
        // Both paths are named as not written, whichever of the two failed.
        ui.answerMessage(Answer::Ok, text(1) + QLatin1Char(' ') + c.steps + QLatin1Char(' ') + text(94) +
                                         QStringLiteral("\r\n") + text(1) + QLatin1Char(' ') + c.brakes +
                                         QLatin1Char(' ') + text(94));
        bool written = true;
        {
            // The limit object lives only inside these braces, around the save alone.
            const FileSizeLimit disk(c.room);
            written = speichere_fs_abs_liste(ctx, c.steps, c.brakes);
        }
        EXPECT_FALSE(written);
        EXPECT_TRUE(ui.allUsed());
        // The system's cause follows: 831 for the full disk, 825 for the missing folder, 827 for a
        // folder in the way.
        EXPECT_TRUE(ui.lastMessage().contains(text(c.reason))) << ui.lastMessage().toStdString();
        EXPECT_EQ(folderSnapshot(folder.path()), before) << "both lists as they were, no temporary left";
    }
}

} // namespace
