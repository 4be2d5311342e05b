/*
 * Tests the rows of the Information window, the window built from them, and the fixed size of the
 * receiver's windows. The `rows` helper sets the four CVs and writes each row as one string. A
 * string such as "2400 -" is a hidden row, and "2800 " is a visible row with empty text.
 */
#include "dialogs/receiver/generell.h"
#include "dialogs/receiver/information.h"
#include "dialogs/receiver/information_model.h"
#include "dialogs/receiver/receiver_test_support.h"
#include "dialogs/receiver/servo.h"
#include "tests/support/list_ends.h"

#include <QLabel>
#include <QLineEdit>

namespace {

class InformationRows : public ReceiverTest
{
  protected:
    // Each shown row as "offset label[=value]"; a hidden row as "offset -".
    QStringList rows(const char* cv100, const char* cv39, const char* cv98, const char* cv96)
    {
        setCv(100, QLatin1String(cv100));
        setCv(39, QLatin1String(cv39));
        setCv(98, QLatin1String(cv98));
        setCv(96, QLatin1String(cv96));
        QStringList shown;
        for (const InformationRow& row : informationRows(ctx)) {
            QString text = QString::number(row.offset) + QLatin1Char(' ');
            text += row.visible ? row.label : QStringLiteral("-");
            if (row.hasValue)
                text += QLatin1Char('=') + row.value;
            shown << text;
        }
        return shown;
    }
};

TEST_F(InformationRows, RowsFollowTheValuesInTheirOrder)
{
    // CV100 1 sets bit 0 (C937), CV39 2 gives C945 and CV98 32 gives C948. CV96 0 matches no
    // light, so the direction row is hidden.
    EXPECT_EQ(rows("1", "2", "32", "0"), (QStringList{"0 CV100:=1", "400 C937", "800 CV39=2", "1200 C945",
                                                      "1600 CV98=32", "2000 C948", "2400 -"}));
    // 161 is 128 + 32 + 1, so its rows are C937, C942 and C944. CV98 0 gives a visible empty row.
    EXPECT_EQ(rows("161", "3", "0", "0"),
              (QStringList{"0 CV100:=161", "400 C937", "800 C942", "1200 C944", "1600 CV39=3", "2000 C946",
                           "2400 CV98=0", "2800 ", "3200 -"}));
    // CV100 3 gives its highest bit's caption C938, CV39 5 has no caption, and CV98 96 shows bit
    // 64's C949.
    EXPECT_EQ(rows("3", "5", "96", "0").mid(1, 5),
              (QStringList{"400 C938", "800 CV39=5", "1200 ", "1600 CV98=96", "2000 C949"}));
    // 16 & 16 is bit 4, so the caption is 950 + 4 = 954.
    EXPECT_EQ(lastOf(rows("16", "4", "0", "16")), QStringLiteral("2400 C954"));
    EXPECT_EQ(rows("16", "4", "0", "16")[1], QStringLiteral("400 C941"));
    // 16 & 1 shares no bit, so the direction row is hidden.
    EXPECT_EQ(lastOf(rows("16", "4", "0", "1")), QStringLiteral("2400 -"));
    // 32 has none of bits 0 to 4, so row 400 is empty and the 32 flag follows at 800.
    EXPECT_EQ(rows("32", "2", "0", "0").mid(1, 2), (QStringList{"400 ", "800 C942"}));
    EXPECT_EQ(rows("224", "2", "0", "0").mid(2, 4),
              (QStringList{"800 C942", "1200 C943", "1600 C944", "2000 CV39=2"}));
}

TEST_F(InformationRows, AZeroOrUnreadableCv100ShowsItsRowAlone)
{
    // Empty or unreadable text reads as 0, and the row shows the text as stored.
    EXPECT_EQ(rows("0", "2", "32", "0"), QStringList{"0 CV100:=0"});
    EXPECT_EQ(rows("", "2", "32", "0"), QStringList{"0 CV100:="});
    EXPECT_EQ(rows("x", "2", "32", "0"), QStringList{"0 CV100:=x"});
}

TEST_F(InformationRows, TheWindowShowsTheRowsForTheXtModuleOnly)
{
    // 33 is 32 + 1. The rows are CV100, C937, C942, CV39, C946, CV98, C949 and the direction row:
    // eight labels.
    setCv(100, QStringLiteral("33"));
    setCv(39, QStringLiteral("3"));
    setCv(98, QStringLiteral("64"));
    Information window(ctx);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("C384"));
    ASSERT_EQ(window.lblCV100.size(), 8);
    EXPECT_EQ(window.lblCV100[2]->text(), QStringLiteral("C942"));
    // The boxes belong to CV100, CV39 and CV98, so index 2 is CV98.
    EXPECT_EQ(window.txtCV100[2]->text(), QStringLiteral("64"));
    EXPECT_EQ(window.lblCV100[6]->text(), QStringLiteral("C949"));
    // The window is never shown, so visibility is checked relative to the window.
    EXPECT_FALSE(window.lblCV100[7]->isVisibleTo(&window));
    EXPECT_TRUE(Information::describes(ctx));
    // Only family 80 is described.
    ctx.decoder.decoder_typ = 81;
    EXPECT_FALSE(Information::describes(ctx));
}

// The receiver's set-up windows keep the size their texts give them, and the information window
// is at least 420 wide, whatever its title.
TEST_F(InformationRows, ReceiverWindowsAreFixedInSize)
{
    LinkRecorder recorder;
    Information information(ctx);
    Servo servo(ctx, recorder.link(ctx), Servo::Help{});
    Generell generell(ctx, recorder.link(ctx), Generell::Help{});
    for (QDialog* window : std::initializer_list<QDialog*>{&information, &servo, &generell}) {
        SCOPED_TRACE(window->objectName().toStdString());
        // Showing the window lets its layout fix the size that is checked.
        window->show();
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        EXPECT_EQ(window->size(), window->minimumSize());
    }
    EXPECT_GE(information.width(), 420);
}

} // namespace
