// The DCC address window opened from the main window's menu on a simulated MV08, as the user works
// it: the boxes typed into, the save button clicked.
#include "dialogs/vehicle/dcc_adresse.h"
#include "tests/support/cv_write_requests.h"
#include "tests/support/shown_window.h"
#include "tests/support/write_path_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class AddressWindowOnDecoder : public WritePathWindow
{
  protected:
    // The factory's MV08: short addresses, the first 3, the second 0 and not used.
    void SetUp() override { readForPaths("28", defaultImage("28")); }

    static void typeOver(QLineEdit* box, const char* text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromUtf8(text));
    }

    QString dcc1() const { return widgets.find<QLineEdit>("DCC1")->text(); }
    QLineEdit* dcc2() const { return widgets.find<QLineEdit>("DCC2"); }
};

// The window's writes were taken, and the read after it failed on a damaged image: the main
// window's address fields show the addresses written, not the ones read before.
TEST_F(AddressWindowOnDecoder, TheAddressFieldsShowWhatWasWrittenWhenTheReadAfterItFails)
{
    const struct
    {
        const char* name;
        bool longKind;
        const char* first;
        const char* second; // nullptr: the second address is left unused
        QList<std::pair<int, int>> writes;
        const char* dcc1;
        const char* dcc2; // nullptr: the field and its label are hidden
    } cases[] = {
        {"a short first address", false, "5", nullptr, {{1, 5}, {29, 0}, {21, 0}}, "5", nullptr},
        {"long addresses, the second used",
         true,
         "1000",
         "2000",
         {{17, 3}, {18, 232}, {15, 7}, {16, 208}, {29, 32}, {21, 2}},
         "1000",
         "2000"},
    };
    ASSERT_EQ(dcc1(), "3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.setFault({});
        sim.clearRecords();
        ui.messages.clear();
        ui.answerMessage(Answer::Ok, text(256), [this] {
            sim.setFault({SimFault::Kind::WrongCheckByte, "ER"});
        });
        ui.answerMessage(Answer::Ok, text(273));
        inWindow<DCC_Adresse>(QStringLiteral("mnu_dcc_adresse"), [&c](DCC_Adresse& address) {
            address.show();
            ASSERT_TRUE(waitUntilActive(&address));
            if (c.longKind)
                address.Erste_AD[1]->click();
            typeOver(address.Erste_Adresse, c.first);
            if (c.second) {
                typeOver(address.Zweite_Adresse, c.second);
                address.Check2->click();
            }
            address.Command1->click();
        });

        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        QList<QByteArray> requests;
        for (const auto& [cv, value] : c.writes)
            requests << cvWrite(cv, value);
        requests += QList<QByteArray>{"%", "ER"};
        EXPECT_EQ(sim.requests(), requests);
        EXPECT_EQ(dcc1(), QString::fromUtf8(c.dcc1));
        EXPECT_EQ(dcc2()->isHidden(), !c.dcc2);
        EXPECT_EQ(widgets.Label4_1->isHidden(), !c.dcc2);
        if (c.dcc2) {
            EXPECT_EQ(dcc2()->text(), QString::fromUtf8(c.dcc2));
        }
    }
}

} // namespace
