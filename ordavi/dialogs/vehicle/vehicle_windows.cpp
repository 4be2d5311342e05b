/*
 * Registers the six vehicle function dialogs as modal windows by name, then ties one menu entry to
 * each. DCC_Adresse, Blaulicht and Lichtfunktion are registered with AfterWindow::ReadAlways, and
 * TSOP, ZizoVoviziz and Lorry with AfterWindow::Nothing.
 */
#include "dialogs/vehicle/vehicle_windows.h"

#include "app/modal_window.h"
#include "dialogs/vehicle/blaulicht.h"
#include "dialogs/vehicle/dcc_adresse.h"
#include "dialogs/vehicle/lichtfunktion.h"
#include "dialogs/vehicle/lorry.h"
#include "dialogs/vehicle/tsop.h"
#include "dialogs/vehicle/zizo_voviziz.h"

void registerVehicleWindows(WindowRegistry& windows)
{
    addModalWindow<DCC_Adresse>(windows, QStringLiteral("DCC_Adresse"), AfterWindow::ReadAlways);
    addModalWindow<Blaulicht>(windows, QStringLiteral("Blaulicht"), AfterWindow::ReadAlways);
    addModalWindow<Lichtfunktion>(windows, QStringLiteral("Lichtfunktion"), AfterWindow::ReadAlways);
    addModalWindow<TSOP>(windows, QStringLiteral("TSOP"), AfterWindow::Nothing);
    // Lane control reads all CVs itself after its writes, before it closes.
    addModalWindow<ZizoVoviziz>(windows, QStringLiteral("ZizoVoviziz"), AfterWindow::Nothing);
    addModalWindow<Lorry>(windows, QStringLiteral("Lorry"), AfterWindow::Nothing);
    // The second argument is the name a window was registered under above. Two menu entries differ
    // from that name: mnu_licht60 opens Lichtfunktion and mnu_spur opens ZizoVoviziz.
    windows.addMenuWindow(QStringLiteral("mnu_dcc_adresse"), QStringLiteral("DCC_Adresse"));
    windows.addMenuWindow(QStringLiteral("mnu_blaulicht"), QStringLiteral("Blaulicht"));
    windows.addMenuWindow(QStringLiteral("mnu_licht60"), QStringLiteral("Lichtfunktion"));
    windows.addMenuWindow(QStringLiteral("mnu_tsop"), QStringLiteral("TSOP"));
    windows.addMenuWindow(QStringLiteral("mnu_spur"), QStringLiteral("ZizoVoviziz"));
    windows.addMenuWindow(QStringLiteral("mnu_Lorry"), QStringLiteral("Lorry"));
}
