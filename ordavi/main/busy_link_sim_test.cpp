#include "dialogs/driving/driving_windows.h"
#include "dialogs/driving/speed_table_window.h"
#include "tests/support/hauptform_sim_support.h"
#include "tests/support/shown_window.h"
#include "tools/decoder-sim/family_image.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace {

// The main window of a family-26 decoder in Spanish, driven by the keys and buttons a user
// presses, while transactions wait for the module.
class BusyLinkTest : public SimulatedDecoderWindow
{
  protected:
    void SetUp() override
    {
        startWindow("26", defaultImage("26"));
        registerDrivingWindows(windows);
        QAction* spanish = window.findChild<QAction*>(QStringLiteral("mnu_spanisch"));
        ASSERT_TRUE(spanish) << "the menu command mnu_spanisch";
        spanish->trigger();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(waitUntilActive(&window));
        widgets.Start->click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_TRUE(ui.messages.isEmpty()) << shownMessages().toStdString();
    }

    void TearDown() override
    {
        widgets.Start->setFocus();
        SimulatedDecoderWindow::TearDown();
    }

    static void typeInto(QLineEdit* box, const char* text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(text));
        QTest::keyClick(box, Qt::Key_Return);
    }

    void chooseCv(int cv) { typeInto(widgets.CV_Nummer->lineEdit(), QByteArray::number(cv).constData()); }

    // The fields of the editor for `cv`: current value, factory value, permitted values, description.
    QStringList fields(int cv)
    {
        chooseCv(cv);
        return {widgets.CV_Wert->text(), widgets.find<QLineEdit>("CV_Fabrik")->text(),
                widgets.Grenzwert->text(), widgets.Bezeichnung->toPlainText()};
    }

    static QByteArray frame(int cv, int value)
    {
        QByteArray bytes;
        bytes.append(char(cv - 1)).append(char(value)).append(char((cv - 1 + value) % 256));
        return bytes;
    }
};

// The read button pressed while write-all checks the decoder starts no read, for none can start
// under a transaction: it asks nothing and empties nothing, and write-all goes on with the value
// typed. Before, it emptied the table and its read was refused: the editor showed empty fields
// behind the list's lines, and write-all had nothing left to write.
TEST_F(BusyLinkTest, ReadButtonUnderWriteAllsCheckEmptiesNothing)
{
    // The speed table: 300 typed (the scale's top is shown), Return, Escape; the decoder is read again.
    ui.onModal([](QDialog& dialog) {
        auto* editor = dynamic_cast<Fahrstufen*>(&dialog);
        EXPECT_TRUE(editor) << dialog.objectName().toStdString();
        if (!editor)
            return int(QDialog::Rejected);
        dialog.show();
        typeInto(editor->Text1, "300");
        EXPECT_EQ(editor->Text1->text(), QStringLiteral("168"));
        QTest::keyClick(editor->Text1, Qt::Key_Escape);
        return dialog.result();
    });
    widgets.List1->setFocus();
    sim.clearRecords();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "ER"})) << "the read after the cancelled editor";

    chooseCv(43);
    typeInto(widgets.CV_Wert, "9");
    ASSERT_EQ(ctx.editor.cv_tabelle(43, 15), QStringLiteral("9")) << shownMessages().toStdString();

    sim.clearRecords();
    sim.holdReplies();
    QStringList whileChecking;
    QTimer::singleShot(0, &window, [&] {
        widgets.Start->click();
        whileChecking = {ctx.editor.cv_tabelle(43, 2), ctx.editor.cv_tabelle(43, 3),
                         ctx.editor.cv_tabelle(43, 15)};
        sim.releaseReplies();
    });
    ui.pressOnMessage(Qt::Key_Return, text(200));
    QStringList offered;
    confirm(&offered);
    ui.answerMessage(Answer::Ok, text(198));
    ui.answerMessage(Answer::Ok, text(628));
    widgets.Alle_speichern->click();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(whileChecking, (QStringList{"0", "20", "9"}))
        << "CV43 under the check: current, factory, typed";
    EXPECT_EQ(offered.size(), 1) << offered.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(sim.requests().count("EWS"), 1);
    EXPECT_TRUE(sim.requests().contains(frame(43, 9)));
    EXPECT_EQ(fields(43), (QStringList{"9", "20", "0 - 255", QStringLiteral("Aceleración")}));
    const char* const names[] = {"current value", "factory value", "permitted values", "description"};
    for (const int cv : {1, 44, 53}) {
        const QStringList shown = fields(cv);
        ASSERT_EQ(shown.size(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(shown[i].isEmpty()) << "CV" << cv << ": " << names[i];
    }
}

// What the user starts while write-all's check waits for the decoder is ignored, a menu command
// as the read button: emptying the list or loading a standard list under the check would change
// the table write-all then offers from.
TEST_F(BusyLinkTest, MenuCommandsUnderWriteAllsCheckChangeNothing)
{
    chooseCv(43);
    typeInto(widgets.CV_Wert, "9");
    ASSERT_EQ(ctx.editor.cv_tabelle(43, 15), QStringLiteral("9")) << shownMessages().toStdString();

    sim.clearRecords();
    sim.holdReplies();
    int listLinesWhileChecking = -1;
    QTimer::singleShot(0, &window, [&] {
        for (const char* menu : {"mnu_clear", "mnu_standart"}) {
            if (QAction* command = window.findChild<QAction*>(QLatin1String(menu)))
                command->trigger();
            else
                ADD_FAILURE() << "the main window has no menu command " << menu;
        }
        listLinesWhileChecking = widgets.List1->count();
        sim.releaseReplies();
    });
    ui.answerMessage(Answer::No, text(200));
    QStringList offered;
    confirm(&offered);
    ui.answerMessage(Answer::Ok, text(198));
    ui.answerMessage(Answer::Ok, text(628));
    const int listLines = widgets.List1->count();
    widgets.Alle_speichern->click();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(listLinesWhileChecking, listLines) << "the list changed under write-all's check";
    EXPECT_EQ(offered.size(), 1) << offered.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(sim.requests().contains(frame(43, 9)));
    EXPECT_TRUE(widgets.Alle_speichern->isEnabled());
}

} // namespace
