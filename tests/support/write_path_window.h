#pragma once

#include "dialogs/automatics/automatic_windows.h"
#include "dialogs/driving/curve_generators.h"
#include "dialogs/driving/driving_windows.h"
#include "dialogs/driving/speed_table_window.h"
#include "dialogs/evaluation/evaluation_windows.h"
#include "dialogs/receiver/receiver_windows.h"
#include "dialogs/vehicle/vehicle_windows.h"
#include "firmware/firmware_windows.h"
#include "link/korrektur_dialog.h"
#include "tests/support/hauptform_sim_support.h"
#include "tests/support/main_list_marks.h"
#include "tools/decoder-sim/family_image.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

// The walks through every write path of the main window and its windows: a decoder read with every
// window registered, values typed in the main window, and the windows the path opens driven by the
// test. The members are public, so that a table of paths can drive the fixture from outside.
class WritePathWindow : public SimulatedDecoderWindow
{
  public:
    // The MV07 with its speed steps all 3 (step 28 excepted) and braking values the braking editor
    // takes; the XT module with a two-way turnout, whose servo the set-up moves.
    static QByteArray pathImage(const QByteArray& family)
    {
        QByteArray image = defaultImage(family);
        if (family == "80") {
            image[layouts::positionOf(layouts::Layout::Xt80, 39) - 1] = 2;
            return image;
        }
        image[73 - 1] = 3;
        for (int step = 1; step <= 27; ++step)
            image[57 - 2 * step - 1] = 3;
        for (const auto& [cv, value] : {std::pair{48, 20}, {52, 60}, {53, 30}, {54, 40}})
            image[layouts::positionOf(layouts::Layout::OneKilobyte, cv) - 1] = char(value);
        return image;
    }

    // Reads a decoder of `family` holding `image` and types `typed`; no box and no request of it is
    // left for the path.
    void readForPaths(const QByteArray& family, const QByteArray& image, const CvValues& typed = {})
    {
        family_ = family;
        startWindow(family, image);
        registerAutomaticWindows(windows);
        registerDrivingWindows(windows);
        registerEvaluationWindows(windows);
        registerReceiverWindows(windows);
        registerVehicleWindows(windows);
        registerFirmwareWindows(windows);
        window.Start_Click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        for (const auto& [cv, value] : typed)
            type(cv, value);
        ui.messages.clear();
        sim.clearRecords();
    }

    bool onModule() const { return family_ == "80"; }

    // Types `value` for `cv` in the main window, so that write-all offers it.
    void type(int cv, int value)
    {
        window.selectCvIndex(cv - 1);
        widgets.CV_Wert->setText(QString::number(value));
        window.Enter_Taste_Click();
        ASSERT_EQ(ctx.editor.cv_tabelle(cv, 15), QString::number(value)) << shownMessages().toStdString();
    }

    // The next window to show is a `Window`, and `act` is done in it.
    template <typename Window> void inNextWindow(std::function<void(Window&)> act)
    {
        ui.onModal([act](QDialog& dialog) {
            auto* shown = dynamic_cast<Window*>(&dialog);
            EXPECT_TRUE(shown) << "another window opened: " << dialog.objectName().toStdString();
            if (shown)
                act(*shown);
            return dialog.result();
        });
    }

    // Opens `name` through the registry (a menu command when it starts with "mnu") and does `act` in
    // the window of type `Window` that shows.
    template <typename Window> void inWindow(const QString& name, std::function<void(Window&)> act)
    {
        inNextWindow(act);
        if (name.startsWith(QStringLiteral("mnu")))
            windows.runCommand(name);
        else
            windows.open(name);
    }

    // The speed-step editor's standard curve, taken over into the table; whether the table now
    // waits to be written.
    bool takeOverStandardCurve()
    {
        inWindow<Fahrstufen>(QStringLiteral("mnu_fahrstufen"), [](Fahrstufen& editor) {
            editor.generate(Curve::Standard);
            editor.Uebernehmen_Click();
        });
        return ctx.editor.fahrstufen_uebernommen;
    }

    // The box of a write that tells its own success.
    void confirmedWrite(int cv)
    {
        ui.answerMessage(Answer::Ok, QStringLiteral("CV %1  ").arg(cv) + text(onModule() ? 891 : 297));
    }

    // The correction window of a turnout position, where the user takes position `option`.
    void takeCorrection(int option)
    {
        inNextWindow<KorrekturDialog>([option](KorrekturDialog& correction) {
            correction.Option1[option]->setChecked(true);
            correction.Command1_Click();
        });
    }

    using SimulatedDecoderWindow::confirm;
    using SimulatedDecoderWindow::confirmAll;
    using SimulatedDecoderWindow::ctx;
    using SimulatedDecoderWindow::shownMessages;
    using SimulatedDecoderWindow::sim;
    using SimulatedDecoderWindow::text;
    using SimulatedDecoderWindow::ui;
    using SimulatedDecoderWindow::widgets;
    using SimulatedDecoderWindow::window;
    using SimulatedDecoderWindow::windows;

  private:
    QByteArray family_;
};
