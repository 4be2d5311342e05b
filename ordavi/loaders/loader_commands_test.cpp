#include "app/decoder_version.h"
#include "lists/list_windows.h"
#include "loaders/loader_windows.h"
#include "platform/program_folder.h"
#include "tests/support/hauptform_test_support.h"

#include <QFile>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LoaderCommands : public HauptformTest
{
  protected:
    void SetUp() override
    {
        HauptformTest::SetUp();
        registerLoaderWindows(windows);
        registerListWindows(windows);
        for (const char* name : {"CV_Standart172.txt", "CV_Standart172_v1_5.txt", "CV_Standart172_v1_6.txt",
                                 "CV_Standart_mv07.txt", "CV_Standart_mv08.txt", "CV_Standart_receiver.txt"})
            QFile::copy(folder.filePath(QStringLiteral("CV_Standart180.txt")),
                        folder.filePath(QLatin1String(name)));
        for (const char* name : {"CV_exp_v1.txt", "CV_exp_v1_5.txt", "CV_exp_v1_6.txt", "CV_exp_mv07.txt",
                                 "CV_exp_mv08.txt", "CV_exp_receiver.txt"})
            QFile::copy(folder.filePath(QStringLiteral("CV_exp.txt")), folder.filePath(QLatin1String(name)));
        storeSettings();
        window.startUp();
        ctx.editor.decoder_gelesen = true;
    }

    // Loads the MV08 list on a decoder of the generation that may choose CV2, and saves it as a
    // list of its own: its path.
    QString savedMv08List()
    {
        ctx.decoder.decoder_sublevel = 3;
        window.runMenuCommand(QStringLiteral("mnu_MV08"));
        const QString saved = programSubfolder(QStringLiteral("CV_listen")) + QStringLiteral("/saved.mvr");
        ui.answerFile(saved);
        window.runMenuCommand(QStringLiteral("mnu_save"));
        return saved;
    }
};

// Each menu command loads its list through the main window; Save then asks for a name and leaves
// the shipped list as it was.
TEST_F(LoaderCommands, EachMenuCommandLoadsItsListAndSaveAsksForAName)
{
    const std::pair<const char*, const char*> commands[] = {
        {"mnu_MV04", "04"}, {"mnu_MV04_neu", "14"}, {"mnu_MV05", "15"},           {"mnu_MV06", "16"},
        {"mnu_MV07", "27"}, {"mnu_MV08", "28"},     {"mnu_movrix_xt_list", "80"},
    };
    const QString shipped = folder.filePath(QStringLiteral("CV_Standart180.txt"));
    const QByteArray before = bytesOf(shipped);
    int saved = 0;
    for (const auto& [command, typCode] : commands) {
        window.runMenuCommand(QLatin1String(command));
        EXPECT_EQ(ctx.decoder.typ_code, QLatin1String(typCode)) << command;
        EXPECT_EQ(ctx.editor.cv_anzahl, 180) << command;
        ASSERT_GE(widgets.List1->count(), 3) << command;
        EXPECT_EQ(widgets.List1->item(widgets.List1->count() - 1)->text(), QStringLiteral(" ")) << command;
        EXPECT_EQ(widgets.CV_Wert->text(), QStringLiteral("3")) << command;
        EXPECT_FALSE(widgets.CV_Wert->font().bold()) << command; // shown, not being edited
        EXPECT_TRUE(widgets.Alle_speichern->isEnabled()) << command;

        const QString target =
            programSubfolder(QStringLiteral("CV_listen")) + QStringLiteral("/saved%1.mvr").arg(++saved);
        ui.answerFile(target);
        window.runMenuCommand(QStringLiteral("mnu_save"));
        EXPECT_TRUE(ui.allUsed()) << command;
        EXPECT_TRUE(QFile::exists(target)) << command;
    }
    EXPECT_EQ(bytesOf(shipped), before);
    EXPECT_TRUE(ui.messages.isEmpty()) << qPrintable(ui.messages.join(QLatin1Char('|')));
}

// Every command that fills the tables and shows the selected CV lays its explanation out as choosing
// the CV does: line 1, a blank line, line 2 (also an empty one), then one line each up to the first
// empty one.
TEST_F(LoaderCommands, EveryLoadShowsTheExplanationAsChoosingTheCvDoes)
{
    // CV1 explains itself in three lines; CV2 leaves its second line empty.
    QStringList blocks;
    for (const char* line : {"001;3", "Kopf 1", "Zeile", "Dritte", "002;4", "Kopf 2", "", "Dritte", "Vierte"})
        blocks << QLatin1String(line);
    for (int cv = 3; cv <= 180; ++cv)
        blocks << QStringLiteral("%1;1").arg(cv, 3, 10, QLatin1Char('0')) << QStringLiteral("Kopf");
    for (const char* name : {"CV_exp.txt", "CV_exp_v1.txt", "CV_exp_v1_5.txt", "CV_exp_v1_6.txt",
                             "CV_exp_mv07.txt", "CV_exp_mv08.txt", "CV_exp_receiver.txt"})
        writeTextLines(folder.filePath(QLatin1String(name)), blocks);
    const QString shown[] = {QString(), QStringLiteral("Kopf 1\n\nZeile\nDritte\n"),
                             QStringLiteral("Kopf 2\n\n\nDritte\nVierte\n")};

    const QString saved = savedMv08List();
    ASSERT_TRUE(QFile::exists(saved));

    // The reload shows CV1 whichever CV was selected before.
    for (const char* command : {"mnu_MV04", "mnu_MV04_neu", "mnu_MV05", "mnu_MV06", "mnu_MV07", "mnu_MV08",
                                "mnu_open", "mnu_movrix_xt_list", "mnu_standart"}) {
        for (const int index : {0, 1}) {
            window.selectCvIndex(index);
            if (QLatin1String(command) == QLatin1String("mnu_open"))
                ui.answerFile(saved);
            window.runMenuCommand(QLatin1String(command));
            const int cv = ctx.editor.aktuelle_cv;
            ASSERT_TRUE(cv == 1 || cv == 2) << command;
            EXPECT_EQ(widgets.Zusatz_Text->toPlainText(), shown[cv]) << command << " CV" << cv;
        }
    }
    // Choosing the CVs shows them the same way.
    for (const int cv : {1, 2}) {
        window.selectCvIndex(cv - 1);
        EXPECT_EQ(widgets.Zusatz_Text->toPlainText(), shown[cv]) << "chosen CV" << cv;
    }
    EXPECT_TRUE(ui.allUsed());
    EXPECT_TRUE(ui.messages.isEmpty()) << qPrintable(ui.messages.join(QLatin1Char('|')));
}

// A reload that cannot read its list changes nothing of the main window's editor.
TEST_F(LoaderCommands, AFailedReloadLeavesTheEditorAsItWas)
{
    ctx.decoder.listen_version = 2; // the reload keeps the list in use
    ctx.editor.standard_datei = folder.filePath(QStringLiteral("missing.txt"));
    widgets.Alle_speichern->setEnabled(true);
    widgets.CV_Wert->setEnabled(false);
    const QString value = widgets.CV_Wert->text();
    ui.answerMessage(Answer::Ok, QStringLiteral("missing.txt"));
    window.runMenuCommand(QStringLiteral("mnu_standart"));
    EXPECT_TRUE(ui.allUsed());
    EXPECT_TRUE(widgets.Alle_speichern->isEnabled());
    EXPECT_FALSE(widgets.CV_Wert->isEnabled());
    EXPECT_EQ(widgets.CV_Wert->text(), value);
}

// The main window's hidden reload reads the list again through the registry.
TEST_F(LoaderCommands, ReloadRunsBehindTheMainWindowsCommand)
{
    ctx.decoder.listen_version = 0;
    ctx.decoder.decoder_typ = 0;
    ctx.texts.texte_var[299] = QStringLiteral("299 MV04-alt");
    setDecoderVersion(ctx, 299);
    window.runMenuCommand(QStringLiteral("mnu_standart"));
    EXPECT_EQ(ctx.editor.standard_datei, folder.filePath(QStringLiteral("CV_Standart180.txt")));
    EXPECT_EQ(widgets.List1->count(), 157);
}

// A list opened over a typed value that waits to be written asks once first: No keeps the list, the
// value and its mark; Yes opens the list and the value is gone.
TEST_F(LoaderCommands, ListsOpenOverTypedValuesOnlyWhenTheUserAgrees)
{
    const QString saved = savedMv08List();
    ASSERT_TRUE(QFile::exists(saved));
    const auto lines = [this] {
        QStringList shown;
        for (int i = 0; i < widgets.List1->count(); ++i)
            shown << widgets.List1->item(i)->text();
        return shown;
    };
    for (const char* command : {"mnu_open", "mnu_MV07", "mnu_standart"}) {
        SCOPED_TRACE(command);
        window.selectCvIndex(0);
        type(QStringLiteral("5"));
        ASSERT_EQ(ctx.editor.cv_tabelle(1, 15), QStringLiteral("5"));
        const QStringList before = lines();
        ASSERT_TRUE(before.join(u'|').contains(QStringLiteral("[5]")));
        for (const int answer : {Answer::No, Answer::Yes}) {
            if (QLatin1String(command) == QLatin1String("mnu_open"))
                ui.answerFile(saved);
            ui.answerMessage(answer, QStringLiteral("T880\r\n\r\nT881"));
            window.runMenuCommand(QLatin1String(command));
            EXPECT_TRUE(ui.allUsed()) << ui.messages.join(u'|').toStdString();
            if (answer == Answer::No) {
                EXPECT_EQ(lines(), before);
                EXPECT_EQ(ctx.editor.cv_tabelle(1, 15), QStringLiteral("5"));
            }
        }
        EXPECT_TRUE(ctx.editor.cv_tabelle(1, 15).isEmpty());
        EXPECT_FALSE(lines().join(u'|').contains(QStringLiteral("[5]")));
    }
}

} // namespace
