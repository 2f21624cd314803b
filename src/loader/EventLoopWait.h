#pragma once
// Waiting without a window: the command line and the headless session run the event loop at the top
// level of a job (never inside a link handler) until the job's condition holds.

#include <functional>

namespace qel::loader {

// Runs the event loop until done() holds or timeoutMs passes (a negative timeout: until done() holds);
// returns done(). A given tick runs every
// tickIntervalMs meanwhile (progress lines).
bool RunEventLoopUntil(const std::function<bool()>& done, int timeoutMs, const std::function<void()>& tick = {},
                       int tickIntervalMs = 100);

} // namespace qel::loader
