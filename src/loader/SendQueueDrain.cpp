/*
 * Waits in the event loop until the link has sent everything, the module disconnects, or the
 * watchdog interval passes.
 */
#include "SendQueueDrain.h"

#include "EventLoopWait.h"
#include "TQEL2.h"

namespace qel::loader {

bool drainSendQueue(TQEL2& link, QString* error)
{
    runEventLoopUntil([&link] { return link.pendingSends() == 0 || !link.isConnected(); }, link.watchdogInterval());
    // The loop ends for any of three reasons, so the queue is checked again to tell success from
    // failure.
    if (link.pendingSends() == 0)
        return true;
    // error may be null; the message says whether the module left or simply stopped taking
    // reports.
    if (error) {
        *error = link.isConnected()
                     ? QStringLiteral("the module took no more reports (%1 left unsent)").arg(link.pendingSends())
                     : QStringLiteral("the module went away before it had taken everything");
    }
    return false;
}

} // namespace qel::loader
