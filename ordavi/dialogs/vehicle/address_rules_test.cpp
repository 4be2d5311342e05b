/*
 * Tests the rules behind the DCC address window: loading the form from the CV table, the checks of
 * a save, splitting long addresses into bytes, CV21's bit 1, and whole saves with their messages,
 * corrections and writes, first through saveAddresses and then through the DCC_Adresse window by
 * clicks and typed keys. Each test first queues, with ui.answerMessage, the answer to each message
 * it expects. It then runs the save and compares sim.requests(), the CV writes that reached the
 * simulated decoder, with the writes it expects. The table, the main list and the decoder image
 * are checked afterwards against the numbers written.
 */
#include "dialogs/vehicle/address_rules.h"
#include "dialogs/vehicle/dcc_adresse.h"
#include "dialogs/vehicle/vehicle_test_support.h"
#include "tests/support/shown_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using Kind = AddressKind;

class Addresses : public VehicleTest
{
  protected:
    // The main list as the read leaves it, for the lines the window replaces.
    void mainList()
    {
        // Lines of two-letter CVs carry two spaces. A line the save rewrites comes back as "CV3 =
        // 7" with one space, so an unchanged double-space line shows that the save left it alone.
        haupt.list = QStringList{"CV1  = 3", "CV3  = 0", "CV15 = 0", "CV16 = 0",
                                 "CV17 = 0", "CV18 = 0", "CV21 = 4", "CV29 = 32"};
    }
    // secondUsed defaults to false, so the cases that leave it out save with the second address
    // unused.
    AddressSave save(Kind kind, const char* first, const char* second, bool secondUsed = false)
    {
        return saveAddresses(ctx, haupt,
                             {kind, QString::fromUtf8(first), QString::fromUtf8(second), secondUsed});
    }
};

// Worked cases: CV29 32 reads long, the first address from CV17/CV18 as 3 * 256 + 232 = 1000, the
// second from CV15/CV16 as 39 * 256 + 15 = 9999. CV21 6 has bit 1 (value 2) set, so the second
// address is used, while 4 has it clear. CV29 34 is neither 0 nor 32, so no kind and both texts
// are empty.
TEST_F(Addresses, LoadFollowsTheKindInCv29)
{
    const struct
    {
        const char* cv29;
        const char* cv21;
        Kind kind;
        const char *first, *second;
        bool secondUsed;
    } cases[] = {
        {"0", "4", Kind::Short, "3", "0", false},
        {"32", "6", Kind::Long, "1000", "9999", true},
        {"34", "2", Kind::None, "", "", true},
        {"", "", Kind::Short, "3", "0", false}, // no decoder read: empty texts count as 0
    };
    // The address CVs are set once for every case; the loop replaces only CV29 and CV21.
    table({{1, "3"}, {3, "0"}, {17, "3"}, {18, "232"}, {15, "39"}, {16, "15"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cv29);
        table({{29, c.cv29}, {21, c.cv21}});
        const AddressForm form = loadAddresses(ctx);
        EXPECT_EQ(form.kind, c.kind);
        EXPECT_EQ(form.first, c.first);
        EXPECT_EQ(form.second, c.second);
        EXPECT_EQ(form.secondUsed, c.secondUsed);
    }
}

// The second address is checked only when the decoder uses it.
TEST_F(Addresses, ChecksRangesByKindAndTakesOnlyWholeNumbers)
{
    // Short takes 1 to 126 and long takes 128 to 9999, so 127 fails for both kinds. "12a" and
    // "12.5" are no whole numbers and count as outside. With the second address unused, "0" or an
    // empty second box passes, but the first box is still checked.
    const struct
    {
        Kind kind;
        const char *first, *second;
        bool secondUsed;
        AddressCheck check;
    } cases[] = {
        {Kind::Short, "1", "126", true, AddressCheck::Passed},
        {Kind::Short, "0", "5", true, AddressCheck::FirstOutside},
        {Kind::Short, "127", "5", true, AddressCheck::FirstOutside},
        {Kind::Long, "127", "200", true, AddressCheck::FirstOutside},
        {Kind::Long, "128", "9999", true, AddressCheck::Passed},
        {Kind::Long, "10000", "200", true, AddressCheck::FirstOutside},
        {Kind::Short, "12a", "5", true, AddressCheck::FirstOutside},
        {Kind::Long, "1000", "12.5", true, AddressCheck::SecondOutside},
        {Kind::Short, "", "5", true, AddressCheck::FirstEmpty},
        {Kind::Short, "5", "", true, AddressCheck::SecondEmpty},
        {Kind::Short, "5", "127", true, AddressCheck::SecondOutside},
        {Kind::Short, "5", "0", false, AddressCheck::Passed},
        {Kind::Short, "5", "", false, AddressCheck::Passed},
        {Kind::Long, "1000", "0", false, AddressCheck::Passed},
        {Kind::Short, "0", "5", false, AddressCheck::FirstOutside},
        {Kind::Short, "", "", false, AddressCheck::FirstEmpty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second + (c.secondUsed ? " used" : " unused"));
        EXPECT_EQ(
            checkAddresses(c.kind, QString::fromUtf8(c.first), QString::fromUtf8(c.second), c.secondUsed),
            c.check);
    }
}

// 1000 = 3 * 256 + 232, 9999 = 39 * 256 + 15 and 128 = 0 * 256 + 128. For CV21, 4 gains bit 1 and
// becomes 6, and 6 loses it and becomes 4. 28 (binary 11100) has bit 1 clear, so clearing it
// changes nothing.
TEST_F(Addresses, LongAddressSplitsIntoPlainBytesAndCv21KeepsItsOtherBits)
{
    const struct
    {
        int address, high, low;
    } splits[] = {{1000, 3, 232}, {9999, 39, 15}, {128, 0, 128}};
    for (const auto& s : splits) {
        const AddressBytes bytes = splitLongAddress(s.address);
        EXPECT_EQ(bytes.high, s.high) << s.address;
        EXPECT_EQ(bytes.low, s.low) << s.address;
    }
    EXPECT_EQ(cv21WithSecondAddress(4, true), 6);
    EXPECT_EQ(cv21WithSecondAddress(6, false), 4);
    EXPECT_EQ(cv21WithSecondAddress(6, true), 6);
    EXPECT_EQ(cv21WithSecondAddress(28, false), 28);
}

// Each failed check shows its message, which names the box, corrects that box and writes nothing.
TEST_F(Addresses, FailedChecksCorrectOneBoxAndWriteNothing)
{
    // CV15/CV16 hold 7 * 256 + 208 = 2000. A box that fails its range gets back the table's
    // address of its kind (long: 1000 or 2000; short: 3 or 0), and a box found empty gets back "".
    table({{1, "3"}, {3, "0"}, {17, "3"}, {18, "232"}, {15, "7"}, {16, "208"}});
    const struct
    {
        Kind kind;
        const char *first, *second;
        bool secondUsed;
        const char* message;
        int box;
        const char* text;
    } cases[] = {
        {Kind::Short, "3", "0", true, "M916", 2, "0"},
        {Kind::Short, "12a", "5", false, "M915", 1, "3"},
        {Kind::Long, "10000", "2000", false, "M911", 1, "1000"},
        {Kind::Long, "1000", "127", true, "M912", 2, "2000"},
        {Kind::Long, "", "2000", true, "M254", 1, ""},
        {Kind::Short, "5", "", true, "M255", 2, ""},
        {Kind::None, "5", "300", true, "M916", 2, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        // Exactly one answer is queued per case, for the one message that failed check shows.
        ui.answerMessage(Answer::Ok, QString::fromUtf8(c.message));
        const AddressSave saved = save(c.kind, c.first, c.second, c.secondUsed);
        EXPECT_EQ(saved.result, AddressSave::Result::Corrected);
        EXPECT_EQ(saved.box, c.box);
        EXPECT_EQ(saved.text, c.text);
        // A failed check starts no series, so the flag never turns on.
        EXPECT_FALSE(ctx.link.serie_aktiv);
    }
    EXPECT_TRUE(sim.requests().isEmpty());
}

// Equal addresses are asked about when the decoder answers to the second one; an unused second
// address is no clash (the window's table below has those saves).
TEST_F(Addresses, EqualAddressesAskFirstWhenTheSecondIsUsed)
{
    // The flag is set beforehand, so the test can see that declining leaves it as it was.
    ctx.link.serie_aktiv = true;
    // The question joins two texts with a blank line between them.
    ui.answerMessage(Answer::No, "M101\r\n\r\nM102");
    EXPECT_EQ(save(Kind::Short, "5", "5", true).result, AddressSave::Result::Declined);
    // No is the default answer, so just confirming the dialog declines the save.
    EXPECT_EQ(ui.lastRequest().defaultAnswer, Answer::No);
    EXPECT_TRUE(ctx.link.serie_aktiv) << "No leaves the flag alone";

    // Neither kind and both boxes empty: equal as well, and then the first one is missing.
    ui.answerMessage(Answer::Yes, "M101").answerMessage(Answer::Ok, "M254");
    // Two empty boxes are equal and are asked about. Yes goes on to the checks, where the first
    // box fails as empty.
    EXPECT_EQ(save(Kind::None, "", "", true).result, AddressSave::Result::Corrected);
    EXPECT_TRUE(sim.requests().isEmpty());
}

TEST_F(Addresses, LongAddressesWriteTheirBytesThenKindThenCv21)
{
    // CV21 starts at 4. Saving with the second address used sets bit 1 and writes 6. The order on
    // the wire is the first address's bytes, then the second's, then CV29, then CV21.
    table({{29, "32"}, {21, "4"}, {17, "0"}, {18, "0"}, {15, "0"}, {16, "0"}});
    mainList();
    ui.answerMessage(Answer::Ok, "M256");
    EXPECT_EQ(save(Kind::Long, "1000", "2000", true).result, AddressSave::Result::Written);

    EXPECT_EQ(sim.requests(), cvWrites({{17, 3}, {18, 232}, {15, 7}, {16, 208}, {29, 32}, {21, 6}}));
    EXPECT_EQ(ui.messages, QStringList{"M256"}) << "the writes show no message of their own";
    // After the series, the simulated decoder image and column 2 of the table hold each written
    // value.
    for (const auto& [cv, value] : {std::pair{17, 3}, {18, 232}, {15, 7}, {16, 208}, {29, 32}, {21, 6}}) {
        EXPECT_EQ(imageCv(cv), value) << "CV" << cv;
        EXPECT_EQ(ctx.editor.cv_tabelle(cv, 2), QString::number(value)) << "CV" << cv;
        EXPECT_EQ(ctx.editor.cv_tabelle(cv, 15), QString()) << "CV" << cv << ": written, it waits no longer";
    }
    // Each changed line is replaced in place with the new value, so the list keeps its order.
    EXPECT_EQ(haupt.list, (QStringList{"CV1  = 3", "CV3  = 0", "CV15 = 7", "CV16 = 208", "CV17 = 3",
                                       "CV18 = 232", "CV21 = 6", "CV29 = 32"}));
    EXPECT_EQ(haupt.listIndex, 7);
    // The flag is off again once the series is over.
    EXPECT_FALSE(ctx.link.serie_aktiv);
}

TEST_F(Addresses, ShortAddressesWriteOnlyWhatChanged)
{
    // The table says long (CV29 32), but the save is short, so CV29 gets 0. CV1 stays 3 and is
    // skipped, while CV3 goes from 0 to 7. The unused second address clears bit 1, and 6 becomes
    // 4.
    table({{29, "32"}, {21, "6"}, {1, "3"}, {3, "0"}});
    mainList();
    ui.answerMessage(Answer::Ok, "M256");
    save(Kind::Short, "3", "7", false);
    EXPECT_EQ(sim.requests(), cvWrites({{3, 7}, {29, 0}, {21, 4}}));
    EXPECT_EQ(haupt.list[1], "CV3 = 7");
    EXPECT_EQ(haupt.list[0], "CV1  = 3") << "CV1 kept its value and its line";
    EXPECT_EQ(imageCv(3), 7);
    EXPECT_EQ(imageCv(29), 0);
    EXPECT_EQ(imageCv(21), 4);

    // CV21 is written also when its bit stays as it is.
    resetSim();
    ui.answerMessage(Answer::Ok, "M256");
    table({{29, "0"}, {3, "7"}});
    save(Kind::Short, "3", "7", false);
    EXPECT_EQ(sim.requests(), cvWrites({{29, 0}, {21, 4}}));
}

TEST_F(Addresses, RefusedWriteDoesNotStopTheSeriesAndIsNamedAtItsEnd)
{
    // The second address is left unused, so CV21 stays 0. Yet 2000 is a long address, so CV15/CV16
    // are written all the same.
    table({{29, "32"}, {21, "0"}});
    // Only CV17 is refused. The series goes on through CV21, and its one closing message names CV
    // 17.
    SimFault refused = simFault(SimFault::Kind::Refusal, "frame");
    refused.cvs = {17};
    sim.setFault(refused);
    ui.answerMessage(Answer::Ok, "M83\r\nCV 17 M94");
    save(Kind::Long, "1000", "2000");

    EXPECT_EQ(sim.requests(), cvWrites({{17, 3}, {18, 232}, {15, 7}, {16, 208}, {29, 32}, {21, 0}}));
    EXPECT_EQ(ui.messages, QStringList{"M83\r\nCV 17 M94"}) << "once, in place of message 256";
}

TEST_F(Addresses, AnotherDecoderOrASilentLineStopsTheSeriesBeforeItsFirstWrite)
{
    table({{29, "32"}, {21, "0"}});
    // The table counts as read from a decoder of family 8. The simulated decoder reports the
    // family text of each case, and the test sets no meaning for those values.
    ctx.editor.decoder_gelesen = true;
    ctx.editor.tableFamily = 8;
    ctx.decoder.decoder_typ = 8;
    // All six CVs of a long save are named, in the order they would have gone out.
    const QString notWritten = QStringLiteral("\r\nCV 17, CV 18, CV 15, CV 16, CV 29, CV 21 M870");
    const struct
    {
        const char* name;
        QByteArray family;
        SimFault fault;
        QString message;
    } cases[] = {
        {"an MV07 in the MV08's place", "27", {}, "M744\r\nM745 MV08\r\nM212" + notWritten},
        {"no answer", "28", simFault(SimFault::Kind::Silence), "M233" + notWritten},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSim();
        sim.setFamily(c.family);
        sim.setFault(c.fault);
        ui.answerMessage(Answer::Ok, c.message);
        save(Kind::Long, "1000", "2000");
        EXPECT_TRUE(ui.allUsed());
        // The one request before the writes reaches the decoder; none of the six writes follows
        // it.
        EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"});
    }
}

TEST_F(Addresses, WindowCouplesTheKindsAndClosesAfterASave)
{
    // Short kind (CV29 0), first address 3, second 5. CV21 2 has bit 1 set, so "use this address"
    // starts ticked.
    table({{29, "0"}, {1, "3"}, {3, "5"}, {17, "3"}, {18, "232"}, {15, "7"}, {16, "208"}, {21, "2"}});
    DCC_Adresse window(ctx, haupt);
    EXPECT_EQ(window.windowTitle(), "C108");
    EXPECT_EQ(window.Text1->toPlainText(), "C117\nC118\n\nC119");
    EXPECT_EQ(window.Check2->text(), "C929");
    // Index 0 of each radio group is short and index 1 is long.
    EXPECT_TRUE(window.Erste_AD[0]->isChecked());
    EXPECT_TRUE(window.Zweite_AD[0]->isChecked());
    EXPECT_TRUE(window.Check2->isChecked());

    // Long in the second group takes the first group along and replaces what was typed.
    window.Erste_Adresse->setText(QStringLiteral("44"));
    // Long in either group switches both groups and reloads both boxes from the long CVs, dropping
    // the typed "44". Back to short, the second box returns to CV3's 5.
    window.Zweite_AD[1]->click();
    EXPECT_TRUE(window.Erste_AD[1]->isChecked());
    EXPECT_EQ(window.Erste_Adresse->text(), "1000");
    EXPECT_EQ(window.Zweite_Adresse->text(), "2000");
    window.Erste_AD[0]->click();
    EXPECT_TRUE(window.Zweite_AD[0]->isChecked());
    EXPECT_EQ(window.Zweite_Adresse->text(), "5");

    window.Zweite_Adresse->setText(QStringLiteral("12a"));
    ui.answerMessage(Answer::Ok, "M916");
    // With the second address used, "12a" fails on box 2, which gets 5 back; result 0 means the
    // dialog is not closed.
    window.Command1_Click();
    EXPECT_EQ(window.Zweite_Adresse->text(), "5");
    EXPECT_EQ(window.result(), 0) << "still open";

    // Unticked, the second address is not checked. CV1 3 and CV3 5 match the table and are
    // skipped, so only CV29 0 and CV21 2 without bit 1, that is 0, are written.
    window.Check2->setChecked(false);
    ui.answerMessage(Answer::Ok, "M256");
    window.Command1_Click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(sim.requests(), cvWrites({{29, 0}, {21, 0}}));
}

// A save as the user makes it, on a decoder as it leaves the factory: short addresses, the first
// 3, the second 0 ("none") and not used. The boxes are typed into, "use this address" is clicked,
// and the save button pressed.
struct WindowSave
{
    const char* name;
    const char* cv29;
    const char* first;  // typed over the first box; nullptr: left as loaded
    const char* second; // the same for the second box
    bool secondUsed;    // "use this address" ticked before the save
    const char* message;
    QList<std::pair<int, int>> writes; // (CV, value) on the wire, in order
    const char* firstAfter = nullptr;  // the boxes after a refusal
    const char* secondAfter = nullptr;
};

// typeOver types as a user does: focus, select all, Delete, then the keys, so the boxes get real
// key input. nullptr leaves a box as loaded.
class AddressWindow : public Addresses
{
  protected:
    void typeOver(QLineEdit* box, const char* text)
    {
        if (!text)
            return;
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromUtf8(text));
    }
};

TEST_F(AddressWindow, SavesWhatItsBoxesHoldAndChecksTheSecondAddressOnlyWhenUsed)
{
    // Worked cases: "+5" is taken as 5. An unused second box that is empty or "x" leaves CV3
    // alone, while a typed 7 is a short address and is written. In "long, unused 0", the first
    // 2000 splits into 7 and 208, and the unused second 0 is no long address, so CV15/CV16 are not
    // written.
    const WindowSave cases[] = {
        {"first address on a factory decoder", "0", "5", nullptr, false, "M256", {{1, 5}, {29, 0}, {21, 0}}},
        {"a sign typed before the number", "0", "+5", nullptr, false, "M256", {{1, 5}, {29, 0}, {21, 0}}},
        {"unused second address emptied", "0", "5", "", false, "M256", {{1, 5}, {29, 0}, {21, 0}}},
        {"unused second address no number", "0", "5", "x", false, "M256", {{1, 5}, {29, 0}, {21, 0}}},
        {"unused second address typed", "0", "5", "7", false, "M256", {{1, 5}, {3, 7}, {29, 0}, {21, 0}}},
        {"second address used", "0", "5", "7", true, "M256", {{1, 5}, {3, 7}, {29, 0}, {21, 2}}},
        {"used second address 0", "0", "5", nullptr, true, "M916", {}, "5", "0"},
        {"used second address emptied", "0", "5", "", true, "M255", {}, "5", ""},
        {"first address outside", "0", "127", nullptr, false, "M915", {}, "3", "0"},
        // The same text in both boxes asks nothing while the second address is not used.
        {"0 typed as the first, the unused second 0", "0", "0", nullptr, false, "M915", {}, "3", "0"},
        {"both emptied, the second unused", "0", "", "", false, "M254", {}, "", ""},
        {"same in both, second unused", "0", "5", "5", false, "M256", {{1, 5}, {3, 5}, {29, 0}, {21, 0}}},
        {"long, unused 0", "32", "2000", nullptr, false, "M256", {{17, 7}, {18, 208}, {29, 32}, {21, 0}}},
        {"long, used 0", "32", "2000", nullptr, true, "M912", {}, "2000", "0"},
    };
    for (const WindowSave& c : cases) {
        SCOPED_TRACE(c.name);
        resetSim();
        ui.messages.clear();
        // The table is rebuilt for every case, because a save changes it.
        table({{29, c.cv29}, {1, "3"}, {3, "0"}, {17, "3"}, {18, "232"}, {15, "0"}, {16, "0"}, {21, "0"}});
        mainList();
        DCC_Adresse window(ctx, haupt);
        window.show();
        // The window must be shown and active before the key clicks can reach its boxes.
        ASSERT_TRUE(waitUntilActive(&window));
        typeOver(window.Erste_Adresse, c.first);
        typeOver(window.Zweite_Adresse, c.second);
        if (c.secondUsed)
            window.Check2->click();
        ui.answerMessage(Answer::Ok, QString::fromUtf8(c.message));
        window.Command1->click();

        EXPECT_TRUE(ui.allUsed());
        EXPECT_EQ(ui.messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(sim.requests(), cvWrites(c.writes));
        // A refused save keeps the window open with the boxes as the check left them.
        if (c.writes.isEmpty()) {
            EXPECT_EQ(window.result(), 0) << "still open";
            EXPECT_EQ(window.Erste_Adresse->text(), c.firstAfter);
            EXPECT_EQ(window.Zweite_Adresse->text(), c.secondAfter);
            continue;
        }
        EXPECT_EQ(window.result(), QDialog::Accepted);
        // The table and the list hold the numbers written, as a saved list takes them.
        for (const auto& [cv, value] : c.writes)
            EXPECT_EQ(ctx.editor.cv_tabelle(cv, 2), QString::number(value)) << "CV" << cv;
        // When CV1 is written, the first list line is rewritten with one space.
        if (c.writes.front().first == 1) {
            EXPECT_EQ(haupt.list.value(0), "CV1 = 5");
        }
    }
}

// A failed check puts the cursor in the box it corrected, where the user types the address again.
TEST_F(Addresses, AFailedCheckPutsTheCursorInTheBoxItCorrected)
{
    // The second address is used, so it is checked.
    table({{29, "32"}, {17, "3"}, {18, "232"}, {15, "7"}, {16, "208"}, {21, "2"}});
    // CV21 2 means the second address is used, so 127 in the second box fails.
    DCC_Adresse window(ctx, haupt);
    window.show();
    ASSERT_TRUE(waitUntilActive(&window));
    const struct
    {
        const char *first, *second;
        const char* message;
        QLineEdit* box;
    } cases[] = {
        {"1000", "127", "M912", window.Zweite_Adresse},
        {"10000", "2000", "M911", window.Erste_Adresse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        window.Erste_Adresse->setText(QString::fromUtf8(c.first));
        window.Zweite_Adresse->setText(QString::fromUtf8(c.second));
        // The focus is moved to the save button first, so only the failed check can put it into a
        // box.
        window.Command1->setFocus();
        ui.answerMessage(Answer::Ok, QString::fromUtf8(c.message));
        window.Command1->click();
        EXPECT_EQ(QApplication::focusWidget(), c.box);
        EXPECT_EQ(c.box->selectedText(), c.box->text()) << "marked to be typed over";
    }
    // Neither failed save wrote anything.
    EXPECT_TRUE(sim.requests().isEmpty());
}

} // namespace
