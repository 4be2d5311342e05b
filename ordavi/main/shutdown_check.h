#pragma once

#include "app/context.h"

#include <QList>

// The plausibility check before the program ends: with CV100 at 0 the turnout positions CV40
// and CV41 must fit the turnout type in CV39. Returns the message numbers of the warnings in
// the order they are shown (CV40 first); none when CV100 is empty or not 0.
QList<int> turnoutWarnings(const CvTable& table);
