// Encoders and decoders of the configuration's words, blocks and composite values.

#include "AlarmSettingsBlock.h"
#include "CidBlock.h"
#include "FlagWords.h"
#include "RecordCodecs.h"
#include "ValueCodecs.h"
#include "ZoneVoiceBlock.h"

#include <gtest/gtest.h>

using namespace qel::config;
using namespace qel::config::ValueCodecs;

// Each case encodes its fields with the PSTN-visible flag and the firmware number and compares the
// whole word.
TEST(Tcpcr, EncodeTable)
{
    struct Case
    {
        const char* what;
        TcpcrFields fields;
        bool pstnVisible;
        int firmware;
        quint32 word;
    };
    // Every channel field is set, so the two firmware cases differ only in the key bits:
    // 0x33000B23 against 0x11000B23.
    TcpcrFields used;
    used.channel1Used = 1;
    used.channel1Protocol = 2; // Fibro
    used.channel1Transport = 1;
    used.channel1Encryption = true;
    used.channel2Mode = 2; // Reserve
    used.channel2Protocol = 1;
    used.channel2Transport = 1;
    used.channel2Encryption = true;
    const Case cases[] = {
        {"defaults, PSTN boxes visible", {}, true, 4005, 0x00000011},
        {"defaults, PSTN boxes hidden: bits 12 and 13 set", {}, false, 4005, 0x00003011},
        {"all used, firmware 2030 writes the key bits", used, true, 2030, 0x33000B23},
        {"firmware 2029 leaves bits 25 and 29 clear", used, true, 2029, 0x11000B23},
    };
    // Only encoding is checked here; decoding and the round trip are covered in the next test.
    for (const Case& c : cases)
        EXPECT_EQ(FlagWords::encodeTcpcr(c.fields, c.pstnVisible, c.firmware), c.word) << c.what;
}

TEST(Tcpcr, DecodeRulesAndRoundTrip)
{
    // Channel 2 mode 2 and 3 both give "Reserve"; "Reserve" is written as 3.
    EXPECT_EQ(FlagWords::decodeTcpcr(0x0211, 3).channel2Mode, 2);
    // 0x0211 and 0x0311 differ only in the channel 2 mode field, values 2 and 3, and both decode
    // to mode 2.
    EXPECT_EQ(FlagWords::decodeTcpcr(0x0311, 3).channel2Mode, 2);
    TcpcrFields reserve;
    reserve.channel2Mode = 2;
    // The mode is written to bits 8 and 9, so shifting right by 8 and masking with 3 reads back
    // the 3 that was written.
    EXPECT_EQ((FlagWords::encodeTcpcr(reserve, true, 4005) >> 8) & 3, 3u);
    // A protocol field of 0 or beyond the list selects the first protocol.
    EXPECT_EQ(FlagWords::decodeTcpcr(0x00, 3).channel1Protocol, 0);
    // The second argument is the number of protocols offered. A field value n from 1 to that
    // number selects protocol n minus one, so 3 gives protocol 2; 0 and 4 select protocol 0.
    EXPECT_EQ(FlagWords::decodeTcpcr(0x04, 3).channel1Protocol, 0);
    EXPECT_EQ(FlagWords::decodeTcpcr(0x03, 3).channel1Protocol, 2);
    // With only two protocols offered, the field value 3 lies beyond the list and falls back to
    // protocol 0.
    EXPECT_EQ(FlagWords::decodeTcpcr(0x03, 2).channel1Protocol, 0) << "Fibro is not offered below 2030";

    TcpcrFields f;
    f.channel1Used = 1;
    f.channel1Protocol = 1;
    f.channel1PutSameToPstn = true;
    f.channel2Mode = 1;
    f.channel2Protocol = 2;
    f.channel2Transport = 1;
    f.channel2Encryption = true;
    // Decoded with three protocols, so protocol 2 on channel 2 survives the round trip.
    EXPECT_EQ(FlagWords::decodeTcpcr(FlagWords::encodeTcpcr(f, true, 4005), 3), f);
}

TEST(Qel2cr, EncodeDecodeTable)
{
    struct Case
    {
        Qel2crFields fields;
        quint32 word;
    };
    Qel2crFields all;
    all.usbPasswordOn = true;
    all.heartbeatCheck = true;
    all.modemRestartPeriod = 8;
    all.simPinOn = true;
    all.heartbeatPeriod = 65000;
    all.tcpStatistics = true;
    all.protectGprsSettings = true;
    all.workMode = 2;
    Qel2crFields magellan;
    magellan.workMode = 3;
    magellan.modemRestartPeriod = 6;
    // The empty fields still encode a heartbeat period of 600 at bit 8. A modem restart period of
    // 6 is stored as 5 at bit 3, one less than the value.
    const Case cases[] = {
        {{}, 600u << 8},
        {all, 0x07FDE87Du},
        {magellan, 0x08000000u | (600u << 8) | (5u << 3)},
    };
    // Each case is checked both ways: the fields encode to the word, and the word decodes back to
    // the same fields.
    for (const Case& c : cases) {
        EXPECT_EQ(FlagWords::encodeQel2cr(c.fields), c.word);
        EXPECT_EQ(FlagWords::decodeQel2cr(c.word), c.fields);
    }
    // Bit 27 wins over bit 26; the Alarm System mode has no bit; bit 7 is read but never written.
    EXPECT_EQ(FlagWords::decodeQel2cr(0x0C000000).workMode, 3);
    Qel2crFields alarm;
    alarm.workMode = 1;
    alarm.simPinWrong = true;
    // Masking with 0x0C000080 checks that the work-mode bits 26 and 27 and bit 7 all stay clear.
    EXPECT_EQ(FlagWords::encodeQel2cr(alarm) & 0x0C000080u, 0u);
    EXPECT_TRUE(FlagWords::decodeQel2cr(0x80).simPinWrong);
}

TEST(SmsPstn, EncodeDecodeTable)
{
    struct Case
    {
        SmsPstnFields fields;
        quint32 word;
    };
    // The first two fields are stored less one, at bit 16 and bit 19: 8 and 4 become 7 and 3. The
    // fourth field sets bit 31 and the third sets bit 30.
    const Case cases[] = {
        {{1, 1, false, true}, 0x80000000u},
        {{3, 3, false, true}, 0x80000000u | (2u << 16) | (2u << 19)},
        {{8, 4, true, false}, 0x40000000u | (7u << 16) | (3u << 19)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlagWords::encodeSmsPstn(c.fields), c.word);
        EXPECT_EQ(FlagWords::decodeSmsPstn(c.word), c.fields);
    }
}

TEST(ConnectionString, JoinAndSplit)
{
    // Address and port are joined with a colon; the next line shows that an empty port adds no
    // colon.
    EXPECT_EQ(joinConnectionString("10.0.0.1", "5000"), QByteArray("10.0.0.1:5000"));
    EXPECT_EQ(joinConnectionString("host.lt", ""), QByteArray("host.lt")) << "empty port gives no colon";
    struct Case
    {
        QByteArray received;
        AddressAndPort parts;
    } cases[] = {
        {"10.0.0.1:5000", {"10.0.0.1", "5000"}},
        {"10.0.0.1:50a0", {"10.0.0.1", "50a0"}},
        {"10.0.0.1:123456", {"10.0.0.1", "123456"}},
        {"receiver.example", {"receiver.example", ""}},
        {"a:1:2", {"a", "1:2"}},
        {":7", {"", "7"}},
    };
    // A port the field does not offer is kept, so that the module gets back what it held.
    for (const Case& c : cases) {
        // The split happens at the first colon: "a:1:2" gives address "a" and port "1:2", and with
        // no colon the whole text is the address.
        EXPECT_EQ(splitConnectionString(c.received), c.parts) << c.received.constData();
        // Joining the split parts must give back the received text exactly, even with an odd port
        // such as "50a0".
        EXPECT_EQ(joinConnectionString(c.parts.address, c.parts.port), c.received) << c.received.constData();
    }
}

TEST(AccessPin, EncodeDecodeTable)
{
    struct Case
    {
        QByteArray pin;
        quint32 word;
    } cases[] = {
        {"1234", 0x1234FFFFu}, {"12345678", 0x12345678u}, {"00120", 0x00120FFFu},
        {"", 0xFFFFFFFFu},     {"12AE", 0x12AEFFFFu}, // nibbles 10 to 14 as a read-out shows them go back as they came
    };
    // The PIN's characters fill the word's nibbles from the top, and unused nibbles are 0xF:
    // "00120" gives 0x00120FFF and the empty PIN gives 0xFFFFFFFF. Decoding stops at the padding,
    // so each PIN round-trips.
    for (const Case& c : cases) {
        const auto encoded = encodeAccessPin(c.pin);
        ASSERT_TRUE(encoded.ok()) << c.pin.constData();
        EXPECT_EQ(*encoded.value, c.word) << c.pin.constData();
        EXPECT_EQ(decodeAccessPin(c.word), c.pin);
    }
    // With no 0xF padding, all eight nibbles are read, zeros included.
    EXPECT_EQ(decodeAccessPin(0x00001234), QByteArray("00001234")) << "leading zeros kept";
    // Lower-case hex is refused, and the error message quotes the PIN it refused.
    EXPECT_FALSE(encodeAccessPin("12a4").ok());
    EXPECT_TRUE(encodeAccessPin("12a4").error.message.contains(QStringLiteral("12a4")));
}

TEST(HeartbeatEventId, EncodeDecodeTable)
{
    struct Case
    {
        HeartbeatEventId id;
        quint16 word;
    } cases[] = {
        {{true, "602"}, 0x8602}, {{false, "602"}, 0x0602},
        {{true, "1A9"}, 0x81A9}, {{false, "0x5"}, 0x0005}, // non-hex characters count as 0
        {{false, "7"}, 0x0700},
    };
    // The flag sets bit 15 and the id fills the next three hex digits from the left, so "7"
    // becomes 0x0700 and "0x5" becomes 0x0005, its x counting as 0.
    for (const Case& c : cases)
        EXPECT_EQ(encodeHeartbeatEventId(c.id), c.word) << c.id.id.constData();
    EXPECT_EQ(decodeHeartbeatEventId(0x8602), (HeartbeatEventId{true, "602"}));
    EXPECT_EQ(decodeHeartbeatEventId(0x7ABC), (HeartbeatEventId{false, "ABC"})) << "bits 12-14 ignored";
}

TEST(EncryptionKey, EncodeDecodeAndTheNeHexError)
{
    const auto full = encodeEncryptionKey("00112233445566778899AABBCCDDEEFF");
    ASSERT_TRUE(full.ok());
    // The hex text becomes 16 bytes.
    EXPECT_EQ(full.value->toHex(), QByteArray("00112233445566778899aabbccddeeff"));
    const auto shortKey = encodeEncryptionKey("ABC");
    ASSERT_TRUE(shortKey.ok());
    // Shorter text is padded with zeros on the right up to 32 hex characters.
    EXPECT_EQ(shortKey.value->toHex(), QByteArray("abc00000000000000000000000000000"));
    const auto longKey = encodeEncryptionKey(QByteArray(32, 'F') + "GG");
    EXPECT_TRUE(longKey.ok()) << "cut to 32 characters before reading";

    const auto bad = encodeEncryptionKey("0011G2");
    EXPECT_FALSE(bad.ok());
    // The error names the first pair of characters that is not hex, here "G2" from the third byte.
    EXPECT_EQ(bad.error.message, QStringLiteral("Ne HEX G2"));

    // Decoding prints upper-case hex and pads a short key with zeros to 32 characters: 8 from the
    // bytes plus 24 zeros.
    EXPECT_EQ(decodeEncryptionKey(QByteArray::fromHex("00200aff")), QByteArray("00200AFF") + QByteArray(24, '0'));
    EXPECT_EQ(decodeEncryptionKey(*full.value), QByteArray("00112233445566778899AABBCCDDEEFF"));
}

TEST(KissOff, UnitsFormatAndRead)
{
    // The module's unit is 1/2000 of the value: 0.8 times 2000 is 1600, and 1.5 times 2000 is
    // 3000.
    EXPECT_EQ(encodeKissOff(0.8), 1600);
    EXPECT_EQ(encodeKissOff(1.5), 3000);
    EXPECT_DOUBLE_EQ(decodeKissOff(1600), 0.8);
    EXPECT_EQ(formatKissOff(0.8, '.'), QByteArray("0.8"));
    // The separator argument picks the decimal mark in the text.
    EXPECT_EQ(formatKissOff(1.5, ','), QByteArray("1,5"));
    EXPECT_EQ(formatKissOff(decodeKissOff(1600), '.'), QByteArray("0.8"));
    // A value decoded from the module's word or stepped up by 0.1 carries binary noise; the file gets the
    // short decimal form.
    struct Form
    {
        double value;
        const char* text;
    } forms[] = {
        {decodeKissOff(2800), "1.4"},
        {0.8 + 0.1 * 6, "1.4"},
        {decodeKissOff(1626), "0.813"},
        {decodeKissOff(2000), "1"},
    };
    // Each expected text is written with a dot and changed to a comma here, because the values are
    // formatted with a comma.
    for (const Form& f : forms)
        EXPECT_EQ(formatKissOff(f.value, ','), QByteArray(f.text).replace('.', ',')) << f.text;
    struct Case
    {
        QByteArray text;
        double value;
    } cases[] = {{"1.2", 1.2}, {"1,2", 1.2}, {"0,8", 0.8}, {"abc", 0.8}, {"", 0.8}, {" 1.5", 1.5}};
    // Either a dot or a comma is read as the decimal mark, and a leading space is accepted; text
    // that cannot be read, or empty text, gives 0.8.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(parseKissOff(c.text), c.value) << c.text.constData();
}

TEST(TimeValues, SecondsAndImpulseLength)
{
    // 1 h 2 min 3 s is 3600 + 120 + 3 = 3723 seconds.
    EXPECT_EQ(timeToSeconds({1, 2, 3}), 3723);
    // 65535 seconds is 18 h (64800 s), 12 min (720 s) and 15 s.
    EXPECT_EQ(secondsToTime(65535), (TimeOfDay{18, 12, 15}));
    // The test expects the length to be doubled when the second argument is 5 and kept at 4. Going
    // back, 21 with 5 gives 10, so the result is rounded down, while with 0 the value is
    // unchanged.
    EXPECT_EQ(impulseLengthToModule(10, 5), 20);
    EXPECT_EQ(impulseLengthToModule(10, 4), 10);
    EXPECT_EQ(impulseLengthFromModule(21, 5), 10);
    EXPECT_EQ(impulseLengthFromModule(21, 0), 21);
}

TEST(CidBlock, EncodeDecodeTable)
{
    struct Case
    {
        QByteArray block;
        CidEvent event;
    } cases[] = {
        {QByteArray::fromHex("0613000012"), {"1130", 0, 12}},
        {QByteArray::fromHex("0740199999"), {"3401", 99, 999}},
        {QByteArray::fromHex("0660210005"), {"1602", 10, 5}},
    };
    // Each block is decoded, then built again from its first byte, the three event digits, the
    // group and the zone, so the table checks both directions.
    for (const Case& c : cases) {
        const auto decoded = CidBlock::decode(c.block);
        ASSERT_TRUE(decoded) << c.block.toHex().constData();
        EXPECT_EQ(*decoded, c.event);
        const QByteArray d = c.event.eventDigits();
        EXPECT_EQ(
            CidBlock::encode(quint8(c.block.at(0)), d[0] - '0', d[1] - '0', d[2] - '0', c.event.group, c.event.zone),
            c.block);
    }
    // A four-byte block is too short and decodes to nothing.
    EXPECT_FALSE(CidBlock::decode(QByteArray::fromHex("06130000")));
    EXPECT_EQ(CidBlock::decode(QByteArray::fromHex("0513000012"))->code, QByteArray("1130"))
        << "anything but 7 is a new event";
}

TEST(CidBlock, CustomEventCodeIsPaddedAndNonDigitsCountZero)
{
    // A custom code shorter than three digits is padded, and in "1x3" the x counts as 0; the
    // boolean sets the block's first byte.
    EXPECT_EQ(CidBlock::encodeCustom(true, "9", 1, 2), QByteArray::fromHex("0700901002"));
    EXPECT_EQ(CidBlock::encodeCustom(false, "1x3", 0, 0), QByteArray::fromHex("0610300000"));
}

TEST(ZoneVoiceBlock, EncodeDecode)
{
    ZoneVoiceData data{5, {0, 701, 954, 0, 0, 0, 0, 800}};
    const QByteArray block = ZoneVoiceBlock::encode(data);
    EXPECT_EQ(block, QByteArray::fromHex("05"
                                         "00"
                                         "01"
                                         "fe"
                                         "00000000"
                                         "64"));
    // The encoded block decodes back to the same zone and indexes.
    EXPECT_EQ(ZoneVoiceBlock::decode(block), data);
    // 255 is none; a short block is nothing.
    const auto fromModule = ZoneVoiceBlock::decode(QByteArray::fromHex("3fff0100000000000000"));
    ASSERT_TRUE(fromModule);
    EXPECT_EQ(fromModule->zone, 63);
    EXPECT_EQ(fromModule->indexes[0], 0);
    EXPECT_EQ(fromModule->indexes[1], 701);
    // Eight bytes are too short for a block, so decoding gives an empty optional.
    EXPECT_FALSE(ZoneVoiceBlock::decode(QByteArray(8, '\0')));
}

TEST(AlarmSettingsBlock, ReadAndForSendKeepOtherBits)
{
    QByteArray block(16, '\0');
    block[6] = char(0x03);
    block[7] = char(0x80);
    block[12] = char(0xE0 | (3 << 2) | 0x02); // bits 5-7 set, event log 3, motion bit 2
    block[13] = char(0xC0);                   // motion bit 0, every event
    const auto controls = AlarmSettingsBlock::read(block);
    ASSERT_TRUE(controls);
    EXPECT_EQ(*controls, (AlarmControls{true, true, true, 3, 5, true}));

    QByteArray other(20, char(0x55));
    // forSend changes only the alarm control bits of the given block and keeps its length and
    // every other bit.
    const QByteArray sent = AlarmSettingsBlock::forSend(other, AlarmControls{false, true, false, 4, 2, false});
    EXPECT_EQ(sent.size(), 20);
    EXPECT_EQ(quint8(sent[6]), 0x56);  // bit 0 off, bit 1 on, others kept
    EXPECT_EQ(quint8(sent[7]), 0x55);  // bit 7 off
    EXPECT_EQ(quint8(sent[12]), 0x11); // 0x55 -> bits 5-7 cleared, period 4, motion bits 2,1 = 0,1
    EXPECT_EQ(quint8(sent[13]), 0x15); // bit 7 (motion bit 0) and bit 6 off
    // Bytes from 14 on are outside the controls and come back untouched.
    EXPECT_EQ(sent.mid(14), other.mid(14));
    EXPECT_EQ(AlarmSettingsBlock::read(sent), (AlarmControls{false, true, false, 4, 2, false}));

    const QByteArray shortBlock = QByteArray::fromHex("01020304050607080910");
    EXPECT_FALSE(AlarmSettingsBlock::read(shortBlock));
    // A ten-byte block is too short to hold the controls, so read gives nothing and forSend
    // returns the block unchanged.
    EXPECT_EQ(AlarmSettingsBlock::forSend(shortBlock, AlarmControls{true, true, true, 4, 4, true}), shortBlock);
}

TEST(RecordCodecs, InputAndOutputCr)
{
    EXPECT_EQ(RecordCodecs::encodeInputCr({1, true, true, true}), 0x69);
    EXPECT_EQ(RecordCodecs::decodeInputCr(0x69), (InputFlags{1, true, true, true}));
    EXPECT_EQ(RecordCodecs::decodeInputCr(0x92), (InputFlags{2, false, false, false})) << "bits 4 and 7 ignored";

    EXPECT_EQ(RecordCodecs::encodeOutputCr({4, true, true, true}), 0x3C);
    // With mode 0, the siren confirmation flag is dropped and the byte stays 0.
    EXPECT_EQ(RecordCodecs::encodeOutputCr({0, false, true, false}), 0x00) << "siren confirmation only in mode 4";
    EXPECT_EQ(RecordCodecs::decodeOutputCr(0x2D), (OutputFlags{5, true, false, true}));
}

TEST(RecordCodecs, UserFlagsAndTheAppCombo)
{
    UserFlags f;
    f.armingSms = true;
    f.alarmSms = true;
    f.smsBackup = true;
    f.pushNotifications = true;
    f.smartphoneApp = 2;
    const auto cr = RecordCodecs::encodeUserFlags(f);
    // With app 2 the choice goes into addCr, as 0x40 within 0xD0; setting app 1 instead adds 0x08
    // to cr, giving 0x49 in place of 0x41.
    EXPECT_EQ(cr.cr, 0x41);
    EXPECT_EQ(cr.addCr, 0xD0);
    EXPECT_EQ(RecordCodecs::decodeUserFlags(cr.cr, cr.addCr), f);
    f.smartphoneApp = 1;
    EXPECT_EQ(RecordCodecs::encodeUserFlags(f).cr, 0x49);
    // Both app bits set: iPhone wins, as the combo is set to item 1, then to item 2.
    EXPECT_EQ(RecordCodecs::decodeUserFlags(0x08, 0x40).smartphoneApp, 2);
}

TEST(RecordCodecs, PgmOutputs)
{
    // Output 1 takes bit 7 and the rest follow downward, so outputs 1 and 3 give 0xA0. Decoding
    // 0x5F reads only the top four bits, which give false, true, false, true.
    EXPECT_EQ(RecordCodecs::encodePgmOutputs({true, false, true, false}), 0xA0);
    EXPECT_EQ(RecordCodecs::decodePgmOutputs(0x5F), (PgmOutputs{false, true, false, true}));
}
