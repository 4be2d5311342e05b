#include "dialogs/automatics/extended_settings.h"
#include "dialogs/automatics/preset_loader.h"
#include "platform/program_folder.h"
#include "program/all_windows.h"
#include "tests/support/hauptform_sim_support.h"
#include "tests/support/image_builder.h"
#include "tests/support/scoped_env.h"
#include "tools/decoder-sim/family_image.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <functional>
#include <optional>
#include <ostream>
#include <tuple>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LanguageChangeTest;

// What filled the main window's table, the CV typed for it and that CV's description in the
// shipped German and English files (the English one also begins its explanation).
struct FilledBy
{
    const char* name;
    QByteArray family;
    std::function<void(LanguageChangeTest&)> fill;
    int cv;
    int typed;
    const char* german;
    const char* english;
    bool opened = false; // a saved list that Save writes to
    bool listed = true;  // the main list shows the table
};

// The case, and whether the description files of the new language are missing.
using LanguageCase = std::tuple<FilledBy, bool>;

class LanguageChangeTest : public SimulatedDecoderWindow, public testing::WithParamInterface<LanguageCase>
{
  public:
    void SetUp() override
    {
        const FilledBy& c = std::get<0>(GetParam());
        const QByteArray image = c.family == "80" ? ImageBuilder(80)
                                                        .listenVersion(1)
                                                        .byte(478, 42)
                                                        .byte(479, 1)
                                                        .text(481, "RI05-ZO ")
                                                        .cv(1, 17)
                                                        .data()
                                                  : firmware3(defaultImage(c.family));
        startWindow(c.family, image);
        registerAllWindows(windows);
    }

    static QByteArray firmware3(QByteArray image)
    {
        image[73 - 1] = 3;
        return image;
    }

    void read()
    {
        window.Start_Click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
    }

    // The decoder read, saved as a list and opened again.
    void openSaved()
    {
        read();
        ui.answerFile(savedPath);
        window.runMenuCommand(QStringLiteral("mnu_save_as"));
        saved = fileBytes(savedPath);
        ASSERT_FALSE(saved.isEmpty()) << shownMessages().toStdString();
        ui.answerFile(savedPath);
        window.runMenuCommand(QStringLiteral("mnu_open"));
        ASSERT_TRUE(ctx.editor.savedList.opened) << shownMessages().toStdString();
    }

    // A standard list loaded without reading the decoder.
    void loadStandardList(const char* menu)
    {
        ui.answerMessage(Answer::No, text(20));
        window.runMenuCommand(QLatin1String(menu));
    }

    // Preset 1 of the MV07 bus automatic over the decoder read, with the fallback explanations.
    void loadBusPreset()
    {
        read();
        AutomaticPresets presets;
        const PresetLoadSteps steps{[] {}, [] { return 1; }, [] { return false; }};
        for (const PresetMember& member : presetMembers()) {
            if (member.menu == QLatin1String("mnu_MV07_Bus"))
                lade_automatik_vorgabe(ctx, window.controls(), presets, member, steps);
        }
    }

    bool marked(int cv, int value) const
    {
        const QRegularExpression line(QStringLiteral("^CV%1 *=.*\\[%2\\]$").arg(cv).arg(value));
        for (int row = 0; row < widgets.List1->count(); ++row) {
            if (line.match(widgets.List1->item(row)->text()).hasMatch())
                return true;
        }
        return false;
    }

    // A program folder with the English language tables and no description file at all.
    QString folderWithoutDescriptions() const
    {
        const QString path = folder.filePath(QStringLiteral("program"));
        QDir().mkpath(path);
        for (const char* table : {"English_var.txt", "English_mnu.txt", "English_cap.txt"})
            QFile::copy(programFile(QLatin1String(table)), QDir(path).filePath(QLatin1String(table)));
        return path;
    }

    const QString savedPath = folder.filePath(QStringLiteral("vehicle.mvr"));
    QByteArray saved;
};

void PrintTo(const LanguageCase& c, std::ostream* out)
{
    *out << std::get<0>(c).name << (std::get<1>(c) ? " without English files" : "");
}

// A change of language describes the table in the new language whatever filled it, and loses
// nothing: the values, the typed value and its mark, and the saved list that Save writes to. Where
// the new language's description files are missing, the old descriptions stay and one message says so.
TEST_P(LanguageChangeTest, DescribesTheTableInTheNewLanguageAndKeepsItsValues)
{
    const auto& [c, missing] = GetParam();
    c.fill(*this);
    window.selectCvIndex(c.cv - 1);
    widgets.CV_Wert->setText(QString::number(c.typed));
    window.Enter_Taste_Click();
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_EQ(widgets.Bezeichnung->toPlainText(), QString::fromUtf8(c.german));
    ASSERT_EQ(ctx.editor.cv_tabelle(c.cv, 15), QString::number(c.typed));
    const CvTable before = ctx.editor.cv_tabelle;

    std::optional<ScopedEnv> programDir;
    if (missing) {
        programDir.emplace("ORDAVI_PROGRAM_DIR", folderWithoutDescriptions());
        ui.answerMessage(Answer::Ok, QStringLiteral(".txt"));
    }
    window.findChild<QAction*>(QStringLiteral("mnu_english"))->trigger();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();

    const QString description = QString::fromUtf8(missing ? c.german : c.english);
    EXPECT_EQ(widgets.Bezeichnung->toPlainText(), description);
    EXPECT_TRUE(widgets.Zusatz_Text->toPlainText().startsWith(description))
        << widgets.Zusatz_Text->toPlainText().toStdString();
    EXPECT_EQ(widgets.CV_Wert->text(), QString::number(c.typed));
    EXPECT_EQ(marked(c.cv, c.typed), c.listed);
    for (int row = 0; row < CvTable::rows; ++row) {
        EXPECT_EQ(ctx.editor.cv_tabelle(row, 2), before(row, 2)) << "CV" << row;
        EXPECT_EQ(ctx.editor.cv_tabelle(row, 15), before(row, 15)) << "CV" << row;
    }

    if (c.opened) {
        // The file keeps its own lines: saved again, it is the file as it was opened.
        ui.answerMessage(Answer::Yes, text(112));
        window.runMenuCommand(QStringLiteral("mnu_save"));
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(ctx.editor.savedList.path, savedPath);
        EXPECT_EQ(fileBytes(savedPath), saved);
    }
}

const FilledBy kFillers[] = {
    {"start_up_list", "27", [](LanguageChangeTest&) {}, 3, 9, "Zweite kurze Adresse", "Second short address",
     false, false},
    {"read", "27", [](LanguageChangeTest& t) { t.read(); }, 3, 9, "Zweite kurze Adresse",
     "Second short address"},
    {"opened_MV07_list", "27", [](LanguageChangeTest& t) { t.openSaved(); }, 3, 9, "Zweite kurze Adresse",
     "Second short address", true},
    {"opened_module_list", "80", [](LanguageChangeTest& t) { t.openSaved(); }, 1, 5, "Moduladresse",
     "Module address", true},
    {"MV05_standard_list", "27", [](LanguageChangeTest& t) { t.loadStandardList("mnu_MV05"); }, 3, 9,
     "Zweite kurze Adresse", "Second short address"},
    {"module_standard_list", "27", [](LanguageChangeTest& t) { t.loadStandardList("mnu_movrix_xt_list"); }, 1,
     5, "Moduladresse", "Module address"},
    {"bus_preset", "27", [](LanguageChangeTest& t) { t.loadBusPreset(); }, 3, 9, "Zweite kurze Adresse",
     "Second short address"},
};

class FailedButtonReadLanguageTest : public SimulatedDecoderWindow
{
};

// The read button's read that fails keeps the table it emptied for the read: a change of language
// then describes the start-up's list in the new language.
TEST_F(FailedButtonReadLanguageTest, DescribesTheTableKept)
{
    startWindow("27", defaultImage("27"));
    registerAllWindows(windows);
    window.selectCvIndex(3 - 1);
    ASSERT_EQ(widgets.Bezeichnung->toPlainText(), QStringLiteral("Zweite kurze Adresse"));
    sim.setFault({SimFault::Kind::WrongCheckByte, "ER"});
    ui.answerMessage(Answer::Ok, text(273));
    widgets.Start->click();
    ASSERT_FALSE(ctx.editor.decoder_gelesen);
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();

    auto* english = window.findChild<QAction*>(QStringLiteral("mnu_english"));
    ASSERT_TRUE(english) << "the main window has no language item mnu_english";
    english->trigger();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(widgets.Bezeichnung->toPlainText(), QStringLiteral("Second short address"))
        << "the table kept is described in the new language";
    EXPECT_TRUE(widgets.Zusatz_Text->toPlainText().startsWith(QStringLiteral("Second short address")))
        << "the table kept is explained in the new language: "
        << widgets.Zusatz_Text->toPlainText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(WhatFilledTheTable, LanguageChangeTest,
                         testing::Combine(testing::ValuesIn(kFillers), testing::Bool()),
                         [](const testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_without_English_files" : "");
                         });

} // namespace
