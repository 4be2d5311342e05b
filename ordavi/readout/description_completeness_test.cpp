#include "main/value_rules.h"
#include "readout/description_phase.h"
#include "readout/file_choice.h"
#include "readout/lese_alle_cv.h"
#include "readout/readout_test_support.h"
#include "tests/support/image_builder.h"
#include "texts/language_files.h"
#include "tools/decoder-sim/decoder_sim.h"
#include "tools/decoder-sim/family_image.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A decoder as the simulated module hands it out.
struct SimulatedDecoder
{
    QString what;
    QByteArray code;
    QByteArray image;
    // A message box the read shows for this decoder (the refusal of a firmware without
    // explanation file of its own); empty when the read shows none.
    QString message;
};

QByteArray withBytes(QByteArray image, std::initializer_list<std::pair<int, int>> bytes)
{
    for (const auto& [position, value] : bytes)
        image[position - 1] = char(value);
    return image;
}

// The families of the identification table with their plain images, and the list versions and
// sublevels that select other files.
void addPlainFamilies(std::vector<SimulatedDecoder>& decoders)
{
    for (const char* code : {"04", "14", "15", "16", "24", "25", "26", "A7"})
        decoders.push_back({code, code, withBytes(defaultImage(code), {{192, 1}}), {}});
    decoders.push_back({"16 list version 0", "16", withBytes(defaultImage("16"), {{192, 0}}), {}});
    decoders.push_back({"25 sublevel 4", "25", withBytes(defaultImage("25"), {{192, 1}, {72, 4}}), {}});
    decoders.push_back({"26 sublevel 4", "26", withBytes(defaultImage("26"), {{192, 1}, {72, 4}}), {}});
    for (int version : {0, 1}) {
        const QByteArray older = ImageBuilder(0).layout184(true).listenVersion(version).data();
        decoders.push_back(
            {QStringLiteral("04 older layout, list version %1").arg(version), "04", older, {}});
    }
}

// MV07 and MV08: every firmware variant on both sublevels, the battery bit, the second variant,
// the extension option and the options CV185 to CV200 that bit 1 of CV56 opens.
void addMv0708(std::vector<SimulatedDecoder>& decoders)
{
    for (int typ : {7, 8}) {
        const QByteArray code = QByteArray::number(20 + typ);
        for (int sublevel : {3, 4}) {
            auto image = [&](int firmware) {
                return ImageBuilder(typ)
                    .sublevel(sublevel)
                    .firmware(firmware)
                    .listenVersion(1)
                    .batteryReadings();
            };
            const QString name = QStringLiteral("MV0%1 sublevel %2 ").arg(typ).arg(sublevel);
            for (int firmware = 0; firmware <= 8; ++firmware) {
                const bool refused = typ == 7 && (firmware == 5 || firmware == 6 || firmware == 8);
                decoders.push_back({name + QStringLiteral("firmware %1").arg(firmware), code,
                                    image(firmware).data(),
                                    refused ? QStringLiteral(" = %1").arg(firmware) : QString()});
            }
            decoders.push_back({name + "battery", code, image(2).byte(62, 32).data(), {}});
            decoders.push_back({name + "variant 1", code, image(3).byte(815, 1).data(), {}});
            decoders.push_back({name + "extension option", code, image(3).byte80(1).data(), {}});
            decoders.push_back({name + "options CV185 on", code, image(3).byte80(1).cv(56, 2).data(), {}});
            decoders.push_back({name + "battery options CV185 on", code,
                                image(typ == 7 ? 5 : 8).byte80(1).cv(56, 2).data(),
                                typ == 7 ? QStringLiteral(" = 5") : QString()});
        }
    }
}

// Both kinds of XT module in every sub-version, and the sub-version with replacement files; the
// modules carry list version 1, as their lists are written for it.
void addXtModules(std::vector<SimulatedDecoder>& decoders)
{
    for (const char* code : {"80", "81"}) {
        for (int version = 0; version <= 4; ++version)
            decoders.push_back({QStringLiteral("%1 version %2").arg(code).arg(version),
                                code,
                                withBytes(defaultImage(code), {{192, 1}, {480, version}}),
                                {}});
        decoders.push_back({QStringLiteral("%1 sub-version 43").arg(code),
                            code,
                            withBytes(defaultImage(code), {{192, 1}, {480, 3}, {478, 43}}),
                            {}});
    }
}

std::vector<SimulatedDecoder> everyDecoder()
{
    std::vector<SimulatedDecoder> decoders;
    addPlainFamilies(decoders);
    addMv0708(decoders);
    addXtModules(decoders);
    return decoders;
}

// The value box holding a CV's factory value, as the value check sees it.
class FactoryValueBox : public RuleEditor
{
  public:
    explicit FactoryValueBox(const QString& value) : value_(value), factory_(value) {}

    QString valueText() const override { return value_; }
    void setValueText(const QString& text) override { value_ = text; }
    QString currentValue() const override { return factory_; }
    void refuse() override { refused_ = true; }
    void refuseWithReason(int) override { refused_ = true; }
    // The code that unlocks CV22 for the families that guard it.
    QString askAccessCode() override { return QStringLiteral("5807"); }

    bool refused() const { return refused_; }

  private:
    QString value_;
    QString factory_;
    bool refused_ = false;
};

// A list the read borrows for a decoder it has no list of its own for was written for other
// value rules; its permitted values are not held to this decoder's.
bool listIsBorrowed(const Context& ctx)
{
    return chooseStandardList(decoderKeyOf(ctx)).borrowed;
}

bool checkAdmitsFactoryValue(const Context& ctx, int cv)
{
    RuleInputs in;
    in.decoder_typ = ctx.decoder.decoder_typ;
    in.decoder_sublevel = ctx.decoder.decoder_sublevel;
    in.firmware_nr = ctx.decoder.firmware_nr;
    in.aktuelle_cv = cv;
    in.chooserCv = cv;
    in.permitted = ctx.editor.cv_tabelle(cv, 13);
    FactoryValueBox box(ctx.editor.cv_tabelle(cv, 3));
    // A rule that sets the box without a refusal (CV22 of the older MV07 firmware) does not
    // consult the permitted values.
    return applyFamilyRules(in, box) == RuleEnd::Continue && !box.refused();
}

// What the CVs with a value lack of their description, one entry per CV and gap.
QStringList gapsOf(const Context& ctx)
{
    const bool checkValues = !listIsBorrowed(ctx);
    QStringList gaps;
    for (int cv = 1; cv < CvTable::rows; ++cv) {
        if (ctx.editor.cv_tabelle(cv, 2).isEmpty())
            continue;
        QStringList missing;
        if (ctx.editor.cv_tabelle(cv, 3).isEmpty())
            missing << "factory value";
        if (ctx.editor.cv_tabelle(cv, 4).isEmpty())
            missing << "description";
        if (ctx.editor.cv_tabelle(cv, 13).isEmpty())
            missing << "permitted values";
        if (ctx.editor.erklaerungen(cv, 0).isEmpty() || ctx.editor.erklaerungen(cv, 1).isEmpty())
            missing << "explanation";
        if (missing.isEmpty() && checkValues && !checkAdmitsFactoryValue(ctx, cv))
            missing << QStringLiteral("factory value %1 refused by \"%2\"")
                           .arg(ctx.editor.cv_tabelle(cv, 3), ctx.editor.cv_tabelle(cv, 13));
        if (!missing.isEmpty())
            gaps << QStringLiteral("CV%1: %2").arg(cv).arg(missing.join(", "));
    }
    return gaps;
}

class DescriptionCompleteness : public SimulatedReadTest
{
  protected:
    // The simulator answers every request of these reads, so a long reply time costs nothing
    // and keeps some 300 reads from losing a reply on a loaded machine.
    DescriptionCompleteness()
    {
        ctx.link.replyTimeMs = 10000;
        ctx.link.longReplyTimeMs = 20000;
        ctx.link.Timer1.setInterval(ctx.link.replyTimeMs);
    }

    // Reads the decoder afresh: nothing of an earlier read may stand in for a missing text.
    void read(const SimulatedDecoder& decoder)
    {
        ctx.editor.cv_tabelle.clear();
        ctx.editor.erklaerungen.clear();
        for (int i = 0; i <= decltype(EditorState::listen_zeilen)::last; ++i)
            ctx.editor.listen_zeilen[i].clear();
        sim.setFamily(decoder.code);
        sim.setImage(decoder.image);
        if (!decoder.message.isEmpty())
            ui.answerMessage(Answer::Ok, decoder.message);
        lese_alle_cv(ctx, haupt);
    }
};

// Every CV a read of any decoder shows has a factory value, a description, permitted values
// that admit the factory value, and an explanation, in every language.
TEST_F(DescriptionCompleteness, EveryReadDecoderIsDescribedInEveryLanguage)
{
    const std::vector<SimulatedDecoder> decoders = everyDecoder();
    for (int language = 1; language <= 5; ++language) {
        ctx.texts.sprach_index = language;
        loadLanguageFiles(ctx, languageFilePrefix(language));
        for (const SimulatedDecoder& decoder : decoders) {
            SCOPED_TRACE(QStringLiteral("%1, language %2").arg(decoder.what).arg(language).toStdString());
            read(decoder);
            ASSERT_TRUE(ui.allUsed());
            ASSERT_EQ(ctx.link.kennung_vorher, QString::fromLatin1(decoder.code))
                << "the read did not complete";
            const QStringList gaps = gapsOf(ctx);
            EXPECT_TRUE(gaps.isEmpty())
                << gaps.size() << " gaps, in " << ctx.editor.standard_datei.toStdString() << " / "
                << ctx.editor.zusatz_datei.toStdString() << ":\n"
                << gaps.mid(0, 12).join('\n').toStdString();
        }
    }
}

} // namespace
