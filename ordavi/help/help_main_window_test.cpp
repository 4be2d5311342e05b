/*
 * Drives the real main window: the CV index opened through its menu command, and the splash opened
 * by Ctrl+X in the port chooser. The fixture registers the help windows, starts on decoder type 8
 * and marks a decoder as read. Modal windows are answered by a callback that works the dialog and
 * returns the dialog's own result.
 */
#include "help/frm_splash.h"
#include "help/help_windows.h"
#include "help/suchen_index.h"
#include "tests/support/hauptform_test_support.h"
#include "tests/support/shown_window.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The help windows opened by the real main window through the window registry.
class HelpInMainWindow : public HauptformTest
{
  protected:
    void SetUp() override
    {
        HauptformTest::SetUp();
        registerHelpWindows(windows);
        startWithDecoder(8);
        ctx.decoder.bild_kopie = QByteArray(512, '\0');
        ctx.decoder.bild_kopie[504] = 'C'; // a decoder has been read
    }

    // Only visible splashes count, since a closed one lingers until deferred deletion.
    static QList<frmSplash*> openSplashes()
    {
        QList<frmSplash*> open;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* splash = qobject_cast<frmSplash*>(widget); splash && splash->isVisible())
                open << splash;
        }
        return open;
    }
};

TEST_F(HelpInMainWindow, TheCvChosenInTheIndexIsSelectedInTheMainWindow)
{
    enum class Close
    {
        DoubleClick,
        Abbrechen,
        CloseBox,
    };
    const struct
    {
        Close close;
        int gesuchte;
        int selectedCv; // in the main window's chooser afterwards
    } cases[] = {{Close::DoubleClick, 29, 29}, {Close::Abbrechen, -1, 5}, {Close::CloseBox, 29, 29}};
    // Double click and the close box leave CV29 sought and selected; Abbrechen leaves -1, and the
    // chooser keeps the CV5 chosen before the index opened.
    for (const auto& c : cases) {
        // Chooser index 4 is CV5.
        window.selectCvIndex(4);
        widgets.List1->setCurrentRow(0);
        int leftBehind = 0;
        ui.onModal([&](QDialog& dialog) {
            auto* shown = dynamic_cast<Suchen_Index*>(&dialog);
            if (!shown) {
                ADD_FAILURE() << "another window opened in place of the index: "
                              << dialog.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            Suchen_Index& index = *shown;
            // Row 28 is CV29.
            index.List1->setCurrentRow(28);
            if (c.close == Close::DoubleClick)
                index.List1_DblClick();
            else if (c.close == Close::Abbrechen)
                index.Command1->click();
            else
                index.close();
            // Read while the dialog is still open; afterwards the main window resets the value to
            // 0.
            leftBehind = ctx.editor.gesuchte_cv;
            return index.result();
        });
        window.runMenuCommand(QStringLiteral("mnu_index"));
        EXPECT_EQ(leftBehind, c.gesuchte);
        EXPECT_EQ(widgets.CV_Nummer->currentText(), QString::number(c.selectedCv));
        // CV5 has no line in this list: none is highlighted for it.
        const QListWidgetItem* highlighted = widgets.List1->currentItem();
        const std::string line = highlighted ? highlighted->text().toStdString() : "no line";
        // For CV29 the highlighted line must be the main list's "CV29 " line.
        EXPECT_EQ(highlighted && highlighted->text().startsWith(QStringLiteral("CV29 ")), c.selectedCv == 29)
            << "CV" << c.selectedCv << " shown, highlighted: " << line;
        EXPECT_EQ(highlighted != nullptr, c.selectedCv == 29)
            << "CV" << c.selectedCv << " shown, highlighted: " << line;
        EXPECT_EQ(ctx.editor.gesuchte_cv, 0);
    }
}

TEST_F(HelpInMainWindow, CtrlXInThePortChooserShowsTheSplashAndDoesNotEndTheProgram)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(waitUntilActive(&window));
    QAction* exit = window.findChild<QAction*>(QStringLiteral("mnu_exit"));
    ASSERT_TRUE(exit);
    QSignalSpy exits(exit, &QAction::triggered);
    widgets.COM->setFocus();

    // Ctrl+X must open the splash, not the exit action, even with the focus in the port chooser.
    QTest::keyClick(widgets.COM, Qt::Key_X, Qt::ControlModifier);
    ASSERT_EQ(openSplashes().size(), 1);
    QPointer<frmSplash> first = openSplashes().first();
    window.activateWindow();
    QTest::keyClick(widgets.COM, Qt::Key_X, Qt::ControlModifier);
    // A second Ctrl+X brings the same splash forward instead of opening another.
    EXPECT_EQ(openSplashes(), QList<frmSplash*>{first.data()});
    EXPECT_EQ(exits.count(), 0);
    EXPECT_TRUE(window.isVisible());

    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_TRUE(openSplashes().isEmpty());
}

} // namespace
