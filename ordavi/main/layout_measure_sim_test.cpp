// Every write that can land on a decoder's layout mark (image bytes 1 and 2: the top speed step,
// CV5 or step 28, and the byte after it) measures the decoder connected at that moment and is
// judged by what it finds, whatever the program remembers: no read yet, a read, a saved list of
// that decoder, of a decoder of the other layout or of the other firmware. The simulator's image
// is the truth each row checks, together with the frames it received and the boxes shown.
#include "dialogs/driving/pre_fahrstufen.h"
#include "formats/main_list_lines.h"
#include "lists/list_windows.h"
#include "tests/support/answering_module.h"
#include "tests/support/write_path_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <ostream>
#include <vector>

namespace {

// A decoder as the simulator holds it: its family code, firmware variant (image byte 73 of an
// MV07 or MV08) and image bytes 1 and 2.
struct Decoder
{
    const char* name;
    QByteArray family;
    int firmware;
    int byte1;
    int byte2;
};

// Of the 184 layout (bytes 1 and 2 add up to 184) and of the 172 layout.
const Decoder kMv04{"Mv04", "04", 0, 163, 21};
const Decoder kMv04Of14{"Mv04Of14", "14", 0, 163, 21};
const Decoder kMv05{"Mv05", "15", 0, 163, 21};
const Decoder kMv05Of172{"Mv05Of172", "15", 0, 163, 9};
// An older MV05 whose byte after the top step is 20: step 164 would add up to 184.
const Decoder kMv05Byte20{"Mv05Byte20", "15", 0, 163, 20};
// A decoder of the 184 layout whose top step another program set to 255: its complement 21 stayed,
// so it reads as the 172 layout.
const Decoder kMv05Step255{"Mv05Step255", "15", 0, 255, 21};
const Decoder kMv07Firmware3{"Mv07Firmware3", "27", 3, 163, 21};
const Decoder kMv07Firmware3Of172{"Mv07Firmware3Of172", "27", 3, 163, 9};
const Decoder kMv07Firmware4{"Mv07Firmware4", "27", 4, 163, 21};
const Decoder kMv08Firmware4{"Mv08Firmware4", "28", 4, 163, 21};
const Decoder kMv08Firmware4Of172{"Mv08Firmware4Of172", "28", 4, 163, 9};

// What the program knows when the write is made.
enum class State
{
    NoRead,            // a fresh start: the start-up list, nothing read
    Read,              // the decoder connected was read
    OwnList,           // the decoder read, its list saved and opened again
    OtherLayoutList,   // the decoder read, then the list of a decoder of the other layout opened
    OtherFirmwareList, // a decoder of the other firmware read, then the connected one's list opened
    LanguageSwitched,  // the decoder read, then French chosen from the language menu
    FailedRead,        // the decoder read, then a read whose image failed its check
    OtherKindRead,     // the decoder read, then one of another kind (an MV07) read in its place
};

enum class Path
{
    CKey,       // "c" on the read button: CV and value in two input boxes
    Single,     // the value typed into the value box, the write button pressed
    HiddenMenu, // mnu_write_single: the value box written as it stands
    Direct,     // write-all in its direct mode, of the value typed
    Preset,     // the start and top speed preset: CV2 and CV5 as one series
};

enum class Outcome
{
    Sent,
    Refused,  // nothing sent for it, with the reason in the decoder's layout
    AskedYes, // the question of the way back, answered Yes: sent
    AskedNo,  // answered No: nothing sent
    Failed,   // the measure failed (the row's failure): nothing sent, the box says why
};

// How the measure of the decoder connected fails.
enum class Failure
{
    None,
    NoAnswer,     // the module does not answer the identification
    NoImage,      // it identifies the decoder but sends no image
    DamagedImage, // the image fails its check byte
    OtherKind,    // a decoder of another kind than the table's answers
};

struct Row
{
    State state;
    Decoder connected;
    Path path;
    int cv;
    int value;
    Outcome outcome;
    int reason; // where refused: the message that says why
    int byte1;  // image bytes 1 and 2 of the decoder afterwards
    int byte2;
    int layoutText; // the layout the read afterwards finds: 299 (184) or 298 (172)
    Failure failure = Failure::None;
};

const char* stateName(State state)
{
    switch (state) {
    case State::NoRead:
        return "NoRead";
    case State::Read:
        return "Read";
    case State::OwnList:
        return "OwnList";
    case State::OtherLayoutList:
        return "OtherLayoutList";
    case State::OtherFirmwareList:
        return "OtherFirmwareList";
    case State::LanguageSwitched:
        return "LanguageSwitched";
    case State::FailedRead:
        return "FailedRead";
    case State::OtherKindRead:
        return "OtherKindRead";
    }
    return "";
}

const char* pathName(Path path)
{
    switch (path) {
    case Path::CKey:
        return "CKey";
    case Path::Single:
        return "Single";
    case Path::HiddenMenu:
        return "HiddenMenu";
    case Path::Direct:
        return "Direct";
    case Path::Preset:
        return "Preset";
    }
    return "";
}

std::string rowName(const Row& row)
{
    const char* outcome = row.outcome == Outcome::Sent       ? "Sent"
                          : row.outcome == Outcome::Refused  ? "Refused"
                          : row.outcome == Outcome::AskedYes ? "AskedYes"
                          : row.outcome == Outcome::AskedNo  ? "AskedNo"
                                                             : "Failed";
    const char* failures[] = {"", "NoAnswer", "NoImage", "DamagedImage", "OtherKind"};
    return std::string(stateName(row.state)) + row.connected.name + pathName(row.path) + "Cv" +
           std::to_string(row.cv) + "Value" + std::to_string(row.value) + outcome +
           failures[int(row.failure)];
}

void PrintTo(const Row& row, std::ostream* out)
{
    *out << rowName(row);
}

constexpr Outcome kSent = Outcome::Sent;
constexpr Outcome kRefused = Outcome::Refused;
constexpr Outcome kFailed = Outcome::Failed;

const Row kRows[] = {
    // Nothing read: the start-up list says nothing of the decoder connected.
    {State::NoRead, kMv04, Path::CKey, 5, 185, kRefused, 718, 163, 21, 299},
    {State::NoRead, kMv04, Path::CKey, 70, 255, kRefused, 718, 163, 21, 299},
    {State::NoRead, kMv04Of14, Path::CKey, 5, 200, kRefused, 718, 163, 21, 299},
    {State::NoRead, kMv04, Path::CKey, 5, 184, kSent, 0, 184, 0, 299},
    // The decoder read.
    {State::Read, kMv05, Path::CKey, 5, 185, kRefused, 718, 163, 21, 299},
    {State::Read, kMv05, Path::CKey, 5, 184, kSent, 0, 184, 0, 299},
    {State::Read, kMv05, Path::Single, 5, 180, kSent, 0, 180, 4, 299},
    {State::Read, kMv05, Path::HiddenMenu, 5, 150, kSent, 0, 150, 34, 299},
    {State::Read, kMv05, Path::Direct, 5, 184, kSent, 0, 184, 0, 299},
    {State::Read, kMv05Of172, Path::CKey, 70, 175, kRefused, 719, 163, 9, 298},
    {State::Read, kMv05Byte20, Path::Preset, 5, 164, kRefused, 719, 163, 20, 298},
    {State::Read, kMv05Byte20, Path::Preset, 5, 160, kSent, 0, 160, 20, 298},
    // Firmware 4 keeps CV5 in byte 795 but step 28 of its byte table in byte 1: the refusal names
    // step 28 alone.
    {State::Read, kMv07Firmware4, Path::CKey, 70, 200, kRefused, 947, 163, 21, 299},
    {State::Read, kMv07Firmware4, Path::CKey, 5, 255, kSent, 0, 163, 21, 299},
    {State::Read, kMv08Firmware4Of172, Path::CKey, 70, 175, kRefused, 719, 163, 9, 298},
    // An MV08 of firmware 4 is measured by its own firmware too: its CV5 leaves bytes 1 and 2 as
    // they are, whichever layout they mark.
    {State::Read, kMv08Firmware4, Path::CKey, 5, 255, kSent, 0, 163, 21, 299},
    {State::Read, kMv08Firmware4Of172, Path::CKey, 5, 175, kSent, 0, 163, 9, 298},
    {State::Read, kMv08Firmware4Of172, Path::Single, 5, 175, kSent, 0, 163, 9, 298},
    {State::Read, kMv08Firmware4, Path::Direct, 5, 200, kSent, 0, 163, 21, 299},
    // The way back for a decoder of the 184 layout whose top step went above 184: asked on the
    // writes alone, refused within a series, whose report points to the write alone.
    {State::Read, kMv05Step255, Path::CKey, 5, 163, Outcome::AskedYes, 0, 163, 21, 299},
    {State::Read, kMv05Step255, Path::CKey, 5, 163, Outcome::AskedNo, 0, 255, 21, 298},
    {State::Read, kMv05Step255, Path::Single, 5, 163, Outcome::AskedYes, 0, 163, 21, 299},
    {State::Read, kMv05Step255, Path::HiddenMenu, 5, 163, Outcome::AskedNo, 0, 255, 21, 298},
    {State::Read, kMv05Step255, Path::Direct, 5, 163, kRefused, 948, 255, 21, 298},
    {State::Read, kMv05Step255, Path::Preset, 5, 163, kRefused, 948, 255, 21, 298},
    {State::Read, kMv05Byte20, Path::CKey, 5, 164, kRefused, 719, 163, 20, 298},
    // The decoder's own list, saved and opened again.
    {State::OwnList, kMv05Byte20, Path::CKey, 5, 164, kRefused, 719, 163, 20, 298},
    {State::OwnList, kMv05Byte20, Path::Single, 5, 164, kRefused, 719, 163, 20, 298},
    {State::OwnList, kMv05Byte20, Path::Single, 5, 165, kSent, 0, 165, 20, 298},
    // The list of an older decoder opened over the newer one connected: the list allows 0 to 255.
    {State::OtherLayoutList, kMv05, Path::CKey, 5, 255, kRefused, 718, 163, 21, 299},
    {State::OtherLayoutList, kMv05, Path::Single, 5, 200, kRefused, 718, 163, 21, 299},
    {State::OtherLayoutList, kMv05, Path::HiddenMenu, 5, 200, kRefused, 718, 163, 21, 299},
    {State::OtherLayoutList, kMv05, Path::Direct, 5, 185, kRefused, 718, 163, 21, 299},
    {State::OtherLayoutList, kMv05, Path::Single, 5, 175, kSent, 0, 175, 9, 299},
    // A firmware-4 MV07 read, then a firmware-3 one connected and its own list opened.
    {State::OtherFirmwareList, kMv07Firmware3, Path::CKey, 5, 255, kRefused, 718, 163, 21, 299},
    {State::OtherFirmwareList, kMv07Firmware3, Path::CKey, 70, 200, kRefused, 718, 163, 21, 299},
    {State::OtherFirmwareList, kMv07Firmware3Of172, Path::Single, 5, 175, kRefused, 719, 163, 9, 298},
    {State::OtherFirmwareList, kMv07Firmware3Of172, Path::Direct, 5, 175, kRefused, 719, 163, 9, 298},
    // A language chosen after the read, a read that failed, another kind read in between.
    {State::LanguageSwitched, kMv05, Path::CKey, 5, 185, kRefused, 718, 163, 21, 299},
    {State::LanguageSwitched, kMv05Of172, Path::Single, 5, 175, kRefused, 719, 163, 9, 298},
    {State::LanguageSwitched, kMv05Step255, Path::CKey, 5, 163, Outcome::AskedYes, 0, 163, 21, 299},
    {State::FailedRead, kMv05, Path::CKey, 5, 185, kRefused, 718, 163, 21, 299},
    {State::FailedRead, kMv05, Path::Direct, 5, 184, kSent, 0, 184, 0, 299},
    {State::OtherKindRead, kMv05, Path::CKey, 5, 184, kFailed, 0, 163, 21, 299, Failure::OtherKind},
    {State::OtherKindRead, kMv05, Path::Direct, 5, 160, kFailed, 0, 163, 21, 299, Failure::OtherKind},
    // A measure that fails sends nothing.
    {State::Read, kMv05, Path::CKey, 5, 184, kFailed, 0, 163, 21, 299, Failure::NoAnswer},
    {State::Read, kMv05, Path::CKey, 5, 184, kFailed, 0, 163, 21, 299, Failure::NoImage},
    {State::Read, kMv05, Path::CKey, 70, 184, kFailed, 0, 163, 21, 299, Failure::DamagedImage},
    {State::Read, kMv05, Path::Single, 5, 180, kFailed, 0, 163, 21, 299, Failure::OtherKind},
    {State::Read, kMv05, Path::Direct, 5, 180, kFailed, 0, 163, 21, 299, Failure::NoImage},
    {State::Read, kMv05Byte20, Path::Preset, 5, 160, kFailed, 0, 163, 20, 298, Failure::DamagedImage},
};

QByteArray frame(int cv, int value)
{
    return QByteArray(1, char(cv - 1)) + char(value) + char((cv - 1 + value) % 256);
}

// A decoder of the table on the simulator, read, its lists saved and opened.
class DecoderWindow : public WritePathWindow
{
  protected:
    // The decoder's image as the simulator holds it: the family's own with the row's firmware and
    // layout bytes; firmware 4 scales its word table to the top step in byte 795.
    static QByteArray imageOf(const Decoder& decoder)
    {
        QByteArray image = defaultImage(decoder.family);
        image[1 - 1] = char(decoder.byte1);
        image[2 - 1] = char(decoder.byte2);
        if (decoder.family == "27" || decoder.family == "28") {
            image[73 - 1] = char(decoder.firmware);
            image[795 - 1] = char(163);
        }
        return image;
    }

    int decoderByte(int position) const { return quint8(sim.image().at(position - 1)); }

    void start(const Decoder& decoder)
    {
        startWindow(decoder.family, imageOf(decoder));
        registerListWindows(windows);
        registerDrivingWindows(windows);
    }
};

class MarkByMeasure : public DecoderWindow, public testing::WithParamInterface<Row>
{
  protected:
    const Row& row() const { return GetParam(); }

    // Brings the program into the row's state with the row's decoder connected.
    void enterState()
    {
        const Decoder& connected = row().connected;
        const QString listPath = folder.filePath(QStringLiteral("vehicle.mvr"));
        switch (row().state) {
        case State::NoRead:
            start(connected);
            break;
        case State::Read:
            start(connected);
            ASSERT_NO_FATAL_FAILURE(readDecoder());
            break;
        case State::OwnList:
            start(connected);
            ASSERT_NO_FATAL_FAILURE(readDecoder());
            saveListAs(listPath);
            openSavedList(listPath);
            break;
        case State::OtherLayoutList: {
            Decoder other = connected;
            other.byte2 = connected.byte1 + connected.byte2 == 184 ? 9 : 184 - connected.byte1;
            start(other);
            ASSERT_NO_FATAL_FAILURE(readDecoder());
            saveListAs(listPath);
            sim.setImage(imageOf(connected));
            ASSERT_NO_FATAL_FAILURE(readDecoder());
            // The lists of the two layouts differ in their rows: the user goes on all the same.
            ui.answerMessage(Answer::No, text(37));
            openSavedList(listPath);
            break;
        }
        case State::OtherFirmwareList: {
            start(connected);
            ASSERT_NO_FATAL_FAILURE(readDecoder());
            saveListAs(listPath);
            Decoder other = connected;
            other.firmware = connected.firmware == 4 ? 3 : 4;
            sim.setImage(imageOf(other));
            ASSERT_NO_FATAL_FAILURE(readDecoder());
            ASSERT_EQ(ctx.decoder.firmware_nr, other.firmware);
            sim.setImage(imageOf(connected));
            openSavedList(listPath);
            break;
        }
        case State::LanguageSwitched: {
            start(connected);
            ASSERT_NO_FATAL_FAILURE(readDecoder());
            QAction* french = window.findChild<QAction*>(QStringLiteral("mnu_franz"));
            ASSERT_TRUE(french);
            french->trigger();
            ASSERT_EQ(ctx.texts.sprach_index, 5);
            break;
        }
        case State::FailedRead:
            start(connected);
            ASSERT_NO_FATAL_FAILURE(readDecoder());
            sim.setFault({SimFault::Kind::WrongCheckByte, "ER"});
            ui.answerMessage(Answer::Ok, text(273));
            window.runMenuCommand(QStringLiteral("mnu_read_all"));
            sim.setFault({});
            break;
        case State::OtherKindRead:
            start(connected);
            ASSERT_NO_FATAL_FAILURE(readDecoder());
            sim.setFamily("27");
            sim.setImage(imageOf(kMv07Firmware3));
            ASSERT_NO_FATAL_FAILURE(readDecoder());
            ASSERT_EQ(ctx.editor.tableFamily, 7);
            sim.setFamily(connected.family);
            sim.setImage(imageOf(connected));
            break;
        }
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        ui.messages.clear();
        sim.clearRecords();
    }

    bool sent() const { return row().outcome == Outcome::Sent || row().outcome == Outcome::AskedYes; }
    bool asked() const { return row().outcome == Outcome::AskedYes || row().outcome == Outcome::AskedNo; }

    QString question() const
    {
        return QStringLiteral("CV%1 = %2 ").arg(row().cv).arg(row().value) + text(917);
    }
    QString aloneRefusal() const
    {
        return QStringLiteral("CV%1 ").arg(row().cv) + text(716) + QStringLiteral("\r\n") +
               text(row().reason);
    }
    QString seriesRefusal() const
    {
        return text(717) + QStringLiteral("\r\nCV %1 ").arg(row().cv) + text(94) + QStringLiteral("\r\n") +
               text(row().reason);
    }
    QString confirmed() const { return QStringLiteral("CV %1  ").arg(row().cv) + text(297); }

    // The module fails the measure as the row says, from now on.
    void failTheMeasure()
    {
        switch (row().failure) {
        case Failure::None:
            return;
        case Failure::NoAnswer:
            useSilentModuleTimers(ctx.link);
            sim.setFault({SimFault::Kind::Silence, "%"});
            return;
        case Failure::NoImage:
            useSilentModuleTimers(ctx.link);
            sim.setFault({SimFault::Kind::Silence, "ER"});
            return;
        case Failure::DamagedImage:
            sim.setFault({SimFault::Kind::WrongCheckByte, "ER"});
            return;
        case Failure::OtherKind:
            // After another kind was read, the row's own decoder is the other kind.
            if (row().state != State::OtherKindRead)
                sim.setFault({SimFault::Kind::OtherFamily, "%", "27"});
            return;
        }
    }

    // Why the failed measure sent nothing: the reason, and for a write alone that nothing was
    // written; within a series the CVs not written follow the reason. Another kind answering is
    // named with the table's decoder and the one connected (the box holds the text given).
    QString failureBox(bool alone) const
    {
        const QString nothing = QStringLiteral("\r\n") + text(215);
        switch (row().failure) {
        case Failure::NoAnswer:
        case Failure::NoImage:
            return text(233) + (alone ? nothing : QString());
        case Failure::DamagedImage:
            return text(273) + (alone ? nothing : QString());
        case Failure::OtherKind:
            return text(alone ? 201 : 744);
        case Failure::None:
            break;
        }
        return {};
    }
    // The frames a failed measure sends: the identification, and the image asked for.
    QList<QByteArray> failedMeasure() const
    {
        if (row().failure == Failure::NoAnswer || row().failure == Failure::OtherKind)
            return {"%"};
        return {"%", "ER"};
    }
    QString seriesFailure() const
    {
        const QString reason = failureBox(false);
        return row().failure == Failure::OtherKind
                   ? reason
                   : reason + QStringLiteral("\r\nCV %1 ").arg(row().cv) + text(94);
    }

    // The boxes a write alone shows, scripted, and the frames it sends.
    QList<QByteArray> scriptWriteAlone(bool readsAfter)
    {
        normalCaptions = writeButtonCaptions();
        const auto keepCaptions = [this] { behindTheBox = writeButtonCaptions(); };
        if (asked())
            ui.answerMessage(row().outcome == Outcome::AskedYes ? Answer::Yes : Answer::No, question(),
                             keepCaptions);
        if (row().outcome == kRefused)
            ui.answerMessage(Answer::Ok, aloneRefusal(), keepCaptions);
        if (row().outcome == kFailed) {
            ui.answerMessage(Answer::Ok, failureBox(true), keepCaptions);
            return failedMeasure();
        }
        if (sent())
            ui.answerMessage(Answer::Ok, confirmed());
        QList<QByteArray> wire{"%", "ER"};
        if (sent()) {
            wire << "%"
                 << "EWS" << frame(row().cv, row().value);
            if (readsAfter)
                wire << "%"
                     << "ER";
        }
        return wire;
    }

    // The write buttons' captions behind the question or the refusal of a write alone: no write is
    // in progress while the user reads it.
    QStringList behindTheBox;
    QStringList normalCaptions;

    void typeIntoValueBox()
    {
        window.selectCvIndex(row().cv - 1);
        widgets.CV_Wert->setText(QString::number(row().value));
        window.Enter_Taste_Click();
        ASSERT_EQ(ctx.editor.cv_tabelle(row().cv, 15), QString::number(row().value))
            << "the value check let the value through";
    }

    // Runs the row's path; returns the frames the decoder is to receive.
    QList<QByteArray> runPath()
    {
        const int cv = row().cv;
        const int value = row().value;
        switch (row().path) {
        case Path::CKey: {
            const QList<QByteArray> wire = scriptWriteAlone(true);
            ui.answerInput(QString::number(cv)).answerInput(QString::number(value));
            QKeyEvent key(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
            QCoreApplication::sendEvent(widgets.Start, &key);
            return wire;
        }
        case Path::Single: {
            typeIntoValueBox();
            const QList<QByteArray> wire = scriptWriteAlone(true);
            widgets.find<QPushButton>("Einzelne_speichern")->click();
            return wire;
        }
        case Path::HiddenMenu: {
            window.selectCvIndex(cv - 1);
            widgets.CV_Wert->setText(QString::number(value));
            const QList<QByteArray> wire = scriptWriteAlone(false);
            window.runMenuCommand(QStringLiteral("mnu_write_single"));
            return wire;
        }
        case Path::Direct: {
            typeIntoValueBox();
            widgets.Alle_speichern->setText(captionText(ctx, 886));
            // A series the line or another decoder stopped reads nothing after it.
            if (row().outcome == kFailed) {
                ui.answerMessage(Answer::Ok, seriesFailure());
                widgets.Alle_speichern->click();
                return failedMeasure();
            }
            if (sent()) {
                ui.answerMessage(Answer::Ok, confirmed()).answerMessage(Answer::Ok, text(198));
            } else {
                ui.answerMessage(Answer::Ok, seriesRefusal());
            }
            ui.answerMessage(Answer::Ok, text(628) + QStringLiteral("\r\n") + text(629));
            widgets.Alle_speichern->click();
            QList<QByteArray> wire{"%", "ER"};
            if (sent())
                wire << "%"
                     << "EWS" << frame(cv, value);
            return wire << "%"
                        << "ER";
        }
        case Path::Preset: {
            ui.answerMessage(Answer::Ok, sent()                     ? text(235)
                                         : row().outcome == kFailed ? seriesFailure()
                                                                    : seriesRefusal());
            inWindow<Pre_Fahrstufen>(QStringLiteral("mnu_FS_Werk"), [value](Pre_Fahrstufen& preset) {
                for (const auto& [box, typed] : {std::pair{preset.Fahrstufe1, QStringLiteral("20")},
                                                 {preset.Fahrstufe28, QString::number(value)}}) {
                    box->selectAll();
                    QTest::keyClicks(box, typed);
                }
                preset.Command1->click();
            });
            QList<QByteArray> wire{"%", "EWS", frame(2, 20)};
            wire += row().outcome == kFailed ? failedMeasure() : QList<QByteArray>{"%", "ER"};
            if (sent())
                wire << "%"
                     << "EWS" << frame(5, value);
            return wire;
        }
        }
        return {};
    }
};

TEST_P(MarkByMeasure, TheDecoderConnectedIsMeasuredAndJudged)
{
    ASSERT_NO_FATAL_FAILURE(enterState());
    failTheMeasure();
    const QList<QByteArray> wire = runPath();
    sim.setFault({});
    useAnsweringModuleTimers(ctx.link);
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(sim.requests().mid(0, wire.size()), wire) << "the measure, then the frame where one is sent";
    if (!behindTheBox.isEmpty()) {
        EXPECT_EQ(behindTheBox, normalCaptions) << "the write buttons behind the box";
    }
    // A value typed and not written waits, and write-all offers it again; the main list marks it
    // where it has a line for the CV (an opened list of these families has none for CV5). One the
    // decoder took, or one never typed, waits for nothing.
    const bool typed = row().path == Path::Single || row().path == Path::Direct;
    const QString waiting = typed && !sent() ? QString::number(row().value) : QString();
    EXPECT_EQ(ctx.editor.cv_tabelle(row().cv, 15), waiting) << "the value that waits for CV" << row().cv;
    const CvValues marked = markedValues(*widgets.List1, text(301));
    QStringList lines;
    for (int line = 0; line < widgets.List1->count(); ++line)
        lines << widgets.List1->item(line)->text();
    if (!waiting.isEmpty() && listLineOfCv(ctx, lines, row().cv) >= 0) {
        EXPECT_EQ(marked, (CvValues{{row().cv, row().value}})) << "the value typed is marked";
    } else {
        EXPECT_EQ(marked.count(row().cv), 0u) << "no mark for CV" << row().cv;
    }

    EXPECT_EQ(decoderByte(1), row().byte1) << "image byte 1 of the layout mark";
    EXPECT_EQ(decoderByte(2), row().byte2) << "image byte 2 of the layout mark";
    if (row().connected.firmware == 4 && row().cv == 5) {
        EXPECT_EQ(decoderByte(795), sent() ? row().value : 163) << "firmware 4 keeps CV5 in byte 795";
    }
    // The read after finds the decoder's layout by its bytes.
    ui.messages.clear();
    window.runMenuCommand(QStringLiteral("mnu_read_all"));
    EXPECT_EQ(ctx.decoder.decoder_version, text(row().layoutText)) << "the layout the read after finds";
}

INSTANTIATE_TEST_SUITE_P(StateByPath, MarkByMeasure, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return rowName(info.param); });

// On a decoder of the newer layout the top step and every speed step hold 0 to 184: the
// explanation says so beside the permitted values, in the words of the layout.
using NewerLayoutTexts = WritePathWindow;

TEST_F(NewerLayoutTexts, TheTopStepAndTheStepsNameTheirRange)
{
    QByteArray image = defaultImage("15");
    image[1 - 1] = char(163);
    image[2 - 1] = char(21);
    readForPaths("15", image);
    for (const int cv : {5, 70, 97}) {
        SCOPED_TRACE(cv);
        window.selectCvIndex(cv - 1);
        EXPECT_EQ(widgets.Grenzwert->text(), QStringLiteral("0 - 184"));
        EXPECT_TRUE(
            widgets.Zusatz_Text->toPlainText().contains(QStringLiteral("Speicher-Layouts 0 bis 184")) ||
            widgets.Zusatz_Text->toPlainText().contains(QStringLiteral("Speicher-Layouts von 0 bis 184")))
            << widgets.Zusatz_Text->toPlainText().toStdString();
    }
}

// Firmware 4 scales its 28 steps so that step 28 equals CV5 (image byte 795): a top step the decoder
// acknowledged moves every step, and a step the value box shows shows its new value at once, also
// where the read after the write fails. A single write pressed next sends the new value.
using Firmware4Steps = WritePathWindow;

TEST_F(Firmware4Steps, AStepShownMovesWithTheTopStepTheDecoderTook)
{
    // The word of step k is 36k, the reference in byte 795 is 100.
    QByteArray image = defaultImage("27");
    image[73 - 1] = 4;
    image[795 - 1] = 100;
    for (int step = 1; step <= 28; ++step) {
        image[969 - 2 * step - 1] = char(36 * step / 256);
        image[970 - 2 * step - 1] = char(36 * step % 256);
    }
    readForPaths("27", image);
    window.selectCvIndex(80 - 1); // step 18: word 648
    ASSERT_EQ(widgets.CV_Wert->text(), QStringLiteral("64"));

    SimFault damagedRead{SimFault::Kind::WrongCheckByte, "ER"};
    damagedRead.afterFrames = 1;
    sim.setFault(damagedRead);
    ui.answerInput(QStringLiteral("5")).answerInput(QStringLiteral("200"));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 5  ") + text(297)).answerMessage(Answer::Ok, text(273));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    QCoreApplication::sendEvent(widgets.Start, &key);
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_EQ(quint8(sim.image().at(795 - 1)), 200);

    // 648 / (1008 / 200) = 128.6
    EXPECT_EQ(widgets.CV_Wert->text(), QStringLiteral("129"));
}

// The speed-step editors scale the steps by the firmware of the decoder they are written to: after
// a decoder of one firmware was read, the list of a decoder of the other one, opened, gets the
// editor of its own firmware.
using EditorOfTheList = DecoderWindow;

TEST_F(EditorOfTheList, FollowsTheFirmwareTheListWasSavedOf)
{
    const struct
    {
        Decoder listed;
        int readBefore;
        const char* editor;
    } cases[] = {{kMv07Firmware3, 4, "Fahrstufen"}, {kMv07Firmware4, 3, "FahrstufenF5"}};
    bool started = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor);
        if (!started) {
            start(c.listed);
            started = true;
        }
        sim.setImage(imageOf(c.listed));
        ASSERT_NO_FATAL_FAILURE(readDecoder());
        const QString path = folder.filePath(QLatin1String(c.editor) + QStringLiteral(".mvr"));
        saveListAs(path);
        Decoder before = c.listed;
        before.firmware = c.readBefore;
        sim.setImage(imageOf(before));
        ASSERT_NO_FATAL_FAILURE(readDecoder());
        ASSERT_EQ(ctx.decoder.firmware_nr, c.readBefore);
        sim.setImage(imageOf(c.listed));
        openSavedList(path);
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();

        QString opened;
        ui.onModal([&opened](QDialog& dialog) {
            opened = dialog.objectName();
            return int(QDialog::Rejected);
        });
        window.runMenuCommand(QStringLiteral("mnu_fahrstufen"));
        EXPECT_EQ(opened, QLatin1String(c.editor));
        ui.messages.clear();
    }
}

// The question of the way back is one the user may not know the answer to: Enter takes its default,
// No, and Escape answers No as well. Either sends nothing after the measure.
using WayBackKeys = DecoderWindow;

TEST_F(WayBackKeys, EnterAndEscapeSendNothing)
{
    start(kMv05Step255);
    ASSERT_NO_FATAL_FAILURE(readDecoder());
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Enter" : "Escape");
        sim.clearRecords();
        ui.answerInput(QStringLiteral("5")).answerInput(QStringLiteral("163"));
        ui.pressOnMessage(key, QStringLiteral("CV5 = 163 ") + text(917));
        QKeyEvent c(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
        QCoreApplication::sendEvent(widgets.Start, &c);
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "ER"}));
        EXPECT_EQ(decoderByte(1), 255);
    }
}

} // namespace
