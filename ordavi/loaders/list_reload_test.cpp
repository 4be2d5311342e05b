#include "app/context.h"
#include "loaders/list_reload.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "readout/readout_test_support.h"
#include "tests/support/qstring_printing.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scripted_ui.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Reload : public testing::Test
{
  protected:
    Reload()
    {
        for (int n = 1; n <= 1000; ++n)
            ctx.texts.texte_var[n] = QStringLiteral("%1 T%1").arg(n, 3, 10, QLatin1Char('0'));
        for (int cv = 1; cv <= 256; ++cv)
            ctx.editor.cv_tabelle(cv, 2) = QStringLiteral("%1").arg(cv);
    }

    void writeList(const char* name, int rows) const
    {
        QStringList lines{QLatin1String(name)};
        for (int cv = 1; cv <= rows; ++cv)
            lines << QStringLiteral("%1;list%1;f%1;d%1").arg(cv);
        writeTextLines(folder.filePath(QLatin1String(name)), lines);
    }

    void state(bool version299, int listVersion, int family, int language = 1)
    {
        ctx.decoder.decoder_version = version299 ? QStringLiteral("T299") : QStringLiteral("T298");
        ctx.decoder.listen_version = listVersion;
        ctx.decoder.decoder_typ = family;
        ctx.texts.sprach_index = language;
    }

    QTemporaryDir folder;
    ScopedEnv programDir{"ORDAVI_PROGRAM_DIR", folder.path()};
    ScriptedUi ui;
    SettingsStore settings{folder.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};
    RecordingControls haupt;
};

TEST_F(Reload, ChoosesTheFileByVersionFamilyAndLanguage)
{
    struct Case
    {
        bool version299;
        int listVersion, family, language;
        const char* file; // empty: standard_datei is kept
    };
    const Case cases[] = {
        {true, 0, 8, 3, "CV_Standart180.txt"},
        {true, 1, 80, 2, "CV_Standart180_v1.txt"},
        {true, 2, 1, 1, ""},
        {false, 0, 8, 1, "CV_Standart172.txt"},
        {false, 1, 1, 1, "CV_Standart172_v1_5.txt"},
        {false, 1, 2, 4, "CV_Standart172_v1_6.txt"},
        {false, 1, 4, 1, "CV_Standart172_Mai10_4.txt"},
        {false, 1, 5, 1, "CV_Standart172_Mai10_5.txt"},
        {false, 1, 6, 1, "CV_Standart172_Mai10_6.txt"},
        {false, 1, 7, 1, "CV_Standart_mv07.txt"},
        {false, 1, 7, 2, "CV_Standart_mv07nl.txt"},
        {false, 1, 8, 5, "CV_Standart_mv08fr.txt"},
        {false, 1, 80, 3, "CV_Standart_receiver_en.txt"},
        {false, 1, 80, 1, "CV_Standart_receiver.txt"},
        {false, 1, 8, 6, ""},
        {false, 1, 0, 1, ""},
        {false, 1, 3, 1, ""},
        {false, 1, 57, 1, ""},
        {false, 1, 81, 1, ""},
        {false, 2, 8, 1, ""},
    };
    for (const Case& c : cases) {
        state(c.version299, c.listVersion, c.family, c.language);
        EXPECT_EQ(reloadListFile(ctx), QLatin1String(c.file))
            << c.version299 << " " << c.listVersion << " " << c.family << " " << c.language;
    }
}

TEST_F(Reload, KeepsTheDecoderValuesAndBuildsTheFamilyLayout)
{
    writeList("CV_Standart172_v1_5.txt", 150);
    state(false, 1, 1);
    ctx.editor.cv_tabelle(12, 2).clear();
    ctx.editor.cv_tabelle(5, 15) = QStringLiteral("pending");
    standart_liste_einlesen(ctx, haupt);
    EXPECT_EQ(ctx.editor.standard_datei, folder.filePath(QStringLiteral("CV_Standart172_v1_5.txt")));
    EXPECT_EQ(ctx.editor.listen_zeilen[1], QStringLiteral("CV_Standart172_v1_5.txt"));
    EXPECT_EQ(ctx.editor.cv_anzahl, 150);
    EXPECT_EQ(ctx.editor.cv_tabelle(5, 2), QStringLiteral("5"));
    EXPECT_EQ(ctx.editor.cv_tabelle(5, 3), QStringLiteral("f5"));
    EXPECT_EQ(ctx.editor.cv_tabelle(5, 15), QStringLiteral("pending"));
    EXPECT_EQ(ctx.editor.cv_tabelle(12, 2), QStringLiteral("0"));
    ASSERT_EQ(haupt.list.size(), 157);
    EXPECT_EQ(haupt.list[0], QStringLiteral("T301  1 = 97"));
    EXPECT_EQ(haupt.list[32], QStringLiteral("CV12 = 0"));
    EXPECT_EQ(ctx.editor.fahrstufen_werte[1], 97);
    EXPECT_EQ(ctx.editor.fahrstufen_werte[28], 70);
    EXPECT_EQ(ctx.decoder.decoder_version, QStringLiteral("T298")); // 151 lines: no line 156
    EXPECT_FALSE(haupt.isVisible(MainControl::Programm_Kennung));
    EXPECT_EQ(haupt.cvIndex, 0);
}

TEST_F(Reload, MemoryLayoutNameFromTheKeptImageOnceTheListReachesLine156)
{
    writeList("CV_Standart172.txt", 160);
    for (const auto& [first, second, text] :
         {std::tuple{92, 92, "T299"}, {0, 184, "T299"}, {92, 91, "T298"}}) {
        state(false, 0, 0);
        ctx.decoder.bild_kopie = QByteArray(1, char(first)) + char(second) + 'x';
        standart_liste_einlesen(ctx, haupt);
        EXPECT_EQ(ctx.decoder.decoder_version, QLatin1String(text)) << first << "+" << second;
    }
}

TEST_F(Reload, OtherFamiliesGetNoLinesAndAMissingFileChangesNothing)
{
    writeList("CV_Standart172.txt", 150);
    state(false, 0, 57);
    standart_liste_einlesen(ctx, haupt);
    EXPECT_TRUE(haupt.list.isEmpty());
    EXPECT_EQ(ctx.editor.cv_tabelle(5, 4), QStringLiteral("d5"));

    haupt.list = QStringList{QStringLiteral("before")};
    state(false, 1, 1);
    const QString path = folder.filePath(QStringLiteral("CV_Standart172_v1_5.txt"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T001 ") + path + QStringLiteral(" T002\r\n\r\n"));
    standart_liste_einlesen(ctx, haupt);
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(haupt.list, QStringList{QStringLiteral("before")});
    EXPECT_EQ(ctx.editor.listen_zeilen[1], QStringLiteral("CV_Standart172.txt"));
    EXPECT_EQ(ctx.editor.cv_anzahl, 150);
}

} // namespace
