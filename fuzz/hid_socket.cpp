// The hid-socket stream: every message taken from any byte stream, each complete one encoded again.
#include "FuzzInput.h"
#include "HidSocketMessage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray buffer = fuzzBytes(data, size);
    const qsizetype before = buffer.size();
    for (const qel::HidSocketMessage& message : qel::HidSocketMessage::takeAll(buffer)) {
        const QByteArray encoded = message.encode();
        // An encoded message decodes to itself.
        QByteArray again = encoded;
        const auto decoded = qel::HidSocketMessage::takeAll(again);
        if (decoded.size() != 1 || !(decoded.first() == message) || !again.isEmpty())
            std::abort();
    }
    if (buffer.size() > before)
        std::abort();
    return 0;
}
