/*
 * Calls the registration function of each feature folder in turn on one WindowRegistry. The
 * program and the tests both use it, so they get the same set of windows and menu commands.
 */
#include "program/all_windows.h"

#include "compare/compare_windows.h"
#include "dialogs/automatics/automatic_windows.h"
#include "dialogs/driving/driving_windows.h"
#include "dialogs/evaluation/evaluation_windows.h"
#include "dialogs/receiver/receiver_windows.h"
#include "dialogs/vehicle/vehicle_windows.h"
#include "firmware/firmware_windows.h"
#include "help/help_windows.h"
#include "lists/list_windows.h"
#include "loaders/loader_windows.h"

void registerAllWindows(WindowRegistry& windows)
{
    registerListWindows(windows);
    registerLoaderWindows(windows);
    registerAutomaticWindows(windows);
    registerDrivingWindows(windows);
    registerReceiverWindows(windows);
    registerEvaluationWindows(windows);
    registerVehicleWindows(windows);
    registerHelpWindows(windows);
    registerCompareWindows(windows);
    registerFirmwareWindows(windows);
}
