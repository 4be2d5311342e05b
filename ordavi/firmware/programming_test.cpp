#include "app/main_controls.h"
#include "firmware/firmware_ablauf.h"
#include "firmware/firmware_test_support.h"
#include "firmware/intel_hex.h"
#include "firmware/upgrade.h"
#include "link/schreibe_cv.h"
#include "tests/support/answering_module.h"
#include "tests/support/list_ends.h"
#include "tools/decoder-sim/decoder_sim.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>

namespace {

QByteArray hexBytes(const char* spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

// An EEPROM image as the reset files hold it: it begins A8 04 A0 0C.
QByteArray resetImage(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + 5) & 0xFF);
    bytes.replace(0, 4, hexBytes("A8 04 A0 0C"));
    return bytes;
}

// The Upgrade window against the simulated programming adapter on a pseudo-terminal of its own.
class Programming : public FirmwareTest
{
  protected:
    Programming()
    {
        QString error;
        if (!adapter.start(&error))
            ADD_FAILURE() << "no simulated adapter: " << qPrintable(error);
        settings.setValue(QStringLiteral("Programmer_Port"), adapter.devicePath());
        QDir().mkpath(home(QStringLiteral("Upgrade")));
    }

    // Writes the file into ~/Upgrade and lets the window program it; `during` runs on every turn
    // of the event loop while the window waits.
    void program(const QByteArray& file, const QString& name = QStringLiteral("reset.hex"),
                 const std::function<void(Upgrade&)>& during = {})
    {
        const QString path = home(QStringLiteral("Upgrade/") + name);
        writeBytes(path, file);
        ui.answerFile(path);
        NoMainControls haupt;
        Upgrade upgrade(ctx, haupt);
        // The reply time of a module that answers (tests/support/answering_module.h): a shorter
        // one lets a loaded machine turn an answer on its way into a silence.
        upgrade.Timer1.setInterval(2000);
        upgrade.reopenPauseSeconds = during ? 0.5 : 0.02;
        QTimer watcher;
        if (during) {
            QObject::connect(&watcher, &QTimer::timeout, [&] { during(upgrade); });
            watcher.start(0);
        }
        upgrade.Form_Load();
        EXPECT_FALSE(upgrade.MSComm2.isOpen());
    }

    // Opens the window with no programmer port chosen: it says so (text 742) and programs nothing.
    void loadWithoutPort(Upgrade& upgrade)
    {
        settings.setValue(QStringLiteral("Programmer_Port"), QString());
        const ScopedEnv port("ORDAVI_PROGRAMMER_PORT", QString());
        ui.answerMessage(Answer::Ok, "M742");
        upgrade.Form_Load();
    }

    static QByteArray hexFile(const QByteArray& bytes)
    {
        return intelHexLines(bytes).join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
    }

    DecoderSim adapter{DecoderSim::Programmer{}};
};

TEST_F(Programming, ProgressWindowSpeaksTheChosenLanguage)
{
    Firmware_Ablauf window(ctx, 64);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("M966"));
    EXPECT_EQ(window.Text1->text(), QStringLiteral("M308\n\nM309\nM310\nM311\nM324"));
    EXPECT_EQ(window.ProgressBar1->maximum(), 64);
}

TEST_F(Programming, SessionProgramsBytes0To255WithoutErasingTheChip)
{
    // A file of 64 records: only the first 16 (bytes 0 to 255) are sent.
    const QByteArray image = resetImage(1024);

    program(hexFile(image));

    EXPECT_TRUE(ui.messages.isEmpty());
    const QList<QByteArray> frames = adapter.adapterFrames();
    ASSERT_EQ(frames.size(), 9 + 64 + 1);
    const QList<QByteArray> session = {
        hexBytes("1B 01 00 01 0E 01 14"),
        hexBytes("1B 02 00 03 0E 02 96 01 81"),
        hexBytes("1B 03 00 03 0E 02 97 00 80"),
        hexBytes("1B 04 00 03 0E 02 98 02 8A"),
        hexBytes("1B 05 00 03 0E 02 94 2A AF"),
        hexBytes("1B 01 00 01 0E 01 14"),
        hexBytes("1B 02 00 03 0E 02 9E 01 89"),
        hexBytes("1B 03 00 0C 0E 10 C8 64 19 20 00 53 03 AC 53 00 00 30"),
        hexBytes("1B 05 00 05 0E 06 00 00 00 00 13"),
    };
    EXPECT_EQ(frames.mid(0, 9), session);
    EXPECT_EQ(frames.value(9), hexBytes("1B 06 00 0E 0E 15 00 04 C1 14 C1 C2 A0 00 00 A8 04 A0 0C 7A"));
    for (int k = 0; k < 64; ++k) {
        const QByteArray& frame = frames[9 + k];
        EXPECT_EQ(quint8(frame[1]), 6 + k);
        EXPECT_EQ(frame.mid(15, 4), image.mid(4 * k, 4)) << "frame " << k;
    }
    EXPECT_EQ(lastOf(frames), hexBytes("1B 46 00 03 0E 11 01 01 41"));
    for (const QByteArray& frame : frames)
        EXPECT_NE(quint8(frame[5]), 0x12) << "chip erase";

    const QByteArray eeprom = adapter.adapterEeprom();
    EXPECT_EQ(eeprom.left(256), image.left(256));
    EXPECT_EQ(eeprom.mid(256), QByteArray(1024 - 256, char(0xFF)));
    EXPECT_TRUE(ctx.editor.decoder_gelesen);
    EXPECT_EQ(ctx.editor.cv_anzahl, 184);
    // The progress window closed itself.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << qPrintable(window->objectName());
}

TEST_F(Programming, FaultyAnswerStopsAtItsFrameWithOneMessage)
{
    using Kind = AdapterFault::Kind;
    const struct
    {
        Kind kind;
        const char* cause;
        bool carriedOut; // the adapter wrote the frame's bytes before its answer went wrong
    } cases[] = {
        {Kind::Silence, "M624", false},    {Kind::Short, "M625", true},
        {Kind::Long, "M625", true},        {Kind::BadStatus, "M625", false},
        {Kind::BadChecksum, "M625", true}, {Kind::WrongSequence, "M625", true},
    };
    const QByteArray image = resetImage(256);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        DecoderSim fresh{DecoderSim::Programmer{}};
        ASSERT_TRUE(fresh.start());
        settings.setValue(QStringLiteral("Programmer_Port"), fresh.devicePath());
        // Data frame 4 carries bytes 16 to 19.
        fresh.setAdapterFault({c.kind, 10});
        ui.answerMessage(Answer::Ok, QLatin1String(c.cause) + QStringLiteral("\r\nM83\r\nM321"));

        program(hexFile(image));

        EXPECT_TRUE(ui.lastMessage().endsWith(QStringLiteral("M323\r\n\r\nEEPROM 0010")));
        const QList<QByteArray> frames = fresh.adapterFrames();
        ASSERT_EQ(frames.size(), 9 + 5 + 1);
        EXPECT_EQ(quint8(frames.value(13)[1]), 10);
        EXPECT_EQ(lastOf(frames), hexBytes("1B 46 00 03 0E 11 01 01 41"));
        const int written = c.carriedOut ? 20 : 16;
        EXPECT_EQ(fresh.adapterEeprom().left(written), image.left(written));
        EXPECT_EQ(fresh.adapterEeprom().mid(written, 4), QByteArray(4, char(0xFF)));
    }
}

TEST_F(Programming, AnswerInTwoPiecesIsWaitedForWhole)
{
    adapter.setAdapterFault({AdapterFault::Kind::Split, 10});
    program(hexFile(resetImage(256)));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(adapter.adapterEeprom().left(256), resetImage(256));
}

TEST_F(Programming, SilentAdapterIsReportedAtTheSignOn)
{
    adapter.setAdapterFault({AdapterFault::Kind::Silence, -1});
    ui.answerMessage(Answer::Ok, "M624");
    program(hexFile(resetImage(256)));
    EXPECT_EQ(adapter.adapterFrames(), QList<QByteArray>{hexBytes("1B 01 00 01 0E 01 14")});
    EXPECT_FALSE(ui.lastMessage().contains(QStringLiteral("EEPROM")));
}

TEST_F(Programming, FaultyFileIsNamedWithItsLineAndNothingIsSent)
{
    const QByteArray good = hexFile(resetImage(256));
    QList<QByteArray> lines = good.split('\n');
    ASSERT_EQ(lines.size(), 18); // sixteen records, the end record and the empty rest
    const auto with = [&](int index, const QByteArray& line) {
        QList<QByteArray> changed = lines;
        changed[index] = line + "\r";
        return changed.join('\n');
    };
    const auto without = [&](int from, int count) {
        QList<QByteArray> changed = lines;
        changed.remove(from, count);
        return changed.join('\n');
    };
    QByteArray lower = good;
    lower.replace(":10000000A804", ":10000000a804");
    const struct
    {
        const char* what;
        QByteArray file;
        const char* message;
    } cases[] = {
        {"lower-case start", lower, "M1 reset.hex\r\nM674 1: M682"},
        {"leading blank", " " + good, "M1 reset.hex\r\nM674 1: M682"},
        {"another image", hexFile(QByteArray(256, '\0')), "M1 reset.hex\r\nM674 1: M682"},
        {"checksum", with(4, lines.value(4).chopped(3) + "00"), "M1 reset.hex\r\nM674 5: M677"},
        {"extended address", with(2, ":020000040000FA"), "M1 reset.hex\r\nM674 3: M678"},
        {"a record twice", with(3, lines.value(2).chopped(1)), "M1 reset.hex\r\nM674 4: M680"},
        {"no end record", without(16, 1), "M1 reset.hex\r\nM674 17: M681"},
        {"fifteen records", without(15, 1), "M1 reset.hex\r\nM683"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.answerMessage(Answer::Ok, QLatin1String(c.message));
        program(c.file);
        EXPECT_EQ(ui.lastMessage(), QLatin1String(c.message));
    }
    EXPECT_TRUE(adapter.adapterFrames().isEmpty());
    EXPECT_TRUE(adapter.received().isEmpty());
}

TEST_F(Programming, FileIsChosenInUpgradeAndACancelSendsNothing)
{
    ui.answerFile({}).answerMessage(Answer::Ok, "M223");
    NoMainControls haupt;
    Upgrade upgrade(ctx, haupt);
    upgrade.Form_Load();
    EXPECT_EQ(ui.fileFolders,
              QStringList{home(QStringLiteral("Upgrade/eeprom_reset_Chip_6D_30April23_Spur=AUS.hex"))});
    EXPECT_TRUE(adapter.received().isEmpty());
}

TEST_F(Programming, WithoutAChosenPortNothingIsOpenedOrSent)
{
    NoMainControls haupt;
    Upgrade upgrade(ctx, haupt);
    loadWithoutPort(upgrade);
    EXPECT_TRUE(ui.allUsed());
    EXPECT_TRUE(ui.fileFolders.isEmpty()) << "no file is chosen either";
    EXPECT_TRUE(upgrade.MSComm2.device().isEmpty());
    EXPECT_TRUE(adapter.received().isEmpty());
}

// The upgrade counts the decoder as read, and the list shown as the one of the decoder whose rules
// it follows: a decoder of another kind on the interface module gets none of its values.
TEST_F(Programming, AfterTheUpgradeTheListShownGoesIntoNoOtherKindOfDecoder)
{
    NoMainControls haupt;
    Upgrade upgrade(ctx, haupt);
    loadWithoutPort(upgrade);
    ASSERT_TRUE(ctx.editor.decoder_gelesen);

    DecoderSim module("80");
    ASSERT_TRUE(module.start());
    ctx.link.com_geraet = module.devicePath();
    useAnsweringModuleTimers(ctx.link);
    ctx.editor.aktuelle_cv = 70;
    ui.answerMessage(Answer::Ok, "M201\r\nM202 MV04\r\n\r\nM214\r\n\r\nM215");
    EXPECT_FALSE(schreibe_cv(ctx, haupt, 12));
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(module.requests(), QList<QByteArray>{"%"});
    ctx.link.MSComm1.close();
}

TEST_F(Programming, ATargetLeftInProgrammingModeIsTold)
{
    // Leaving programming mode is the message after the last data frame: sequence number 70.
    adapter.setAdapterFault({AdapterFault::Kind::Silence, 70});
    ui.answerMessage(Answer::Ok, "M743");
    program(hexFile(resetImage(256)));
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("M743")});
    EXPECT_EQ(adapter.adapterEeprom().left(256), resetImage(256));
}

TEST_F(Programming, AnAdapterGoneBeforeThePortReopensGivesTheRunsFailureTexts)
{
    ui.answerMessage(Answer::Ok, "M83\r\nM321");
    // The session has set its parameters and closed the port to open it again: the adapter goes.
    program(hexFile(resetImage(256)), QStringLiteral("reset.hex"), [this](Upgrade& upgrade) {
        if (adapter.adapterFrames().size() == 5 && !upgrade.MSComm2.isOpen())
            adapter.stop();
    });
    ASSERT_TRUE(ui.allUsed());
    // Whether the reopening finds the device gone or a device that no longer answers, the run's
    // own failure texts are told.
    EXPECT_TRUE(ui.messages.value(0).contains(QStringLiteral("M321\r\n\r\nM322\r\nM323")))
        << ui.messages.value(0).toStdString();
    EXPECT_EQ(adapter.adapterFrames().size(), 5);
}

TEST_F(Programming, PortThatCannotBeOpenedIsReported)
{
    // The environment names the port before the setting does.
    const ScopedEnv port("ORDAVI_PROGRAMMER_PORT", dir.filePath(QStringLiteral("no-such-port")));
    ui.answerMessage(Answer::Ok, "no-such-port");
    program(hexFile(resetImage(256)));
    EXPECT_TRUE(adapter.received().isEmpty());
}

} // namespace
