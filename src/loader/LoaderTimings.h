#pragma once
// The intervals of the loader's own timers. The defaults are the loader's; tests may shorten them.

namespace qel::loader {

struct LoaderTimings
{
    int statusLightsMs = 200;    // Timer1: link status lights, periodic
    int identifyMs = 100;        // Timer2: password prompt or start of the read-out (also the read-back)
    int readOutWatchMs = 1;      // Timer6: watches the read-out
    int applyAfterReadOutMs = 1; // ChangeSettingsTimer
    int lockCheckMs = 500;       // Timer_CheckPassword
    int outputPanelsMs = 100;    // Timer4: re-runs the output panels
};

} // namespace qel::loader
