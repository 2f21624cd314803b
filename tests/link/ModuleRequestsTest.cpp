/*
 * Checks the 63-byte report bodies ModuleRequests builds: a command byte, then fixed fields in set
 * widths, with text cut or padded with spaces and the rest filled with 0x00. Each expected body is
 * built from a hex prefix by body() or withText(), and every case is compared as spaced hex. A
 * second table checks that builders given a block of the wrong size, or a PIN they cannot encode,
 * return an empty body and, when given a sink, an error naming the problem.
 */
#include "ModuleRequests.h"

#include <gtest/gtest.h>

#include <functional>

using qel::ModuleRequests;
using qel::protocol::Cmd;

namespace {

// hex: the leading bytes of the body; the rest of the 63 bytes must be 0x00.
QByteArray body(const QByteArray& hexPrefix)
{
    // Every expected body is 63 bytes, so a prefix longer than 63 would make append's count
    // negative.
    QByteArray b = QByteArray::fromHex(hexPrefix);
    b.append(63 - b.size(), '\0');
    return b;
}

// Expected body: leading bytes, then a text field of `width` filled with `fill`, then 0x00 to 63 bytes.
QByteArray withText(const QByteArray& hexPrefix, const QByteArray& text, int width, char fill = ' ')
{
    // Example: withText("01", "", 50) is 0x01, 50 spaces and 12 zero bytes, 63 in all.
    QByteArray b = QByteArray::fromHex(hexPrefix) + text.left(width);
    b.append(width - qMin<qsizetype>(text.size(), width), fill);
    b.append(63 - b.size(), '\0');
    return b;
}

struct Case
{
    const char* what;
    QByteArray built;
    QByteArray expected;
};

} // namespace

TEST(ModuleRequests, BodiesMatchTheirFixedLayout)
{
    // 60 characters whose last 10 differ, so a 50-byte field shows exactly which part was kept.
    const QByteArray sixty = QByteArray(50, 'a') + QByteArray(10, 'b');
    // Each case holds a label, the built body and the expected one.
    const Case cases[] = {
        {"SetConnectionString", ModuleRequests::text(Cmd::SetConnectionString, "TCP"), withText("00", "TCP", 50)},
        {"SetAPN 60 chars sends the first 50", ModuleRequests::text(Cmd::SetAPN, sixty),
         withText("01", QByteArray(50, 'a'), 50)},
        {"SetAPN empty sends 50 spaces", ModuleRequests::text(Cmd::SetAPN, ""), withText("01", "", 50)},
        {"SetUserName", ModuleRequests::text(Cmd::SetUserName, "u"), withText("02", "u", 32)},
        {"SetPassword", ModuleRequests::text(Cmd::SetPassword, "p"), withText("03", "p", 32)},
        {"SetTCPCR big-endian", ModuleRequests::dword(Cmd::SetTCPCR, 0x01020304), body("04 01020304")},
        {"SetConnectionString2", ModuleRequests::text(Cmd::SetConnectionString2, "x"), withText("05", "x", 50)},
        {"SetUSBPassword", ModuleRequests::text(Cmd::SetUSBPassword, "1234"), withText("07", "1234", 16)},
        {"SetReserveAccount(0, 12) fills with '0'", ModuleRequests::setReserveAccount(0, "12"), body("08 00 31323030")},
        {"SetReserveAccount cut to 4", ModuleRequests::setReserveAccount(1, "123456"), body("08 01 31323334")},
        {"SetQELOwnerName", ModuleRequests::text(Cmd::SetQELOwnerName, "Q"), withText("09", "Q", 16)},
        {"SetQEL2CR", ModuleRequests::dword(Cmd::SetQEL2CR, 0xA1B2C3D4), body("0a a1b2c3d4")},
        {"SetPhoneNumber", ModuleRequests::setPhoneNumber(3, 0x81, "+3706"), withText("0b 03 81", "+3706", 15)},
        {"SetPhoneNumber cut to 15", ModuleRequests::setPhoneNumber(0, 0, "12345678901234567"),
         body("0b 00 00 313233343536373839303132333435")},
        {"SetSMSPSTNCR", ModuleRequests::dword(Cmd::SetSMSPSTNCR, 0xFF), body("0c 000000ff")},
        {"SetSMSPhrase", ModuleRequests::setSmsPhrase(18, "Alarm"), withText("0d 12", "Alarm", 16)},
        {"SetHelpText", ModuleRequests::setHelpText(2, "h"), withText("0e 02", "h", 47)},
        {"SetInputSetting sends the first 5 CID bytes",
         ModuleRequests::setInputSetting(5, 0x11, 3, 200, 0x0102, QByteArray::fromHex("aabbccddee99")),
         body("0f 05 11 03 c8 0102 aabbccddee")},
        {"SetItemName", ModuleRequests::setItemName(3, 63, "Zone"), withText("10 03 3f", "Zone", 16)},
        {"SetPGMPhoneNumber", ModuleRequests::setPgmPhoneNumber(31, 1, "5"), withText("11 1f 01", "5", 15)},
        {"SetOutputSetting", ModuleRequests::setOutputSetting(3, 0x40, 0x1234), body("12 03 40 1234")},
        {"SetInputSMSText", ModuleRequests::setInputSmsText(5, "t"), withText("13 05", "t", 50)},
        {"SetAccessPIN 4 digits", ModuleRequests::setAccessPin("1234"), body("14 1234ffff")},
        {"SetAccessPIN 8 digits, no 0xF nibble", ModuleRequests::setAccessPin("12345678"), body("14 12345678")},
        {"SetAccessPIN odd count", ModuleRequests::setAccessPin("90210"), body("14 90210fff")},
        {"SetAccessPIN empty: every nibble 0xF", ModuleRequests::setAccessPin(""), body("14 ffffffff")},
        {"SetAccessPIN nibbles A to E as read", ModuleRequests::setAccessPin("1A2E"), body("14 1a2effff")},
        {"SetSMSBackupPhoneNumber", ModuleRequests::setSmsBackupPhoneNumber(0, "9"), withText("15 00", "9", 15)},
        {"SetAdditionalSMSText", ModuleRequests::setAdditionalSmsText(1, "s"), withText("16 01", "s", 50)},
        {"SetSIMpin", ModuleRequests::text(Cmd::SetSIMpin, "0000"), withText("18", "0000", 8)},
        {"SetHeartBeatEventId(true, 0x0602)", ModuleRequests::setHeartbeatEventId(true, 0x0602), body("19 8602")},
        {"SetHeartBeatEventId(false, 0x0602)", ModuleRequests::setHeartbeatEventId(false, 0x0602), body("19 0602")},
        {"SetPhoneNumberAdditionalCR", ModuleRequests::setPhoneNumberAdditionalCr(9, 0x0F), body("1a 09 0f")},
        {"SetCPCR", ModuleRequests::dword(Cmd::SetCPCR, 0x80000001), body("1b 80000001")},
        {"SetAES128Key 10 chars then six 0x00", ModuleRequests::setAes128Key(1, "0123456789"),
         withText("1c 01", "0123456789", 16, '\0')},
        {"SetAES128Key keeps binary bytes", ModuleRequests::setAes128Key(0, QByteArray::fromHex("20ff00")),
         body("1c 00 20ff00")},
        {"SetZoneVoiceIndex sends the first 9 bytes",
         ModuleRequests::setZoneVoiceIndex(QByteArray::fromHex("0a0102030405060708ff")), body("1d 0a0102030405060708")},
        {"SetPSTNKissOff", ModuleRequests::word(Cmd::SetPSTNKissOff, 0xABCD), body("1e abcd")},
        {"SetAlarmSettings 16 bytes",
         ModuleRequests::setAlarmSettings(QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10")),
         body("1f 0102030405060708090a0b0c0d0e0f10")},
        {"SetAlarmSettings short block", ModuleRequests::setAlarmSettings(QByteArray::fromHex("0102")),
         body("1f 0102")},
        {"EndExchange", ModuleRequests::endExchange(), body("41")},
        {"EndExchange(false)", ModuleRequests::endExchange(false), body("40")},
        {"SendUSBPassword", ModuleRequests::sendUsbPassword("pw"), withText("42", "pw", 16)},
        {"SetHour", ModuleRequests::setHour(23), body("43 17")},
        {"RequestItem", ModuleRequests::requestItem(0x90, 3, 63), body("90 03 3f")},
        {"ReadConnectionString", ModuleRequests::readConnectionString(), body("80 0000")},
        {"ReadUSBPassword", ModuleRequests::readUsbPassword(), body("87 0000")},
    };
    for (const Case& c : cases) {
        // Each builder must give exactly 63 bytes, whatever its input.
        EXPECT_EQ(c.built.size(), 63) << c.what;
        // Spaced hex turns a mismatch into a readable byte-by-byte message.
        EXPECT_EQ(c.built.toHex(' '), c.expected.toHex(' ')) << c.what;
    }
}

TEST(ModuleRequests, RejectsBlocksThatDoNotFitWithAContextMessage)
{
    struct Reject
    {
        const char* what;
        std::function<QByteArray(QString*)> build;
        const char* messagePart;
    };
    // Builders take an optional QString* sink and return an empty body when input does not fit.
    const Reject rejects[] = {
        {"CID of 4 bytes",
         [](QString* e) { return ModuleRequests::setInputSetting(2, 0, 0, 0, 0, QByteArray(4, '\1'), e); },
         "Contact ID block has 4 bytes"},
        {"empty CID", [](QString* e) { return ModuleRequests::setInputSetting(2, 0, 0, 0, 0, {}, e); }, "input 2"},
        {"zone block of 8 bytes", [](QString* e) { return ModuleRequests::setZoneVoiceIndex(QByteArray(8, '\1'), e); },
         "zone voice block has 8 bytes"},
        {"alarm block of 63 bytes",
         [](QString* e) { return ModuleRequests::setAlarmSettings(QByteArray(63, '\1'), e); }, "63 bytes"},
        {"PIN with a letter", [](QString* e) { return ModuleRequests::setAccessPin("12a4", e); }, "'a' at position 3"},
        {"PIN with a space", [](QString* e) { return ModuleRequests::setAccessPin(" 1", e); }, "position 1"},
        {"PIN of 9 digits", [](QString* e) { return ModuleRequests::setAccessPin("123456789", e); }, "9 digits"},
    };
    for (const Reject& r : rejects) {
        QString error;
        EXPECT_TRUE(r.build(&error).isEmpty()) << r.what;
        EXPECT_TRUE(error.contains(QLatin1String(r.messagePart))) << r.what << ": " << error.toStdString();
        // Each builder runs a second time with nullptr, which must still give an empty body.
        EXPECT_TRUE(r.build(nullptr).isEmpty()) << r.what; // no error sink needed
    }
}

TEST(ModuleRequests, AlarmBlockOf62BytesFillsTheWholeBody)
{
    // 62 bytes plus the command byte fill all 63; 63 bytes are rejected by the table above.
    QByteArray block(62, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i + 1);
    const QByteArray b = ModuleRequests::setAlarmSettings(block);
    ASSERT_EQ(b.size(), 63);
    EXPECT_EQ(quint8(b[0]), 0x1F);
    // The block follows the 0x1F command byte unchanged.
    EXPECT_EQ(b.mid(1), block);
}
