#pragma once

#include "dialogs/receiver/receiver_link.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

struct Context;

// A ready-made configuration of the receiver module, written by one menu command: the texts it
// shows and the CVs it writes.
struct ReceiverPreset
{
    enum class Kind
    {
        Light,         // a reaction to one light state
        Class,         // an evaluation of a vehicle class
        VehicleNumber, // an evaluation of vehicle numbers
        Reset,         // the receiver's configuration cleared
    };

    const char* menuName;
    Kind kind;
    // Shown when the servo positions are not set up (CV42 not 1): a heading and a second text, or
    // the heading alone (second 0).
    int warning;
    int warningSecond;
    // The confirmation: a heading, the texts below it, and its title.
    int confirmation;
    QList<int> confirmationItems;
    int title;
    // The turnout the battery-test answer No sets up: CV39, CV40, CV41.
    std::array<int, 3> turnoutWithoutBattery;
    QList<CvWrite> writes;

    // The class and vehicle-number presets ask whether the battery test is evaluated.
    bool asksBatteryTest() const { return kind == Kind::Class || kind == Kind::VehicleNumber; }
    // The title of that question.
    int batteryTitle() const { return kind == Kind::Class ? 57 : 486; }
};

// The twelve presets in the order of the receiver menu.
const QList<ReceiverPreset>& receiverPresets();
// The preset of a menu item ("mnu_Pre_Licht1", ..., "mnu_CV_clear").
std::optional<ReceiverPreset> receiverPreset(const QString& menuName);

// Runs a preset: the warning when CV42 is not 1, the confirmation, the battery-test question, the
// writes with a pause after each and the read of all CVs. Cancel in a box writes and reads nothing.
void runPreset(Context& ctx, const ReceiverLink& link, const ReceiverPreset& preset);
