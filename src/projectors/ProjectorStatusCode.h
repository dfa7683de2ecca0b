#pragma once

#include <QString>

// The projector state code shared by every view:
// 0 Standby, 1 Warm up, 2 Imaging, 3 Cooling, 4 Error, 6 anything else.
// Code 5 is never produced.
enum ProjectorStateCode {
    StateStandby = 0,
    StateWarmUp = 1,
    StateImaging = 2,
    StateCooling = 3,
    StateError = 4,
    StateOther = 6
};

// The state word of a code as every view shows it, in the user's language:
// "Standby", "Warm up", "Imaging", "Cooling", "Error", "Offline" for
// anything else.
QString projectorStateWord(int code);

// Derives the state code from the stored "Projector Status" value text, a
// reply number followed by the model's label in brackets, e.g. "2 [Imaging]".
int projectorStatusCodeFromValue(const QString &storedValue);
