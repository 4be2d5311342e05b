#include "tests/support/list_ends.h"
#include "tools/decoder-sim/family_image.h"
#include "tools/decoder-sim/sim_test_line.h"

#include <QElapsedTimer>

namespace {

using Kind = SimFault::Kind;

SimFault fault(Kind kind, const QByteArray& step = {})
{
    SimFault result;
    result.kind = kind;
    result.step = step;
    return result;
}

} // namespace

TEST_F(SimLineTest, EachFamilyIdentifiesItselfAndSendsItsImage)
{
    const QByteArray families[] = {"04", "14", "15", "16", "24", "25", "26", "27", "28", "80", "81", "A7"};
    for (const QByteArray& family : families) {
        SCOPED_TRACE(family.constData());
        sim.setFamily(family);
        EXPECT_EQ(exchange("%", 2), family);
        const qsizetype length = family == "27" || family == "28" ? 1024 : 512;
        const QByteArray reply = exchange("ER", length + 1, Count::Exactly);
        ASSERT_FALSE(timedOut);
        EXPECT_EQ(reply.left(length), sim.image());
        EXPECT_EQ(lastOf(reply), checkByte(sim.image()));
    }
}

TEST_F(SimLineTest, ImageClosesWithItsSumModulo256)
{
    QByteArray image(512, '\0');
    image.replace(0, 3, bytes({98, 200, 55}));
    sim.setImage(image);
    EXPECT_EQ(lastOf(exchange("ER", 513)), char(97));

    sim.setImage(QByteArray(512, char(255)));
    EXPECT_EQ(lastOf(exchange("ER", 513)), char(0));
}

TEST(FamilyImage, DefaultsCarryTheBytesTheReadOutLooksAt)
{
    const auto at = [](const QByteArray& image, int position) { return quint8(image[position - 1]); };
    const QByteArray mv07 = defaultImage("27");
    EXPECT_EQ(at(mv07, 1) + at(mv07, 2), 172);
    EXPECT_EQ(at(mv07, 72), 3);
    EXPECT_EQ(at(mv07, 192), 1);
    EXPECT_EQ(at(defaultImage("16"), 192), 0);
    EXPECT_EQ(at(defaultImage("80"), 478), 42);
    EXPECT_EQ(defaultRam(225).size(), 225);
}

TEST_F(SimLineTest, CvWriteLandsWhereTheFamilyKeepsTheCv)
{
    EXPECT_EQ(exchange("%", 2), "27");
    EXPECT_EQ(exchange("EWS", 1), bytes({6}));
    EXPECT_EQ(exchange(bytes({28, 6, 34}), 1), bytes({6}));
    EXPECT_EQ(sim.requests(), QList<QByteArray>({"%", "EWS", bytes({28, 6, 34})}));
    EXPECT_EQ(sim.received(), QByteArray("%EWS") + bytes({28, 6, 34}));

    // The MV07 and MV08 with firmware variant 4 (image byte 73) keep CV2 and CV5 in the bytes of
    // CV163 and CV164, apart from their speed steps.
    const struct
    {
        QByteArray family;
        int cv;
        int position;
        int firmware = 0;
    } cases[] = {
        {"27", 29, 189},     {"27", 200, 831}, {"15", 138, 343},  {"A7", 181, 346},
        {"80", 23, 463},     {"27", 2, 55, 3}, {"27", 2, 794, 4}, {"28", 5, 795, 4},
        {"28", 163, 794, 4}, {"27", 70, 1, 4}, {"28", 97, 55, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family.constData());
        sim.setFamily(c.family);
        if (c.firmware != 0) {
            QByteArray image = sim.image();
            image[73 - 1] = char(c.firmware);
            sim.setImage(image);
        }
        exchange("EWS", 1);
        EXPECT_EQ(exchange(bytes({c.cv - 1, 99, (c.cv - 1 + 99) % 256}), 1), bytes({6}));
        EXPECT_EQ(sim.image()[c.position - 1], char(99)) << "CV" << c.cv;
    }

    // CV99 is computed from a byte, not kept in one: acknowledged, and nothing changes.
    sim.setFamily("27");
    const QByteArray before = sim.image();
    exchange("EWS", 1);
    EXPECT_EQ(exchange(bytes({98, 100, 198}), 1), bytes({6}));
    EXPECT_EQ(sim.image(), before);

    // A map of the test's own puts the CV elsewhere.
    sim.setCvMap([](int cv) { return cv == 29 ? 7 : 0; });
    exchange("EWS", 1);
    exchange(bytes({28, 5, 33}), 1);
    EXPECT_EQ(sim.image()[7 - 1], char(5));
    EXPECT_EQ(sim.image()[189 - 1], before[189 - 1]);
}

// A decoder of the newer layout keeps each speed step with its complement to 184 in the byte after
// it; the older layout (163 and 9 at step 28) has no such pair, and the module has no speed steps.
TEST_F(SimLineTest, ASpeedStepOfTheNewerLayoutKeepsItsComplement)
{
    const struct
    {
        QByteArray family;
        int cv, position;
        int before[2]; // the step's byte and the byte after it
        int value;
        int after; // the byte after the step
    } cases[] = {
        {"15", 70, 1, {163, 21}, 100, 84},  {"15", 5, 1, {163, 21}, 180, 4},
        {"27", 97, 55, {1, 183}, 0, 184},   {"A7", 2, 55, {10, 174}, 30, 154},
        {"15", 70, 1, {163, 9}, 100, 9},    {"15", 70, 1, {163, 21}, 200, 21},
        {"80", 100, 1, {163, 21}, 100, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family.toStdString() + " CV" + std::to_string(c.cv) + " = " + std::to_string(c.value));
        sim.setFamily(c.family);
        QByteArray image = sim.image();
        image[c.position - 1] = char(c.before[0]);
        image[c.position] = char(c.before[1]);
        sim.setImage(image);
        exchange("EWS", 1);
        EXPECT_EQ(exchange(bytes({c.cv - 1, c.value, (c.cv - 1 + c.value) % 256}), 1), bytes({6}));
        EXPECT_EQ(quint8(sim.image()[c.position - 1]), c.value);
        EXPECT_EQ(quint8(sim.image()[c.position]), c.after);
    }
}

TEST_F(SimLineTest, FramesWithAWrongCheckByteAreRefusedAndNotApplied)
{
    const QByteArray before = sim.image();
    exchange("EWS", 1);
    EXPECT_EQ(exchange(bytes({199, 100, 44}), 1), bytes({21}));
    exchange("EWX", 1);
    EXPECT_EQ(exchange(bytes({2, 40, 75, 65, 77, 80, 49, 55, 48, 49, 29}), 1), bytes({21}));
    EXPECT_EQ(sim.image(), before);
}

TEST_F(SimLineTest, ServoAndMaintenanceFramesAreAcknowledgedAndRecorded)
{
    const QByteArray servo = bytes({2, 44, 46});
    const QByteArray header = bytes({2, 40, 75, 65, 77, 80, 49, 55, 48, 49, 28});
    const QByteArray entry = bytes({48, 53, 48, 51, 50, 52, 49, 50, 145});
    for (const auto& [command, frame] : {std::pair{"EWM", servo}, {"EWX", header}, {"EWB", entry}}) {
        EXPECT_EQ(exchange(command, 1), bytes({6})) << command;
        EXPECT_EQ(exchange(frame, 1), bytes({6})) << command;
    }
    EXPECT_EQ(sim.requests(), QList<QByteArray>({"EWM", servo, "EWX", header, "EWB", entry}));
    // The header frame names its EEPROM address 0x0228, which is image bytes 553 to 560.
    EXPECT_EQ(sim.image().mid(552, 8), QByteArray("KAMP1701"));
}

TEST_F(SimLineTest, RamReplyHasTheLengthSet)
{
    EXPECT_EQ(exchange("RR", 512, Count::Exactly), defaultRam(512));
    sim.setRam(defaultRam(225));
    EXPECT_EQ(exchange("RR", 225, Count::Exactly), defaultRam(225));
}

TEST_F(SimLineTest, FaultsAsSeenOnTheWire)
{
    const QByteArray image = sim.image();
    const QByteArray goodImage = image + checkByte(image);
    struct Case
    {
        SimFault fault;
        QByteArray request;
        QByteArray reply;
        bool endsByTimer;
    };
    SimFault otherFamily = fault(Kind::OtherFamily);
    otherFamily.otherFamily = "a7";
    const Case cases[] = {
        {fault(Kind::Silence), "%", {}, true},
        {fault(Kind::Silence, "ER"), "%", "27", false},
        {fault(Kind::Refusal), "EWS", bytes({21}), false},
        {fault(Kind::WrongCheckByte), "ER", image + char(checkByte(image) + 1), false},
        {fault(Kind::Truncated), "ER", image, true},
        {fault(Kind::Truncated, "%"), "%", "2", true},
        {fault(Kind::ExtraByte), "ER", goodImage + '\0', true},
        {otherFamily, "%", "a7", false},
        {fault(Kind::ThreeCharacters), "%", "27\r", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.constData());
        SCOPED_TRACE(int(c.fault.kind));
        sim.setFault(c.fault);
        // As the program waits: at least the two bytes of a family code, exactly a whole image.
        const bool wholeImage = c.request == "ER";
        const qsizetype awaited = wholeImage ? 1025 : c.request == "%" ? 2 : 1;
        const Count rule = wholeImage ? Count::Exactly : Count::AtLeast;
        const QByteArray reply = c.endsByTimer
                                     ? exchangeUntilTimeOut(c.request, awaited, rule, c.reply.size())
                                     : exchange(c.request, awaited, rule);
        EXPECT_EQ(timedOut, c.endsByTimer);
        EXPECT_EQ(reply, c.reply);
    }
}

TEST_F(SimLineTest, FaultOnSomeCvsLeavesTheOtherFrames)
{
    SimFault refused = fault(Kind::Refusal, "frame");
    refused.cvs = {17, 19};
    sim.setFault(refused);
    exchange("EWS", 1);
    EXPECT_EQ(exchange(bytes({16, 3, 19}), 1), bytes({21}));
    exchange("EWS", 1);
    EXPECT_EQ(exchange(bytes({17, 232, 249}), 1), bytes({6}));
    exchange("EWS", 1);
    EXPECT_EQ(exchange(bytes({18, 5, 23}), 1), bytes({21}));
    EXPECT_EQ(sim.image()[187 - 1], defaultImage("27")[187 - 1]) << "CV17 unchanged";
    EXPECT_EQ(sim.image()[188 - 1], char(232));
    EXPECT_EQ(sim.image()[342 - 1], defaultImage("27")[342 - 1]) << "CV19 unchanged";
}

TEST_F(SimLineTest, ReportsTheLineSettingsTheProgramSet)
{
    EXPECT_EQ(sim.lineSettings(), (LineProbe{4800, 'n', 8, 1}));
    // A rate without a speed constant of its own, as the trailer test frames use it.
    ASSERT_TRUE(port.setSettings(QStringLiteral("14400, o, 8, 2")));
    EXPECT_EQ(sim.lineSettings(), (LineProbe{14400, 'o', 8, 2}));
    // The pseudo-terminal keeps 8 data bits and shows even parity as none.
    ASSERT_TRUE(port.setSettings(QStringLiteral("9600,e,7,1")));
    EXPECT_EQ(sim.lineSettings(), (LineProbe{9600, 'n', 8, 1}));
}

TEST_F(SimLineTest, LateByteTrailsTheReply)
{
    sim.setFault(fault(Kind::LateByte, "%"));
    EXPECT_EQ(exchange("%", 2), "27");
    EXPECT_EQ(awaitBytes(1), bytes({0}));
}

// A held reply leaves when it is released, without a request of its own.
TEST_F(SimLineTest, HeldRepliesLeaveWhenReleased)
{
    sim.holdReplies();
    EXPECT_TRUE(exchangeUntilTimeOut("%", 2).isEmpty());
    sim.releaseReplies();
    EXPECT_EQ(awaitBytes(2), "27");
    EXPECT_EQ(exchange("ER", 1025, Count::Exactly).size(), 1025) << "later replies leave at once";
}

// Passed, the replies held so far leave, and the next one is held again.
TEST_F(SimLineTest, PassedRepliesLeaveAndLaterOnesStayHeld)
{
    sim.holdReplies();
    EXPECT_TRUE(exchangeUntilTimeOut("%", 2).isEmpty());
    sim.passHeldReplies();
    EXPECT_EQ(awaitBytes(2), "27");
    EXPECT_TRUE(exchangeUntilTimeOut("%", 2).isEmpty()) << "the next reply is held";
    sim.passHeldReplies();
    EXPECT_EQ(awaitBytes(2), "27");
    sim.releaseReplies();
    EXPECT_EQ(exchange("%", 2), "27");
}

TEST_F(SimLineTest, RefusedCommandTakesNoFrame)
{
    sim.setFault(fault(Kind::Refusal, "EWS"));
    const QByteArray before = sim.image();
    EXPECT_EQ(exchange("EWS", 1), bytes({21}));
    EXPECT_EQ(exchangeUntilTimeOut(bytes({28, 6, 34}), 1), QByteArray());
    EXPECT_EQ(sim.image(), before);
    sim.setFault(fault(Kind::Refusal, "frame"));
    EXPECT_EQ(exchange("EWS", 1), bytes({6}));
    EXPECT_EQ(exchange(bytes({28, 6, 34}), 1), bytes({21}));
    EXPECT_EQ(sim.image(), before);
}

TEST_F(SimLineTest, AbandonedFrameGivesWayToTheNextRequest)
{
    EXPECT_EQ(exchange("EWS", 1), bytes({6}));
    pauseSeconds(std::chrono::duration<double>(ModuleProtocol::frameTimeout).count() + 0.05);
    EXPECT_EQ(exchange("%", 2), "27");
}

// Only bytes and lower bounds of time: on a busy machine the reader may wake once for a whole
// reply, and any reply may come late, but none can come sooner than its line time.
TEST_F(SimLineTest, RealLineRatePacesRequestsAndReplies)
{
    const int baud = 48000; // ten times 4800, to keep the test short
    const double byteMs = 10.0 * 1000.0 / baud;
    sim.setBaud(baud);
    sim.setRam(defaultRam(225));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(exchange("RR", 225, Count::Exactly), defaultRam(225));
    EXPECT_GE(clock.nsecsElapsed() / 1e6, (2 + 225) * byteMs);

    sim.setReplyDelay(std::chrono::milliseconds(60), "ER");
    EXPECT_EQ(exchange("%", 2), "27");
    clock.restart();
    const QByteArray reply = exchange("ER", 1025, Count::Exactly);
    EXPECT_EQ(reply, sim.image() + checkByte(sim.image()));
    EXPECT_GE(clock.nsecsElapsed() / 1e6, 60 + (2 + 1025) * byteMs);
}

// A test whose module went away opens its device again and must find it gone. The system hands
// out the lowest free terminal number next, so a number given back at once would be the next
// module's, in this test program or in any other running beside it.
TEST(DecoderSimDevice, AStoppedModulesDeviceGoesToNoOtherModule)
{
    DecoderSim gone;
    ASSERT_TRUE(gone.start());
    const QString device = gone.devicePath();
    gone.stop();
    DecoderSim next;
    ASSERT_TRUE(next.start());
    EXPECT_NE(next.devicePath(), device);

    SerialPort port;
    port.setDevice(device);
    SystemError error;
    EXPECT_FALSE(port.open(&error));
    EXPECT_EQ(error.fault, SystemFault::NotFound);
}

TEST(ModuleProtocolTest, ReplyDelayHoldsOnlyTheNamedRequest)
{
    ModuleProtocol module("27");
    module.setReplyDelay(std::chrono::milliseconds(60), "ER");
    const auto now = ModuleProtocol::Clock::now();
    const ModuleProtocol::Reply family = module.take('%', now);
    EXPECT_EQ(family.bytes, "27");
    EXPECT_EQ(family.delay, std::chrono::milliseconds(0));
    EXPECT_TRUE(module.take('E', now).bytes.isEmpty());
    const ModuleProtocol::Reply image = module.take('R', now);
    EXPECT_EQ(image.bytes.size(), 1025);
    EXPECT_EQ(image.delay, std::chrono::milliseconds(60));

    module.setReplyDelay(std::chrono::milliseconds(30));
    EXPECT_EQ(module.take('%', now).delay, std::chrono::milliseconds(30));
}

// A fault set to wait for frames leaves the module answering until it has acknowledged that many
// data frames; a refused frame does not count. Then it hits as any fault does.
TEST(ModuleProtocolTest, FaultAfterFramesWaitsForAcknowledgedFrames)
{
    const auto now = ModuleProtocol::Clock::now();
    const auto send = [now](ModuleProtocol& module, const QByteArray& bytes) {
        QByteArray reply;
        for (const char byte : bytes)
            reply += module.take(byte, now).bytes;
        return reply;
    };
    // "EWS" and its frame: the two replies.
    const auto write = [&send](ModuleProtocol& module, const QByteArray& frame) {
        QByteArray replies = send(module, "EWS");
        return replies + send(module, frame);
    };
    const QByteArray ack(1, 6);
    const QByteArray refusal(1, 21);
    const QByteArray cv29 = QByteArray::fromHex("1c0622");     // CV29 = 6
    const QByteArray badFrame = QByteArray::fromHex("1c0623"); // a check byte one too high

    ModuleProtocol silent("27");
    SimFault silence;
    silence.kind = SimFault::Kind::Silence;
    silence.afterFrames = 2;
    silent.setFault(silence);
    EXPECT_EQ(send(silent, "%"), "27");
    EXPECT_EQ(write(silent, cv29), ack + ack);
    EXPECT_EQ(write(silent, badFrame), ack + refusal) << "refused: not counted";
    EXPECT_EQ(send(silent, "%"), "27");
    EXPECT_EQ(write(silent, cv29), ack + ack);
    EXPECT_EQ(send(silent, "%"), QByteArray()) << "two frames acknowledged: the line is silent";
    EXPECT_EQ(send(silent, "ER"), QByteArray());
    silent.setFault(silence);
    EXPECT_EQ(send(silent, "%"), "27") << "a fault set again counts its frames afresh";

    ModuleProtocol other("27");
    SimFault otherFamily;
    otherFamily.kind = SimFault::Kind::OtherFamily;
    otherFamily.step = "%";
    otherFamily.otherFamily = "15";
    otherFamily.afterFrames = 1;
    other.setFault(otherFamily);
    EXPECT_EQ(send(other, "%"), "27");
    EXPECT_EQ(write(other, cv29), ack + ack);
    EXPECT_EQ(send(other, "%"), "15");
    EXPECT_EQ(quint8(other.image()[189 - 1]), 6) << "the frame before the fault was applied";
}

TEST(SimFault, ReadsTheCommandLineForm)
{
    const auto silence = SimFault::parse(QStringLiteral("silence:ER"));
    ASSERT_TRUE(silence);
    EXPECT_EQ(silence->kind, SimFault::Kind::Silence);
    EXPECT_EQ(silence->step, "ER");
    const auto other = SimFault::parse(QStringLiteral("other-family=A7"));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->otherFamily, "A7");
    EXPECT_TRUE(other->step.isEmpty());
    for (const char* bad : {"", "noise", "silence:XY", "refusal=A7", "truncated:"})
        EXPECT_FALSE(SimFault::parse(QString::fromLatin1(bad))) << bad;
}
