#pragma once

#include "dialogs/receiver/receiver_link.h"

#include <QList>

// The toggle mode of the receiver module: every passing vehicle switches a two-way turnout, at
// every pass (option 1, CV100 = 32) or at random (option 2, CV100 = 64).

// The option preselected for CV100: 1 when bit 32 is set, else 2 when bit 64 is set, else 0.
int toggleOption(int cv100);

// The seven writes of a save for the chosen option (0 none).
QList<CvWrite> toggleWrites(int option);
