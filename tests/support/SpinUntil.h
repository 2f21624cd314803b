#pragma once
// Waiting in tests: a real event loop runs (no sleeping between rounds, unlike QTest::qWaitFor), so
// timers, queued reports and device threads all make progress. The tests' names for the programs' own
// wait (EventLoopWait), so that tests wait exactly as the headless loader and qelctl do.

#include "EventLoopWait.h"

// Runs the event loop until pred holds or timeoutMs passes; returns pred().
template <typename Pred> bool spinUntil(Pred pred, int timeoutMs)
{
    return qel::runEventLoopUntil(pred, timeoutMs);
}

// Runs the event loop for ms milliseconds.
inline void spinFor(int ms)
{
    qel::runEventLoopFor(ms);
}
