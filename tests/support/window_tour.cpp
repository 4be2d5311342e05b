/*
 * Lists the program's windows as tour stops, each one with the module family to simulate and the
 * CV values to put into its image, a command that opens it, or the reason it has no window.
 * WindowTour runs a single stop: it builds the program on a simulated module and reads the decoder
 * as the start button does, and visit then opens the stop's window through the registry and hands
 * it to the test while the window is active. Modal windows are caught through the scripted Ui's
 * onModal; modeless ones are looked for among the top-level widgets after opening. visit does
 * nothing unless the constructor got as far as setting ready.
 */
#include "tests/support/window_tour.h"

#include "app/context.h"
#include "app/window_registry.h"
#include "main/hauptform.h"
#include "main/program_services.h"
#include "platform/settings_store.h"
#include "program/all_windows.h"
#include "tests/support/answering_module.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/shown_window.h"
#include "tests/support/simulated_program.h"
#include "tools/decoder-sim/decoder_sim.h"
#include "tools/decoder-sim/family_image.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

constexpr char kVehicle[] = "28";  // an MV08
constexpr char kReceiver[] = "80"; // the XT module

// The fields are given in the order window, family, values, command, reason; the three helpers
// below fill only their own.
TourStop window(const char* name, const char* family, QList<std::pair<int, int>> values = {})
{
    return {QLatin1String(name), QByteArray(family), std::move(values), {}, {}};
}

TourStop byCommand(const char* name, const char* family, const char* command)
{
    return {QLatin1String(name), QByteArray(family), {}, QLatin1String(command), {}};
}

TourStop noWindow(const char* name, const char* reason)
{
    return {QLatin1String(name), {}, {}, {}, QLatin1String(reason)};
}

TourStop modeless(const char* name, const char* family)
{
    TourStop stop = window(name, family);
    stop.modeless = true;
    return stop;
}

QByteArray imageOf(const TourStop& stop)
{
    // positionOf counts from 1 and the image from 0: a CV at position 48 sets byte 47; char keeps
    // the low eight bits of the value.
    QByteArray image = defaultImage(stop.family);
    const layouts::Layout layout = layouts::layoutOf(stop.family);
    for (const auto& [cv, value] : stop.values)
        image[layouts::positionOf(layout, cv) - 1] = char(value);
    return image;
}

// Each program gets a registry of its own, filled with every window.
WindowRegistry registeredWindows()
{
    WindowRegistry windows;
    registerAllWindows(windows);
    return windows;
}

// A visible window named `name` that stands on its own, as the splash does.
QDialog* shownTopLevel(const QString& name)
{
    // A modeless window does not pass through showModal, so it has to be found among the top-level
    // widgets.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog && dialog->isVisible() && dialog->objectName() == name)
            return dialog;
    }
    return nullptr;
}

} // namespace

const QList<TourStop>& windowTour()
{
    // Built once on the first call; every later call returns the same list.
    static const QList<TourStop> stops{
        window("Anzeigen", kReceiver),
        window("Blaulicht", kVehicle),
        // The braking editor refuses 0 in any of its four CVs.
        window("Bremsen", kVehicle, {{48, 20}, {52, 60}, {53, 30}, {54, 40}}),
        window("Busautomatik", kVehicle),
        window("Change_CV_Listen", kVehicle),
        window("DCC_Adresse", kVehicle),
        window("EEPROM", kVehicle),
        window("FW_automatik", kVehicle),
        window("F_Receiver", kReceiver),
        window("Fahr_Tabellen", kVehicle),
        window("Fahrstufen", kVehicle),
        window("FahrstufenF5", kVehicle),
        window("Firmware_Auswahl", kVehicle),
        window("Firmware_Hilfe", kVehicle),
        noWindow("GF_Receiver", "the combined evaluation has no window"),
        noWindow("GPF_Receiver", "the combined evaluation has no window"),
        window("G_Receiver", kReceiver),
        window("Generell", kReceiver),
        window("Generell_Hilfe", kReceiver),
        window("Information", kReceiver),
        window("Lichtfunktion", kVehicle),
        window("Lorry", kVehicle),
        window("MovrixXT_Hilfe", kReceiver),
        // The presets take their file from the menu item.
        byCommand("Pre_Fahrstufen", kVehicle, "mnu_FS_Werk"),
        // The view shows the block that its command reads first.
        byCommand("RAM", kVehicle, "mnu_RAM"),
        noWindow("RZeit_Setup", "the return-time set-up is not built"),
        window("Servo", kReceiver),
        window("Servo_Hilfe", kReceiver),
        window("Servo_Setup2", kReceiver),
        window("Servo_Setup3", kReceiver),
        window("Servo_Setup4", kReceiver),
        window("Suchen_Index", kVehicle),
        window("Suchen_Text", kVehicle),
        window("TSOP", kVehicle),
        window("Toggle", kReceiver),
        window("Ueber_uns", kVehicle),
        noWindow("Upgrade", "its progress window shows only while an EEPROM is programmed"),
        window("VA_Busautomatik", kVehicle),
        window("VA_FWautomatik", kVehicle),
        window("V_Busautomatik", kVehicle),
        window("V_FWautomatik", kVehicle),
        window("Vergleichen", kVehicle),
        window("WartungRead", kVehicle),
        window("WartungWrite", kVehicle),
        window("Weiche", kReceiver),
        window("ZizoVoviziz", kVehicle),
        modeless("frmSplash", kVehicle),
        noWindow("standart_liste_einlesen", "it reads the standard list without a window"),
    };
    return stops;
}

TourStop tourStop(const QString& window)
{
    for (const TourStop& stop : windowTour()) {
        if (stop.window == window)
            return stop;
    }
    ADD_FAILURE() << "the tour has no stop for " << window.toStdString();
    // After the failure is recorded, a default-built stop is returned so the caller can go on.
    return {};
}

// The program as main() builds it, on the simulated module that ORDAVI_PORT names.
struct WindowTour::Program : SimulatedProgram
{
    // The image is set here, before the constructor of WindowTour starts the simulator.
    explicit Program(const TourStop& stop) : SimulatedProgram(stop.family) { sim.setImage(imageOf(stop)); }

    // Declared before main, which takes the registry, so that it is built first.
    WindowRegistry windows = registeredWindows();
    Hauptform main{ctx, services, windows};
    bool ready = false;
};

WindowTour::WindowTour(const TourStop& stop, int language)
    : stop_(stop), program_(std::make_unique<Program>(stop))
{
    Program& p = *program_;
    // Each early return leaves ready false, so visit then returns false without opening anything.
    if (qEnvironmentVariable("ORDAVI_PROGRAM_DIR").isEmpty()) {
        ADD_FAILURE() << "ORDAVI_PROGRAM_DIR names no folder with the shipped files";
        return;
    }
    QString error;
    if (!p.sim.start(&error)) {
        ADD_FAILURE() << "no simulated module: " << error.toStdString();
        return;
    }
    // Set only once the simulator runs, when its device path is known; the old value comes back
    // when the program is destroyed.
    p.port.emplace("ORDAVI_PORT", p.sim.devicePath());
    useAnsweringModuleTimers(p.ctx.link);
    p.ctx.editor.listScrollPauseSeconds = 0;
    // Written before startUp, so that the start-up reads them.
    p.settings.setValue(QStringLiteral("Language"), QString::number(language));
    p.settings.setValue(QStringLiteral("Com_Port"), QStringLiteral("1"));
    p.settings.setValue(QStringLiteral("Expert"), QStringLiteral("0"));
    p.settings.setValue(QStringLiteral("ATMELpath"), p.folder.path());
    p.services.setWindow(&p.main, &p.main.controls());
    p.main.startUp();
    p.main.Start_Click();
    // Any message box shown during the read counts as a failed read, even when the flag is set;
    // the messages are joined with " | ".
    if (!p.ctx.editor.decoder_gelesen || !p.ui.messages.isEmpty()) {
        ADD_FAILURE() << "the program did not read the " << stop.family.toStdString()
                      << " decoder: " << p.ui.messages.join(QStringLiteral(" | ")).toStdString();
        return;
    }
    p.ready = true;
}

WindowTour::~WindowTour()
{
    // Runs before program_ is destroyed, so the port is closed while the simulator still exists.
    program_->ctx.link.MSComm1.close();
}

bool WindowTour::ready() const
{
    return program_->ready;
}

bool WindowTour::visit(const std::function<void(QDialog&)>& visit)
{
    Program& p = *program_;
    // A stop without a window, or a program that is not ready, returns false without a failure.
    if (!p.ready || !stop_.opensWindow())
        return false;
    bool opened = false;
    const auto show = [&](QDialog& window) {
        opened = true;
        EXPECT_EQ(window.objectName(), stop_.window) << "another window opened";
        window.show();
        window.activateWindow();
        EXPECT_TRUE(waitUntilActive(&window)) << stop_.window.toStdString() << " is not active";
        visit(window);
        // A modeless window is closed; a modal one is ended as rejected, so that its modal call
        // returns and the handler passes on its result.
        if (window.isVisible() && stop_.modeless)
            window.close();
        else if (window.isVisible())
            window.done(QDialog::Rejected);
    };

    // Cleared so that the test sees only what this visit sent to the module.
    p.sim.clearRecords();
    if (!stop_.modeless) {
        // Queued before the window is opened, so the program's showModal call finds it; a stop
        // that never reaches showModal leaves the handler queued, and the scripted Ui fails that
        // when it is destroyed.
        p.ui.onModal([&show](QDialog& window) {
            show(window);
            return window.result();
        });
    }
    if (stop_.command.isEmpty())
        p.windows.open(stop_.window);
    else
        p.windows.runCommand(stop_.command);
    // Looked for only after open or runCommand has returned, since a modeless window does not hold
    // up that call.
    if (stop_.modeless) {
        if (QDialog* window = shownTopLevel(stop_.window))
            show(*window);
    }
    // `opened` is set only inside show, so it is true only when a window reached the test.
    if (!opened)
        ADD_FAILURE() << stop_.window.toStdString() << " did not open";
    return opened;
}

Context& WindowTour::context()
{
    return program_->ctx;
}

QMainWindow& WindowTour::mainWindow()
{
    return program_->main;
}

ScriptedUi& WindowTour::ui()
{
    return program_->ui;
}

DecoderSim& WindowTour::module()
{
    return program_->sim;
}
