#pragma once
// Waiting without a window: the command line, the headless session, the tests and the benchmarks run the
// event loop at the top level of a job (never inside a link handler) until the job's condition holds, so
// timers, queued reports and device threads all make progress meanwhile.

#include <functional>

namespace qel {

// Runs the event loop until done() holds or timeoutMs passes (a negative timeout: until done() holds);
// returns done(). A given tick runs every
// tickIntervalMs meanwhile (progress lines).
bool runEventLoopUntil(const std::function<bool()>& done, int timeoutMs, const std::function<void()>& tick = {},
                       int tickIntervalMs = 100);

// Runs the event loop for ms milliseconds.
void runEventLoopFor(int ms);

} // namespace qel
