// The main window's DCC address fields after a write of the first address on a simulated MV07:
// they show the address the decoder took, whichever way the user wrote it.
#include "tests/support/cv_write_requests.h"
#include "tests/support/hauptform_sim_support.h"
#include "tools/decoder-sim/family_image.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>

namespace {

class AddressFieldsSimTest : public SimulatedDecoderWindow
{
  protected:
    // The factory's MV07: short addresses, the first one 3.
    void SetUp() override
    {
        startWindow("27", defaultImage("27"));
        window.Start_Click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        ui.messages.clear();
        sim.clearRecords();
    }

    QString dcc1() const { return widgets.find<QLineEdit>("DCC1")->text(); }

    int decoderCv1() const
    {
        return quint8(sim.image().at(layouts::positionOf(layouts::Layout::OneKilobyte, 1) - 1));
    }
};

// CV1 written as 5 and acknowledged; the read that follows the value box's write button and the
// "c" key fails on a damaged image, and the hidden menu item reads nothing. The field shows 5,
// not the 3 read before.
TEST_F(AddressFieldsSimTest, TheFirstAddressFieldShowsTheAddressTheDecoderTook)
{
    const QString written = QStringLiteral("CV 1  ") + text(297);
    const auto damageTheNextRead = [this] { sim.setFault({SimFault::Kind::WrongCheckByte, "ER"}); };
    const struct
    {
        const char* name;
        std::function<void()> write;
        bool readsAfter;
    } cases[] = {
        {"the value box and the write button",
         [&] {
             chooseCv(1);
             typeValue(QStringLiteral("5"));
             ui.answerMessage(Answer::Ok, written, damageTheNextRead).answerMessage(Answer::Ok, text(273));
             widgets.find<QPushButton>("Einzelne_speichern")->click();
         },
         true},
        {"the c key on the read button",
         [&] {
             ui.answerInput(QStringLiteral("1")).answerInput(QStringLiteral("5"));
             ui.answerMessage(Answer::Ok, written, damageTheNextRead).answerMessage(Answer::Ok, text(273));
             QKeyEvent key(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
             QCoreApplication::sendEvent(widgets.Start, &key);
         },
         true},
        {"the hidden menu item",
         [&] {
             chooseCv(1);
             typeValue(QStringLiteral("5"), false);
             ui.answerMessage(Answer::Ok, written);
             auto* item = window.menuBar()->findChild<QAction*>(QStringLiteral("mnu_write_single"));
             ASSERT_TRUE(item) << "the menu has no hidden item mnu_write_single";
             item->trigger();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.setFault({});
        window.Start_Click();
        ASSERT_EQ(dcc1(), QStringLiteral("3")) << "the field shows the address read";
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        ui.messages.clear();
        sim.clearRecords();

        c.write();

        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        QList<QByteArray> requests = cvWrite(1, 5);
        if (c.readsAfter)
            requests += QList<QByteArray>{"%", "ER"};
        EXPECT_EQ(sim.requests(), requests) << "the write of CV1, and the read after it where one follows";
        EXPECT_EQ(decoderCv1(), 5) << "the decoder took the address";
        EXPECT_EQ(dcc1(), QStringLiteral("5")) << "the field shows the address the decoder took";

        // Back to the factory's address for the next way.
        sim.setFault({});
        sim.setImage(defaultImage("27"));
    }
}

} // namespace
