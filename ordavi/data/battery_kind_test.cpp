#include "app/context.h"
#include "main/value_rules.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "readout/description_phase.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/typed_value_box.h"
#include "texts/language_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Whether the value check takes `kind` for CV162 with the permitted values the table holds.
bool checkTakes(const Context& ctx, int kind)
{
    TypedValueBox box;
    box.current = QStringLiteral("1");
    box.typed = QString::number(kind);
    const DecoderState& d = ctx.decoder;
    applyFamilyRules(
        {d.decoder_typ, d.decoder_sublevel, d.firmware_nr, 162, 162, ctx.editor.cv_tabelle(162, 13)}, box);
    return !box.refused;
}

// The line of CV162's explanation that names `kind` ("12 = ..."); empty when none does.
QString explanationOf(const Context& ctx, int kind)
{
    const QString start = QStringLiteral("%1 = ").arg(kind);
    for (int line = 1; line <= 70; ++line) {
        if (ctx.editor.erklaerungen(162, line).startsWith(start))
            return ctx.editor.erklaerungen(162, line).mid(start.size());
    }
    return {};
}

QStringList shippedLines(const QString& pattern)
{
    QStringList names = QDir(programFolder()).entryList({pattern}, QDir::Files, QDir::Name);
    for (QString& name : names)
        name = programFile(name);
    return names;
}

// The text lines of CV162's block in an explanation file; empty when the file has none.
QStringList cv162Block(const QStringList& lines)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String("162;")))
            return lines.mid(i + 1, lines[i].mid(4).toInt());
    }
    return {};
}

} // namespace

// CV162 holds the battery kind: 1 to 4 cells, 5 LiPo, 6 Li-ion. Every shipped list of the MV07
// and MV08 lets the value check take each kind, with both of its rule tables, and nothing else.
TEST(BatteryKind, EveryKindCanBeTyped)
{
    int lists = 0;
    for (const QString& path : shippedLines(QStringLiteral("CV_Standart_mv0*.txt"))) {
        const auto lines = readTextLines(path);
        ASSERT_TRUE(lines) << path.toStdString();
        for (const QString& line : *lines) {
            const QStringList fields = line.split(QLatin1Char(';'));
            if (fields.value(0) != QLatin1String("162"))
                continue;
            ++lists;
            for (const int sublevel : {3, 4}) {
                for (int kind = 0; kind <= 7; ++kind) {
                    TypedValueBox box;
                    box.current = QStringLiteral("1");
                    box.typed = QString::number(kind);
                    applyFamilyRules({8, sublevel, 5, 162, 162, fields.value(12)}, box);
                    EXPECT_EQ(box.refused, kind < 1 || kind > 6)
                        << path.toStdString() << ", sublevel " << sublevel << ": kind " << kind << " in '"
                        << fields.value(12).toStdString() << "'";
                }
            }
        }
    }
    EXPECT_GE(lists, 5 * 8) << "the lists of both families, their firmware and second lists";
}

// The explanation of CV162 names each kind on a line of its own, in every language.
TEST(BatteryKind, EveryKindIsExplained)
{
    int blocks = 0;
    for (const QString& path : shippedLines(QStringLiteral("CV_exp_mv0*.txt"))) {
        const auto lines = readTextLines(path);
        ASSERT_TRUE(lines) << path.toStdString();
        const QStringList block = cv162Block(*lines);
        if (block.isEmpty())
            continue;
        ++blocks;
        for (int kind = 1; kind <= 6; ++kind) {
            const QString start = QStringLiteral("%1 = ").arg(kind);
            const auto named = std::find_if(block.begin(), block.end(),
                                            [&](const QString& line) { return line.startsWith(start); });
            ASSERT_NE(named, block.end()) << path.toStdString() << ": kind " << kind;
            // The kind's name, behind "k = ".
            QString name = named->mid(start.size());
            name.remove(QLatin1Char('-'));
            if (kind <= 4)
                EXPECT_TRUE(name.contains(QString::number(kind) + QLatin1Char(' '))) << name.toStdString();
            else
                EXPECT_TRUE(name.contains(kind == 5 ? QLatin1String("LiPo") : QLatin1String("LiIon"),
                                          Qt::CaseInsensitive))
                    << name.toStdString();
        }
    }
    EXPECT_GE(blocks, 5 * 8);
}

// What a read of each MV07 and MV08 firmware makes of CV162. The battery firmware (5 and 8, and
// 0 to 3 with the battery bit) holds the kind 1 to 6; firmware 4 holds 12, 24 or 36 (one, two or
// three cells). The list and explanation the read chooses take and name exactly these, on both
// sublevels, for the second variant too, in every language.
TEST(BatteryKind, TheReadsListTakesTheKindsOfItsFirmware)
{
    // Each kind with what its explanation line names: the cells, or the battery's chemistry.
    using Kinds = std::vector<std::pair<int, QString>>;
    const Kinds battery{{1, "1 "}, {2, "2 "}, {3, "3 "}, {4, "4 "}, {5, "LiPo"}, {6, "LiIon"}};
    const Kinds firmware4{{12, "1 "}, {24, "2 "}, {36, "3 "}};
    struct Case
    {
        int firmware;
        int variante;
        Kinds kinds;
    };
    const Case cases[] = {{0, 0, battery}, {1, 0, battery},   {2, 0, battery},
                          {3, 0, battery}, {5, 0, battery},   {8, 0, battery},
                          {2, 1, battery}, {4, 0, firmware4}, {4, 1, firmware4}};
    const int candidates[] = {0, 1, 2, 3, 4, 5, 6, 7, 12, 24, 36, 48};

    QTemporaryDir home;
    ScriptedUi ui;
    SettingsStore settings(home.filePath(QStringLiteral("settings.ini")));
    Context ctx(ui, settings);
    for (int language = 1; language <= 5; ++language) {
        ctx.texts.sprach_index = language;
        loadLanguageFiles(ctx, languageFilePrefix(language));
        for (const int typ : {7, 8}) {
            for (const int sublevel : {3, 4}) {
                for (const Case& c : cases) {
                    SCOPED_TRACE(QStringLiteral("MV0%1, sublevel %2, firmware %3, variant %4, language %5")
                                     .arg(typ)
                                     .arg(sublevel)
                                     .arg(c.firmware)
                                     .arg(c.variante)
                                     .arg(language)
                                     .toStdString());
                    ctx.decoder.decoder_typ = typ;
                    ctx.decoder.decoder_sublevel = sublevel;
                    ctx.decoder.firmware_nr = c.firmware;
                    ctx.decoder.variante = c.variante;
                    ctx.editor.cv_tabelle.clear();
                    ctx.editor.cv_tabelle(22, 2) = QStringLiteral("32");
                    // The MV07 has no explanation file of its own for the battery firmware: the
                    // read says so and reads the nearest.
                    if (typ == 7 && c.variante != 1 && (c.firmware == 5 || c.firmware == 8))
                        ui.answerMessage(Answer::Ok);
                    readDescriptionFiles(ctx, 1);
                    ASSERT_TRUE(ui.allUsed()) << ui.lastMessage().toStdString();

                    std::vector<int> taken;
                    for (const int kind : candidates) {
                        if (checkTakes(ctx, kind))
                            taken.push_back(kind);
                    }
                    std::vector<int> expected;
                    for (const auto& [kind, name] : c.kinds) {
                        expected.push_back(kind);
                        QString line = explanationOf(ctx, kind);
                        line.remove(QLatin1Char('-'));
                        EXPECT_TRUE(line.contains(name, Qt::CaseInsensitive))
                            << "kind " << kind << ": \"" << line.toStdString() << "\"";
                    }
                    EXPECT_EQ(taken, expected)
                        << "permitted \"" << ctx.editor.cv_tabelle(162, 13).toStdString() << "\" in "
                        << ctx.editor.standard_datei.toStdString();
                    for (const int other : candidates) {
                        if (std::find(expected.begin(), expected.end(), other) == expected.end()) {
                            EXPECT_TRUE(explanationOf(ctx, other).isEmpty()) << "kind " << other;
                        }
                    }
                }
            }
        }
    }
}
