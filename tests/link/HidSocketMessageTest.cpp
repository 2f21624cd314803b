/*
 * Tests the HidSocketMessage framing: a 1-byte type, a 2-byte big-endian payload length and the
 * payload. ARRIVE carries vendor and product ids and two strings, each with a 1-byte count; INPUT
 * and OUTPUT carry fixed-size reports, and REMOVE carries nothing. takeAll decodes from the front
 * of a buffer, drops messages that do not fit, and leaves an incomplete tail in the buffer for
 * more bytes.
 */
#include "HidSocketMessage.h"

#include <gtest/gtest.h>

using qel::HidDeviceInfo;
using qel::HidSocketMessage;
using Type = HidSocketMessage::Type;
using Status = HidSocketMessage::Status;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

HidDeviceInfo module(QString product = "QEL4M v.4005", QString serial = "SN1")
{
    HidDeviceInfo d;
    d.vendorId = 0x6B72;
    d.productId = 0x4756;
    d.productString = product;
    d.serialString = serial;
    return d;
}

} // namespace

TEST(HidSocketMessage, ArriveEncodesToFixedBytes)
{
    // Length 0x000b is 11: two 2-byte ids, then a count of 2 with "Q1" and a count of 3 with
    // "SN1".
    const QByteArray expected = hex("01 000b 6b72 4756 02 5131 03 534e31");
    EXPECT_EQ(HidSocketMessage::arrive(module("Q1", "SN1")).encode(), expected);
}

TEST(HidSocketMessage, FixedStreamDecodesInOrderAndSkipsMisfits)
{
    QByteArray stream;
    stream += hex("01 000b 6b72 4756 02 5131 03 534e31"); // ARRIVE "Q1" / "SN1"
    stream += hex("07 0002 aabb");                        // unknown type: skipped by length
    stream += hex("03 0002 0102");                        // INPUT of the wrong size: skipped
    // Its length 10 ends inside the serial, whose count 3 runs 1 byte past the payload.
    stream += hex("01 000a 6b72 4756 02 5131 03 5345");   // ARRIVE whose counts disagree: skipped
    stream += hex("02 0001 00");                          // REMOVE with a payload: skipped
    QByteArray body(63, '\0');
    body[0] = char(0x81);
    body[62] = char(0x7E);
    // 0x3f is 63, the only INPUT size accepted; the first and last bytes are set so any shift in
    // the copy shows.
    stream += hex("03 003f") + body; // INPUT
    stream += hex("02 0000");        // REMOVE
    stream += hex("04 0040");        // OUTPUT whose payload has not all arrived yet
    stream += QByteArray(10, '\x11');

    int skipped = 0;
    QByteArray buffer = stream;
    const QList<HidSocketMessage> messages = HidSocketMessage::takeAll(buffer, &skipped);

    ASSERT_EQ(messages.size(), 3);
    // The unknown type counts as skipped along with the three misfits: 4 in all.
    EXPECT_EQ(skipped, 4);
    EXPECT_EQ(messages[0].type(), Type::Arrive);
    EXPECT_EQ(messages[0].device().vendorId, 0x6B72);
    EXPECT_EQ(messages[0].device().productId, 0x4756);
    EXPECT_EQ(messages[0].device().productString, "Q1");
    EXPECT_EQ(messages[0].device().serialString, "SN1");
    EXPECT_EQ(messages[1].type(), Type::Input);
    EXPECT_EQ(messages[1].report(), body);
    EXPECT_EQ(messages[2].type(), Type::Remove);
    // The OUTPUT whose length runs past the received bytes stays for later.
    EXPECT_EQ(buffer, hex("04 0040") + QByteArray(10, '\x11'));

    // 10 bytes plus 54 make up the 64 (0x40) an OUTPUT needs.
    buffer += QByteArray(54, '\x11');
    const QList<HidSocketMessage> rest = HidSocketMessage::takeAll(buffer);
    ASSERT_EQ(rest.size(), 1);
    EXPECT_EQ(rest[0].type(), Type::Output);
    EXPECT_EQ(rest[0].report(), QByteArray(64, '\x11'));
    EXPECT_TRUE(buffer.isEmpty());
}

TEST(HidSocketMessage, IncompleteHeaderOrPayloadConsumesNothing)
{
    // Each case stops short: an empty buffer, a type alone, half a length, and a full header with
    // 1 of 63 payload bytes.
    for (const QByteArray& partial : {hex(""), hex("03"), hex("03 00"), hex("03 003f 00")}) {
        const HidSocketMessage::Decoded d = HidSocketMessage::decodeFront(partial);
        EXPECT_EQ(d.status, Status::Incomplete) << partial.toHex().constData();
        // Nothing is consumed, so a caller can append bytes and try again.
        EXPECT_EQ(d.consumed, 0);
    }
}

TEST(HidSocketMessage, EveryTypeSurvivesARoundTrip)
{
    QByteArray report(64, '\0');
    for (int i = 0; i < report.size(); ++i)
        report[i] = char(i * 7);
    const QList<HidSocketMessage> sent{
        HidSocketMessage::arrive(module()),
        HidSocketMessage::arrive(module(QString::fromUtf8("Modulis ąčę"), QString())),
        HidSocketMessage::input(report.left(63)),
        HidSocketMessage::output(report),
        HidSocketMessage::remove(),
    };
    QByteArray stream;
    for (const HidSocketMessage& m : sent)
        stream += m.encode();
    // The stream must come back as equal messages and be fully consumed.
    EXPECT_EQ(HidSocketMessage::takeAll(stream), sent);
    EXPECT_TRUE(stream.isEmpty());
}

TEST(HidSocketMessage, LongStringsAreCutAtACharacterBoundary)
{
    // 200 two-byte characters: 400 UTF-8 bytes, cut to 127 characters (254 bytes), never mid-character.
    const QString longText(200, QChar(0x0161));
    const HidSocketMessage m = HidSocketMessage::arrive(module(longText, "S"));
    QByteArray stream = m.encode();
    const QList<HidSocketMessage> decoded = HidSocketMessage::takeAll(stream);
    ASSERT_EQ(decoded.size(), 1);
    // A 1-byte count holds at most 255 bytes, and 255 would split a two-byte character, so 254
    // bytes remain: 127 characters.
    EXPECT_EQ(decoded[0].device().productString, QString(127, QChar(0x0161)));
    // The decoded message equals the built one, so arrive() cuts the string itself, not only
    // encode().
    EXPECT_EQ(decoded[0], m);
}

TEST(HidSocketMessage, ReportsAreFittedToTheirFixedSize)
{
    EXPECT_EQ(HidSocketMessage::input(hex("80")).report(), hex("80") + QByteArray(62, '\0'));
    EXPECT_EQ(HidSocketMessage::output(QByteArray(70, 'x')).report(), QByteArray(64, 'x'));
    // A 3-byte header plus an empty input padded to 63 bytes.
    EXPECT_EQ(HidSocketMessage::input(QByteArray()).encode().size(), 3 + 63);
}
