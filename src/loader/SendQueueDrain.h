#pragma once
// The end of an exchange: what a job queued last (the 0x41 after the read-out walk, the tail of a write
// sequence) must reach the module before the program lets go of the link, which drops what still waits.

#include <QString>

namespace qel {
class TQEL2;
}

namespace qel::loader {

// Runs the event loop until the link's send queue is empty. Ends at once when the module goes away, and
// after the link's watchdog interval when the module takes nothing more; false, with *error set, then.
bool drainSendQueue(TQEL2& link, QString* error);

} // namespace qel::loader
