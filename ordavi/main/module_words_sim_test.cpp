// The XT module read, in each language: where a box tells of the device, it names the module as the
// write buttons do, never a decoder: the time-out of a write, and the question before a read would
// drop the values typed and not yet written.
#include "tests/support/hauptform_sim_support.h"
#include "tools/decoder-sim/family_image.h"

#include <QAction>
#include <QPushButton>
#include <ostream>

namespace {

struct Language
{
    const char* menu;
    const char* module;  // the word the write buttons use
    const char* decoder; // the word that must not stand for the module
};

void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.menu;
}

const Language kLanguages[] = {
    {"mnu_german", "Modul", "Decoder"},   {"mnu_dutch", "module", "decoder"},
    {"mnu_english", "module", "decoder"}, {"mnu_spanisch", "módulo", "decodificador"},
    {"mnu_franz", "module", "décodeur"},
};

class ModuleWords : public SimulatedDecoderWindow, public testing::WithParamInterface<Language>
{
  protected:
    void SetUp() override
    {
        startWindow("80", defaultImage("80"));
        QAction* language = window.findChild<QAction*>(QLatin1String(GetParam().menu));
        ASSERT_TRUE(language) << GetParam().menu;
        language->trigger();
        window.Start_Click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_TRUE(ui.messages.isEmpty()) << shownMessages().toStdString();
    }

    QString module() const { return QString::fromUtf8(GetParam().module); }

    void expectTheModuleNamed(const QString& box) const
    {
        EXPECT_TRUE(box.contains(module())) << "the box names the module: " << box.toStdString();
        EXPECT_FALSE(box.contains(QString::fromUtf8(GetParam().decoder), Qt::CaseInsensitive))
            << "the box names a decoder: " << box.toStdString();
    }
};

TEST_P(ModuleWords, TheTimeOutAndTheQuestionAboutTypedValuesNameTheModule)
{
    ASSERT_NO_FATAL_FAILURE(chooseCv(30));
    typeValue(QStringLiteral("9"));
    ASSERT_EQ(ctx.editor.cv_tabelle(30, 15), QStringLiteral("9")) << shownMessages().toStdString();
    auto* write = widgets.find<QPushButton>("Einzelne_speichern");
    ASSERT_TRUE(write->text().contains(module())) << "the button the texts follow";

    useSilentModuleTimers(ctx.link);
    sim.setFault({SimFault::Kind::Silence, "%"});
    ui.answerMessage(Answer::Ok, module());
    write->click();
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_EQ(ui.messages.size(), 1) << shownMessages().toStdString();
    expectTheModuleNamed(ui.messages[0]);

    // The read would drop the value typed: No keeps it, and nothing is read.
    ui.messages.clear();
    sim.clearRecords();
    ui.answerMessage(Answer::No, module());
    widgets.Start->click();
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_EQ(ui.messages.size(), 1) << shownMessages().toStdString();
    expectTheModuleNamed(ui.messages[0]);
    EXPECT_EQ(sim.requests(), QList<QByteArray>{}) << "No to the question reads nothing";
    EXPECT_EQ(ctx.editor.cv_tabelle(30, 15), QStringLiteral("9")) << "the value typed still waits";
}

INSTANTIATE_TEST_SUITE_P(Languages, ModuleWords, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.menu).substr(4);
                         });

} // namespace
