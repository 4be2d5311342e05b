#include "lists/list_windows.h"
#include "lists/mvr_file.h"
#include "tests/support/hauptform_sim_support.h"
#include "tests/support/image_builder.h"

#include <QFile>
#include <string>
#include <vector>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the main window holds when the list is first saved: the list it starts with, or a decoder
// read with the Start button.
struct ListCase
{
    std::string name;
    QByteArray code;
    QByteArray image;
    bool read = true;
    // Message texts of the boxes the read shows, in order, each answered with OK.
    std::vector<int> notices{};
    // An older saved list opened without a read instead (no read, no start-up list saved): its
    // bytes, and the rows each save of it keeps.
    QByteArray olderList{};
    int olderRows = 0;
};

void PrintTo(const ListCase& c, std::ostream* out)
{
    *out << c.name;
}

ImageBuilder vehicle(int typ, int firmware)
{
    return ImageBuilder(typ).sublevel(3).firmware(firmware).listenVersion(1).cv(1, 17).cv(3, 230);
}

ImageBuilder receiver(int typ, int listVersion)
{
    return ImageBuilder(typ)
        .listenVersion(listVersion)
        .byte(478, 42)
        .byte(479, 1)
        .text(481, "RI05-ZO ")
        .cv(1, 17);
}

// A list saved before lists had a trailer: the header and `rows` CV lines. `strayCr`: the
// description of CV12 holds a carriage return that ends no line.
QByteArray olderList(int rows, bool strayCr)
{
    QByteArray bytes = "CV-Liste MV07\r\n";
    for (int r = 1; r <= rows; ++r) {
        const QByteArray description = r == 12 && strayCr ? "Besch\rreibung" : "Beschreibung";
        bytes += QByteArray::number(r) + ';' + QByteArray::number(r + 2) + ';' + QByteArray::number(r + 2) +
                 ';' + description + " CV" + QByteArray::number(r) + ";;;;;;;;;0 - 255;--\r\n";
    }
    return bytes;
}

// A saved list of `rows` CVs behind whose rows `endOfCvs` opens the trailer of an MV07.
QByteArray listWithTrailer(int rows, const QByteArray& endOfCvs)
{
    QByteArray bytes = olderList(rows, false) + endOfCvs + "\r\n";
    for (const char* line : {"59", "A", "B", "C", "C 15.Jan.2018 #12  AB", " 7 ", "ATmega328", " 1 ",
                             "Layout B", "27", " ", "Firmware_Version: 0", "Ende FS"})
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

std::vector<ListCase> everyList()
{
    return {
        {"without_a_read", "27", vehicle(7, 3).data(), false},
        {"MV04", "04", vehicle(0, 0).data()},
        {"MV04_second_kind", "14", vehicle(0, 2).data()},
        {"MV05_of_family_1", "15", vehicle(1, 0).data()},
        {"MV05_of_family_2", "16", ImageBuilder(2).sublevel(3).listenVersion(0).cv(1, 17).data()},
        {"MV05_of_family_4", "24", vehicle(4, 0).data()},
        {"MV05", "25", vehicle(5, 1).data()},
        {"MV06", "26", vehicle(6, 0).data()},
        // 184 rows of a list of 172: the rows beyond it have no CV number.
        {"MV05_options", "25", vehicle(5, 1).byte80(1).data()},
        {"MV07_trailer", "A7", ImageBuilder(57).sublevel(3).listenVersion(1).cv(1, 17).data()},
        {"MV07_firmware_0", "27", vehicle(7, 0).data()},
        {"MV07_firmware_3", "27", vehicle(7, 3).data()},
        {"MV07_firmware_4", "27", vehicle(7, 4).data()},
        // Its speed table scaled to step 28 (reference 100, top word 1000): step 1 (CV97) holds 3000.
        {"MV07_firmware_4_scaled_steps", "27",
         vehicle(7, 4).byte(795, 100).word(913, 1000).word(967, 30000).data()},
        {"MV07_options", "27", vehicle(7, 3).byte80(1).data()},
        {"MV07_battery", "27", vehicle(7, 5).batteryReadings().data(), true, {630}},
        // Identity bytes that are line breaks.
        {"MV07_identity_breaks", "27", vehicle(7, 3).text(481, "AB\ncd\rEF").text(505, "X123456\r").data()},
        {"MV08_firmware_6", "28", vehicle(8, 6).data()},
        {"MV08_battery_options", "28", vehicle(8, 8).sublevel(4).byte80(1).batteryReadings().data()},
        {"XT_80", "80", receiver(80, 1).data()},
        {"XT_80_list_version_0", "80", receiver(80, 0).data()},
        {"XT_81", "81", receiver(81, 1).data()},
        // A short list: the trailer a save gives it is read as one, not as CV rows.
        {"older_list_of_40_cvs", "27", vehicle(7, 3).data(), false, {}, olderList(40, false), 40},
        {"older_list_with_a_stray_cr", "27", vehicle(7, 3).data(), false, {}, olderList(40, true), 40},
        // An editor left blanks or tabs behind "Ende CV": still the trailer, and kept as it stands.
        {"blanks_behind_the_end_of_cvs",
         "27",
         vehicle(7, 3).data(),
         false,
         {},
         listWithTrailer(40, "Ende CV  "),
         40},
        {"a_tab_behind_the_end_of_cvs",
         "27",
         vehicle(7, 3).data(),
         false,
         {},
         listWithTrailer(40, "Ende CV\t "),
         40},
    };
}

class SavedListRoundTrip : public SimulatedDecoderWindow, public testing::WithParamInterface<ListCase>
{
  protected:
    void SetUp() override
    {
        const ListCase& c = GetParam();
        startWindow(c.code, c.image);
        registerListWindows(windows);
        if (!c.olderList.isEmpty()) {
            const QString older = folder.filePath(QStringLiteral("older.mvr"));
            QFile file(older);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.olderList) == c.olderList.size());
            file.close();
            ui.answerMessage(Answer::No, text(20));
            ui.answerFile(older);
            window.runMenuCommand(QStringLiteral("mnu_open"));
            ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
            ASSERT_TRUE(ctx.editor.savedList.opened);
        }
        if (!c.read)
            return;
        for (const int n : c.notices)
            ui.answerMessage(Answer::Ok, text(n));
        window.Start_Click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    }

    // Opens the saved list; the user declines to read the decoder first where that is offered.
    void open()
    {
        if (!ctx.editor.decoder_gelesen && ctx.decoder.decoder_typ == 0)
            ui.answerMessage(Answer::No, text(20));
        ui.answerFile(path);
        window.runMenuCommand(QStringLiteral("mnu_open"));
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        ASSERT_TRUE(ctx.editor.savedList.opened);
    }

    const QString path = folder.filePath(QStringLiteral("vehicle.mvr"));
};

// A saved list opens again, and saving the opened list writes the same file, which opens again:
// the decoder's identity survives every save, also when no decoder was read.
TEST_P(SavedListRoundTrip, OpensAgainAndSavesTheSameFile)
{
    ui.answerFile(path);
    window.runMenuCommand(QStringLiteral("mnu_save_as"));
    const QByteArray saved = fileBytes(path);
    ASSERT_FALSE(saved.isEmpty()) << shownMessages().toStdString();

    open();
    const int rows = ctx.editor.cv_anzahl;
    if (GetParam().olderRows) {
        EXPECT_EQ(savedRowCount(ctx), GetParam().olderRows)
            << "the rows of the older list; a trailer its save gave it holds none";
    }
    ui.answerMessage(Answer::Yes, text(112));
    window.runMenuCommand(QStringLiteral("mnu_save"));
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(fileBytes(path), saved) << "the save of the opened list writes the file it opened";

    open();
    EXPECT_EQ(ctx.editor.cv_anzahl, rows) << "the rows of the file saved again";
}

INSTANTIATE_TEST_SUITE_P(EveryList, SavedListRoundTrip, testing::ValuesIn(everyList()),
                         [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

} // namespace
