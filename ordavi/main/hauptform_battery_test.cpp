// The main window on a simulated battery decoder: the battery CVs it writes and the thresholds
// the read calculates after the user wrote the battery kind.
#include "lists/list_windows.h"
#include "main/unwritten_values.h"
#include "tests/support/hauptform_sim_support.h"
#include "tests/support/image_builder.h"
#include "tests/support/main_list_marks.h"
#include "tools/decoder-sim/family_image.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <optional>

namespace {

// A decoder with a battery part, read in the main window.
class BatteryWindow : public SimulatedDecoderWindow
{
  protected:
    // An MV08 with the battery firmware, its battery part on (bit 5 of CV22), the extension byte 0
    // and kind 1 in CV162 and CV172; `reading` is its first measurement.
    void read(int reading)
    {
        const QByteArray image = ImageBuilder(8)
                                     .sublevel(3)
                                     .firmware(8)
                                     .listenVersion(1)
                                     .batteryReadings()
                                     .word(929, reading)
                                     .cv(22, 32)
                                     .cv(162, 1)
                                     .cv(172, 1)
                                     .cv(173, 8)
                                     .cv(174, 0)
                                     .cv(175, 0)
                                     .data();
        ASSERT_NO_FATAL_FAILURE(readImage("28", image));
        ASSERT_EQ(widgets.CV_Nummer->count(), 175);
    }

    // Reads a decoder of `family` holding `image`, with the RAM of a battery variant.
    void readImage(const QByteArray& family, const QByteArray& image)
    {
        sim.setRam(defaultRam(225));
        startWindow(family, image);
        window.Start_Click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        sim.clearRecords();
    }

    // Types `value` for CV `cv` and presses the single write; `confirmed`: the battery CVs
    // that restart the battery monitoring are confirmed first. The read that follows the write
    // asks whether to calculate new thresholds when `thresholds` is given, answered with it.
    void writeSingle(int cv, int value, bool confirmed, std::optional<int> thresholds = std::nullopt)
    {
        window.selectCvIndex(cv - 1);
        ASSERT_EQ(ctx.editor.aktuelle_cv, cv);
        widgets.CV_Wert->setText(QString::number(value));
        window.Enter_Taste_Click();
        if (confirmed)
            ui.answerMessage(Answer::Ok, text(478));
        ui.answerMessage(Answer::Ok, QStringLiteral("CV %1  ").arg(cv) + text(297));
        if (thresholds)
            ui.answerMessage(*thresholds, text(594));
        window.Einzelne_speichern_Click();
    }

    // The data frames the module took, in order: everything but the requests.
    QList<QByteArray> frames() const
    {
        QList<QByteArray> taken;
        for (const QByteArray& request : sim.requests()) {
            if (request.size() == 3 && request != "EWS")
                taken << request;
        }
        return taken;
    }

    // Runs the event loop until the module has taken `count` data frames, or far longer than a
    // loaded machine needs.
    void waitForFrames(int count)
    {
        QDeadlineTimer deadline(30000);
        while (frames().size() < count && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    // Writes battery kind 1 at a reading whose thresholds fit and answers Yes to writing them: the
    // correction timer is then to write CV167 to CV171.
    void thresholdsAccepted()
    {
        ASSERT_NO_FATAL_FAILURE(read(150));
        writeSingle(162, 1, true, Answer::Yes);
        ASSERT_TRUE(ctx.decoding.korrektur_anstehend);
        sim.clearRecords();
        shownBefore = ui.messages.size();
    }

    // Runs the event loop until the correction timer has written the thresholds, or far longer
    // than a loaded machine needs.
    void waitForCorrection()
    {
        QDeadlineTimer deadline(30000);
        while (ctx.decoding.korrektur_anstehend && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    // The message boxes shown since thresholdsAccepted().
    QStringList newMessages() const { return ui.messages.mid(shownBefore); }

    qsizetype shownBefore = 0;

    // The battery decoder of read() with the extension byte, its CV22 taking 4 to 127: its battery
    // part on (CV22 = 36) or off (CV22 = 4), CV165 holding `cv165`, read. The first read starts the
    // window, a later one reads the decoder again.
    void readWithPart(bool on, int cv165)
    {
        const QByteArray image = ImageBuilder(8)
                                     .sublevel(3)
                                     .firmware(8)
                                     .listenVersion(1)
                                     .batteryReadings()
                                     .word(929, 170)
                                     .byte80(1)
                                     .cv(22, on ? 36 : 4)
                                     .cv(162, 1)
                                     .cv(172, 1)
                                     .cv(165, cv165)
                                     .data();
        if (!ctx.editor.decoder_gelesen) {
            ASSERT_NO_FATAL_FAILURE(readImage("28", image));
            return;
        }
        sim.setImage(image);
        // The values the last case left waiting are dropped.
        if (!unwrittenCvs(ctx.editor.cv_tabelle).isEmpty())
            ui.answerMessage(Answer::Yes, text(880));
        window.Start_Click();
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        ASSERT_EQ(ctx.editor.cv_tabelle(22, 2), QString::number(on ? 36 : 4));
        sim.clearRecords();
    }

    void typeFor(int cv, int value)
    {
        window.selectCvIndex(cv - 1);
        typeValue(QString::number(value));
        ASSERT_EQ(ctx.editor.cv_tabelle(cv, 15), QString::number(value)) << shownMessages().toStdString();
    }

    // The paragraph of write-all's report that names the battery CVs it sent nothing for: the
    // reason the single write gives.
    QString batteryPartOff(int cv) const
    {
        return text(612) + QStringLiteral("\r\nCV %1 ").arg(cv) + text(94);
    }

    static int positionOf(int cv) { return layouts::positionOf(layouts::Layout::OneKilobyte, cv); }
    int decoderValue(int cv) const { return quint8(sim.image().at(positionOf(cv) - 1)); }
    void setDecoderCv(int cv, int value)
    {
        QByteArray image = sim.image();
        image[positionOf(cv) - 1] = char(value);
        sim.setImage(image);
    }
};

// Without the extension byte the chooser offers CV1 to CV175: each of them goes into the decoder,
// CV162 and CV172 after the question that they change the battery monitoring.
TEST_F(BatteryWindow, EveryCvTheChooserOffersIsWritten)
{
    ASSERT_NO_FATAL_FAILURE(read(170)); // 1,46 V suits kinds 1 and 2

    writeSingle(170, 99, false);
    EXPECT_EQ(decoderValue(170), 99);
    // CV172 holds the new kind already: the read after the write of CV162 offers new thresholds.
    setDecoderCv(172, 2);
    writeSingle(162, 2, true, Answer::No);
    EXPECT_EQ(decoderValue(162), 2);
    writeSingle(172, 2, true);

    // CV - 1, the value and their sum modulo 256.
    EXPECT_EQ(frames(), (QList<QByteArray>{QByteArray("\xA9\x63\x0C", 3), QByteArray("\xA1\x02\xA3", 3),
                                           QByteArray("\xAB\x02\xAD", 3)}));
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

// An MV07 whose battery part is off, with the extension byte: its CV22 takes 4 to 127, bit 5 (32)
// switching the battery part on. The single write of such a CV22 says that the battery CVs want
// setting (texts 626 and 627) and writes the extension's CVs after it. Once the decoder took CV22,
// the list opens at the first battery CV, CV162. A CV22 the decoder refused keeps the value typed
// for it, as it does while another CV is written, and the fields show CV1 after the read, as after
// every read.
TEST_F(BatteryWindow, SwitchingTheBatteryPartOnOpensItsCvs)
{
    ASSERT_NO_FATAL_FAILURE(
        readImage("27", ImageBuilder(7).sublevel(3).firmware(3).byte80(1).batteryReadings().data()));
    const QString notice = text(626) + QStringLiteral("\r\n") + text(627);
    const QString refused = text(83) + QStringLiteral("\r\nCV 22 ") + text(94);
    const QList<QByteArray> cv22Frames{cvFrame(22, 36), cvFrame(243, 1), cvFrame(244, 20), cvFrame(245, 20),
                                       cvFrame(246, 1)};
    const struct
    {
        int cv;
        const char* typed;
        bool refused;
        QStringList messages;
        QList<QByteArray> frames;
        CvValues waiting; // the values typed that wait afterwards
        int shown;        // the CV the fields show afterwards
    } cases[] = {
        {22, "36", true, {notice, refused}, cv22Frames, {{22, 36}}, 1},
        {3, "9", false, {QStringLiteral("CV 3  ") + text(297)}, {cvFrame(3, 9)}, {{22, 36}}, 1},
        {22, "36", false, {notice, QStringLiteral("CV 22  ") + text(297)}, cv22Frames, {}, 162},
    };
    auto* writeButton = widgets.find<QPushButton>("Einzelne_speichern");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "CV" << c.cv << (c.refused ? " refused" : " taken"));
        SimFault refusal{SimFault::Kind::Refusal, "frame"};
        refusal.cvs = {22};
        sim.setFault(c.refused ? refusal : SimFault{});
        window.selectCvIndex(c.cv - 1);
        typeValue(QLatin1String(c.typed));
        ASSERT_EQ(ctx.editor.cv_tabelle(c.cv, 15), QLatin1String(c.typed)) << shownMessages().toStdString();
        sim.clearRecords();
        ui.messages.clear();
        for (const QString& message : c.messages)
            ui.answerMessage(Answer::Ok, message);
        writeButton->click();

        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(ui.messages, c.messages);
        EXPECT_EQ(frames(), c.frames);
        EXPECT_EQ(markedValues(*widgets.List1, text(301)), c.waiting);
        EXPECT_EQ(ctx.editor.cv_tabelle(22, 15), c.waiting.empty() ? QString() : QStringLiteral("36"));
        EXPECT_EQ(ctx.editor.aktuelle_cv, c.shown) << "the CV the fields show after the write";
        EXPECT_EQ(widgets.CV_Nummer->currentText(), QString::number(c.shown));
        ASSERT_TRUE(widgets.List1->currentItem());
        EXPECT_TRUE(widgets.List1->currentItem()->text().startsWith(QStringLiteral("CV%1 ").arg(c.shown)))
            << widgets.List1->currentItem()->text().toStdString();
    }
}

// After the user wrote the battery kind, the read calculates new thresholds from the measured
// voltage; on Yes the window writes them, CV167 first, and reads the decoder again.
TEST_F(BatteryWindow, CalculatedThresholdsAreWrittenAfterTheRead)
{
    ASSERT_NO_FATAL_FAILURE(read(150)); // 1,29 V: 13 tenths, which anchor CV169 for kind 1
    writeSingle(162, 1, true, Answer::Yes);
    waitForFrames(6);

    // The anchor is the whole number nearest to (150 - 6) / 2 = 72 (CV174 - CV175 adds 0), the
    // spacing CV173's 8: CV167 = 72 + 16, CV168 = 72 + 8, CV169 = 72, CV170 = 72 - 8, CV171 = 72 - 16.
    // Each frame: CV - 1, the value and their sum modulo 256.
    EXPECT_EQ(frames(), (QList<QByteArray>{QByteArray("\xA1\x01\xA2", 3),    // CV162 = 1
                                           QByteArray("\xA6\x58\xFE", 3),    // CV167 = 88
                                           QByteArray("\xA7\x50\xF7", 3),    // CV168 = 80
                                           QByteArray("\xA8\x48\xF0", 3),    // CV169 = 72
                                           QByteArray("\xA9\x40\xE9", 3),    // CV170 = 64
                                           QByteArray("\xAA\x38\xE2", 3)})); // CV171 = 56
    EXPECT_FALSE(ctx.decoding.korrektur_anstehend);
    EXPECT_EQ(ctx.editor.cv_tabelle(171, 2), QStringLiteral("56")) << "the decoder was read again";
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

// The thresholds go out as one series: frames the decoder refuses do not stop it, and one box
// names those CVs; the decoder is read again.
TEST_F(BatteryWindow, RefusedThresholdsAreNamedInOneBox)
{
    thresholdsAccepted();
    SimFault refusal{SimFault::Kind::Refusal, "frame"};
    refusal.cvs = {168, 170};
    sim.setFault(refusal);
    ui.answerMessage(Answer::Ok, text(83) + QStringLiteral("\r\nCV 168, CV 170 ") + text(870));
    waitForCorrection();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(newMessages().size(), 1) << shownMessages().toStdString();
    EXPECT_EQ(frames(), (QList<QByteArray>{QByteArray("\xA6\x58\xFE", 3),    // CV167 = 88
                                           QByteArray("\xA7\x50\xF7", 3),    // CV168 = 80
                                           QByteArray("\xA8\x48\xF0", 3),    // CV169 = 72
                                           QByteArray("\xA9\x40\xE9", 3),    // CV170 = 64
                                           QByteArray("\xAA\x38\xE2", 3)})); // CV171 = 56
    EXPECT_EQ(decoderValue(167), 88);
    EXPECT_NE(decoderValue(168), 80);
    EXPECT_EQ(decoderValue(169), 72);
    EXPECT_NE(decoderValue(170), 64);
    EXPECT_EQ(decoderValue(171), 56);
    EXPECT_TRUE(sim.requests().contains("ER")) << "the decoder was read again";
}

// A line lost at the first threshold stops the series: one box names the reason and all five
// CVs, nothing more is sent, and no read follows.
TEST_F(BatteryWindow, ALineLostDuringTheThresholdsIsToldOnce)
{
    thresholdsAccepted();
    useSilentModuleTimers(ctx.link);
    sim.setFault({SimFault::Kind::Silence, {}});
    ui.answerMessage(Answer::Ok,
                     text(233) + QStringLiteral("\r\nCV 167, CV 168, CV 169, CV 170, CV 171 ") + text(870));
    waitForCorrection();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(newMessages().size(), 1) << shownMessages().toStdString();
    EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"});
    const int shown = widgets.CV_Nummer->currentIndex() + 1;
    EXPECT_EQ(widgets.find<QPushButton>("Einzelne_speichern")->text(),
              captionText(ctx, 900) + QStringLiteral(" %1 ").arg(shown) + captionText(ctx, 901));
}

// A battery CV takes effect only while the battery part is on (CV22 bit 5): write-all judges each
// by the CV22 the decoder holds as the CV goes out, as the single write does, and sends nothing for
// one while the part is off. Its report names the CV with the single write's reason, and the value
// typed still waits. A CV22 written before it in the same write-all counts: switched off, the CV is
// not sent; switched on, it is.
TEST_F(BatteryWindow, WriteAllSendsNoBatteryCvWhileThePartIsOff)
{
    enum class Mode
    {
        Confirmed, // after the read-back, every line of the confirmation list marked
        Direct,    // each changed CV as it stands
    };
    ASSERT_NO_FATAL_FAILURE(readWithPart(false, 7));
    const struct
    {
        const char* name;
        Mode mode;
        bool partOn;                            // in the decoder read
        std::vector<std::pair<int, int>> typed; // in this order
        QStringList offered;                    // the confirmation list's lines
        QList<QByteArray> frames;               // the write frames the decoder takes
        QStringList messages;                   // the boxes shown, the closing one left out
        CvValues waiting;                       // marked in the main list after the read that follows
        int cv22;                               // the decoder's afterwards
    } cases[] = {
        {"part off, CV165 typed, confirmed",
         Mode::Confirmed,
         false,
         {{165, 99}},
         {},
         {},
         {batteryPartOff(165)},
         {{165, 99}},
         4},
        {"part off, CV165 typed, direct",
         Mode::Direct,
         false,
         {{165, 99}},
         {},
         {},
         {batteryPartOff(165)},
         {{165, 99}},
         4},
        {"CV165 typed, then CV22 without bit 5, confirmed",
         Mode::Confirmed,
         true,
         {{165, 99}, {22, 4}},
         {QStringLiteral("CV22 Alt = 36 Neu = 4"), QStringLiteral("CV165 Alt = 7 Neu = 99")},
         {cvFrame(22, 4)},
         {batteryPartOff(165)},
         {{165, 99}},
         4},
        {"CV165 typed, then CV22 without bit 5, direct",
         Mode::Direct,
         true,
         {{165, 99}, {22, 4}},
         {},
         {cvFrame(22, 4)},
         {QStringLiteral("CV 22  ") + text(297), batteryPartOff(165)},
         {{165, 99}},
         4},
        {"part off, CV22 with bit 5 and CV165 typed, confirmed",
         Mode::Confirmed,
         false,
         {{22, 36}, {165, 99}},
         {QStringLiteral("CV22 Alt = 4 Neu = 36"), QStringLiteral("CV165 Alt = 7 Neu = 99")},
         {cvFrame(22, 36), cvFrame(165, 99)},
         {text(198)},
         {},
         36},
        {"part off, CV22 with bit 5 and CV165 typed, direct",
         Mode::Direct,
         false,
         {{22, 36}, {165, 99}},
         {},
         {cvFrame(22, 36), cvFrame(165, 99)},
         {QStringLiteral("CV 22  ") + text(297), QStringLiteral("CV 165  ") + text(297), text(198)},
         {},
         36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(readWithPart(c.partOn, 7));
        for (const auto& [cv, value] : c.typed)
            ASSERT_NO_FATAL_FAILURE(typeFor(cv, value));
        // Write-all refuses to run while a battery CV is chosen.
        window.selectCvIndex(0);
        sim.clearRecords();
        ui.messages.clear();
        QStringList offered;
        if (c.mode == Mode::Confirmed) {
            ui.answerMessage(Answer::No, text(200));
            // A list without a line is not shown.
            if (!c.offered.isEmpty())
                confirmAll(&offered);
        } else {
            widgets.Alle_speichern->setText(captionText(ctx, 886));
        }
        for (const QString& message : c.messages)
            ui.answerMessage(Answer::Ok, message);
        ui.answerMessage(Answer::Ok, text(628) + QStringLiteral("\r\n") + text(629));
        widgets.Alle_speichern->click();

        EXPECT_TRUE(ui.allUsed()) << "the report names the battery CV with the single write's reason: "
                                  << shownMessages().toStdString();
        EXPECT_EQ(offered, c.offered)
            << "the confirmation list offers no battery CV while the part stays off";
        EXPECT_EQ(frames(), c.frames) << "no battery CV goes out while the part is off";
        EXPECT_EQ(decoderValue(165), c.frames.contains(cvFrame(165, 99)) ? 99 : 7) << "the decoder's CV165";
        EXPECT_EQ(decoderValue(22), c.cv22) << "the decoder's CV22";
        EXPECT_EQ(markedValues(*widgets.List1, text(301)), c.waiting)
            << "the battery CV not sent still waits";
        for (const auto& [cv, value] : c.waiting)
            EXPECT_EQ(ctx.editor.cv_tabelle(cv, 15), QString::number(value)) << "CV" << cv << " waits";
    }
}

// A list saved while the battery part was on, opened over the decoder read with it off: its CV165
// goes out only behind its CV22, which switches the part on. Left out of the confirmation list,
// that CV22 leaves the part off, and CV165 is named with the reason and the note that the list
// keeps it.
TEST_F(BatteryWindow, AListSavedWithThePartOnSendsItsBatteryCvsOnlyBehindItsCv22)
{
    registerListWindows(windows);
    ASSERT_NO_FATAL_FAILURE(readWithPart(true, 99));
    const struct
    {
        const char* name;
        QList<int> unmarked; // lines of the confirmation list
        QList<QByteArray> frames;
        QStringList messages;
        int cv22;
        int cv165;
    } cases[] = {
        {"every line marked", {}, {cvFrame(22, 36), cvFrame(165, 99)}, {text(198)}, 36, 99},
        {"CV22 left out",
         {0},
         {},
         {batteryPartOff(165) + QStringLiteral("\r\n\r\n") + text(951) + QStringLiteral("\r\nCV 165\r\n") +
          text(952)},
         4,
         7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(readWithPart(true, 99));
        const QString path = folder.filePath(QLatin1String(c.name) + QStringLiteral(".mvr"));
        ui.answerFile(path);
        window.runMenuCommand(QStringLiteral("mnu_save_as"));
        QByteArray image = sim.image();
        image[positionOf(22) - 1] = 4;
        image[positionOf(165) - 1] = 7;
        sim.setImage(image);
        window.Start_Click();
        ASSERT_EQ(ctx.editor.cv_tabelle(22, 2), QStringLiteral("4")) << "the decoder read with the part off";
        ui.answerFile(path);
        window.runMenuCommand(QStringLiteral("mnu_open"));
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        window.selectCvIndex(0);
        sim.clearRecords();
        ui.messages.clear();

        QStringList offered;
        ui.answerMessage(Answer::No, text(200));
        confirm(&offered, c.unmarked);
        for (const QString& message : c.messages)
            ui.answerMessage(Answer::Ok, message);
        ui.answerMessage(Answer::Ok, text(628) + QStringLiteral("\r\n") + text(629));
        widgets.Alle_speichern->click();

        EXPECT_TRUE(ui.allUsed()) << "the report names the battery CV the list keeps: "
                                  << shownMessages().toStdString();
        EXPECT_EQ(offered, (QStringList{QStringLiteral("CV22 Alt = 4 Neu = 36"),
                                        QStringLiteral("CV165 Alt = 7 Neu = 99")}))
            << "the list's CV165 is offered behind its CV22";
        EXPECT_EQ(frames(), c.frames) << "CV165 goes out only behind the CV22 that switches the part on";
        EXPECT_EQ(decoderValue(22), c.cv22) << "the decoder's CV22";
        EXPECT_EQ(decoderValue(165), c.cv165) << "the decoder's CV165";
    }
}

// A battery decoder that has not been told its battery kind asks for it during the read, takes it,
// and is read once more from the event loop. A write begun behind the read may still wait for its
// reply when that read comes due: the read waits its turn, and follows the write.
TEST_F(BatteryWindow, TheReadOnceMoreWaitsForAWriteThatHoldsTheLink)
{
    const QByteArray image = ImageBuilder(8)
                                 .sublevel(3)
                                 .firmware(8)
                                 .listenVersion(1)
                                 .batteryReadings()
                                 .byte(929, 255)
                                 .cv(3, 5)
                                 .data();
    sim.setRam(defaultRam(225));
    startWindow("28", image);
    ui.answerMessage(Answer::Ok, QStringLiteral("CV162 ") + captionText(ctx, 987));
    ui.answerInput(QStringLiteral("3"));
    ui.answerMessage(Answer::Ok, text(478));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 162  ") + text(297));
    widgets.Start->click();
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    // By the next read the decoder has measured its battery: 400.
    QByteArray measured = sim.image();
    measured[929 - 1] = 1;
    measured[930 - 1] = char(144);
    sim.setImage(measured);

    // CV3 = 9 goes out through the menu before the events run: its identification waits for the
    // module while the read once more comes due.
    window.selectCvIndex(3 - 1);
    typeValue(QStringLiteral("9"));
    ASSERT_EQ(ctx.editor.cv_tabelle(3, 15), QStringLiteral("9")) << shownMessages().toStdString();
    QAction* writeValue = window.findChild<QAction*>(QStringLiteral("mnu_write_single"));
    ASSERT_TRUE(writeValue);
    sim.clearRecords();
    sim.holdReplies();
    QTimer::singleShot(0, &window, [this] { sim.releaseReplies(); });
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 3  ") + text(297));
    writeValue->trigger();
    QDeadlineTimer deadline(30000);
    while (!sim.requests().contains("ER") && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    const QList<QByteArray> writeThenRead{"%", "EWS", QByteArray("\x02\x09\x0B", 3), "%", "ER"};
    EXPECT_EQ(sim.requests().mid(0, 5), writeThenRead) << "the decoder is read once more after the write";
}

} // namespace
