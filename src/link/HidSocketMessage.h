#pragma once
// The hid-socket framing: one HID device carried over a stream socket between the loader (client) and a
// peer that simulates or relays a module. This is the only place that knows the byte layout; the client
// backend (HidSocketBus) and the peer (qel-emulator --listen) both use it.
//
// Every message is: type (1 byte), payload length (2 bytes, big-endian), payload.
//   0x01 ARRIVE  peer -> loader  VID (2, BE), PID (2, BE), n (1), product string (n bytes UTF-8),
//                                m (1), serial string (m bytes UTF-8)
//   0x02 REMOVE  peer -> loader  empty
//   0x03 INPUT   peer -> loader  one input report body without report ID: 63 bytes, status byte first
//   0x04 OUTPUT  loader -> peer  one output report as written: 64 bytes, report ID 0x00 first
//
// Decoding rules: a message of an unknown type, or whose length does not fit its type (wrong fixed size,
// ARRIVE whose string counts disagree with its length), is skipped by its length. A message whose length
// runs past the bytes received so far stays in the buffer until the rest arrives; if the stream ends
// first, the connection is over (the caller treats it as closed).
//
// Typical stream use on either side:
//   buffer += socket->readAll();
//   for (const HidSocketMessage& m : HidSocketMessage::takeAll(buffer)) { ... }
//   // on disconnect: !buffer.isEmpty() means the peer's last message ran past the end of the stream.

#include "HidDeviceInfo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace qel {

class HidSocketMessage
{
public:
    enum class Type : quint8 { Arrive = 0x01, Remove = 0x02, Input = 0x03, Output = 0x04 };

    static constexpr int HeaderSize = 3;
    static constexpr int MaxPayload = 0xFFFF;
    static constexpr int MaxStringBytes = 0xFF;
    static constexpr int InputSize = 63;
    static constexpr int OutputSize = 64;

    // Builders. Strings longer than 255 UTF-8 bytes are cut at a character boundary; input bodies and
    // output reports are cut or zero-filled to their fixed size.
    static HidSocketMessage arrive(const HidDeviceInfo& device);
    static HidSocketMessage remove();
    static HidSocketMessage input(const QByteArray& body);
    static HidSocketMessage output(const QByteArray& report);

    Type type() const { return m_type; }
    // ARRIVE: the announced device (id is left empty).
    const HidDeviceInfo& device() const { return m_device; }
    // INPUT: the 63-byte body; OUTPUT: the 64-byte report.
    const QByteArray& report() const { return m_report; }

    QByteArray encode() const;

    enum class Status {
        Complete,   // `message` holds the decoded message
        Skipped,    // unknown type or a length that does not fit the type; `consumed` bytes skip it
        Incomplete, // header or payload not yet all there; nothing consumed
    };
    struct Decoded;

    // Decodes the message at the front of `bytes`.
    static Decoded decodeFront(QByteArrayView bytes);

    // Removes every complete or skipped message from the front of `buffer` and returns the complete
    // ones in order; an incomplete message stays in `buffer`. `skipped` (optional) counts skipped ones.
    static QList<HidSocketMessage> takeAll(QByteArray& buffer, int* skipped = nullptr);

    bool operator==(const HidSocketMessage&) const = default;

private:
    Type m_type = Type::Remove;
    HidDeviceInfo m_device;
    QByteArray m_report;
};

struct HidSocketMessage::Decoded
{
    Status status = Status::Incomplete;
    qsizetype consumed = 0;
    HidSocketMessage message;
};

} // namespace qel
