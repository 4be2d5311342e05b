#include "main/value_rules.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The value box of the value check, holding a typed battery kind.
struct TypedValue : RuleEditor
{
    QString typed;
    bool refused = false;

    QString valueText() const override { return typed; }
    void setValueText(const QString& text) override { typed = text; }
    QString currentValue() const override { return QStringLiteral("1"); }
    void refuse() override { refused = true; }
    QString askAccessCode() override { return {}; }
};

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
                    TypedValue box;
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
