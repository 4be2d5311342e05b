/*
 * Tests the update commands, the unzip window and the about box against a ui fixture, real files
 * under a temporary home, a local HTTP server and ZIP archives built with libzip. Each test queues
 * the answers the ui should give, each paired with the message text the box is expected to show.
 * It then runs a command and checks the files, the recorded messages and that every queued answer
 * was used. In the expected texts, captionText numbers appear with a leading C and messageText
 * numbers with a leading M.
 */
#include "firmware/firmware_test_support.h"
#include "firmware/ueber_uns.h"
#include "firmware/unzip_dialog.h"
#include "firmware/update_commands.h"
#include "platform/zip_archive.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/http_test_server.h"
#include "tests/support/shown_window.h"
#include "tests/support/zip_bytes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <zip.h>

namespace {

// An archive of the given entries (name, content).
void writeZip(const QString& path, const QList<std::pair<const char*, QByteArray>>& entries)
{
    int error = 0;
    // ZIP_TRUNCATE replaces a file already at the path. The archive is only written at zip_close,
    // so each buffer must stay alive until then, and the entries list does.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, data] : entries) {
        // A free flag of 0 leaves the buffer with the caller, so libzip does not free data it does
        // not own.
        zip_source_t* source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        ASSERT_GE(zip_file_add(archive, name, source, 0), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

class Updates : public FirmwareTest
{
  protected:
    // With no name this is the folder itself, which these tests expect updateFolder to give under
    // the test home.
    QString ordavi(const QString& name = {}) const
    {
        return name.isEmpty() ? home(QStringLiteral("Ordavi")) : home(QStringLiteral("Ordavi/") + name);
    }
    // The completion text zip_aktion builds: text 961, the folder, then the separator.
    QString finished() const { return QStringLiteral("M961") + ordavi() + QLatin1Char('/'); }
};

TEST_F(Updates, UnzipAddsZipToTheNameAndUnpacksIntoTheFolder)
{
    writeZip(home(QStringLiteral("update.ZIP")), {{"data/CV_new.txt", "new list"}});
    QString source = home(QStringLiteral("update"));
    QString target = ordavi();
    ui.answerMessage(Answer::Ok, finished());

    // The lowercase word works because zip_aktion upper-cases it. Because "update" lacks the
    // ending, ".ZIP" is added to the caller's string in place, which the next check reads back.
    zip_aktion(ctx, QStringLiteral("unzip"), source, target);

    EXPECT_EQ(source, home(QStringLiteral("update.ZIP")));
    EXPECT_EQ(fileBytes(ordavi(QStringLiteral("data/CV_new.txt"))), QByteArray("new list"));
}

TEST_F(Updates, RefusedArchiveIsReportedAndLeavesTheFolderAsItWas)
{
    QDir().mkpath(ordavi());
    writeBytes(ordavi(QStringLiteral("keep.txt")), "kept");
    const auto before = folderSnapshot(ordavi());
    // The second entry would land outside the target. The snapshot check shows that even the
    // harmless first entry is not left behind, and the message names the refused entry under text
    // 667.
    writeZip(home(QStringLiteral("evil.zip")), {{"fine.txt", "x"}, {"../outside.txt", "y"}});
    QString source = home(QStringLiteral("evil.zip"));
    QString target = ordavi();
    ui.answerMessage(Answer::Ok, "M667\r\n../outside.txt");

    zip_aktion(ctx, QStringLiteral("UNZIP"), source, target);

    EXPECT_EQ(ui.lastRequest().title, QStringLiteral("M962"));
    EXPECT_EQ(ui.lastRequest().icon, Icon::Warning);
    EXPECT_EQ(folderSnapshot(ordavi()), before);
    EXPECT_FALSE(QFileInfo::exists(home(QStringLiteral("outside.txt"))));

    // Bytes that are no archive take the text 666 branch of failureText, and the folder is again
    // untouched.
    writeBytes(home(QStringLiteral("no.zip")), "no archive");
    source = home(QStringLiteral("no.zip"));
    ui.answerMessage(Answer::Ok, "M666");
    zip_aktion(ctx, QStringLiteral("UNZIP"), source, target);
    EXPECT_EQ(folderSnapshot(ordavi()), before);
}

TEST_F(Updates, UnpackingOntoAFullDiskSaysWhy)
{
    QDir().mkpath(ordavi());
    writeBytes(ordavi(QStringLiteral("keep.txt")), "kept");
    const auto before = folderSnapshot(ordavi());
    writeZip(home(QStringLiteral("update.zip")), {{"big.bin", QByteArray(8192, 'x')}});
    QString source = home(QStringLiteral("update.zip"));
    QString target = ordavi();
    ui.answerMessage(Answer::Ok, QStringLiteral("M1 big.bin M94\r\nM831 (") +
                                     QString::fromLocal8Bit(std::strerror(EFBIG)) + QLatin1Char(')'));
    {
        // The limit caps any written file at 4096 bytes, so the 8192-byte entry fails with EFBIG.
        // The braces end the limit before the checks run.
        const FileSizeLimit nearlyFull(4096);
        zip_aktion(ctx, QStringLiteral("UNZIP"), source, target);
    }
    EXPECT_TRUE(ui.allUsed());
    // No partial big.bin is left beside keep.txt.
    EXPECT_EQ(folderSnapshot(ordavi()), before);
}

TEST_F(Updates, EmptySourceOrTargetEndsWithoutAMessage)
{
    QString empty;
    QString target = ordavi();
    QString source = home(QStringLiteral("update.zip"));
    // Both calls return before the module is loaded, so no box at all is recorded.
    zip_aktion(ctx, QStringLiteral("UNZIP"), empty, target);
    zip_aktion(ctx, QStringLiteral("UNZIP"), source, empty);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(Updates, PackingWritesTheEmptyArchiveFirstThenTheFile)
{
    // An older, longer file of that name is replaced whole.
    writeBytes(home(QStringLiteral("pack.zip")), QByteArray(100, 'x'));
    // The 100-byte older file is replaced whole, so only the empty archive's bytes remain.
    ASSERT_TRUE(leere_zip_anlegen(ctx, home(QStringLiteral("pack.zip"))));
    EXPECT_EQ(fileBytes(home(QStringLiteral("pack.zip"))), emptyZipArchive());

    writeBytes(home(QStringLiteral("notes.txt")), "notes");
    QString source = home(QStringLiteral("notes.txt"));
    QString target = home(QStringLiteral("packed"));
    ui.answerMessage(Answer::Ok, finished());
    zip_aktion(ctx, QStringLiteral("ZIPFILE"), source, target);
    // "packed" gains ".ZIP" in the caller's string, and that is the file written.
    EXPECT_EQ(target, home(QStringLiteral("packed.ZIP")));
    ASSERT_TRUE(unzipArchive(target, home(QStringLiteral("check"))).ok());
    EXPECT_EQ(fileBytes(home(QStringLiteral("check/notes.txt"))), QByteArray("notes"));

    // A folder goes in with what it holds; a name ending in .zip in any letter case keeps it.
    QDir().mkpath(home(QStringLiteral("tree/sub")));
    writeBytes(home(QStringLiteral("tree/a.txt")), "a");
    writeBytes(home(QStringLiteral("tree/sub/b.txt")), "b");
    source = home(QStringLiteral("tree"));
    target = home(QStringLiteral("folder.zip"));
    ui.answerMessage(Answer::Ok, finished());
    zip_aktion(ctx, QStringLiteral("zipfolder"), source, target);
    // The ending check upper-cases the last four characters, so ".zip" is kept as it is.
    EXPECT_EQ(target, home(QStringLiteral("folder.zip")));
    ASSERT_TRUE(unzipArchive(target, home(QStringLiteral("folder"))).ok());
    EXPECT_EQ(fileBytes(home(QStringLiteral("folder/a.txt"))), QByteArray("a"));
    EXPECT_EQ(fileBytes(home(QStringLiteral("folder/sub/b.txt"))), QByteArray("b"));

    // Any other word packs nothing and tells the same completion.
    ui.answerMessage(Answer::Ok, finished());
    // "PACK" neither packs nor unpacks. No module is loaded, the default result counts as success
    // after the two-second wait, and the completion message still comes.
    zip_aktion(ctx, QStringLiteral("PACK"), source, target);
    EXPECT_TRUE(ui.allUsed());

    ui.answerMessage(Answer::Ok, "M94\r\nM825");
    // The parent folder does not exist, so the atomic write fails and the box is titled with text
    // 962.
    EXPECT_FALSE(leere_zip_anlegen(ctx, home(QStringLiteral("missing/x.zip"))));
    EXPECT_EQ(ui.lastRequest().title, QStringLiteral("M962"));
}

TEST_F(Updates, DownloadTellsTheOutcomeInTheVoiceOfItsCaller)
{
    const QByteArray update = zipBytes({{"CV_Standart180.txt", "the new list"}});
    HttpTestServer server(HttpTestServer::reply("200 OK", update));
    settings.setValue(QStringLiteral("Update_URL"), server.url(QStringLiteral("files/update.zip")));
    // The two voices differ only on failure: both report success with text 620.
    ui.answerMessage(Answer::Ok, "M620").answerMessage(Answer::Ok, "M620");

    ladeUpdate(ctx, DownloadVoice::MainWindow, 2000);
    ladeUpdate(ctx, DownloadVoice::AboutBox, 2000);

    // The file takes the last path segment of the address, update.zip, and both downloads leave
    // the same bytes.
    EXPECT_EQ(fileBytes(ordavi(QStringLiteral("update.zip"))), update);
    // The wait cursor is reset on every path out of ladeUpdate.
    EXPECT_FALSE(ui.waitCursor);
}

// A sign-in page of a network instead of the update: the update stored before stays, and the
// message says that no update archive came, not that all went well.
TEST_F(Updates, DownloadThatIsNoArchiveKeepsTheOldFileAndSaysSo)
{
    QDir().mkpath(ordavi());
    writeBytes(ordavi(QStringLiteral("update.zip")), "old");
    // A 200 reply whose body is HTML, not a ZIP archive, takes the notAnArchive branch. That
    // branch comes before the voice is checked, so both callers show the same text.
    HttpTestServer portal(HttpTestServer::reply("200 OK", "<html><body>Please sign in</body></html>"));
    settings.setValue(QStringLiteral("Update_URL"), portal.url(QStringLiteral("update.zip")));
    const QString why = QStringLiteral("M621\r\nM925\r\n") + ordavi(QStringLiteral("update.zip"));
    ui.answerMessage(Answer::Ok, why).answerMessage(Answer::Ok, why);

    ladeUpdate(ctx, DownloadVoice::MainWindow, 2000);
    ladeUpdate(ctx, DownloadVoice::AboutBox, 2000);

    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(ui.messages, QStringList({why, why}));
    EXPECT_EQ(ui.lastRequest().icon, Icon::Critical);
    EXPECT_EQ(folderSnapshot(ordavi()), (QMap<QString, QByteArray>{{QStringLiteral("update.zip"), "old"}}));
}

// Without its module beside the program the update commands cannot work: they say which module
// and why the loader refused it, rather than blaming the address, the connection or the archive.
TEST_F(Updates, AnUpdateModuleThatCannotBeLoadedIsNamedWithTheLoadersReason)
{
    HttpTestServer server(HttpTestServer::reply("200 OK", zipBytes({{"a.txt", "a"}})));
    settings.setValue(QStringLiteral("Update_URL"), server.url(QStringLiteral("update.zip")));
    writeZip(home(QStringLiteral("update.zip")), {{"a.txt", "a"}});
    writeBytes(home(QStringLiteral("broken.so")), "no shared object");
    // One path names nothing; the other names a file that is no shared object.
    const QString cases[] = {home(QStringLiteral("missing/libordavi_update.so")),
                             home(QStringLiteral("broken.so"))};
    for (const QString& module : cases) {
        SCOPED_TRACE(module.toStdString());
        // The loader's own words, as the system gives them.
        QString reason;
        // dlopen is asked directly for the loader's own reason. If the file did load, the reason
        // stays empty and the assertion stops the case.
        if (void* handle = dlopen(QFile::encodeName(module).constData(), RTLD_NOW | RTLD_LOCAL))
            dlclose(handle);
        else
            reason = QString::fromLocal8Bit(dlerror());
        ASSERT_FALSE(reason.isEmpty());
        const UpdateModuleLoader load = [&module](SystemError* error) {
            return loadUpdateModule(module, error);
        };
        // The download's text: 621 trimmed, then 926, then the reason.
        const QString why = QStringLiteral("M621\r\nM926\r\n") + reason;
        ui.messages.clear();
        ui.answerMessage(Answer::Ok, why).answerMessage(Answer::Ok, why);
        // zip_aktion's text has no 621; it starts at 926.
        ui.answerMessage(Answer::Ok, QStringLiteral("M926\r\n") + reason);

        ladeUpdate(ctx, DownloadVoice::MainWindow, 2000, load);
        ladeUpdate(ctx, DownloadVoice::AboutBox, 2000, load);
        QString source = home(QStringLiteral("update.zip"));
        QString target = ordavi();
        zip_aktion(ctx, QStringLiteral("UNZIP"), source, target, load);

        EXPECT_TRUE(ui.allUsed());
        EXPECT_EQ(ui.messages, (QStringList{why, why, QStringLiteral("M926\r\n") + reason}));
        EXPECT_EQ(ui.lastRequest().title, QStringLiteral("M962"));
        EXPECT_FALSE(ui.waitCursor);
    }
    // The module failure returns before downloadFile and before the unpacking, so the server is
    // never asked and the Ordavi folder is never created.
    EXPECT_EQ(server.requests(), 0);
    EXPECT_FALSE(QFileInfo::exists(ordavi()));
}

TEST_F(Updates, FailedDownloadChangesNothing)
{
    QDir().mkpath(ordavi());
    writeBytes(ordavi(QStringLiteral("update.zip")), "old");
    for (const QByteArray& reply :
         {HttpTestServer::reply("404 Not Found", "none"), HttpTestServer::reply("200 OK", {})}) {
        // The trace shows the status line, the reply up to its first carriage return.
        SCOPED_TRACE(reply.left(reply.indexOf('\r')).toStdString());
        HttpTestServer server(reply);
        settings.setValue(QStringLiteral("Update_URL"), server.url(QStringLiteral("update.zip")));
        ui.answerMessage(Answer::Ok, "M960");
        // The main window's voice gives only 960, while the about box joins 621, 622 and 623 with
        // no line breaks between them.
        ui.answerMessage(Answer::Ok, "M621M622M623");

        ladeUpdate(ctx, DownloadVoice::MainWindow, 2000);
        ladeUpdate(ctx, DownloadVoice::AboutBox, 2000);

        EXPECT_TRUE(ui.allUsed());
        EXPECT_EQ(ui.lastRequest().icon, Icon::Critical);
        EXPECT_EQ(folderSnapshot(ordavi()),
                  (QMap<QString, QByteArray>{{QStringLiteral("update.zip"), "old"}}));
    }
}

// A disk that takes no file: the download's failure text names the file and the cause, and what
// stood there before stays as it was, without a partial file beside it.
TEST_F(Updates, DownloadOntoADiskThatRefusesTheFileSaysWhy)
{
    // An archive of more bytes than the nearly full disk takes.
    HttpTestServer server(HttpTestServer::reply("200 OK", zipBytes({{"big.bin", QByteArray(8192, 'x')}})));
    settings.setValue(QStringLiteral("Update_URL"), server.url(QStringLiteral("update.zip")));
    const QString tooLarge =
        QStringLiteral("M831 (") + QString::fromLocal8Bit(std::strerror(EFBIG)) + QLatin1Char(')');
    // Three ways a disk refuses the file, each with the file named in the text and the cause
    // expected after it.
    const struct
    {
        const char* what;
        std::function<void()> prepare;
        rlim_t sizeLimit;
        QString concerned;
        QString cause;
    } cases[] = {
        {"a nearly full disk",
         [&] {
             QDir().mkpath(ordavi());
             writeBytes(ordavi(QStringLiteral("update.zip")), "old");
         },
         4096, ordavi(QStringLiteral("update.zip")), tooLarge},
        {"a folder in the file's place", [&] { QDir().mkpath(ordavi(QStringLiteral("update.zip/keep"))); },
         RLIM_INFINITY, ordavi(QStringLiteral("update.zip")), QStringLiteral("M827")},
        {"a file in the folder's place", [&] { writeBytes(ordavi(), "not a folder"); }, RLIM_INFINITY,
         ordavi(), QStringLiteral("M825")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Whatever the last case left at that name is removed, whether it was a folder or a file.
        QDir(ordavi()).removeRecursively();
        QFile::remove(ordavi());
        c.prepare();
        // The snapshot covers the whole home, so a partial file anywhere would show.
        const auto before = folderSnapshot(home());
        // Neither the address nor the connection is blamed: the download failed, this file, this cause.
        const QString why =
            QStringLiteral("M621\r\nM1 ") + c.concerned + QStringLiteral(" M94\r\n") + c.cause;
        ui.messages.clear();
        ui.answerMessage(Answer::Ok, why).answerMessage(Answer::Ok, why);
        {
            // RLIM_INFINITY leaves file sizes unlimited, so only the first case is limited.
            const FileSizeLimit limit(c.sizeLimit);
            ladeUpdate(ctx, DownloadVoice::MainWindow, 2000);
            ladeUpdate(ctx, DownloadVoice::AboutBox, 2000);
        }
        EXPECT_TRUE(ui.allUsed());
        EXPECT_EQ(ui.messages, QStringList({why, why}));
        EXPECT_EQ(ui.lastRequest().icon, Icon::Critical);
        EXPECT_EQ(folderSnapshot(home()), before);
    }
}

TEST_F(Updates, AddressIsTheSettingElseText581)
{
    ctx.texts.texte_var[581] = QStringLiteral("    https://example.invalid/u.zip");
    EXPECT_EQ(updateAddress(ctx), QStringLiteral("https://example.invalid/u.zip"));
    // Once the setting exists it wins over text 581.
    settings.setValue(QStringLiteral("Update_URL"), QStringLiteral("http://other.invalid/v.zip"));
    EXPECT_EQ(updateAddress(ctx), QStringLiteral("http://other.invalid/v.zip"));
}

// A key pressed where the shown window has the focus.
std::function<void(Unzip_Dialog&)> press(Qt::Key key)
{
    // The window must be active, or the key would not reach its focus widget. Without a focus
    // widget, the key goes to the window itself.
    return [key](Unzip_Dialog& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(waitUntilActive(&window));
        QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, key);
        EXPECT_FALSE(window.isVisible()) << "the key left the window open";
    };
}

// OK, and Enter, which presses OK, unpack the archive.
TEST_F(Updates, UnzipCommandUnpacksOnlyAfterOk)
{
    writeZip(program(QStringLiteral("update.zip")), {{"a.txt", "a"}});
    const struct
    {
        const char* what;
        std::function<void(Unzip_Dialog&)> close;
        bool unpacked;
    } cases[] = {
        {"Abbrechen", [](Unzip_Dialog& d) { d.CancelButton_Click(); }, false},
        {"close box", [](Unzip_Dialog& d) { d.reject(); }, false},
        {"Escape", press(Qt::Key_Escape), false},
        {"OK", [](Unzip_Dialog& d) { d.OKButton_Click(); }, true},
        {"Enter", press(Qt::Key_Return), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The chooser's answer is queued for each case, because each unzip_befehl builds a new
        // window that asks again.
        ui.answerFile(program(QStringLiteral("update.zip")));
        // This runs while the window is modal. Closing it here lets showModal return, and
        // unzip_befehl then reads the flag.
        ui.onModal([&](QDialog& dialog) {
            auto& window = static_cast<Unzip_Dialog&>(dialog);
            EXPECT_EQ((QStringList{window.windowTitle(), window.Label1_0->text(), window.Label1_1->text(),
                                   window.OKButton->text(), window.CancelButton->text()}),
                      (QStringList{"C869", "C870", "C871", "C609", "C827"}));
            EXPECT_EQ(window.Zip_File->text(), program(QStringLiteral("update.zip")));
            EXPECT_EQ(window.Zip_Ordner->text(), ordavi());
            // The boxes only show the choice: nothing typed there could change it.
            EXPECT_TRUE(window.Zip_File->isReadOnly() && window.Zip_Ordner->isReadOnly())
                << "the boxes take typing";
            c.close(window);
            return 0;
        });
        // Only an unpacking case shows the completion message, so only there is an answer queued.
        if (c.unpacked)
            ui.answerMessage(Answer::Ok, finished());
        unzip_befehl(ctx, nullptr);
        EXPECT_EQ(QFileInfo::exists(ordavi(QStringLiteral("a.txt"))), c.unpacked);
        // The unpacked file is removed so that the next case starts without it.
        QFile::remove(ordavi(QStringLiteral("a.txt")));
    }
    // The first chooser starts in the program folder because Ordavi does not exist yet. The first
    // valid choice then creates it, so later choosers start in Ordavi.
    EXPECT_EQ(ui.fileFolders.value(0), program());
}

TEST_F(Updates, ArchiveChoiceStartsWhereTheDownloadStoredTheUpdate)
{
    for (int run = 0; run < 2; ++run) {
        // An empty answer returns before the folder is made, so the test creates it itself between
        // the two runs.
        ui.answerFile({}).answerMessage(Answer::Ok, "M223");
        ui.onModal([](QDialog& dialog) {
            static_cast<Unzip_Dialog&>(dialog).CancelButton_Click();
            return 0;
        });
        unzip_befehl(ctx, nullptr);
        QDir().mkpath(ordavi());
    }
    EXPECT_EQ(ui.fileFolders, (QStringList{program(), ordavi()}));
}

TEST_F(Updates, CancelledArchiveChoiceUnpacksNothing)
{
    ui.answerFile({}).answerMessage(Answer::Ok, "M223");
    ui.onModal([](QDialog& dialog) {
        auto& window = static_cast<Unzip_Dialog&>(dialog);
        EXPECT_EQ(window.Zip_File->text(), QString());
        EXPECT_EQ(window.Zip_Ordner->text(), QString());
        // Even OK unpacks nothing: the source is empty, so zip_aktion returns at once, and 223
        // stays the only message.
        window.OKButton_Click();
        return 0;
    });
    unzip_befehl(ctx, nullptr);
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("M223")});
}

class AboutBox : public FirmwareTest
{
  protected:
    AboutBox()
    {
        // Menu texts 189 and 190 give the two command buttons their captions.
        ctx.texts.texte_var[581] = QStringLiteral("    https://example.invalid/update.zip");
        for (int n : {189, 190})
            ctx.texts.texte_mnu[n] = QStringLiteral("    N%1\tmenu").arg(n);
        // The unzip command only counts its calls here, and openAddress records instead of opening
        // the address.
        about = std::make_unique<Ueber_uns>(ctx, [this] { ++unzips; });
        about->openAddress = [this](const QUrl& url) {
            opened << url.toString();
            return true;
        };
    }

    int unzips = 0;
    QStringList opened;
    std::unique_ptr<Ueber_uns> about;
};

TEST_F(AboutBox, ShowsNameVersionDecodersAndTheUpdateAddress)
{
    EXPECT_EQ(about->windowTitle(), QStringLiteral("C605 Ordavi"));
    EXPECT_EQ(about->lblTitle->text(), QStringLiteral("Ordavi"));
    EXPECT_TRUE(about->lblVersion->text().startsWith(QStringLiteral("C607 : ")));
    EXPECT_FALSE(about->lblVersion->text().contains(QStringLiteral("R07_30")));
    EXPECT_EQ(about->Text1->toPlainText(), QStringLiteral("C608\n\nC613\nMV04 -> MV08 + MV09, MV10 + M848."));
    EXPECT_EQ(about->Label1->text(), QStringLiteral("M580  https://example.invalid/update.zip"));
    EXPECT_EQ(about->cmdOK->text(), QStringLiteral("C609"));
    EXPECT_EQ(about->cmdSysInfo->text(), QStringLiteral("C610"));
    EXPECT_EQ(about->Command1->text(), QStringLiteral("N189"));
    EXPECT_EQ(about->Command2->text(), QStringLiteral("N190"));
}

TEST_F(AboutBox, AddressOpensOnlyAsAWebAddress)
{
    EXPECT_TRUE(about->Label1_Click());
    // An address without a scheme and a file address are both refused, so only the first, https
    // address is recorded.
    for (const char* other : {"www.example.invalid/update.zip", "file:///etc/passwd"}) {
        settings.setValue(QStringLiteral("Update_URL"), QString::fromLatin1(other));
        EXPECT_FALSE(about->Label1_Click()) << other;
    }
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://example.invalid/update.zip")});
}

TEST_F(AboutBox, SystemInformationToolIsTheProgramOfTheSetting)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("true"));
    ASSERT_FALSE(program.isEmpty());
    // PATH points at a folder that does not exist, so only the program named in the setting can be
    // started.
    const ScopedEnv noKnownTools("PATH", dir.filePath(QStringLiteral("nothing")));
    settings.setValue(QStringLiteral("SysInfo"), program);
    about->cmdSysInfo->click();
    EXPECT_TRUE(ui.messages.isEmpty());

    settings.setValue(QStringLiteral("SysInfo"), QString());
    // With the setting empty and no tool on PATH, message 237 reports that nothing started.
    ui.answerMessage(Answer::Ok, QStringLiteral("M237"));
    about->cmdSysInfo->click();
    EXPECT_TRUE(ui.allUsed());
}

TEST_F(AboutBox, ButtonsRunTheirCommands)
{
    bool toolStarts = false;
    // The first call fails to start the tool and shows 237. The second starts it and shows
    // nothing, so one queued answer covers both.
    about->startTool = [&] { return toolStarts; };
    ui.answerMessage(Answer::Ok, "M237");
    about->cmdSysInfo_Click();
    toolStarts = true;
    about->cmdSysInfo_Click();

    about->Command1_Click();
    EXPECT_EQ(unzips, 1);

    // A closed local port makes the download fail to connect, which gives the about box's three
    // joined texts.
    settings.setValue(QStringLiteral("Update_URL"),
                      QStringLiteral("http://127.0.0.1:%1/u.zip").arg(closedLocalPort()));
    ui.answerMessage(Answer::Ok, "M621M622M623");
    about->Command2_Click();
}

} // namespace
