#include "app/context.h"
#include "app/decoder_version.h"
#include "main/value_rules.h"
#include "platform/settings_store.h"
#include "readout/description_phase.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/typed_value_box.h"
#include "texts/language_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Whether the value check takes `value` typed for `cv` with the permitted values the table holds.
bool checkTakes(const Context& ctx, int cv, int value)
{
    TypedValueBox box;
    box.typed = QString::number(value);
    const DecoderState& d = ctx.decoder;
    const RuleEnd end = applyFamilyRules(
        {d.decoder_typ, d.decoder_sublevel, d.firmware_nr, cv, cv, ctx.editor.cv_tabelle(cv, 13)}, box);
    return end == RuleEnd::Continue && !box.refused;
}

// The text lines of a CV's explanation, joined.
QString explanationOf(const Context& ctx, int cv)
{
    QString text;
    for (int line = 1; line <= 70 && !ctx.editor.erklaerungen(cv, line).isEmpty(); ++line)
        text += ctx.editor.erklaerungen(cv, line) + QLatin1Char(' ');
    return text;
}

// CV163's description by language (German to French): the byte of CV2 on firmware 4, the first
// speed-step table on every other firmware.
const QString byteOfCv2[] = {"Anfahrgeschwindigkeit (Byte von CV2)", "Startsnelheid (byte van CV2)",
                             "Starting speed (byte of CV2)", "Velocidad de arranque (byte de CV2)",
                             "Vitesse de démarrage (octet de CV2)"};
const QString speedTable1[] = {"Fahrstufentabelle 1", "Rijstappentabel 1", "Speed-step table 1",
                               "Tabla de pasos 1", "Table de crans 1"};

} // namespace

// Firmware 4 of the MV07 and MV08 (image byte 73) keeps CV2 and CV5 in the bytes of CV163 and
// CV164, and the program writes them there, CV5 at any value. The read describes these CVs so,
// whatever sublevel (image byte 72), variant and memory layout chose its files: CV163 is the start
// speed's byte and takes what CV2 takes, CV5 takes every byte on the newer layout too, and so do
// the speed steps below the top one, and their explanations say so, while a top step above 184
// would move the layout mark. A decoder of sublevel 4 and firmware 3 reads the same sublevel's
// files and keeps its speed-step tables. In every language.
TEST(Firmware4Rows, TheReadDescribesTheBytesAsTheFirmwareUsesThem)
{
    const struct
    {
        int sublevel;
        int firmware;
        int variante;
        bool newerLayout;
    } cases[] = {
        {3, 4, 0, false}, {4, 4, 0, false}, {3, 4, 0, true},  {4, 4, 0, true},
        {3, 4, 1, false}, {4, 4, 1, true},  {4, 3, 0, false},
    };

    QTemporaryDir home;
    ScriptedUi ui;
    SettingsStore settings(home.filePath(QStringLiteral("settings.ini")));
    Context ctx(ui, settings);
    for (int language = 1; language <= 5; ++language) {
        ctx.texts.sprach_index = language;
        loadLanguageFiles(ctx, languageFilePrefix(language));
        for (const int typ : {7, 8}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(
                    QStringLiteral("MV0%1, sublevel %2, firmware %3, variant %4, %5 layout, language %6")
                        .arg(typ)
                        .arg(c.sublevel)
                        .arg(c.firmware)
                        .arg(c.variante)
                        .arg(c.newerLayout ? "newer" : "older")
                        .arg(language)
                        .toStdString());
                ctx.decoder.decoder_typ = typ;
                ctx.decoder.decoder_sublevel = c.sublevel;
                ctx.decoder.firmware_nr = c.firmware;
                ctx.decoder.variante = c.variante;
                setDecoderVersion(ctx, c.newerLayout ? 299 : 298);
                ctx.editor.cv_tabelle.clear();
                ctx.editor.erklaerungen.clear();
                readDescriptionFiles(ctx, 1);
                ASSERT_TRUE(ui.allUsed()) << ui.lastMessage().toStdString();

                const QString where =
                    ctx.editor.standard_datei + QStringLiteral(" / ") + ctx.editor.zusatz_datei;
                const QString cv2 = explanationOf(ctx, 2);
                const QString cv5 = explanationOf(ctx, 5);
                const QString cv163 = explanationOf(ctx, 163);
                if (c.firmware == 4) {
                    EXPECT_EQ(ctx.editor.cv_tabelle(163, 4), byteOfCv2[language - 1]) << where.toStdString();
                    EXPECT_EQ(ctx.editor.cv_tabelle(163, 13), QStringLiteral("0 - 255"));
                    EXPECT_TRUE(cv163.contains(QLatin1String("CV2"))) << cv163.toStdString();
                    EXPECT_FALSE(cv163.contains(QLatin1String("128"))) << cv163.toStdString();
                    EXPECT_TRUE(cv2.contains(QLatin1String("CV163"))) << cv2.toStdString();
                    EXPECT_FALSE(cv2.contains(QLatin1String("CV97"))) << cv2.toStdString();
                    EXPECT_TRUE(cv5.contains(QLatin1String("CV164"))) << cv5.toStdString();
                    EXPECT_FALSE(cv5.contains(QLatin1String("CV70"))) << cv5.toStdString();
                    EXPECT_TRUE(explanationOf(ctx, 164).contains(QLatin1String("CV5")));
                    for (const int cv : {2, 163})
                        EXPECT_TRUE(checkTakes(ctx, cv, 50) && checkTakes(ctx, cv, 255)) << "CV" << cv;
                    for (const int cv : {5, 164, 71, 84, 97})
                        EXPECT_TRUE(checkTakes(ctx, cv, 190) && checkTakes(ctx, cv, 255)) << "CV" << cv;
                    // The steps below the top one say what they take.
                    for (const int cv : {71, 84, 97}) {
                        const QString text = explanationOf(ctx, cv);
                        EXPECT_TRUE(text.contains(QLatin1String("255")))
                            << "CV" << cv << ": " << text.toStdString();
                        EXPECT_FALSE(text.contains(QLatin1String("184")))
                            << "CV" << cv << ": " << text.toStdString();
                    }
                } else {
                    EXPECT_EQ(ctx.editor.cv_tabelle(163, 4), speedTable1[language - 1])
                        << where.toStdString();
                    EXPECT_TRUE(cv163.contains(QLatin1String("128"))) << cv163.toStdString();
                    EXPECT_FALSE(cv163.contains(QLatin1String("CV2"))) << cv163.toStdString();
                    EXPECT_TRUE(cv2.contains(QLatin1String("CV97"))) << cv2.toStdString();
                    EXPECT_TRUE(cv5.contains(QLatin1String("CV70"))) << cv5.toStdString();
                    EXPECT_FALSE(cv5.contains(QLatin1String("CV164"))) << cv5.toStdString();
                }
                EXPECT_EQ(checkTakes(ctx, 70, 190), !c.newerLayout)
                    << "step 28 permitted \"" << ctx.editor.cv_tabelle(70, 13).toStdString() << "\"";
                EXPECT_TRUE(checkTakes(ctx, 70, 184));
            }
        }
    }
}
