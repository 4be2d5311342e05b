#include "dialogs/driving/bremsen.h"
#include "dialogs/driving/driving_test_support.h"
#include "dialogs/driving/list_procedures.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/shown_window.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kHeader = QStringLiteral("CV-Nummer;CV-Wert;CV-Text");

// The braking window as the user meets it, its CV table holding a list and the decoder's braking
// values, beside brake lists of the two drives that differ from every preset.
class BremsenWindowTest : public DrivingTest
{
  protected:
    BremsenWindowTest()
    {
        ctx.editor.cv_tabelle(1, 1) = QStringLiteral("1");
        for (const auto& [cv, value] : {std::pair{48, "20"}, {52, "60"}, {53, "30"}, {54, "40"}})
            ctx.editor.cv_tabelle(cv, 2) = QLatin1String(value);
        writeFile(QStringLiteral("ABS_listen/CI_46.bcr"),
                  {kHeader, "48;71;a", "52;130;b", "53;41;c", "54;111;d"});
        writeFile(QStringLiteral("ABS_listen/Werk.bcr"),
                  {kHeader, "48;9;a", "52;99;b", "53;77;c", "54;88;d"});
    }

    // The boxes top to bottom: CV48, CV52, CV53, CV54.
    static QStringList boxes(const Bremsen& window)
    {
        return {window.Text1->text(), window.Text4->text(), window.Text2->text(), window.Text3->text()};
    }

    static void choose(Bremsen& window, const char* item)
    {
        QAction* action = window.findChild<QAction*>(QLatin1String(item));
        ASSERT_TRUE(action) << item;
        action->trigger();
    }

    // Types a text over the whole of a box, key by key.
    static void type(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

// Each item of the menus fills the four boxes as the user chose; the lists name themselves in the
// caption, and what the window saves loads back through "Eigene Datei...".
TEST_F(BremsenWindowTest, TheMenusFillTheBoxesSaveAndLoadBack)
{
    const QString own = path(QStringLiteral("ABS_listen/lok.bcr"));
    Bremsen window(ctx, haupt);
    window.show();
    ASSERT_TRUE(waitUntilExposed(&window));
    ASSERT_EQ(boxes(window), (QStringList{"20", "60", "30", "40"}));
    const struct
    {
        const char* item;
        QStringList boxes;
        QString caption;
    } cases[] = {
        {"mnu_Werk", {"48", "142", "100", "200"}, captionText(ctx, 52)},
        {"mnu_aktuell", {"20", "60", "30", "40"}, captionText(ctx, 52)},
        {"mnu_CI46", {"67", "142", "50", "100"}, captionText(ctx, 52)},
        {"mnu_L_Werk", {"9", "99", "77", "88"}, QStringLiteral(" [ Werk.bcr ]")},
        {"mnu_saveas", {"9", "99", "77", "88"}, QStringLiteral(" [ lok.bcr ]")},
        {"mnu_L_CI46", {"71", "130", "41", "111"}, QStringLiteral(" [ CI_46.bcr ]")},
        {"menu_L_Datei", {"9", "99", "77", "88"}, QStringLiteral(" [ lok.bcr ]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        if (c.item == std::string_view("mnu_saveas") || c.item == std::string_view("menu_L_Datei"))
            ui.answerFile(own);
        choose(window, c.item);
        EXPECT_EQ(boxes(window), c.boxes);
        EXPECT_EQ(window.windowTitle(), c.caption);
    }
    EXPECT_TRUE(ui.allUsed());
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(u'|').toStdString();
    EXPECT_EQ(
        fileBytes(QStringLiteral("ABS_listen/lok.bcr")),
        "CV-Nummer;CV-Wert;CV-Text;\r\n"
        "48;9;Bremswert wenn vom vorrausfahrenden Fahrzeug FAHRT empfangen wurde\r\n"
        "52;99;Unterhalb dieser Fahrstufe wird schneller beschleunigt, oberhalb langsamer\r\n"
        "53;77;Zeit in 5ms die zwischen jedem Hochschalten der Fahrstufe liegt, wenn die Fahrstufe unterhalb "
        "von CV 52 liegt\r\n"
        "54;88;Zeit in 5ms die zwischen jedem Hochschalten der Fahrstufe liegt, wenn die Fahrstufe oberhalb "
        "von CV 52 liegt\r\n"
        "Ende CV\r\n");
}

// A file that holds no braking values, or cannot be read, changes no box and says why; the caption
// keeps naming the list the boxes came from.
TEST_F(BremsenWindowTest, AFileNotTakenIsToldAndNamedNowhere)
{
    writeFile(QStringLiteral("FS_listen/lok.fcr"),
              {kHeader, "97;5;Fahrstufe 1", "96;9;Fahrstufe 2", "70;163;x"});
    writeFile(QStringLiteral("ABS_listen/notiz.bcr"), {"Bremsen wie bei Lok 3", "Ende CV"});
    Bremsen window(ctx, haupt);
    window.show();
    ASSERT_TRUE(waitUntilExposed(&window));
    choose(window, "mnu_L_Werk");
    ASSERT_EQ(window.windowTitle(), QStringLiteral(" [ Werk.bcr ]"));
    const struct
    {
        const char* name;
        QString path;
        QString message;
    } cases[] = {
        {"a speed-step list", path(QStringLiteral("FS_listen/lok.fcr")),
         text(1) + QLatin1Char(' ') + path(QStringLiteral("FS_listen/lok.fcr")) + QLatin1Char(' ') +
             text(943)},
        {"a note", path(QStringLiteral("ABS_listen/notiz.bcr")),
         text(1) + QLatin1Char(' ') + path(QStringLiteral("ABS_listen/notiz.bcr")) + QLatin1Char(' ') +
             text(943)},
        {"a list that is not there", path(QStringLiteral("ABS_listen/weg.bcr")),
         text(1) + QLatin1Char(' ') + path(QStringLiteral("ABS_listen/weg.bcr")) + QLatin1Char(' ') +
             text(2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        ui.answerFile(c.path).answerMessage(Answer::Ok, c.message);
        choose(window, "menu_L_Datei");
        EXPECT_TRUE(ui.allUsed()) << ui.messages.join(u'|').toStdString();
        EXPECT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(boxes(window), (QStringList{"9", "99", "77", "88"}));
        EXPECT_EQ(window.windowTitle(), QStringLiteral(" [ Werk.bcr ]"));
    }
}

// A list is saved only with values OK would write: a box OK refuses is refused by "Save as" with
// OK's own message, before a name is asked for, and no list changes. What is saved loads through
// the main window's brake-list reader.
TEST_F(BremsenWindowTest, SaveAsRefusesWhatOkRefusesAndSavesWhatTheListReaderTakes)
{
    writeFile(QStringLiteral("ABS_listen/lok.bcr"), {kHeader, "48;9;a", "52;99;b", "53;77;c", "54;88;d"});
    const auto before = folderSnapshot(path(QStringLiteral("ABS_listen")));
    Bremsen window(ctx, haupt);
    window.show();
    ASSERT_TRUE(waitUntilExposed(&window));
    const struct
    {
        QLineEdit* box;
        const char* typed;
        int rowText;
    } cases[] = {
        {window.Text1, "x5", 127},  {window.Text1, "-5", 127}, {window.Text4, "x5", 131},
        {window.Text4, "300", 131}, {window.Text2, "x5", 129}, {window.Text2, "-1", 129},
        {window.Text3, "x5", 130},  {window.Text3, "-7", 130},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(qPrintable(c.box->objectName())) + " " + c.typed);
        choose(window, "mnu_aktuell");
        type(c.box, QLatin1String(c.typed));
        ASSERT_EQ(c.box->text(), QLatin1String(c.typed));
        const QString refusal = text(128) + QStringLiteral("\r\n\r\n") + text(c.rowText);
        ui.messages.clear();
        ui.answerMessage(Answer::Ok);
        choose(window, "mnu_saveas");
        ui.answerMessage(Answer::Ok);
        QTest::mouseClick(window.OKButton, Qt::LeftButton);
        EXPECT_EQ(ui.messages, (QStringList{refusal, refusal})) << "save as, then OK";
        EXPECT_TRUE(ui.allUsed()) << "no file dialog";
        EXPECT_EQ(folderSnapshot(path(QStringLiteral("ABS_listen"))), before);
        EXPECT_TRUE(window.isVisible());
    }

    choose(window, "mnu_aktuell");
    type(window.Text4, QStringLiteral("99.9"));
    ui.answerFile(path(QStringLiteral("ABS_listen/lok.bcr")))
        .answerMessage(Answer::Yes, QStringLiteral(" lok.bcr "));
    choose(window, "mnu_saveas");
    EXPECT_TRUE(
        fileBytes(QStringLiteral("ABS_listen/lok.bcr"))
            .startsWith("CV-Nummer;CV-Wert;CV-Text;\r\n48;20;Bremswert wenn vom vorrausfahrenden Fahrzeug "
                        "FAHRT empfangen wurde\r\n52;99;Unterhalb "));

    for (const auto& [cv, line] :
         {std::pair{48, "CV48 = 20"}, {52, "CV52 = 60"}, {53, "CV53 = 30"}, {54, "CV54 = 40"}}) {
        ctx.editor.cv_tabelle(cv, 1) = QString::number(cv);
        haupt.lines << QLatin1String(line);
    }
    ui.answerMessage(Answer::Ok, text(189));
    lese_abs_liste(ctx, haupt, path(QStringLiteral("ABS_listen/lok.bcr")));
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(ctx.editor.cv_tabelle(52, 15), QStringLiteral("99"));
    EXPECT_TRUE(haupt.lines.value(1).startsWith(QStringLiteral("CV52 = 60")))
        << haupt.lines.join(u'|').toStdString();
    EXPECT_TRUE(haupt.lines.value(1).contains(QStringLiteral("[99]")))
        << haupt.lines.join(u'|').toStdString();
}

// A click on a row's "?" shows that row's help: the labels are numbered 0 CV48, 1 CV53, 2 CV54,
// 3 CV52, and the German endings stand in texts 908 and 909.
TEST_F(BremsenWindowTest, EachQuestionMarkShowsItsRowsHelp)
{
    Bremsen window(ctx, haupt);
    window.show();
    ASSERT_TRUE(waitUntilExposed(&window));
    const struct
    {
        const char* row;
        QString help;
    } rows[] = {
        {"CV48", "T114\r\nT115\r\nT116\r\nT117T908"},
        {"CV53", "T118\r\nT119\r\nT116\r\nT120"},
        {"CV54", "T121\r\nT122\r\nT116\r\nT120T909"},
        {"CV52", "T123\r\nT124\r\nT125"},
    };
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(rows[index].row);
        ui.messages.clear();
        ui.answerMessage(Answer::Ok);
        QTest::mouseClick(window.Label2[std::size_t(index)], Qt::LeftButton);
        EXPECT_EQ(ui.messages, QStringList{rows[index].help});
        EXPECT_EQ(window.Label1[std::size_t(index)]->text(), QLatin1String(rows[index].row) + u':');
    }
    EXPECT_TRUE(ui.allUsed());
}

} // namespace
