/*
 * Encodes and decodes hid-socket frames: a type byte, a big-endian 16-bit payload length and the
 * payload. ARRIVE carries the IDs and two length-prefixed UTF-8 strings, REMOVE nothing, INPUT and
 * OUTPUT a report of fixed size. The factories cut a message to what survives the wire;
 * decodeFront reads one frame from the front of the bytes and takeAll drains every whole frame.
 */
#include "HidSocketMessage.h"

namespace qel {
namespace {

// Cuts the bytes to size or pads them with zero bytes: 10 bytes at size 16 gain 6 zeros, 20 bytes
// lose the last 4.
QByteArray fixedSize(const QByteArray& bytes, int size)
{
    QByteArray out = bytes.left(size);
    out.append(size - out.size(), '\0');
    return out;
}

// UTF-8 cut to at most 255 bytes without splitting a character.
QByteArray counted(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() > HidSocketMessage::MaxStringBytes) {
        qsizetype end = HidSocketMessage::MaxStringBytes;
        // utf8[end] is the first byte that would be cut; while it is a continuation byte
        // (10xxxxxx) the cut moves back to the start of its character.
        while (end > 0 && (quint8(utf8[end]) & 0xC0) == 0x80)
            --end;
        utf8.truncate(end);
    }
    return utf8;
}

void appendBE16(QByteArray& out, quint16 value)
{
    out.append(char(value >> 8));
    out.append(char(value & 0xFF));
}

quint16 readBE16(QByteArrayView bytes, qsizetype at)
{
    return quint16((quint8(bytes[at]) << 8) | quint8(bytes[at + 1]));
}

// Payload layout: vendor and product ID (two big-endian bytes each), the product string's length n
// at byte 4, the product string, the serial's length m, the serial string; with n = 3 and m = 2
// the size must be exactly 11.
bool decodeArrive(QByteArrayView p, HidDeviceInfo& device)
{
    if (p.size() < 6)
        return false;
    const qsizetype n = quint8(p[4]);
    if (p.size() < 5 + n + 1)
        return false;
    const qsizetype m = quint8(p[5 + n]);
    if (p.size() != 6 + n + m)
        return false;
    device.vendorId = readBE16(p, 0);
    device.productId = readBE16(p, 2);
    device.productString = QString::fromUtf8(p.sliced(5, n));
    device.serialString = QString::fromUtf8(p.sliced(6 + n, m));
    return true;
}

} // namespace

HidSocketMessage HidSocketMessage::arrive(const HidDeviceInfo& device)
{
    HidSocketMessage m;
    m.m_type = Type::Arrive;
    m.m_device = device;
    // The id is not sent; the receiving bus fills in its own.
    m.m_device.id.clear();
    // Keep only what survives the wire, so that a decoded message compares equal to the sent one.
    m.m_device.productString = QString::fromUtf8(counted(device.productString));
    m.m_device.serialString = QString::fromUtf8(counted(device.serialString));
    return m;
}

HidSocketMessage HidSocketMessage::remove()
{
    // A default-constructed message is the removal, with an empty payload.
    return HidSocketMessage();
}

HidSocketMessage HidSocketMessage::input(const QByteArray& body)
{
    HidSocketMessage m;
    m.m_type = Type::Input;
    m.m_report = fixedSize(body, InputSize);
    return m;
}

HidSocketMessage HidSocketMessage::output(const QByteArray& report)
{
    HidSocketMessage m;
    m.m_type = Type::Output;
    m.m_report = fixedSize(report, OutputSize);
    return m;
}

QByteArray HidSocketMessage::encode() const
{
    QByteArray payload;
    switch (m_type) {
    case Type::Arrive: {
        const QByteArray product = counted(m_device.productString);
        const QByteArray serial = counted(m_device.serialString);
        appendBE16(payload, m_device.vendorId);
        appendBE16(payload, m_device.productId);
        payload.append(char(product.size()));
        payload.append(product);
        payload.append(char(serial.size()));
        payload.append(serial);
        break;
    }
    case Type::Remove:
        break;
    case Type::Input:
        payload = fixedSize(m_report, InputSize);
        break;
    case Type::Output:
        payload = fixedSize(m_report, OutputSize);
        break;
    }
    QByteArray out;
    out.reserve(HeaderSize + payload.size());
    out.append(char(m_type));
    // The length counts the payload only, not the type byte and the length bytes.
    appendBE16(out, quint16(payload.size()));
    out.append(payload);
    return out;
}

HidSocketMessage::Decoded HidSocketMessage::decodeFront(QByteArrayView bytes)
{
    Decoded d;
    // With too few bytes for the header or for the declared payload, the result keeps its defaults
    // and the bytes wait for the next read.
    if (bytes.size() < HeaderSize)
        return d;
    const qsizetype length = readBE16(bytes, 1);
    if (bytes.size() < HeaderSize + length)
        return d;
    const QByteArrayView payload = bytes.sliced(HeaderSize, length);
    // Consumed and status are set before the checks, so every return below skips the whole frame
    // instead of stalling the stream on it.
    d.consumed = HeaderSize + length;
    d.status = Status::Skipped;

    HidSocketMessage& m = d.message;
    switch (quint8(bytes[0])) {
    case quint8(Type::Arrive):
        if (!decodeArrive(payload, m.m_device))
            return d;
        m.m_type = Type::Arrive;
        break;
    case quint8(Type::Remove):
        if (length != 0)
            return d;
        m.m_type = Type::Remove;
        break;
    case quint8(Type::Input):
        if (length != InputSize)
            return d;
        m.m_type = Type::Input;
        m.m_report = payload.toByteArray();
        break;
    case quint8(Type::Output):
        if (length != OutputSize)
            return d;
        m.m_type = Type::Output;
        m.m_report = payload.toByteArray();
        break;
    default:
        return d;
    }
    d.status = Status::Complete;
    return d;
}

QList<HidSocketMessage> HidSocketMessage::takeAll(QByteArray& buffer, int* skipped)
{
    QList<HidSocketMessage> messages;
    qsizetype at = 0;
    for (;;) {
        Decoded d = decodeFront(QByteArrayView(buffer).sliced(at));
        if (d.status == Status::Incomplete)
            break;
        at += d.consumed;
        if (d.status == Status::Complete)
            messages.append(std::move(d.message));
        else if (skipped)
            ++*skipped;
    }
    // The decoded and skipped frames are removed at once; a partial frame stays at the front for
    // the next call.
    buffer.remove(0, at);
    return messages;
}

} // namespace qel
