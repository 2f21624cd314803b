/*
 * Checks ResponseDecoder against hand-built answer bodies: each table row builds a body with
 * answer(), the expected DecodedResponse with expect(), and one loop compares every decoded field.
 * Further tests cover codes outside the read range, bodies shorter than their payload, the
 * printable form of eight-bit texts, and where each text answer is cut to its field.
 */
#include "ResponseDecoder.h"

#include <gtest/gtest.h>

using qel::DecodedResponse;
using qel::ResponseDecoder;

namespace {

// An answer body: status 0x01, the code, then the payload; the rest 0x00.
QByteArray answer(quint8 code, const QByteArray& payload)
{
    // The body is always 63 bytes: one status byte, one code byte, then the payload.
    QByteArray b(1, '\x01');
    b.append(char(code));
    b.append(payload);
    b.append(63 - b.size(), '\0');
    return b;
}

// A text padded with spaces to `width`, as the module stores it.
QByteArray padded(const QByteArray& text, int width)
{
    // For example padded("1234", 16) gives the four digits followed by twelve spaces.
    return text + QByteArray(width - text.size(), ' ');
}

QByteArray hex(const char* h)
{
    // fromHex skips characters that are not hex digits, so the spaces in the table's hex strings
    // only group the fields.
    return QByteArray::fromHex(h);
}

struct Row
{
    const char* what;
    QByteArray body;
    // The comparison loop lists the fields it checks, so the row pointer is left out.
    DecodedResponse expected; // row pointer not compared
};

// Starts from a default-constructed response, so every field the fill leaves untouched is expected
// to decode to its default.
DecodedResponse expect(quint8 code, std::function<void(DecodedResponse&)> fill)
{
    DecodedResponse r;
    r.code = code;
    fill(r);
    return r;
}

} // namespace

TEST(ResponseDecoder, EveryShapeDecodesItsArguments)
{
    // One "H" plus 46 padded characters makes the 47 characters of help text zero, ending in
    // spaces that must survive.
    const QByteArray helpText0 = "H" + padded("Help text zero", 46); // 47 characters, trailing spaces kept
    // The key ends in two 0x20 bytes, which a text decoder would trim; the 0x9C row expects them
    // kept.
    const QByteArray key = hex("00112233445566778899aabbccdd2020");
    const Row rows[] = {
        {"0x80 trailing spaces removed, leading kept", answer(0x80, padded("  gprs.example:5000", 50)),
         expect(0x80, [](auto& r) { r.text = "  gprs.example:5000"; })},
        {"0x82 text cut at L = 32", answer(0x82, QByteArray(40, 'u')),
         expect(0x82, [](auto& r) { r.text = QByteArray(32, 'u'); })},
        {"0x84 32-bit big-endian", answer(0x84, hex("deadbeef")), expect(0x84, [](auto& r) { r.dword = 0xDEADBEEF; })},
        {"0x87 USB password", answer(0x87, padded("1234", 16)), expect(0x87, [](auto& r) { r.text = "1234"; })},
        {"0x88 two digits and two spaces arrive as the digits",
         answer(0x88, "\x01"
                      "12  "),
         expect(0x88,
                [](auto& r) {
                    r.idx = 1;
                    r.text = "12";
                    r.ackFirst = 1;
                })},
        {"0x8B phone number", answer(0x8B, hex("0381") + padded("+37060000000", 15)),
         expect(0x8B,
                [](auto& r) {
                    r.idx = 3;
                    // The second payload byte 0x81 becomes CR after the index byte 3.
                    r.cr = 0x81;
                    r.text = "+37060000000";
                    r.ackFirst = 3;
                })},
        {"0x8D all-spaces phrase arrives empty", answer(0x8D, "\x05" + QByteArray(16, ' ')),
         expect(0x8D,
                [](auto& r) {
                    r.idx = 5;
                    r.ackFirst = 5;
                })},
        {"0x8E help text keeps trailing spaces (47)", answer(0x8E, QByteArray(1, 0) + helpText0),
         expect(0x8E, [&](auto& r) { r.text = helpText0; })},
        {"0x8E help text 2 has 46 characters", answer(0x8E, "\x02" + helpText0),
         expect(0x8E,
                [&](auto& r) {
                    r.idx = 2;
                    r.text = helpText0.left(46);
                    r.ackFirst = 2;
                })},
        {"0x8F input setting", answer(0x8F, hex("04 21 07 09 0bb8 0102030405 ff")),
         expect(0x8F,
                [](auto& r) {
                    r.idx = 4;
                    r.cr = 0x21;
                    r.violations = 7;
                    r.sensitivity = 9;
                    // 0x0bb8 read big-endian is 3000; the trailing 0xff after the five data bytes
                    // is ignored.
                    r.word = 3000;
                    r.data = QByteArray::fromHex("0102030405");
                    r.ackFirst = 4;
                })},
        {"0x90 item name acknowledged with both indexes", answer(0x90, hex("03 3f") + padded("Kitchen", 16)),
         expect(0x90,
                [](auto& r) {
                    r.fdnr = 3;
                    // 0x3f is 63, the second index, which is echoed as ackSecond.
                    r.idx = 63;
                    r.text = "Kitchen";
                    r.ackFirst = 3;
                    r.ackSecond = 63;
                })},
        {"0x92 output setting", answer(0x92, hex("02 c0 0258")),
         expect(0x92,
                [](auto& r) {
                    r.idx = 2;
                    r.cr = 0xC0;
                    // 0x0258 read big-endian is 600.
                    r.word = 600;
                    r.ackFirst = 2;
                })},
        {"0x93 input SMS text", answer(0x93, "\x05" + padded("Door open", 50)),
         expect(0x93,
                [](auto& r) {
                    r.idx = 5;
                    r.text = "Door open";
                    r.ackFirst = 5;
                })},
        {"0x95 backup number: CR is P[0], acknowledged as 0, 0", answer(0x95, "\x04" + padded("112", 15)),
         expect(0x95,
                [](auto& r) {
                    r.idx = 4;
                    // P[0] doubles as CR, and ackFirst stays 0 although idx is 4.
                    r.cr = 4;
                    r.text = "112";
                })},
        {"0x99 16-bit", answer(0x99, hex("8602")), expect(0x99, [](auto& r) { r.word = 0x8602; })},
        {"0x9A additional CR without number", answer(0x9A, hex("09 5a") + "junk"),
         expect(0x9A,
                [](auto& r) {
                    r.idx = 9;
                    r.cr = 0x5A;
                    r.ackFirst = 9;
                })},
        {"0x9C key bytes untrimmed whatever their values", answer(0x9C, "\x01" + key),
         expect(0x9C,
                [&](auto& r) {
                    r.idx = 1;
                    r.text = key;
                    r.ackFirst = 1;
                })},
        {"0x9D 9-byte block", answer(0x9D, hex("3f0102030405060708 aa")),
         expect(0x9D,
                [](auto& r) {
                    r.data = QByteArray::fromHex("3f0102030405060708");
                    // The block's first byte 0x3f is both part of the data and the first
                    // acknowledged index; the extra 0xaa is dropped.
                    r.ackFirst = 63;
                })},
        {"0x9F 16-byte block", answer(0x9F, hex("0102030405060708090a0b0c0d0e0f10 11")),
         expect(0x9F, [](auto& r) { r.data = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10"); })},
        {"0xA0 counted name", answer(0xA0, "\x07" + padded("EnglishXX", 49)),
         expect(0xA0, [](auto& r) { r.text = "English"; })},
        {"0xA0 count 0 gives an empty name", answer(0xA0, QByteArray(1, 0) + padded("English", 49)),
         expect(0xA0, [](auto&) {})},
        {"0xA0 count past the trimmed text", answer(0xA0, "\x30" + padded("Eng", 49)),
         expect(0xA0, [](auto& r) { r.text = "Eng"; })},
    };
    // Every field is compared, so a decoder that sets a field a shape does not use fails here;
    // data is compared as hex for a readable failure.
    for (const Row& row : rows) {
        const std::optional<DecodedResponse> r = ResponseDecoder::decode(row.body);
        ASSERT_TRUE(r.has_value()) << row.what;
        const DecodedResponse& e = row.expected;
        EXPECT_EQ(r->code, e.code) << row.what;
        EXPECT_EQ(r->idx, e.idx) << row.what;
        EXPECT_EQ(r->fdnr, e.fdnr) << row.what;
        EXPECT_EQ(r->cr, e.cr) << row.what;
        EXPECT_EQ(r->violations, e.violations) << row.what;
        EXPECT_EQ(r->sensitivity, e.sensitivity) << row.what;
        EXPECT_EQ(r->word, e.word) << row.what;
        EXPECT_EQ(r->dword, e.dword) << row.what;
        EXPECT_EQ(r->text, e.text) << row.what;
        EXPECT_EQ(r->data.toHex(), e.data.toHex()) << row.what;
        EXPECT_EQ(r->ackFirst, e.ackFirst) << row.what;
        EXPECT_EQ(r->ackSecond, e.ackSecond) << row.what;
    }
}

TEST(ResponseDecoder, CodesOutsideTheReadRangeAreIgnored)
{
    // Codes either side of the read range and at the byte's ends all give no response.
    for (int code : {0x00, 0x41, 0x7F, 0xA1, 0xFF})
        EXPECT_FALSE(ResponseDecoder::decode(answer(quint8(code), "abc")).has_value()) << code;
    // A body of a single status byte has no code to decode, and neither has an empty body.
    EXPECT_FALSE(ResponseDecoder::decode(QByteArray("\x01", 1)).has_value());
    EXPECT_FALSE(ResponseDecoder::decode(QByteArray()).has_value());
}

TEST(ResponseDecoder, ShortBodyReadsMissingBytesAsZero)
{
    // Only two of the sixteen block bytes are present; the other fourteen must read as zero.
    const std::optional<DecodedResponse> r = ResponseDecoder::decode(hex("01 9f 0102"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->data, hex("01020000000000000000000000000000"));
}

TEST(ResponseDecoder, DescribeShowsEightBitTextsReadably)
{
    // Payload is index 2, CR 0x01, "+37", the bytes 0xe0 and 0x0a, then spaces that are trimmed
    // away.
    const std::optional<DecodedResponse> r =
        ResponseDecoder::decode(answer(0x8B, hex("0201 2b 3337 e0 0a") + QByteArray(10, 0x20)));
    ASSERT_TRUE(r.has_value());
    // Non-printable bytes appear as \x escapes, and the acknowledged indexes show in brackets
    // before the fields.
    EXPECT_EQ(r->describe().toStdString(),
              std::string("0x8b OnPhoneNumber [2,0] Idx=2 CR=0x01 Number=\"+37\\xe0\\x0a\""));
}

// A text that fills the whole report is cut to the item's own field: which characters of the payload each
// text answer yields when no trailing space shortens it.
TEST(ResponseDecoder, TextsAreCutToTheirField)
{
    // Where each text starts in the payload and how long its field is, for example 0x90 starts at
    // character 3, after the list number and the index.
    const struct
    {
        quint8 code;
        int firstChar; // counted from 1 over the payload
        int length;
    } rows[] = {
        {0x81, 1, 50}, {0x83, 1, 32}, {0x85, 1, 50}, {0x86, 1, 50}, {0x89, 1, 16}, {0x8D, 2, 16}, {0x90, 3, 16},
        {0x91, 3, 15}, {0x93, 2, 50}, {0x95, 2, 15}, {0x96, 2, 50}, {0x97, 1, 28}, {0x98, 1, 8},
    };
    // 61 bytes fill the body after the status and code bytes, so every text field is full.
    QByteArray full(61, '\0');
    for (int i = 0; i < full.size(); ++i)
        full[i] = char('A' + i % 26); // no spaces, and every position tells where the cut was made
    for (const auto& row : rows) {
        const std::optional<DecodedResponse> r = ResponseDecoder::decode(answer(row.code, full));
        ASSERT_TRUE(r.has_value()) << int(row.code);
        // firstChar counts from 1, hence the minus one for mid().
        EXPECT_EQ(r->text, full.mid(row.firstChar - 1, row.length)) << "code 0x" << std::hex << int(row.code);
    }
}
