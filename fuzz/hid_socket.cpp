// The hid-socket stream: every message taken from any byte stream, each complete one encoded again.
#include "FuzzInput.h"
#include "HidSocketMessage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray buffer = fuzzBytes(data, size);
    const qsizetype before = buffer.size();
    for (const qel::HidSocketMessage& message : qel::HidSocketMessage::takeAll(buffer)) {
        // The wire form of a decoded message decodes to one message with the same wire form. (Not to an
        // equal message: a device string of invalid UTF-8 decodes with replacement characters, which may
        // need more than 255 bytes and are cut when sent again.)
        const QByteArray encoded = message.encode();
        QByteArray again = encoded;
        const auto decoded = qel::HidSocketMessage::takeAll(again);
        if (decoded.size() != 1 || decoded.first().encode() != encoded || !again.isEmpty())
            std::abort();
    }
    if (buffer.size() > before)
        std::abort();
    return 0;
}
