/*
 * Tests lese_alle_cv end to end against the simulated interface module, with the shipped
 * description files. Each test sets a family code and image bytes on the simulator, scripts the
 * answers the user would give, runs the read and checks the context, the main window's captions,
 * lists and menus. The cases cover every family's identification and chosen files, and a
 * correction write during a read. They also cover transfer faults and the reply timer, a port that
 * cannot be opened, unsupported firmware, descriptions by language and a read with no fitting
 * file.
 */
#include "platform/settings_store.h"
#include "readout/lese_alle_cv.h"
#include "readout/readout_display.h"
#include "readout/readout_test_support.h"
#include "tests/support/image_builder.h"
#include "tests/support/list_ends.h"
#include "tests/support/scripted_ui.h"
#include "tools/decoder-sim/decoder_sim.h"
#include "tools/decoder-sim/family_image.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A decoder on the simulated interface module, read with the shipped description files. Message
// text n reads "M<n>", caption text n "C<n>" and menu text n "N<n>".
class ReadAll : public SimulatedReadTest
{
  protected:
    ReadAll()
    {
        // Each text gets its number, zero-padded to three digits, and a space ahead of its marker.
        // For example, message 35 becomes "035 M35". Menu texts go only up to 500.
        for (int n = 1; n <= 1000; ++n) {
            const QString prefix = QStringLiteral("%1 ").arg(n, 3, 10, QLatin1Char('0'));
            ctx.texts.texte_var[n] = prefix + QStringLiteral("M%1").arg(n);
            ctx.texts.texte_cap[n] = prefix + QStringLiteral("C%1").arg(n);
            if (n <= 500)
                ctx.texts.texte_mnu[n] = prefix + QStringLiteral("N%1").arg(n);
        }
    }

    // The family's default image with the given bytes (position, value) set.
    void decoder(const QByteArray& code, std::initializer_list<std::pair<int, int>> bytes)
    {
        QByteArray image = defaultImage(code);
        // Positions are 1-based, as the bytes are numbered throughout these tests, hence position
        // - 1 into the QByteArray.
        for (const auto& [position, value] : bytes)
            image[position - 1] = char(value);
        sim.setFamily(code);
        sim.setImage(image);
    }
};

// lastIndexOf gives -1 when there is no '/', and mid(0) then returns the whole path.
QString fileName(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// One context reads each family in turn, so every case also shows that nothing from the previous
// family's read survives into the next.
TEST_F(ReadAll, EveryFamilyGetsItsValuesAndDescriptions)
{
    const struct
    {
        const char* code;
        std::initializer_list<std::pair<int, int>> bytes;
        int typ, firmware;
        const char* list;
        // The explanation file name is cleared before each case, so an empty expectation means
        // this read named no explanation file.
        const char* explanation; // the file the information box names; empty: left as it was
    } cases[] = {
        {"04", {{192, 1}}, 0, 0, "CV_Standart_Mai10_4.txt", ""},
        {"14", {{192, 1}, {73, 2}}, 0, 2, "CV_Standart_Mai10_4.txt", ""},
        {"15", {{192, 1}}, 1, 0, "CV_Standart172_v1_5.txt", ""},
        {"16", {}, 2, 0, "CV_Standart172.txt", ""},
        {"24", {{192, 1}}, 4, 0, "CV_Standart_Mai10_4.txt", ""},
        {"25", {{192, 1}, {73, 1}}, 5, 1, "CV_Standart_November12_5.txt", ""},
        {"26", {{192, 1}, {72, 4}}, 6, 0, "CV_Standart_Mai10_6.txt", ""},
        {"27", {{73, 3}}, 7, 3, "CV_Standart_mv07_F3.txt", "CV_exp_mv07_F3.txt"},
        {"28", {{72, 4}, {73, 2}}, 8, 2, "CV_Standart_mv08_F4.txt", "CV_exp_mv08.txt"},
        {"80", {{192, 1}, {480, 4}}, 80, 1, "CV_Standart_Receiver_270222.txt", "CV_exp_Receiver_270222.txt"},
        {"81", {{192, 1}}, 81, 1, "CV_Standart_receiver.txt", "CV_exp_Receiver.txt"},
        {"A7", {}, 57, 0, "CV_Standart_an07.txt", "CV_exp_an07.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ctx.editor.zusatz_datei.clear();
        // Emptied so that the description and permitted values checked below can only come from
        // this read's files.
        ctx.editor.cv_tabelle.clear();
        decoder(c.code, c.bytes);
        lese_alle_cv(ctx, haupt);

        EXPECT_EQ(ctx.decoder.decoder_typ, c.typ);
        EXPECT_EQ(ctx.decoder.firmware_nr, c.firmware);
        EXPECT_EQ(ctx.link.kennung_vorher, QLatin1String(c.code));
        EXPECT_EQ(fileName(ctx.editor.standard_datei), QLatin1String(c.list));
        EXPECT_EQ(fileName(ctx.editor.zusatz_datei), QLatin1String(c.explanation));
        EXPECT_GT(haupt.list.size(), 1);
        EXPECT_EQ(lastOf(haupt.list), " ");
        EXPECT_FALSE(ctx.editor.cv_tabelle(1, 4).isEmpty()) << "the description of CV1";
        EXPECT_FALSE(ctx.editor.cv_tabelle(1, 13).isEmpty()) << "the permitted values of CV1";
        EXPECT_FALSE(ctx.editor.erklaerungen(1, 1).isEmpty()) << "the explanation of CV1";
        // speicher_bild is indexed from 1, so its entry 1 holds the simulator's byte at index 0.
        EXPECT_EQ(ctx.decoder.speicher_bild[1], quint8(sim.image().at(0)));
        // The kept copy is the image plus its check byte, as the battery test below shows with
        // image + checkByte(image).
        EXPECT_EQ(ctx.decoder.bild_kopie.size(), sim.image().size() + 1);
        EXPECT_EQ(ctx.decoder.bild_familie, c.typ);
        EXPECT_EQ(ctx.link.Timer1.interval(), ctx.link.replyTimeMs);
        EXPECT_EQ(haupt.captions[MainControl::Start], "C884");
        EXPECT_EQ(haupt.captions[MainControl::Alle_speichern], "C873");
        // Families numbered 80 and up expect another window caption than the rest.
        EXPECT_EQ(haupt.captions[MainControl::Hauptform], c.typ >= 80 ? "C890" : "C899");
        EXPECT_EQ(haupt.menuCaptions["mnu_read_all"], " N33");
        EXPECT_TRUE(ctx.editor.decoder_gelesen);
    }
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// A battery decoder that does not know its battery kind gets it written during the read; the
// acknowledgement of that write does not replace the image the read keeps.
TEST_F(ReadAll, KeptImageIsTheOneReadNotTheReplyOfACorrectionWrite)
{
    const QByteArray image =
        ImageBuilder(8).sublevel(3).firmware(8).listenVersion(1).batteryReadings().byte(929, 255).data();
    sim.setFamily("28");
    sim.setImage(image);
    // Scripted answers are used in order: a notice, the typed value 3, and two confirmations.
    // allUsed proves the read asked for each one.
    ui.answerMessage(Answer::Ok, "CV162 C987");
    ui.answerInput(QStringLiteral("3"));
    ui.answerMessage(Answer::Ok, "M478");
    ui.answerMessage(Answer::Ok, "CV 162  M297");
    lese_alle_cv(ctx, haupt);
    ASSERT_TRUE(ui.allUsed()) << ui.messages.join(" | ").toStdString();
    ASSERT_TRUE(sim.requests().contains("EWS"));

    // 1024 image bytes plus the check byte. A reply to the correction write, kept in its place,
    // would not match.
    ASSERT_EQ(ctx.decoder.bild_kopie.size(), 1025);
    EXPECT_EQ(ctx.decoder.bild_kopie, image + checkByte(image));
}

TEST_F(ReadAll, EditorShowsTheFirstCvAndTheDccAddresses)
{
    decoder("27", {{71, 3}, {189, 32}, {187, 3}, {188, 232}});
    // Index 0 of the CV list is CV1, as aktuelle_cv shows.
    haupt.cvIndex = 0;
    lese_alle_cv(ctx, haupt);
    EXPECT_EQ(ctx.editor.aktuelle_cv, 1);
    EXPECT_EQ(haupt.captions[MainControl::CV_Wert], ctx.editor.cv_tabelle(1, 2));
    EXPECT_EQ(haupt.captions[MainControl::Bezeichnung], ctx.editor.cv_tabelle(1, 4));
    EXPECT_EQ(haupt.captions[MainControl::Zusatz_Text], shortExplanation(ctx.editor.erklaerungen, 1));
    EXPECT_EQ(haupt.captions[MainControl::DCC1], "1000");
    EXPECT_TRUE(haupt.hidden.contains(MainControl::DCC2));
    EXPECT_TRUE(haupt.menusVisible["mnu_wartung"]);
}

// Lane control belongs to firmware 6: reading any other decoder takes the menu entry away again,
// so that its CVs are never written to a decoder without it.
TEST_F(ReadAll, LaneControlIsOfferedOnlyWhileAFirmware6DecoderIsRead)
{
    // On family "28", byte 73 set to 6 is what makes the lane-control menu appear.
    decoder("28", {{73, 6}});
    lese_alle_cv(ctx, haupt);
    EXPECT_TRUE(haupt.menusVisible["mnu_spur"]);
    for (const char* code : {"28", "80"}) {
        decoder(code, {{192, 1}});
        lese_alle_cv(ctx, haupt);
        EXPECT_FALSE(haupt.menusVisible["mnu_spur"]) << code;
        // Shown again by hand, so the next read must hide it by itself rather than leave the state
        // of the last one.
        haupt.menusVisible["mnu_spur"] = true;
    }
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

TEST_F(ReadAll, TransferFailuresAreReportedAndLeaveTheReadToBeTriedAgain)
{
    const struct
    {
        const char* code;
        SimFault fault;
        const char* message; // empty: the read succeeds
    } cases[] = {
        {"16", {SimFault::Kind::Silence, "%"}, "M233"},
        {"16", {SimFault::Kind::ThreeCharacters, "%"}, "M234\r\nM572"},
        {"16", {SimFault::Kind::OtherFamily, "%", "a7"}, "M234\r\nM572"},
        {"16", {SimFault::Kind::WrongCheckByte, "ER"}, "M273"},
        {"16", {SimFault::Kind::Truncated, "ER"}, "M233"},
        {"28", {SimFault::Kind::Silence, "ER"}, "M233"},
        // A byte behind a complete image does not spoil it.
        {"27", {SimFault::Kind::ExtraByte, "ER"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        decoder(c.code, {});
        sim.setFault(c.fault);
        // The loop ends on a good "27" read, which must replace this value with 7.
        ctx.decoder.decoder_typ = 42; // no family a read sets, and no module
        ctx.link.kennung_vorher = "old";
        haupt.list = QStringList{"before"};
        // An empty message scripts no answer, so any message the read shows would be left
        // unmatched.
        if (*c.message)
            ui.answerMessage(Answer::Ok, QLatin1String(c.message));
        lese_alle_cv(ctx, haupt);
        EXPECT_TRUE(ui.allUsed());
        EXPECT_EQ(haupt.captions[MainControl::Start], "C884");
        if (!*c.message) {
            EXPECT_EQ(ctx.link.kennung_vorher, "27");
            continue;
        }
        EXPECT_EQ(ctx.link.kennung_vorher, "old");
        EXPECT_EQ(ctx.decoder.speicher_bild[1], 0);
        // fetchImage calls readyForAnotherTry only on a timeout, so a wrong check byte may leave
        // Start as it was.
        EXPECT_TRUE(haupt.enabled.contains(MainControl::Start) ||
                    c.fault.kind == SimFault::Kind::WrongCheckByte);
    }
    // The silent 1 KB image left the long reply time in force; a good read brings it back.
    EXPECT_EQ(ctx.decoder.decoder_typ, 7);
    EXPECT_EQ(ctx.link.Timer1.interval(), ctx.link.replyTimeMs);
}

TEST_F(ReadAll, LongReplyTimeStaysAfterATimedOut1KbImage)
{
    decoder("28", {});
    sim.setFault({SimFault::Kind::Silence, "ER"});
    ui.answerMessage(Answer::Ok, "M233");
    lese_alle_cv(ctx, haupt);
    // A 1 KB image that timed out keeps the long reply time in force.
    EXPECT_EQ(ctx.link.Timer1.interval(), ctx.link.longReplyTimeMs);
    // An identification counts only with its image.
    EXPECT_EQ(ctx.link.kennung_rueck, QString());
    // takeDecoderImage sets decoder_typ and kennung_rueck only once the image has been fetched, so
    // a failed ER leaves them as they were before the read.
    EXPECT_EQ(ctx.decoder.decoder_typ, 0);
    EXPECT_TRUE(ctx.link.MSComm1.isOpen()) << "only a silent identification closes the port";

    ui.answerMessage(Answer::Ok, "M233");
    // Only silence on "%" closes the port, which the ER timeout above left open.
    sim.setFault({SimFault::Kind::Silence, "%"});
    lese_alle_cv(ctx, haupt);
    EXPECT_FALSE(ctx.link.MSComm1.isOpen());
}

TEST_F(ReadAll, PortThatCannotBeOpenedAsksWhetherToGoOn)
{
    // A path inside the temporary folder that does not exist, so the port cannot be opened.
    ctx.link.com_geraet = folder.filePath(QStringLiteral("no-such-port"));
    ui.answerMessage(Answer::Yes, "M35");
    lese_alle_cv(ctx, haupt);
    EXPECT_TRUE(ui.allUsed());
    // Answering Yes abandons the read before anything is sent to the module.
    EXPECT_TRUE(sim.requests().isEmpty());

    ui.answerMessage(Answer::No, "M35");
    // No calls endProgramNow, which the test sees as a thrown ProgramEnded.
    EXPECT_THROW(lese_alle_cv(ctx, haupt), ProgramEnded);
}

TEST_F(ReadAll, UnsupportedFirmwareIsToldAndTheFamilysNearestFilesAreRead)
{
    // Byte 73 set to 6 is a firmware this family's files do not cover. The message names it, and
    // the read falls back to the family's explanation file without a firmware suffix.
    decoder("27", {{72, 4}, {73, 6}});
    ui.answerMessage(Answer::Ok, "M630\r\n\r\nM631 = 6");
    lese_alle_cv(ctx, haupt);
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(fileName(ctx.editor.zusatz_datei), "CV_exp_mv07.txt");
    EXPECT_EQ(fileName(ctx.editor.standard_datei), "CV_Standart_mv07_F4.txt");
    // Row 183 is expected to hold text from the lane-control supplement, even on this fallback.
    EXPECT_FALSE(ctx.editor.erklaerungen(183, 0).isEmpty()) << "the lane-control supplement";
    EXPECT_EQ(ctx.link.kennung_vorher, "27");
}

// The families before MV07 are described in the user's language, and a receiver module in the
// receiver's words even when its list-version byte is 0 or its first bytes look like the older
// memory layout.
TEST_F(ReadAll, DescriptionsInTheChosenLanguage)
{
    const struct
    {
        const char* code;
        std::initializer_list<std::pair<int, int>> bytes;
        int language;
        const char* list;
        const char* description; // of CV1, in the list and as the explanation's first line
    } cases[] = {
        {"15", {{192, 1}}, 3, "CV_Standart172_v1_5_EN.txt", "Short address (first address)"},
        {"16", {}, 5, "CV_Standart172_FR.txt", "Adresse courte (première adresse)"},
        {"25", {{192, 1}, {72, 3}}, 2, "CV_Standart_November12_5_NL.txt", "Korte adres (eerste adres)"},
        {"80", {{192, 0}, {1, 100}, {2, 84}}, 4, "CV_Standart_receiver_es.txt", "Dirección del módulo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case picks its own language, and the expected file names carry its suffix, for
        // example _EN, _FR, _NL or _es.
        ctx.texts.sprach_index = c.language;
        decoder(c.code, c.bytes);
        lese_alle_cv(ctx, haupt);
        EXPECT_EQ(fileName(ctx.editor.standard_datei), QLatin1String(c.list));
        EXPECT_EQ(ctx.editor.cv_tabelle(1, 4), QString::fromUtf8(c.description));
        // The same text is expected as CV1's list description and as the first line of its
        // explanation.
        EXPECT_EQ(ctx.editor.erklaerungen(1, 1), QString::fromUtf8(c.description));
    }
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

TEST_F(ReadAll, NoFittingFileLeavesValuesAndEmptyDescriptions)
{
    // Language 6 has no fitting files for family "28", so the read reports it in one message that
    // names both file patterns.
    ctx.texts.sprach_index = 6;
    ctx.editor.cv_tabelle(1, 4) = "another decoder's description";
    decoder("28", {});
    ui.answerMessage(Answer::Ok, "M1 CV_exp*.txt");
    lese_alle_cv(ctx, haupt);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages.value(0).contains("M1 CV_Standart*.txt")) << ui.messages.value(0).toStdString();
    // The description left by an earlier decoder is cleared, not kept.
    EXPECT_EQ(ctx.editor.cv_tabelle(1, 4), "");
    // CV1's value still comes from the image, from the byte at index 70.
    EXPECT_EQ(ctx.editor.cv_tabelle(1, 2), QString::number(quint8(sim.image().at(70))));
    EXPECT_GT(haupt.list.size(), 1);
}

TEST(ShortExplanation, LinesUpToTheFirstEmptyOne)
{
    ExplanationTable table;
    table(1, 1) = "only";
    table(1, 3) = "after a gap";
    table(2, 1) = "a";
    table(2, 2) = "b";
    table(2, 3) = "c";
    EXPECT_EQ(shortExplanation(table, 1), "only");
    EXPECT_EQ(shortExplanation(table, 2), "a\r\n\r\nb\r\n\r\nc\r\n\r\n");
    EXPECT_EQ(shortExplanation(table, 3), "");
}

} // namespace
