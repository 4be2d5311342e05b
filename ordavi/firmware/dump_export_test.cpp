/*
 * Tests the dump lines, the choice of held image, the display name, the Intel HEX export, and the
 * EEPROM and RAM dump windows. ScriptedUi hands out queued file-dialog answers and message answers
 * in the order the code asks for them, records the folder each file dialog starts in, and runs the
 * onModal callback when a window is shown modally. The windows are driven by clicking their
 * buttons inside that callback. Each test then checks captions, folders, settings and what ended
 * up on disk.
 */
#include "firmware/dump_window.h"
#include "firmware/firmware_test_support.h"
#include "firmware/hex_export.h"
#include "firmware/memory_dump.h"
#include "tests/support/list_ends.h"

#include <QListWidget>
#include <QPushButton>

namespace {

// Byte i is (i * 37 + 11) mod 256, so bytes 0 to 3 are 0B 30 55 7A. Since 37 is odd the sequence
// repeats only every 256 bytes, so a shift or a cut shows up in a comparison.
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 37 + 11) & 0xFF);
    return bytes;
}

QStringList listLines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// The dump window a view opened, or a failure that names the window that opened instead.
DumpWindow* dumpWindowOf(QDialog& dialog)
{
    // dynamic_cast returns null for any other dialog, so callers record the failure and return
    // instead of reading widgets the window does not have.
    auto* window = dynamic_cast<DumpWindow*>(&dialog);
    if (!window)
        ADD_FAILURE() << "another window opened in place of the dump window: "
                      << dialog.objectName().toStdString();
    return window;
}

TEST(DumpLines, EightBytesALineBehindTheirAddress)
{
    QByteArray bytes = QByteArray::fromHex("0a1b2c3d4e5f6071"
                                           "8293a4b5c6d7e8f9"
                                           "00ff");
    // Each line is the four-digit address, two blanks, then every byte as two uppercase digits and
    // a blank; 18 bytes make two full lines and a short third at 0010.
    EXPECT_EQ(dumpLines(bytes, 0), (QStringList{QStringLiteral("0000  0A 1B 2C 3D 4E 5F 60 71 "),
                                                QStringLiteral("0008  82 93 A4 B5 C6 D7 E8 F9 "),
                                                QStringLiteral("0010  00 FF ")}));
    // 504 bytes make 63 lines of eight; the last starts at 0x0360 + 62 * 8 = 0x0550, and each full
    // line is 4 + 2 + 8 * 3 = 30 characters.
    const QStringList ram = dumpLines(pattern(504), 0x0360);
    ASSERT_EQ(ram.size(), 63);
    EXPECT_EQ(firstOf(ram).left(4), QStringLiteral("0360"));
    EXPECT_EQ(lastOf(ram).left(4), QStringLiteral("0550"));
    for (const QString& line : ram)
        EXPECT_EQ(line.size(), 30);
}

TEST(HeldImage, SizeFollowsTheCopyOfTheLastReadAndAShortCopyIsNone)
{
    const struct
    {
        int copy;
        int shown;
    } cases[] = {{0, 0}, {1, 0}, {511, 0}, {513, 512}, {600, 512}, {601, 0}, {1023, 0}, {1025, 1024}};
    ScriptedUi ui;
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("s.ini")));
    Context ctx(ui, settings);
    for (const auto& c : cases) {
        ctx.decoder.bild_kopie = pattern(c.copy);
        EXPECT_EQ(heldImage(ctx), pattern(c.copy).left(c.shown)) << c.copy;
    }
}

TEST(DisplayName, RunsFromTheFirstDotBackToItsFolder)
{
    EXPECT_EQ(displayName(QStringLiteral("/data/dump.hex")), QStringLiteral("dump.hex"));
    // The first dot lies in the folder My.Files, so the name starts at the separator before that
    // folder; with no dot it is just the last part of the path.
    EXPECT_EQ(displayName(QStringLiteral("/data/My.Files/dump.hex")), QStringLiteral("My.Files/dump.hex"));
    EXPECT_EQ(displayName(QStringLiteral("/data/dump")), QStringLiteral("dump"));
}

using HexExport = FirmwareTest;

TEST_F(HexExport, EepromFolderIsCreatedAndACancelledOrPatternNameWritesNothing)
{
    // The first file dialog is cancelled and the second gets a name with a wildcard; each is
    // answered by message 223, and the export returns an empty path.
    ui.answerFile({}).answerMessage(Answer::Ok, "M223");
    ui.answerFile(program(QStringLiteral("EEPROM/*.hex"))).answerMessage(Answer::Ok, "M223");

    EXPECT_TRUE(exportIntelHex(ctx, pattern(512), 0, QStringLiteral("EEPROM"), ExportTarget::ProgramSubfolder)
                    .isEmpty());
    EXPECT_TRUE(exportIntelHex(ctx, pattern(512), 0, QStringLiteral("EEPROM"), ExportTarget::ProgramSubfolder)
                    .isEmpty());

    // Both dialogs started in the program's EEPROM folder, which exists afterwards but holds no
    // file.
    EXPECT_EQ(ui.fileFolders, QStringList(2, program(QStringLiteral("EEPROM"))));
    EXPECT_TRUE(QDir(program(QStringLiteral("EEPROM"))).isEmpty());
}

TEST_F(HexExport, BareNameGetsHexAndTheFileIsTheImageInCrLfLines)
{
    ctx.editor.aktuelle_datei = QStringLiteral("/lists/truck.mvr");
    // The answer has no extension, so the export adds .hex.
    ui.answerFile(program(QStringLiteral("EEPROM/truck")));

    const QString written =
        exportIntelHex(ctx, pattern(512), 0, QStringLiteral("EEPROM"), ExportTarget::ProgramSubfolder);

    EXPECT_EQ(written, program(QStringLiteral("EEPROM/truck.hex")));
    const QByteArray file = fileBytes(written);
    // 512 bytes make 32 records of 16 bytes plus the end record, each closed by CR LF.
    EXPECT_EQ(file.count("\r\n"), 33);
    EXPECT_TRUE(file.startsWith(":100000000B30557A9FC4E90E33587DA2C7EC1136E8\r\n"));
    EXPECT_TRUE(file.endsWith(":00000001FF\r\n"));
    // The CV list of the main window stays the file its Save command writes.
    EXPECT_EQ(ctx.editor.aktuelle_datei, QStringLiteral("/lists/truck.mvr"));
}

TEST_F(HexExport, OverwriteIsAskedAndNoLeavesTheFileAsItWas)
{
    const QString path = program(QStringLiteral("old.hex"));
    writeBytes(path, "precious");
    // The overwrite question names the file between messages 112 and 113. Its default answer is
    // No, and No returns an empty path and keeps the old bytes.
    ui.answerFile(path).answerMessage(Answer::No, "M1 old.hex M112\r\n\r\nM113");
    EXPECT_TRUE(exportIntelHex(ctx, pattern(512), 0, QStringLiteral("EEPROM"), ExportTarget::ProgramSubfolder)
                    .isEmpty());
    EXPECT_EQ(fileBytes(path), QByteArray("precious"));
    EXPECT_EQ(ui.lastRequest().defaultAnswer, Answer::No);

    ui.answerFile(path).answerMessage(Answer::Yes);
    EXPECT_EQ(exportIntelHex(ctx, pattern(512), 0, QStringLiteral("EEPROM"), ExportTarget::ProgramSubfolder),
              path);
    EXPECT_TRUE(fileBytes(path).startsWith(":10000000"));
}

TEST_F(HexExport, AtmelFolderIsRememberedWithItsSeparatorAndOpenedNextTime)
{
    ctx.options.atmel_pfad = QStringLiteral("C:\\");
    QDir().mkpath(home(QStringLiteral("exports")));
    ui.answerFile(home(QStringLiteral("exports/a.hex")));
    ui.answerFile(home(QStringLiteral("exports/b.hex")));

    exportIntelHex(ctx, pattern(512), 0, QStringLiteral("EEPROM"), ExportTarget::AtmelFolder);
    exportIntelHex(ctx, pattern(512), 0, QStringLiteral("EEPROM"), ExportTarget::AtmelFolder);

    const QString folder = home(QStringLiteral("exports/"));
    // The remembered folder keeps its trailing separator, both in the options and in the ATMELpath
    // setting.
    EXPECT_EQ(ctx.options.atmel_pfad, folder);
    EXPECT_EQ(settings.value(QStringLiteral("ATMELpath")), folder);
    // "C:\" is the home folder here; then the folder of the last export.
    EXPECT_EQ(ui.fileFolders, (QStringList{home(), home(QStringLiteral("exports"))}));

    // The folder is stored before the overwrite question, also when the answer is No.
    QDir().mkpath(home(QStringLiteral("older")));
    writeBytes(home(QStringLiteral("older/c.hex")), "kept");
    ui.answerFile(home(QStringLiteral("older/c.hex"))).answerMessage(Answer::No, "M112");
    exportIntelHex(ctx, pattern(512), 0, QStringLiteral("EEPROM"), ExportTarget::AtmelFolder);
    EXPECT_EQ(settings.value(QStringLiteral("ATMELpath")), home(QStringLiteral("older/")));
    EXPECT_EQ(ctx.options.atmel_pfad, home(QStringLiteral("older/")));
    EXPECT_EQ(fileBytes(home(QStringLiteral("older/c.hex"))), QByteArray("kept"));
}

TEST_F(HexExport, FileThatCannotBeWrittenIsReported)
{
    // The chosen folder does not exist, so message 94 is shown and the path is empty; unlike the
    // EEPROM folder in the first test, this folder is not created.
    ui.answerFile(program(QStringLiteral("missing/dump.hex"))).answerMessage(Answer::Ok, "M94");
    EXPECT_TRUE(exportIntelHex(ctx, pattern(512), 0, QStringLiteral("EEPROM"), ExportTarget::ProgramSubfolder)
                    .isEmpty());
    EXPECT_FALSE(QFileInfo::exists(program(QStringLiteral("missing"))));
}

using DumpWindows = FirmwareTest;

TEST_F(DumpWindows, EepromViewNeedsAReadImageAndNamesTheExportInItsCaption)
{
    // With bild_kopie still empty, the call shows message 282 instead of a window.
    ui.answerMessage(Answer::Ok, "M282");
    zeige_eeprom(ctx, nullptr); // no image read: no window

    // A 1025-byte copy is shown as its first 1024 bytes, while ram_puffer holds 0x55 bytes that
    // must appear nowhere.
    ctx.decoder.bild_kopie = pattern(1025);
    ctx.link.ram_puffer = QByteArray(1024, '\x55');
    ctx.options.atmel_pfad = home(QStringLiteral("atmel/"));
    QDir().mkpath(home(QStringLiteral("atmel")));
    QStringList shown;
    QString caption;
    QString declinedCaption;
    QString atmelSetting;
    // other.hex exists beforehand, so the second click meets the overwrite question.
    writeBytes(program(QStringLiteral("other.hex")), "kept");
    ui.onModal([&](QDialog& dialog) {
        DumpWindow* shownWindow = dumpWindowOf(dialog);
        if (!shownWindow)
            return 0;
        DumpWindow& window = *shownWindow;
        shown = listLines(window.List1);
        EXPECT_EQ((QStringList{window.windowTitle(), window.Command1->text(), window.Command2->text(),
                               window.Command3->text()}),
                  (QStringList{"C983", "C985 EEPROM", "C827", "C986"}));
        // The buttons as the user presses them.
        window.Command1->click();
        caption = window.windowTitle();
        // The caption names the file before the overwrite question, also when it is declined.
        window.Command1->click();
        declinedCaption = window.windowTitle();
        atmelSetting = settings.value(QStringLiteral("ATMELpath"));
        window.Command3->click();
        return 0;
    });
    // The three file answers serve the clicks in order: Command1, Command1 again with the
    // overwrite declined, then Command3.
    ui.answerFile(program(QStringLiteral("EEPROM/dump.hex")));
    ui.answerFile(program(QStringLiteral("other.hex"))).answerMessage(Answer::No, "M112");
    ui.answerFile(home(QStringLiteral("atmel/dump.hex")));
    zeige_eeprom(ctx, nullptr);

    EXPECT_EQ(shown, dumpLines(pattern(1024), 0));
    EXPECT_EQ(caption, QStringLiteral(" [ dump.hex ]"));
    EXPECT_EQ(declinedCaption, QStringLiteral(" [ other.hex ]"));
    // "EEPROM folder" starts in the program's EEPROM folder and leaves the ATMEL folder alone;
    // "ATMEL folder" starts there and remembers it.
    EXPECT_EQ(ui.fileFolders,
              (QStringList{program(QStringLiteral("EEPROM")), program(QStringLiteral("EEPROM")),
                           home(QStringLiteral("atmel"))}));
    // Read after the two EEPROM-folder exports, the setting is still empty.
    EXPECT_TRUE(atmelSetting.isEmpty()) << qPrintable(atmelSetting);
    EXPECT_EQ(settings.value(QStringLiteral("ATMELpath")), home(QStringLiteral("atmel/")));
    EXPECT_TRUE(fileBytes(home(QStringLiteral("atmel/dump.hex"))).startsWith(":10000000"));
    // The file holds the image read, not the RAM.
    const QList<QByteArray> lines = fileBytes(program(QStringLiteral("EEPROM/dump.hex"))).split('\n');
    // 1024 bytes make 64 data records plus the end record; splitting at the last line feed leaves
    // an empty piece, hence 66.
    ASSERT_EQ(lines.size(), 66);
    EXPECT_EQ(lines.value(0), ":100000000B30557A9FC4E90E33587DA2C7EC1136E8\r");
    // Record 63 starts at 63 * 16 = 1008, address 03F0.
    EXPECT_EQ(lines.value(63), ":1003F000BBE0052A4F7499BEE3082D52779CC1E6F5\r");
    EXPECT_EQ(lines.value(64), ":00000001FF\r");
    EXPECT_EQ(fileBytes(program(QStringLiteral("other.hex"))), QByteArray("kept"));
}

// An export whose file could not be written leaves the caption as it was: it names the file last
// written, or none.
TEST_F(DumpWindows, TheCaptionNamesNoFileThatCouldNotBeWritten)
{
    ctx.decoder.bild_kopie = pattern(513);
    QStringList captions;
    ui.onModal([&](QDialog& dialog) {
        DumpWindow* shownWindow = dumpWindowOf(dialog);
        if (!shownWindow)
            return 0;
        DumpWindow& window = *shownWindow;
        for (int press = 0; press < 3; ++press) {
            window.Command1->click();
            captions << window.windowTitle();
        }
        return 0;
    });
    // The first and third presses choose a file in a folder that does not exist and get message
    // 94. The second writes EEPROM/dump.hex, so the captions read C983, then dump.hex twice.
    ui.answerFile(program(QStringLiteral("missing/first.hex"))).answerMessage(Answer::Ok, "M94");
    ui.answerFile(program(QStringLiteral("EEPROM/dump.hex")));
    ui.answerFile(program(QStringLiteral("missing/second.hex"))).answerMessage(Answer::Ok, "M94");
    zeige_eeprom(ctx, nullptr);

    // allUsed checks that every queued answer was consumed, so each press really reached a file
    // dialog.
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(captions, (QStringList{"C983", " [ dump.hex ]", " [ dump.hex ]"}));
    EXPECT_FALSE(QFileInfo::exists(program(QStringLiteral("missing"))));
}

TEST_F(DumpWindows, RamViewShowsTheBytesThatArrivedAndSavesThemFrom0360)
{
    // 512 bytes arrive, but the view keeps at most 504: the 63 lines from 0360 to 0550.
    ctx.link.ram_puffer = pattern(512);
    QStringList shown;
    ui.onModal([&](QDialog& dialog) {
        DumpWindow* shownWindow = dumpWindowOf(dialog);
        if (!shownWindow)
            return 0;
        DumpWindow& window = *shownWindow;
        shown = listLines(window.List1);
        // The RAM export passes no caption callback, so the title stays C984 after the save.
        window.Command1_Click();
        EXPECT_EQ((QStringList{window.windowTitle(), window.Command1->text(), window.Command2->text(),
                               window.Command3->text()}),
                  (QStringList{"C984", "C985 RAM", "C827", "C986"}));
        return 0;
    });
    ui.answerFile(program(QStringLiteral("RAM/ram.hex")));
    zeige_ram(ctx, nullptr);

    ASSERT_EQ(shown.size(), 63);
    EXPECT_EQ(lastOf(shown), QStringLiteral("0550  BB E0 05 2A 4F 74 99 BE "));
    const QByteArray file = fileBytes(program(QStringLiteral("RAM/ram.hex")));
    // 504 bytes from 0x0360 make 31 records of 16 and a last record of 8 at 0x0360 + 31 * 16 =
    // 0x0550.
    EXPECT_TRUE(file.startsWith(":10036000"));
    EXPECT_TRUE(file.contains(":08055000"));

    // A short reply (a time-out, or a family that is not waited for) shows what came.
    ctx.link.ram_puffer = pattern(10);
    ui.onModal([&](QDialog& dialog) {
        if (const DumpWindow* window = dumpWindowOf(dialog))
            shown = listLines(window->List1);
        return 0;
    });
    zeige_ram(ctx, nullptr);
    // Ten bytes make one full line at 0360 and a line of two bytes at 0368.
    EXPECT_EQ(shown, dumpLines(pattern(10), 0x0360));
}

} // namespace
