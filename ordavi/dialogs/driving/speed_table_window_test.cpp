/*
 * Tests StepGraph on its own at a fixed size, and SpeedTableWindow through Fahrstufen and
 * FahrstufenF5, using the DrivingTest fixtures ctx, haupt and session. The graph tests render the
 * widget into an image to check pixels at mapped scale points, and they send synthetic mouse
 * events to drag squares. The window tests call the handlers directly or drive the controls with
 * QTest keys and clicks. They then check the editor's state, the main list in haupt.lines, the CV
 * table and the dialog's result.
 */
#include "app/decoder_version.h"
#include "dialogs/driving/driving_test_support.h"
#include "dialogs/driving/speed_table_window.h"
#include "dialogs/driving/step_graph.h"
#include "dialogs/driving/wrapping_button.h"
#include "tests/support/shown_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>

namespace {

// The graph drawn at 820 x 420 pixels: two pixels per scale unit, so that the scale point (x, y)
// lies at pixel (2 (x + 10), 2 (200 - y)).
class StepGraphTest : public DrivingTest
{
  protected:
    StepGraphTest()
    {
        // Step k holds 4k, so square k stands at height 4k + 2 once loaded.
        for (int step = 1; step <= 28; ++step)
            ctx.editor.fahrstufen_werte[step] = 4 * step;
        // A width of 820 over 410 scale units and a height of 420 over 210 units both give 2
        // pixels per unit.
        graph.resize(820, 420);
    }

    QImage drawn()
    {
        QImage image(graph.size(), QImage::Format_RGB32);
        graph.render(&image);
        return image;
    }
    // A pixel counts as ink when its gray level is below half.
    bool dark(const QImage& image, int x, int y) const { return qGray(image.pixel(x, y)) < 128; }
    // Whether any pixel of the label column holds ink between two rows.
    bool inkInLabelColumn(const QImage& image, int fromRow, int toRow) const
    {
        // Pixel columns 0 to 29 span scale x from -10 to 5, where the labels start at x = -8.
        for (int y = std::max(0, fromRow); y < std::min(toRow, image.height()); ++y)
            for (int x = 0; x < 30; ++x)
                if (dark(image, x, y))
                    return true;
        return false;
    }

    void mouse(QEvent::Type type, int x, int y)
    {
        // A release carries no held buttons, while a press or a move carries the left button.
        QMouseEvent event(type, QPointF(x, y), graph.mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&graph, &event);
    }

    // editor is declared before graph so it is built first, because graph keeps a reference to it.
    SpeedTableEditor editor{ctx, haupt, session, TableKind::Steps};
    StepGraph graph{editor};
};

TEST_F(StepGraphTest, SquaresStandAtTheirValuesOnTheScale)
{
    // Version 299 gives labels from 180 down to 0, and the next test shows that 298 gives 168 down
    // to 8.
    setDecoderVersion(ctx, 299);
    editor.load();
    const QImage image = drawn();
    for (int k = 1; k <= 28; ++k) {
        // Square k's top left corner is the scale point (10k, value + 2).
        const int x = 2 * (10 * k + 10);
        // For k = 1 the corner is the scale point (10, 6), which maps to pixel (40, 388).
        const int y = 2 * (200 - (4 * k + 2));
        EXPECT_EQ(graph.squareRect(k - 1).topLeft(), QPoint(x, y)) << k;
        EXPECT_TRUE(dark(image, x, y)) << k;
        EXPECT_TRUE(dark(image, x + StepGraph::squareSide - 1, y + StepGraph::squareSide - 1)) << k;
        // The pixel up and to the left of the corner is light, so the square begins exactly at the
        // mapped point.
        EXPECT_FALSE(dark(image, x - 1, y - 1)) << k;
    }
    // Axis along y = 0 from x = 8 to 290, labels from 180 down to 0 at the left edge.
    EXPECT_TRUE(dark(image, 2 * 18, 2 * 200 - 100));
    // Pixel (400, 400) is the scale point (190, 0) on the horizontal axis.
    EXPECT_TRUE(dark(image, 2 * 200, 2 * 200));
    // Each label is drawn from 1.5 units (3 pixels) above its tick and reaches down by the font's
    // ascent, which the 12 rows below cover.
    for (int v = 180; v >= 0; v -= 10)
        EXPECT_TRUE(inkInLabelColumn(image, 2 * (200 - v) - 3, 2 * (200 - v) + 12)) << v;
}

TEST_F(StepGraphTest, TheLowerLayoutLabels168DownTo8)
{
    setDecoderVersion(ctx, 298);
    editor.load();
    const QImage image = drawn();
    for (int v = 168; v >= 8; v -= 10)
        EXPECT_TRUE(inkInLabelColumn(image, 2 * (200 - v) - 3, 2 * (200 - v) + 12)) << v;
    EXPECT_FALSE(inkInLabelColumn(image, 2 * (200 - 0) - 3, 2 * (200 - 0) + 12)) << "no label at 0";
}

TEST_F(StepGraphTest, DraggingASquareStoresTheRoundedHeight)
{
    editor.load();
    // Index 9 is step 10, whose value is 40.
    const QPoint square = graph.squareRect(9).center();
    mouse(QEvent::MouseButtonPress, square.x(), square.y());
    // chosenStep is 0-based, like the combo index.
    EXPECT_EQ(editor.chosenStep(), 9);
    // Row 199 maps to 200 - 199 / 2 = 100.5. This drag and the next one show 100.5 stored as 100
    // and 101.5 stored as 102.
    mouse(QEvent::MouseMove, square.x(), 2 * 200 - 201); // 100.5
    EXPECT_EQ(editor.workingValue(10), 100);
    EXPECT_EQ(editor.valueText(), QStringLiteral("100"));
    mouse(QEvent::MouseMove, square.x(), 2 * 200 - 203); // 101.5
    EXPECT_EQ(editor.workingValue(10), 102);
    EXPECT_EQ(editor.valueText(), QStringLiteral("102"));
    // Row 396 is height 2, and the test expects the square not to follow it there.
    mouse(QEvent::MouseMove, square.x(), 2 * 200 - 4); // 2: below the scale, the square stays
    mouse(QEvent::MouseButtonRelease, square.x(), 2 * 200 - 203);
    // The square keeps the unrounded height, while the step's value is the rounded 102.
    EXPECT_EQ(editor.squareTop(9), 101.5f);
    EXPECT_TRUE(editor.isChanged(10));
    // 2 * (200 - 101.5) = 197.
    EXPECT_EQ(graph.squareRect(9).top(), 2 * 200 - 203);
}

class SpeedTableWindowTest : public DrivingTest
{
};

TEST_F(SpeedTableWindowTest, ClosingTheWindowCancels)
{
    // A cancel is expected to set generator_typ back to 0.
    session.generator_typ = 3;
    Fahrstufen window(ctx, haupt, session);
    EXPECT_EQ(window.objectName(), QStringLiteral("Fahrstufen"));
    EXPECT_EQ(window.windowTitle(), captionText(ctx, 237));
    // The help texts 240 to 244 are expected joined with no separator.
    EXPECT_EQ(window.Text3->toPlainText(), QStringLiteral("C240C241C242C243C244"));
    EXPECT_TRUE(ctx.editor.fahrstufen_offen);
    // setText does not emit textEdited, so the handlers are called by hand.
    window.Text1->setText(QStringLiteral("45"));
    window.Text1_Change();
    window.Text1_Enter();
    EXPECT_EQ(window.editor().squareTop(0), 45.0f);
    // This goes through the override, as closing the window would.
    window.reject();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(session.generator_typ, 0);
    EXPECT_FALSE(ctx.editor.fahrstufen_offen);
    // The cancel puts caption 248 on the main window's Einzelne_speichern control.
    EXPECT_EQ(haupt.captions.value(MainControl::Einzelne_speichern), captionText(ctx, 248));
}

// A step dragged in the window is taken over into the CV table and the main list with the value
// its box showed.
TEST_F(SpeedTableWindowTest, ADraggedStepIsTakenOverAsItsBoxShowedIt)
{
    setDecoderVersion(ctx, 299);
    haupt.lines << text(574) + QStringLiteral(":");
    for (int step = 1; step <= 28; ++step) {
        ctx.editor.fahrstufen_werte[step] = 4 * step;
        haupt.lines << QStringLiteral("Fahrstufe%1 = %2").arg(step, 3).arg(4 * step);
    }
    for (int cv = 70; cv <= 97; ++cv)
        haupt.lines << QStringLiteral("CV%1 = %2").arg(cv).arg(4 * (98 - cv));
    Fahrstufen window(ctx, haupt, session);
    // The window is shown so the graph gets its real geometry before pixels are mapped.
    window.show();
    ASSERT_TRUE(waitUntilExposed(&window));
    StepGraph& graph = *window.p;
    const auto mouse = [&graph](QEvent::Type type, QPoint at) {
        QMouseEvent event(type, QPointF(at), graph.mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&graph, &event);
    };
    // A pixel row whose height on the scale lies past the middle between two whole numbers, where
    // cutting and rounding part.
    int row = int(graph.toPixels(0, 30).y());
    while (graph.scaleY(row) - std::floor(graph.scaleY(row)) <= 0.5)
        --row;
    const QPoint square = graph.squareRect(0).center();
    mouse(QEvent::MouseButtonPress, square);
    mouse(QEvent::MouseMove, QPoint(square.x(), row));
    mouse(QEvent::MouseButtonRelease, QPoint(square.x(), row));
    // Whatever the box shows is the value the take-over must write.
    const QString shown = window.Text1->text();
    ASSERT_FALSE(shown.isEmpty());

    window.Uebernehmen_Click();
    EXPECT_EQ(ctx.editor.cv_tabelle(97, 2), shown);
    EXPECT_EQ(haupt.lines.value(1), QStringLiteral("Fahrstufe  1 = ") + shown);
    EXPECT_TRUE(haupt.lines.contains(QStringLiteral("CV97 = ") + shown));
}

// The step chooser, worked from the keyboard, shows each step's value; "Zurücksetzen" puts the
// squares moved by typed values back where the decoder's values put them, so a take-over after
// it takes nothing over.
TEST_F(SpeedTableWindowTest, TheChooserShowsAStepAndResetPutsTypedStepsBack)
{
    // The values are 4k + 1, so step 10 shows 41, step 28 shows 113 and step 26 shows 105.
    for (int step = 1; step <= 28; ++step) {
        ctx.editor.fahrstufen_werte[step] = 4 * step + 1;
        haupt.lines << QStringLiteral("Fahrstufe%1 = %2").arg(step, 3).arg(4 * step + 1);
    }
    const QStringList lines = haupt.lines;
    Fahrstufen window(ctx, haupt, session);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(waitUntilActive(&window));
    window.Combo1->setFocus();

    const struct
    {
        Qt::Key key;
        int presses;
        int step;
        const char* shown;
    } choices[] = {{Qt::Key_Down, 9, 10, "41"}, {Qt::Key_End, 1, 28, "113"}, {Qt::Key_Up, 2, 26, "105"}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.step);
        for (int i = 0; i < c.presses; ++i)
            QTest::keyClick(window.Combo1, c.key);
        EXPECT_EQ(window.Combo1->currentText(), QString::number(c.step));
        EXPECT_EQ(window.Text1->text(), QLatin1String(c.shown));
        // A value typed for the chosen step moves its square.
        window.Text1->setFocus();
        window.Text1->selectAll();
        QTest::keyClicks(window.Text1, QStringLiteral("45"));
        QTest::keyClick(window.Text1, Qt::Key_Return);
        // A typed value puts the square's top at the value itself, not at the value plus 2.
        EXPECT_EQ(window.editor().squareTop(c.step - 1), 45.0f);
        window.Combo1->setFocus();
    }

    QTest::mouseClick(window.Zuruecksetzen, Qt::LeftButton);
    // After the reset each square stands at its value plus 2, so step 1, with value 5, stands at
    // 7.
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(window.editor().squareTop(i), float(4 * (i + 1) + 3)) << "square " << i;
    EXPECT_EQ(window.Combo1->currentText(), QStringLiteral("1")) << "the chooser after the reset";
    EXPECT_EQ(window.Text1->text(), QStringLiteral("5")) << "step 1's value after the reset";

    QTest::mouseClick(window.Uebernehmen, Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(haupt.lines, lines);
    EXPECT_FALSE(ctx.editor.fahrstufen_uebernommen);
    // CV88 is step 10, one of the typed steps, and nothing was written for it.
    EXPECT_TRUE(ctx.editor.cv_tabelle(88, 2).isEmpty());
}

TEST_F(SpeedTableWindowTest, ReadBackTablesOfferNeitherTakeOverNorGenerators)
{
    ctx.link.ram_puffer = QByteArray(225, '\x05');
    session.tabellen_quelle = 3;
    Fahrstufen window(ctx, haupt, session);
    // The window is never shown, so the buttons' visibility is checked relative to it.
    EXPECT_FALSE(window.Uebernehmen->isVisibleTo(&window));
    EXPECT_FALSE(window.Zuruecksetzen->isVisibleTo(&window));
    EXPECT_FALSE(window.mnu_tabelle->menuAction()->isVisible());
    EXPECT_EQ(window.Text1->text(), QStringLiteral("5"));

    // Any other source gives an editable table with take-over and generators.
    session.tabellen_quelle = 0;
    FahrstufenF5 speeds(ctx, haupt, session);
    EXPECT_EQ(speeds.objectName(), QStringLiteral("FahrstufenF5"));
    EXPECT_TRUE(speeds.Uebernehmen->isVisibleTo(&speeds));
    QStringList generators;
    for (const QAction* action : speeds.mnu_tabelle->actions())
        generators << action->text();
    // The captions are expected in the order of the menu's item table.
    EXPECT_EQ(generators, (QStringList{"M157", "M158", "M160", "M162", "M164", "M166", "M167", "M302"}));
}

} // namespace
