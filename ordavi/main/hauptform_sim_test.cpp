#include "app/texts_by_number.h"
#include "image/cv_maps.h"
#include "image/dispatch.h"
#include "image/main_list_view.h"
#include "main/cv_abfrage.h"
#include "main/hauptform_test_support.h"
#include "main/program_services.h"
#include "tools/decoder-sim/decoder_sim.h"
#include "tools/decoder-sim/family_image.h"

#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int kMv07 = 7;

// The program's services on a simulated MV07. Reading all CVs decodes the simulator's image as a
// read of the decoder would; the text tables are numbered ones.
class SimServices : public ProgramServices
{
  public:
    SimServices(Context& ctx, DecoderSim& sim) : ProgramServices(ctx), ctx_(ctx), sim_(sim) {}

    void lese_alle_cv() override
    {
        ++reads;
        ctx_.decoder_typ = kMv07;
        ctx_.kennung_vorher = QStringLiteral("27");
        ctx_.ist_atmega328 = true;
        ctx_.listen_version = 1;
        ctx_.decoder_version = messageText(ctx_, 298);
        ctx_.decoder_gelesen = -1;
        ctx_.empfangs_puffer = sim_.image();
        MainListView view;
        AkkuLink link{[] {}, [](int, int) {}};
        ASSERT_TRUE(dekodiere_bild(ctx_, view, link));
        if (window) {
            window->List1->clear();
            window->List1->addItems(view.lines);
        }
    }
    void zeige_sprachauswahl() override { ctx_.sprach_index = 1; }
    bool lade_sprache(int sprach_index) override
    {
        fillNumberedTexts(ctx_);
        return sprach_index == 1;
    }

    Hauptform* window = nullptr;
    int reads = 0;

  private:
    Context& ctx_;
    DecoderSim& sim_;
};

// The real window and link on the simulator, with short reply timers; the decoder has been read.
class HauptformSimTest : public MainWindowFolder
{
  protected:
    void SetUp() override
    {
        MainWindowFolder::SetUp();
        // The decoder's explanation file marks the CVs it does not have.
        writeExplanations([](int cv) {
            return imagePositionOfCv(kMv07, cv) == 0 && cv != 99 ? QStringLiteral("Nicht verwendet")
                                                                 : QStringLiteral("Kopf %1").arg(cv);
        });
        QByteArray image = defaultImage("27");
        image[72] = 1; // firmware 1: the CVs up to CV184 are read
        sim.setImage(image);
        sim.setCvMap([](int cv) { return imagePositionOfCv(kMv07, cv); });
        QString error;
        ASSERT_TRUE(sim.start(&error)) << error.toStdString();
        qputenv("ORDAVI_PORT", sim.devicePath().toUtf8());
        ctx.replyTimeMs = 500;
        ctx.longReplyTimeMs = 1000;
        ctx.Timer1.setInterval(ctx.replyTimeMs);
        services.window = &window;
        storeSettings();
        window.startUp();
        services.lese_alle_cv();
        sim.clearRecords();
    }

    void TearDown() override
    {
        qunsetenv("ORDAVI_PORT");
        MainWindowFolder::TearDown();
    }

    int decoderValue(int cv) const { return quint8(sim.image().at(imagePositionOfCv(kMv07, cv) - 1)); }

    // The frame that writes `value` into `cv`: CV - 1, value, check byte.
    static QByteArray frame(int cv, int value)
    {
        QByteArray bytes;
        bytes.append(char(cv - 1)).append(char(value)).append(char((cv - 1 + value) % 256));
        return bytes;
    }

    DecoderSim sim{"27"};
    SimServices services{ctx, sim};
    Hauptform window{ctx, services};
};

TEST_F(HauptformSimTest, TheSelectedCvIsWrittenIntoTheDecoder)
{
    window.selectCvIndex(2);
    ASSERT_EQ(ctx.aktuelle_cv, 3);
    window.CV_Wert->setText(QStringLiteral("9"));
    window.Enter_Taste_Click();
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 3  T297"));
    window.Einzelne_speichern_Click();

    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "EWS", frame(3, 9)}));
    EXPECT_EQ(decoderValue(3), 9);
    EXPECT_EQ(ctx.cv_tabelle(3, 2), QStringLiteral("9")) << "the decoder is read again";
    // The transaction left the window's buttons ready for the next one.
    EXPECT_EQ(window.Alle_speichern->text(), QStringLiteral("C873"));
    EXPECT_TRUE(window.Alle_speichern->isEnabled());
    EXPECT_TRUE(window.Start->isEnabled());
}

TEST_F(HauptformSimTest, TheConfirmedListWritesExactlyTheMarkedCvs)
{
    const int before48 = decoderValue(48);
    ctx.cv_tabelle(47, 15) = QStringLiteral("11");
    ctx.cv_tabelle(48, 15) = QStringLiteral("12");
    ctx.cv_tabelle(60, 15) = QStringLiteral("13");
    ui.answerMessage(Answer::No, QStringLiteral("T200"));
    QStringList offered;
    ui.onModal([&](QDialog& dialog) {
        auto& confirmation = static_cast<CV_Abfrage&>(dialog);
        for (int i = 0; i < confirmation.CV_Update->count(); ++i)
            offered << confirmation.CV_Update->item(i)->text();
        confirmation.CV_Update->item(1)->setCheckState(Qt::Unchecked);
        confirmation.Command3_Click();
        return int(QDialog::Accepted);
    });
    ui.answerMessage(Answer::Ok, QStringLiteral("T198"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T628"));
    window.Alle_speichern_Click();

    // Only the pending values differ from what the decoder reads back.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("CV47 Alt = %1 Neu = 11").arg(ctx.cv_rueckgelesen[47]),
                                    QStringLiteral("CV48 Alt = %1 Neu = 12").arg(before48),
                                    QStringLiteral("CV60 Alt = %1 Neu = 13").arg(ctx.cv_rueckgelesen[60])}));
    EXPECT_EQ(sim.requests().mid(0, 2), (QList<QByteArray>{"%", "ER"}));
    EXPECT_TRUE(sim.requests().contains(frame(47, 11)));
    EXPECT_TRUE(sim.requests().contains(frame(60, 13)));
    EXPECT_EQ(decoderValue(47), 11);
    EXPECT_EQ(decoderValue(48), before48);
    EXPECT_EQ(decoderValue(60), 13);
    EXPECT_TRUE(ctx.cv_tabelle(47, 15).isEmpty());
    EXPECT_EQ(ctx.cv_tabelle(48, 15), QStringLiteral("12")) << "an unmarked CV stays pending";
    EXPECT_EQ(window.Alle_speichern->text(), QStringLiteral("C873"));
}

TEST_F(HauptformSimTest, TheDirectModeWritesEveryChangedCv)
{
    ctx.cv_tabelle(47, 15) = QStringLiteral("21");
    ctx.cv_tabelle(150, 15) = QStringLiteral("22");
    window.Alle_speichern->setText(QStringLiteral("C886"));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 47  T297"));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 150  T297"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T198"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T628"));
    window.Alle_speichern_Click();

    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "EWS", frame(47, 21), "%", "EWS", frame(150, 22)}));
    EXPECT_EQ(decoderValue(47), 21);
    EXPECT_EQ(decoderValue(150), 22);
}

TEST_F(HauptformSimTest, RefusedWritesKeepTheirValuesAndAreNamed)
{
    ctx.cv_tabelle(47, 15) = QStringLiteral("11");
    ctx.cv_tabelle(60, 15) = QStringLiteral("13");
    sim.setFault({SimFault::Kind::Refusal, "frame"});
    ui.answerMessage(Answer::No, QStringLiteral("T200"));
    ui.onModal([](QDialog& dialog) {
        static_cast<CV_Abfrage&>(dialog).Command3_Click();
        return int(QDialog::Accepted);
    });
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 47 T094"));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 60 T094"));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 47, CV 60"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T628"));
    window.Alle_speichern_Click();

    EXPECT_EQ(ctx.cv_tabelle(47, 15), QStringLiteral("11"));
    EXPECT_EQ(ctx.cv_tabelle(60, 15), QStringLiteral("13"));
    EXPECT_FALSE(ui.messages.join(QLatin1Char('\n')).contains(QStringLiteral("T198")));
}

TEST_F(HauptformSimTest, ExitAfterATakenOverSpeedTableEndsOnlyOnceItIsWritten)
{
    ctx.fahrstufen_uebernommen = -1;
    ctx.cv_tabelle(70, 15) = QStringLiteral("5");

    // The decoder refuses: the user stays in the program with the value still pending.
    sim.setFault({SimFault::Kind::Refusal, "frame"});
    ui.answerMessage(Answer::Yes, QStringLiteral("T030"));
    ui.answerMessage(Answer::No, QStringLiteral("T200"));
    ui.onModal([](QDialog& dialog) {
        static_cast<CV_Abfrage&>(dialog).Command3_Click();
        return int(QDialog::Accepted);
    });
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 70 T094"));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 70"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T628"));
    window.runMenuCommand(QStringLiteral("mnu_exit"));
    EXPECT_EQ(ctx.cv_tabelle(70, 15), QStringLiteral("5"));

    sim.setFault({});
    ui.answerMessage(Answer::Yes, QStringLiteral("T030"));
    ui.answerMessage(Answer::No, QStringLiteral("T200"));
    ui.onModal([](QDialog& dialog) {
        static_cast<CV_Abfrage&>(dialog).Command3_Click();
        return int(QDialog::Accepted);
    });
    ui.answerMessage(Answer::Ok, QStringLiteral("T198"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T628"));
    EXPECT_THROW(window.runMenuCommand(QStringLiteral("mnu_exit")), ProgramEnded);
    EXPECT_EQ(decoderValue(70), 5);
}

} // namespace
