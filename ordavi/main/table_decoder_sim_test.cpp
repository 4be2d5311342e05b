// The decoder whose values the CV table holds, on the simulated module: what another decoder
// answering in its place gets, and what a save records.
#include "dialogs/receiver/servo_setup.h"
#include "dialogs/vehicle/blaulicht.h"
#include "dialogs/vehicle/vehicle_windows.h"
#include "firmware/wartung_write.h"
#include "lists/list_windows.h"
#include "tests/support/hauptform_sim_support.h"
#include "tests/support/image_builder.h"
#include "tests/support/write_path_window.h"
#include "tools/decoder-sim/family_image.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>

namespace {

// An MV07 that has been read, with CV3 = 9 typed for it and not yet written.
class TableDecoderSimTest : public SimulatedDecoderWindow
{
  protected:
    void SetUp() override
    {
        startWindow("27", defaultImage("27"));
        readWithCv3Typed("27");
    }

    // Reads the decoder of `family` and types CV3 = 9 for it.
    void readWithCv3Typed(const QByteArray& family)
    {
        sim.setFamily(family);
        sim.setImage(defaultImage(family));
        window.Start_Click();
        ASSERT_EQ(ctx.link.kennung_vorher, QString::fromLatin1(family)) << shownMessages().toStdString();
        window.selectCvIndex(2);
        widgets.CV_Wert->setText(QStringLiteral("9"));
        window.Enter_Taste_Click();
        ASSERT_EQ(ctx.editor.cv_tabelle(3, 15), QStringLiteral("9"));
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        sim.clearRecords();
        ui.messages.clear();
    }

    // The one box that refuses the MV05 for the MV07's list.
    QString mv05Refused() const
    {
        return text(201) + "\r\n" + text(202) + " MV07\r\n\r\n" + text(206) + "\r\n\r\n" + text(215);
    }

    // Saves the list in memory as `name` and returns the file's lines as written.
    QStringList saveAs(const QString& name)
    {
        registerListWindows(windows);
        const QString path = folder.filePath(name);
        ui.answerFile(path);
        window.runMenuCommand(QStringLiteral("mnu_save_as"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    }

    // CV3's value still waits for the decoder read, of `family`, and the main list marks it.
    void expectCv3Waits(int family = 7)
    {
        EXPECT_EQ(ctx.editor.cv_tabelle(3, 15), QStringLiteral("9"));
        EXPECT_EQ(ctx.editor.tableFamily, family);
        EXPECT_FALSE(widgets.List1->findItems(QStringLiteral("[9]"), Qt::MatchContains).isEmpty());
    }
};

// "c" on the read button writes one CV and then reads the decoder. Refused because another kind of
// decoder answered (a module of the second kind is an unknown device to every write), it stops
// there, as the single write does: a read of that decoder would drop the value typed for the MV07.
TEST_F(TableDecoderSimTest, TheCKeyRefusedForAnotherDecoderReadsNothing)
{
    const struct
    {
        QByteArray family;
        QString refusal;
    } answering[] = {
        {"15", mv05Refused()},
        {"81", text(234) + "\r\n" + text(572)},
    };
    for (const auto& other : answering) {
        SCOPED_TRACE(other.family.toStdString());
        sim.setFamily(other.family);
        sim.setImage(defaultImage(other.family));
        sim.clearRecords();
        ui.messages.clear();
        ui.answerInput(QStringLiteral("5")).answerInput(QStringLiteral("1"));
        ui.answerMessage(Answer::Ok, other.refusal);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
        QCoreApplication::sendEvent(widgets.Start, &key);

        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(ui.messages, QStringList{other.refusal});
        EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"});
        expectCv3Waits();
    }
}

// A window's writes, refused because another kind of decoder answered, are followed by no read of
// that decoder: the read after the window would drop the values typed for the MV07. The box names
// the decoder that answered, an MV04 of the second code too.
TEST_F(TableDecoderSimTest, AWindowRefusedForAnotherDecoderReadsNothingAfterIt)
{
    registerVehicleWindows(windows);
    const struct
    {
        QByteArray family;
        int connected;
    } answering[] = {{"15", 206}, {"14", 211}};
    for (const auto& other : answering) {
        SCOPED_TRACE(other.family.toStdString());
        sim.setFamily(other.family);
        sim.setImage(defaultImage(other.family));
        sim.clearRecords();
        ui.answerMessage(Answer::Ok,
                         text(744) + "\r\n" + text(745) + " MV07\r\n" + text(other.connected) + "\r\n");
        ui.onModal([](QDialog& dialog) {
            auto* lights = dynamic_cast<Blaulicht*>(&dialog);
            EXPECT_TRUE(lights) << "another window opened: " << dialog.objectName().toStdString();
            if (lights)
                lights->Speichern_Click();
            return int(QDialog::Rejected);
        });
        window.runMenuCommand(QStringLiteral("mnu_blaulicht"));

        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"});
        expectCv3Waits();
    }
}

// A decoder of the same kind with another identification answers write-all, and the user declines
// it: nothing is written, and it is not read either. Its values would replace the list's current
// ones, to be offered as changes to the decoder the list was read from.
TEST_F(TableDecoderSimTest, ADeclinedDecoderOfTheSameKindIsNotRead)
{
    ctx.editor.cv_tabelle(3, 15).clear();
    readWithCv3Typed("15");
    sim.setFamily("25");
    const QString refused =
        text(201) + "\r\n" + text(202) + " MV05\r\n\r\n" + text(209) + "\r\n\r\n" + text(215);
    ui.answerMessage(Answer::No, text(95) + "\r\n" + text(632));
    ui.answerMessage(Answer::Ok, refused);
    window.Alle_speichern_Click();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ui.lastMessage(), refused);
    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "ER"}));
    EXPECT_EQ(ctx.link.kennung_vorher, QStringLiteral("15"));
    expectCv3Waits(1);
}

// Whatever answers after the read, a save records the decoder the table was read from: the file
// is the one a save right after the read writes, and it opens again as that decoder's list. Neither
// the identification of a decoder that write-all refused, met on a dead line or that a RAM read
// met, nor the family of a decoder of the same kind that took a write, is the table's decoder; nor
// does a receiver module refused by write-all make the MV07's list a module's, which no vehicle
// list may replace. The CV that decoder took holds its new value, as the decoder does.
TEST_F(TableDecoderSimTest, ASaveRecordsTheDecoderTheTableWasReadFrom)
{
    enum class Between
    {
        WriteAllRefused,
        WriteAllOnADeadLine,
        RamRead,
        WriteTakenThenReadFailed,
    };
    const struct
    {
        QByteArray read, other;
        int family;
        Between between;
        int otherLine; // the refusal's line for the decoder that answered
    } cases[] = {
        {"27", "15", 7, Between::WriteAllRefused, 206},        {"27", "80", 7, Between::WriteAllRefused, 214},
        {"27", "15", 7, Between::WriteAllOnADeadLine, 0},      {"27", "15", 7, Between::RamRead, 0},
        {"15", "25", 1, Between::WriteTakenThenReadFailed, 0},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.other.toStdString() + " after " + std::to_string(int(c.between)));
        ++row;
        ctx.editor.cv_tabelle(3, 15).clear();
        sim.setFamily(c.read);
        sim.setImage(defaultImage(c.read));
        window.Start_Click();
        ASSERT_EQ(ctx.editor.tableFamily, c.family) << shownMessages().toStdString();
        const QStringList afterRead = saveAs(QStringLiteral("read%1.mvr").arg(row));
        sim.setFamily(c.other);
        sim.setImage(defaultImage(c.other));
        ui.messages.clear();

        switch (c.between) {
        case Between::WriteAllRefused:
            ui.answerMessage(Answer::Ok, text(201) + "\r\n" + text(202) + " MV07\r\n\r\n" +
                                             text(c.otherLine) + "\r\n\r\n" + text(215));
            window.Alle_speichern_Click();
            break;
        case Between::WriteAllOnADeadLine:
            useSilentModuleTimers(ctx.link);
            sim.setFault({SimFault::Kind::Silence, {}});
            ui.answerMessage(Answer::Ok, text(233) + "\r\n" + text(215));
            window.Alle_speichern_Click();
            sim.setFault({});
            useAnsweringModuleTimers(ctx.link);
            break;
        case Between::RamRead:
            services.lese_ram();
            break;
        case Between::WriteTakenThenReadFailed:
            sim.setFault({SimFault::Kind::WrongCheckByte, "ER"});
            window.selectCvIndex(2);
            widgets.CV_Wert->setText(QStringLiteral("4"));
            window.Enter_Taste_Click();
            ui.answerMessage(Answer::Ok, QStringLiteral("CV 3  ") + text(297));
            ui.answerMessage(Answer::Ok, text(273));
            window.Einzelne_speichern_Click();
            sim.setFault({});
            break;
        }
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        ASSERT_EQ(ctx.editor.tableFamily, c.family);

        QStringList expected = afterRead;
        if (c.between == Between::WriteTakenThenReadFailed)
            expected.replaceInStrings(QRegularExpression(QStringLiteral("^3;0;")), QStringLiteral("3;4;"));
        const QString saved = QStringLiteral("later%1.mvr").arg(row);
        EXPECT_EQ(saveAs(saved), expected);
        ui.answerFile(folder.filePath(saved));
        window.runMenuCommand(QStringLiteral("mnu_open"));
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(ctx.decoder.decoder_typ, c.family);
        EXPECT_EQ(ctx.link.kennung_vorher, QString::fromLatin1(c.read));
    }
}

// A module of the second kind, read or its list opened: no write knows such a module. Every write
// command says so in one box before anything goes to the line; nothing is read after it, the
// value typed stays, and an opened list stays on screen with its file.
class SecondKindModuleSimTest : public SimulatedDecoderWindow
{
  protected:
    void SetUp() override
    {
        startWindow("81", defaultImage("81"));
        window.Start_Click();
        ASSERT_EQ(ctx.editor.tableFamily, 81) << shownMessages().toStdString();
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    }

    // CV40 shown, with a value that waits for it.
    void typeCv40()
    {
        window.selectCvIndex(39);
        ctx.editor.cv_tabelle(40, 15) = QStringLiteral("1");
    }

    void expectOneBoxAndNothingSent(const std::function<void()>& command)
    {
        const int lines = widgets.List1->count();
        sim.clearRecords();
        ui.messages.clear();
        const QString refused = text(797) + "\r\n" + text(215);
        ui.answerMessage(Answer::Ok, refused);
        command();

        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(ui.messages, QStringList{refused});
        EXPECT_TRUE(sim.requests().isEmpty());
        EXPECT_EQ(ctx.editor.cv_tabelle(40, 15), QStringLiteral("1"));
        EXPECT_EQ(widgets.List1->count(), lines);
        EXPECT_TRUE(widgets.Alle_speichern->isEnabled());
        EXPECT_TRUE(widgets.Start->isEnabled());
    }

    void expectEveryWriteRefused()
    {
        typeCv40();
        for (const auto& [name, command] :
             std::initializer_list<std::pair<const char*, std::function<void()>>>{
                 {"write-all", [this] { window.Alle_speichern_Click(); }},
                 {"single write", [this] { window.Einzelne_speichern_Click(); }},
                 {"reset", [this] { window.runMenuCommand(QStringLiteral("mnu_reset")); }},
                 {"hidden write of the value box",
                  [this] { window.runMenuCommand(QStringLiteral("mnu_write_single")); }},
                 {"c key", [this] {
                      QKeyEvent key(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
                      QCoreApplication::sendEvent(widgets.Start, &key);
                  }}}) {
            SCOPED_TRACE(name);
            expectOneBoxAndNothingSent(command);
        }
    }
};

TEST_F(SecondKindModuleSimTest, EveryWriteToTheReadModuleSaysWhyAndSendsNothing)
{
    expectEveryWriteRefused();
}

TEST_F(SecondKindModuleSimTest, EveryWriteFromItsOpenedListSaysWhyAndKeepsTheList)
{
    registerListWindows(windows);
    const QString path = folder.filePath(QStringLiteral("module.mvr"));
    saveAndOpenWithoutReading(path);
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_EQ(ctx.editor.tableFamily, 81);

    expectEveryWriteRefused();
    EXPECT_TRUE(ctx.editor.savedList.opened);
    EXPECT_EQ(ctx.editor.savedList.path, path);
}

// Before any read the list shown is the start-up list, which follows the rules of the first
// decoders (MV04). A value typed into it waits for a decoder of that kind only: the read of
// another kind drops it, and nothing marks it.
TEST_F(SimulatedDecoderWindow, AValueTypedIntoTheStartUpListWaitsOnlyForItsKindOfDecoder)
{
    startWindow("80", defaultImage("80"));
    const struct
    {
        QByteArray family;
        bool waits;
    } cases[] = {{"80", false}, {"27", false}, {"24", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family.toStdString());
        ctx.decoder = DecoderState{};
        ctx.editor.tableFamily.reset();
        window.startUp();
        window.selectCvIndex(2);
        widgets.CV_Wert->setText(QStringLiteral("9"));
        window.Enter_Taste_Click();
        ASSERT_EQ(ctx.editor.cv_tabelle(3, 15), QStringLiteral("9"));
        sim.setFamily(c.family);
        sim.setImage(defaultImage(c.family));
        window.runMenuCommand(QStringLiteral("mnu_read_all"));

        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(ctx.editor.cv_tabelle(3, 15), c.waits ? QStringLiteral("9") : QString());
        EXPECT_EQ(widgets.List1->findItems(QStringLiteral("[9]"), Qt::MatchContains).isEmpty(), !c.waits);
    }
}

// Before anything filled the table, the start-up list stands for the decoders whose rules it
// follows (MV04), for the single write as for write-all. Another kind of decoder is refused by both
// with the same box and sent nothing after its identification; no read of it follows, so the value
// typed stays for a decoder of the list's kind, which takes it from either button.
TEST_F(SimulatedDecoderWindow, TheSingleWriteAndWriteAllJudgeTheStartUpListAlike)
{
    startWindow("27", defaultImage("27"));
    const auto typeIntoTheStartUpList = [this](const QByteArray& family) {
        sim.setFamily(family);
        sim.setImage(defaultImage(family));
        ctx.decoder = DecoderState{};
        ctx.editor.tableFamily.reset();
        window.startUp();
        window.selectCvIndex(46);
        widgets.CV_Wert->setText(QStringLiteral("11"));
        window.Enter_Taste_Click();
        ASSERT_EQ(ctx.editor.cv_tabelle(47, 15), QStringLiteral("11"));
        sim.clearRecords();
        ui.messages.clear();
    };

    typeIntoTheStartUpList("27");
    const QString refusal =
        text(201) + "\r\n" + text(202) + " MV04\r\n\r\n" + text(212) + "\r\n\r\n" + text(215);
    expectRefusedAlone(refusal, [this] { window.Einzelne_speichern_Click(); });
    EXPECT_EQ(ctx.editor.cv_tabelle(47, 15), QStringLiteral("11"));
    EXPECT_FALSE(ctx.editor.tableFamily.has_value());

    expectRefusedAlone(refusal, [this] { window.Alle_speichern_Click(); });
    EXPECT_EQ(ctx.editor.cv_tabelle(47, 15), QStringLiteral("11"));

    // A decoder of the start-up list's kind takes the value from either button.
    typeIntoTheStartUpList("24");
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 47  ") + text(297));
    window.Einzelne_speichern_Click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(sim.requests().mid(0, 3), (QList<QByteArray>{"%", "EWS", QByteArray("\x2e\x0b\x39")}));

    typeIntoTheStartUpList("24");
    EXPECT_EQ(writeAllOffered(), QStringList{"CV47 Alt = 0 Neu = 11"})
        << "the start-up list's own values are no decoder's";
    EXPECT_EQ(sim.requests().mid(0, 6),
              (QList<QByteArray>{"%", "ER", "%", "EWS", QByteArray("\x2e\x0b\x39"), "%"}));
}

// The windows that write outside a series judge the start-up list's decoder as the single write
// does: another kind of decoder than the list's (MV04) answering the maintenance entry or the live
// servo position gets one box that names both, and nothing after its identification.
TEST_F(WritePathWindow, WindowsRefuseAnotherKindOfDecoderForTheStartUpList)
{
    startWindow("27", defaultImage("27"));
    registerReceiverWindows(windows);
    registerFirmwareWindows(windows);
    const struct
    {
        const char* path;
        QByteArray answering;
        int answeringLine;
        std::function<void()> act;
    } cases[] = {
        {"maintenance entry", "27", 212,
         [this] {
             inWindow<WartungWrite>(QStringLiteral("mnu_wartung_save"), [](WartungWrite& entry) {
                 entry.pauseSeconds = 0;
                 entry.List1_DblClick(7);
                 entry.Command1_Click();
             });
         }},
        {"live servo position", "80", 214,
         [this] {
             inWindow<ServoSetup>(QStringLiteral("mnu_servo_setup"),
                                  [](ServoSetup& setup) { setup.Command1_Click(); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        sim.setFamily(c.answering);
        sim.setImage(defaultImage(c.answering));
        ctx.decoder = DecoderState{};
        ctx.editor.tableFamily.reset();
        window.startUp();
        const QString refusal =
            text(201) + "\r\n" + text(202) + " MV04\r\n\r\n" + text(c.answeringLine) + "\r\n\r\n" + text(215);
        expectRefusedAlone(refusal, c.act);
        EXPECT_FALSE(ctx.editor.tableFamily.has_value());
    }
}

} // namespace
