/*
 * Tests chooseExplanation on top of the link test fixture. The fixture provides a simulated module
 * (sim) that replies with a set family and image or with a fault, and a scripted UI that records
 * numbered messages as "M<n>". The program folder is pointed at a temporary directory, so written
 * files decide which language version is found. The tests cover the general code table, language
 * fallback, each outcome of identifying the decoder, the window's buttons during identification,
 * and the image length taken from the fresh reply.
 */
#include "dialogs/automatics/explanation_choice.h"
#include "dialogs/automatics/firmware_windows.h"
#include "link/link_fixture_test_support.h"
#include "platform/text_file.h"
#include "tests/support/scoped_env.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

using Kind = SimFault::Kind;

class ExplanationChoiceTest : public LinkTest
{
  protected:
    ExplanationResult choose(ExplanationChoice choice, const QString& typCode)
    {
        return chooseExplanation(ctx, haupt, choice, typCode);
    }
    QString fileName(const ExplanationResult& result) const { return QFileInfo(result.path).fileName(); }

    // Points the program folder at the test directory for the fixture's lifetime; the first test
    // checks that chosen paths land there.
    ScopedEnv folder{"ORDAVI_PROGRAM_DIR", dir.path()};
};

TEST_F(ExplanationChoiceTest, GeneralChoiceFollowsTheTypeCode)
{
    const std::pair<const char*, const char*> cases[] = {
        {"04", "CV_exp.txt"},
        {"14", "CV_exp.txt"},
        {"15", "CV_exp_v1_5.txt"},
        {"16", "CV_exp_v1_6.txt"},
        {"24", "CV_exp_Mai10_4.txt"},
        {"26", "CV_exp_Mai10_6.txt"},
        {"27", ""},
        {"28", ""},
        {"", ""},
    };
    // "27", "28" and the empty code name no file but still do not cancel.
    for (auto [code, file] : cases) {
        const ExplanationResult result = choose(ExplanationChoice::General, QLatin1String(code));
        EXPECT_EQ(fileName(result), QLatin1String(file)) << code;
        EXPECT_FALSE(result.abbruch);
    }
    EXPECT_EQ(QFileInfo(choose(ExplanationChoice::General, "15").path).absolutePath(),
              QDir(dir.path()).absolutePath());
    // The general choice must not send anything to the module.
    EXPECT_TRUE(sim.requests().isEmpty());
    EXPECT_TRUE(choose(ExplanationChoice::None, "15").path.isEmpty());
}

// The chosen file is the one of the user's language where the program folder holds it.
TEST_F(ExplanationChoiceTest, FileOfTheUsersLanguageWhereItShips)
{
    // Only the 1.5 file exists in French, so with the language index set the 1.6 code falls back
    // to the plain file.
    writeTextLines(dir.filePath(QStringLiteral("CV_exp_v1_5_FR.txt")), {"001;1", "Adresse"});
    ctx.texts.sprach_index = 5;
    EXPECT_EQ(fileName(choose(ExplanationChoice::General, "15")), "CV_exp_v1_5_FR.txt");
    EXPECT_EQ(fileName(choose(ExplanationChoice::General, "16")), "CV_exp_v1_6.txt");

    // The file found by identifying the decoder, of the preset's generation or a newer one.
    writeTextLines(dir.filePath(QStringLiteral("CV_exp_Mai10_6_FR.txt")), {"001;1", "Adresse"});
    const struct
    {
        QByteArray family;
        const char* typCode;
        const char* file;
    } identified[] = {
        {"15", "15", "CV_exp_v1_5_FR.txt"},
        {"26", "16", "CV_exp_Mai10_6_FR.txt"},
        {"16", "16", "CV_exp_v1_6.txt"},
    };
    // Each identification starts from a fresh simulator and answers message 105 once.
    for (const auto& c : identified) {
        SCOPED_TRACE(c.file);
        resetSim();
        sim.setFamily(c.family);
        ui.answerMessage(Answer::Ok, QStringLiteral("M105"));
        EXPECT_EQ(fileName(choose(ExplanationChoice::DecoderDependent, QLatin1String(c.typCode))),
                  QLatin1String(c.file));
        EXPECT_TRUE(ui.allUsed());
    }
}

struct DecoderCase
{
    const char* name;
    QByteArray family;
    SimFault fault;
    const char* typCode;
    const char* file;
    bool abbruch;
    // Messages expected after message 105, in order; each is answered with Ok.
    QStringList messages; // after message 105
};

TEST_F(ExplanationChoiceTest, DecoderDependentChoiceIdentifiesTheDecoder)
{
    // The failure notice is messages 111 and 110 joined by a CR LF.
    const QString failed = QStringLiteral("M111\r\nM110");
    // "Same digit, no file" neither cancels nor shows a message. For "other family", message 106
    // is followed directly by the code's digit 5, which is why the text reads "M1065". Faults in
    // the image read show their own message (273 or 233) before the failure notice.
    const DecoderCase cases[] = {
        {"same generation", "15", {}, "15", "CV_exp_v1_5.txt", false, {}},
        {"newer generation", "26", {}, "16", "CV_exp_Mai10_6.txt", false, {}},
        {"newer generation of MV05", "25", {}, "15", "CV_exp_Mai10_5.txt", false, {}},
        {"same digit, no file", "14", {}, "04", "", false, {}},
        {"MV07 has no file", "27", {}, "27", "", false, {}},
        {"other family", "27", {}, "15", "", true, {"M1065 M107\r\nM1087 M109\r\n\r\nM110"}},
        {"bad check byte", "16", simFault(Kind::WrongCheckByte, "ER"), "16", "", true, {"M273", failed}},
        {"silence", "15", simFault(Kind::Silence), "15", "", true, {"M233", failed}},
        {"image time-out", "28", simFault(Kind::Silence, "ER"), "28", "", true, {"M233", failed}},
    };
    for (const DecoderCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetSim();
        sim.setFamily(c.family);
        sim.setFault(c.fault);
        ui.messages.clear();
        ui.answerMessage(Answer::Ok, QStringLiteral("M105"));
        for (const QString& message : c.messages)
            ui.answerMessage(Answer::Ok, message);

        const ExplanationResult result =
            choose(ExplanationChoice::DecoderDependent, QLatin1String(c.typCode));

        EXPECT_EQ(fileName(result), QLatin1String(c.file));
        EXPECT_EQ(result.abbruch, c.abbruch);
        // The extra message is 105, which is shown before every identification.
        EXPECT_EQ(ui.messages.size(), c.messages.size() + 1) << ui.messages.join(" | ").toStdString();
        // Identification starts with "%", and only "%" and "ER" may follow. Afterwards the reply
        // timer is back at the usual interval and the link is released.
        EXPECT_EQ(sim.requests().value(0), "%");
        for (const QByteArray& request : sim.requests())
            EXPECT_TRUE(request == "%" || request == "ER") << request.toHex().toStdString();
        EXPECT_EQ(ctx.link.Timer1.interval(), ctx.link.replyTimeMs);
        EXPECT_FALSE(ctx.link.link_belegt);
    }
}

// While the decoder is identified the window's buttons wait: neither OK, "Abbrechen" nor "?"
// can start anything else.
TEST_F(ExplanationChoiceTest, ButtonsWaitForTheIdentification)
{
    ctx.decoder.typ_code = QStringLiteral("15");
    // Replies are held so that the timer callback runs while the window waits for the module. The
    // callback records whether the buttons are enabled and only then releases the replies.
    sim.setFamily("15");
    // The module answers once the buttons were looked at, so that they are looked at while the
    // window waits for it.
    sim.holdReplies();
    FirmwareChoiceWindow window(ctx, haupt);
    // The second option is the decoder-dependent one, as the "%" request checked below shows.
    window.Option1[1]->click();
    QList<bool> enabledDuring;
    QTimer::singleShot(0, &window, [&] {
        for (QPushButton* button : {window.OKButton, window.Command2, window.Command1})
            enabledDuring << button->isEnabled();
        sim.releaseReplies();
    });
    ui.answerMessage(Answer::Ok, QStringLiteral("M105"));
    window.OKButton->click();
    EXPECT_EQ(sim.requests().value(0), "%");
    EXPECT_EQ(enabledDuring, (QList<bool>{false, false, false}));
    EXPECT_EQ(QFileInfo(window.outcome().path).fileName(), "CV_exp_v1_5.txt");
}

TEST_F(ExplanationChoiceTest, ImageLengthFollowsTheFreshReply)
{
    // The decoder read before was an MV04; the one connected now is an MV08 with a 1 KB image.
    ctx.decoder.decoder_typ = 0;
    // The image is 1024 bytes long, as the fresh "28" reply calls for. The old decoder_typ of 0
    // must not shorten the read.
    QByteArray image(1024, '\0');
    image[1000] = char(0x5A);
    sim.setImage(image);
    ui.answerMessage(Answer::Ok, QStringLiteral("M105"));
    choose(ExplanationChoice::DecoderDependent, QStringLiteral("28"));
    EXPECT_TRUE(ctx.link.pruefung_ok);
    // Image byte 1000 lands in element 1001, because speicher_bild counts from 1.
    EXPECT_EQ(ctx.decoder.speicher_bild[1001], 0x5A);
    EXPECT_EQ(ctx.link.kennung_rueck, "28");
    // During the read the save-all control shows caption 262 and stays disabled.
    EXPECT_EQ(haupt.caption(MainControl::Alle_speichern), "C262");
    EXPECT_FALSE(haupt.enabled(MainControl::Alle_speichern));
}

} // namespace
