#include "app/context.h"
#include "app/texts_by_number.h"
#include "tests/support/cv_write_requests.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/window_tour.h"
#include "tools/decoder-sim/decoder_sim.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A save command given while the typed value is still in its box, the focus with it.
struct SaveRow
{
    const char* window;
    const char* box;
    const char* typed;
    // The command: a click on the named button, or the key sequence when no button is named.
    const char* button;
    QKeySequence keys;
    // The message boxes the save shows, by message number, answered in order.
    QList<std::pair<int, int>> answers;
    int cv; // the write that must carry the typed value
};

void giveCommand(QDialog& window, const SaveRow& row)
{
    if (row.button) {
        auto* button = window.findChild<QPushButton*>(QLatin1String(row.button));
        ASSERT_TRUE(button) << row.button;
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    const QKeyCombination key = row.keys[0];
    QTest::keyClick(window.focusWidget(), key.key(), key.keyboardModifiers());
}

// A save or write command writes the value that was typed and not yet committed, whether it is
// given by its button or by its accelerator.
TEST(SaveCommands, WriteTheValueStillInItsBox)
{
    const SaveRow rows[] = {
        {"Servo", "CV172", "5", nullptr, QKeySequence(Qt::CTRL | Qt::Key_S), {}, 172},
        {"Blaulicht", "CV36", "90", "Save2", {}, {{240, Answer::Ok}}, 36},
        {"Bremsen", "Text1", "20", "OKButton", {}, {{246, Answer::Ok}}, 48},
        {"Servo_Setup2", "CV32", "77", "Command2", {}, {}, 32},
        {"Pre_Fahrstufen", "Fahrstufe1", "50", "Command1", {}, {{235, Answer::Ok}}, 2},
    };
    for (const SaveRow& row : rows) {
        SCOPED_TRACE(row.window);
        WindowTour tour(tourStop(QLatin1String(row.window)));
        ASSERT_TRUE(tour.ready());
        for (const auto& [message, answer] : row.answers)
            tour.ui().answerMessage(answer, messageText(tour.context(), message));
        tour.visit([&](QDialog& window) {
            auto* box = window.findChild<QLineEdit*>(QLatin1String(row.box));
            ASSERT_TRUE(box) << row.box;
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QLatin1String(row.typed));
            giveCommand(window, row);
        });
        EXPECT_TRUE(containsRun(tour.module().requests(), cvWrite(row.cv, QByteArray(row.typed).toInt())))
            << "CV" << row.cv << " was not written with " << row.typed;
    }
}

} // namespace
