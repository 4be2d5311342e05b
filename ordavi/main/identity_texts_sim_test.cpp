#include "lists/list_windows.h"
#include "tests/support/hauptform_sim_support.h"
#include "tools/decoder-sim/family_image.h"

#include <QAction>
#include <QFile>

namespace {

// Identity texts 1 to 3 as image bytes 481 to 504.
const QByteArray kNeverSet(8, '\0');
const QByteArray kControlBytes("\x01\x02\x41\x42\x1f\x09\x43\x1b", 8); // "AB" and "C" among them
const QByteArray kPadded("MV07\0\0\x07\0", 8);

// An MV07 whose identity texts were never set (text 1: bytes 0) or were written with control bytes
// (text 2), and a third text padded with them.
class IdentityTextsTest : public SimulatedDecoderWindow
{
  protected:
    void SetUp() override
    {
        QByteArray image = defaultImage("27");
        image[73 - 1] = 3;
        const QByteArray texts = kNeverSet + kControlBytes + kPadded;
        image.replace(481 - 1, texts.size(), texts);
        startWindow("27", image);
        registerListWindows(windows);
        widgets.Start->click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_TRUE(ui.messages.isEmpty()) << shownMessages().toStdString();
    }

    void pick(const char* menu)
    {
        QAction* item = window.findChild<QAction*>(QLatin1String(menu));
        ASSERT_TRUE(item) << menu;
        item->trigger();
    }

    QByteArray savedBytes() const
    {
        QFile file(savedPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The lines of the main list that hold the identity texts, and no line with a character below 32.
    void expectListedBlank()
    {
        QStringList lines;
        for (int row = 0; row < widgets.List1->count(); ++row)
            lines << widgets.List1->item(row)->text();
        const qsizetype first = lines.indexOf(QStringLiteral("        "));
        ASSERT_GE(first, 0) << "no blank line for identity text 1 in the list: "
                            << lines.join(u'|').toStdString();
        EXPECT_EQ(lines.mid(first, 3), (QStringList{QStringLiteral("        "), QStringLiteral("  AB  C "),
                                                    QStringLiteral("MV07    ")}));
        for (const QString& line : lines) {
            for (const QChar c : line)
                ASSERT_GE(c.unicode(), 32) << line.toStdString();
        }
    }

    const QString savedPath = folder.filePath(QStringLiteral("identity.mvr"));
};

// Bytes 0 and control bytes of the identity show as blanks, one for each byte, wherever the texts
// are shown; the saved list keeps the decoder's bytes, opens again and shows them blank again.
TEST_F(IdentityTextsTest, ShowBlankAndStayInTheSavedList)
{
    expectListedBlank();
    EXPECT_EQ(widgets.Programm_Kennung->text(), QStringLiteral("|          | MV07    "));

    window.selectCvIndex(6);
    EXPECT_EQ(widgets.Bezeichnung->toPlainText(), text(847) + QStringLiteral(" = MV07    "));
    EXPECT_EQ(widgets.Zusatz_Text->toPlainText(), text(16) + QStringLiteral("       "));

    ui.answerMessage(Answer::Ok, text(15) + QStringLiteral("       \r\n"));
    pick("mnu_cv_datei");
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();

    ui.answerFile(savedPath);
    pick("mnu_save_as");
    const QByteArray saved = savedBytes();
    // The trailer: "Ende CV", the identity byte, then the three texts.
    const QList<QByteArray> lines = saved.split('\n');
    const qsizetype end = lines.indexOf("Ende CV\r");
    ASSERT_GE(end, 0) << saved.toStdString();
    EXPECT_EQ(lines.mid(end + 2, 3),
              (QList<QByteArray>{kNeverSet + '\r', kControlBytes + '\r', kPadded + '\r'}));

    ui.answerFile(savedPath);
    pick("mnu_open");
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_TRUE(ctx.editor.savedList.opened);
    expectListedBlank();

    ui.answerMessage(Answer::Yes, text(112));
    pick("mnu_save");
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(savedBytes(), saved) << "saved again, the list is the file it was";
}

} // namespace
