#include "SendQueueDrain.h"

#include "EventLoopWait.h"
#include "TQEL2.h"

namespace qel::loader {

bool DrainSendQueue(TQEL2& link, QString* error)
{
    RunEventLoopUntil([&link] { return link.PendingSends() == 0 || !link.Connected(); }, link.watchdogInterval());
    if (link.PendingSends() == 0)
        return true;
    if (error) {
        *error = link.Connected()
                     ? QStringLiteral("the module took no more reports (%1 left unsent)").arg(link.PendingSends())
                     : QStringLiteral("the module went away before it had taken everything");
    }
    return false;
}

} // namespace qel::loader
