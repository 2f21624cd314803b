/*
 * Each item is keyed by a code and two indices. fillModule writes a payload under every key, and
 * expectModelHoldsModule reads the same keys back from the emulator and compares them with the
 * model's accessor for that item. Where the model keeps a decoded form, the comparison decodes the
 * raw bytes with the library's codec first. The loops over users, phrases, inputs, name lists,
 * numbers, outputs and zones use the same index ranges in both functions and must be changed
 * together.
 */
#pragma once
// Items of a simulated module set to values that differ from the factory, and the comparison of every item
// the module holds with what a configuration model says.

#include "BigEndianWords.h"
#include "CompositeValues.h"
#include "ConfigModel.h"
#include "FlagWordMapping.h"
#include "FlagWords.h"
#include "LanguageContext.h"
#include "ModuleEmulator.h"
#include "ValueCodecs.h"

#include <gtest/gtest.h>

namespace moduleitems {

using namespace qel;
using config::ConfigItem;
using config::NameList;
using protocol::Channel;

// leftJustified with truncation on always returns exactly width bytes: short text is filled on the
// right, and long text is cut. For example, padded("usbpw", 16) gives five letters and eleven
// spaces.
inline QByteArray padded(const QByteArray& text, int width, char fill = ' ')
{
    return text.leftJustified(width, fill, true);
}

// Strips trailing spaces only, so leading spaces and other whitespace stay. It undoes padded for
// text that has no trailing spaces of its own, and an empty array comes back unchanged.
inline QByteArray trimmed(QByteArray t)
{
    while (!t.isEmpty() && t.back() == ' ')
        t.chop(1);
    return t;
}

// A module whose items all differ from the factory values.
inline void fillModule(emu::ModuleEmulator& e)
{
    // Text items are written at their full field width, so the comparison can cut the same width
    // and strip the fill.
    e.setPayload(0x80, 0, 0, padded("10.1.2.3:5001", 50));
    e.setPayload(0x81, 0, 0, padded("internet.apn", 50));
    e.setPayload(0x82, 0, 0, padded("apnuser", 32));
    e.setPayload(0x83, 0, 0, padded("apnpass", 32));
    e.setPayload(0x84, 0, 0, be32(0x22000912)); // channel 1 used, E2..; channel 2 used
    e.setPayload(0x85, 0, 0, padded("backup.example:6000", 50));
    e.setPayload(0x87, 0, 0, padded("usbpw", 16));
    // The index byte comes first, then four digits, which the comparison reads back with mid(1,
    // 4).
    e.setPayload(0x88, 0, 0, QByteArray(1, 0) + "1234");
    e.setPayload(0x88, 1, 0, QByteArray(1, 1) + "5678");
    e.setPayload(0x89, 0, 0, padded("Owner", 16));
    e.setPayload(0x8A, 0, 0, be32(0x04025805)); // advanced mode, heartbeat 600, options
    // User flags as the users page's rules leave them.
    constexpr quint8 UserCr[] = {1, 2, 3, 4, 5, 6, 3, 8, 9, 10};
    constexpr quint8 UserAddCr[] = {0, 3, 6, 1, 4, 7, 18, 17, 16, 19};
    // Each user record is the index byte, the flag byte and a 15-byte number. For i = 2 that is
    // 02, 03, "37060000002" and four spaces.
    for (int i = 0; i < 10; ++i)
        e.setPayload(0x8B, i, 0,
                     QByteArray(1, char(i)) + char(UserCr[i]) + padded("3706000000" + QByteArray::number(i), 15));
    e.setPayload(0x8C, 0, 0, be32(0x40090000));
    for (int i = 0; i < 19; ++i)
        e.setPayload(0x8D, i, 0, QByteArray(1, char(i)) + padded("Phrase" + QByteArray::number(i), 16));
    // The help text spans three 48-byte records. The comparison joins 47 + 47 + 46 bytes, so the
    // last byte of the third record is not part of the text.
    e.setPayload(0x8E, 0, 0, QByteArray(1, 0) + QByteArray(47, 'a'));
    e.setPayload(0x8E, 1, 0, QByteArray(1, 1) + QByteArray(47, 'b'));
    e.setPayload(0x8E, 2, 0, QByteArray(1, 2) + padded("end", 47));
    for (int i = 0; i < 6; ++i) {
        const QByteArray cid = QByteArray::fromHex("0611300101");
        // The layout is index, flag byte 0x41, then bytes for violations, sensitivity, a
        // big-endian interval and the 5-byte cid. For i = 2 the interval bytes are 00 0C, which
        // read back as 12.
        e.setPayload(0x8F, i, 0,
                     QByteArray(1, char(i)) + char(0x41) + char(1) + char(5 + i) + char(0) + char(10 + i) + cid);
        e.setPayload(0x93, i, 0, QByteArray(1, char(i)) + padded("Door " + QByteArray::number(i), 50));
    }
    for (int list = 1; list <= 5; ++list) {
        // Lists 1 and 3 hold 64 names, list 4 holds 8, and lists 2 and 5 hold 16. Each record is
        // the list byte, the index byte and 16 bytes of text, for example "N305" for list 3, index
        // 5.
        const int last = list == 1 || list == 3 ? 63 : list == 4 ? 7 : 15;
        for (int i = 0; i <= last; ++i)
            e.setPayload(0x90, list, i,
                         QByteArray(1, char(list)) + char(i) + padded("N" + QByteArray::number(list * 100 + i), 16));
    }
    for (int i = 0; i < 32; ++i)
        e.setPayload(0x91, i, 0,
                     QByteArray(1, char(i)) + char(0x80 >> (i % 4)) + padded("86" + QByteArray::number(i), 15));
    for (int o = 0; o < 4; ++o)
        e.setPayload(0x92, o, 0, QByteArray(1, char(o)) + char(0x08 | o) + char(0) + char(20 + o));
    e.setPayload(0x94, 0, 0, be32(0x2468FFFF));
    e.setPayload(0x96, 0, 0, QByteArray(1, 0) + padded("Extra zero", 50));
    e.setPayload(0x96, 1, 0, QByteArray(1, 1) + padded("Extra one", 50));
    e.setPayload(0x98, 0, 0, padded("1111", 8));
    e.setPayload(0x99, 0, 0, QByteArray::fromHex("8603"));
    for (int i = 0; i < 10; ++i)
        e.setPayload(0x9A, i, 0, QByteArray(1, char(i)) + char(UserAddCr[i]));
    e.setPayload(0x9C, 0, 0, QByteArray(1, 0) + QByteArray::fromHex("00112233445566778899AABBCCDDEEFF"));
    e.setPayload(0x9C, 1, 0, QByteArray(1, 1) + QByteArray::fromHex("20202020202020202020202020202020"));
    for (int z = 0; z < 64; ++z)
        e.setPayload(0x9D, z, 0, QByteArray(1, char(z)) + QByteArray(1, char(z + 1)) + QByteArray(7, '\0'));
    e.setPayload(0x9E, 0, 0, QByteArray::fromHex("0898")); // 2200 -> 1.1 s
}

// Every item the emulator holds, compared with what the model now says.
inline void expectModelHoldsModule(const config::ConfigModel& m, const emu::ModuleEmulator& e)
{
    // Cuts width bytes from offset from of the payload at (code, i1, i2) and strips the fill. A
    // from of 1 or 2 skips the leading index bytes.
    const auto text = [&](quint8 code, int width, int i1 = 0, int i2 = 0, int from = 0) {
        return trimmed(e.payload(code, i1, i2).mid(from, width));
    };
    EXPECT_EQ(config::CompositeValues::connectionString(m, Channel::First), text(0x80, 50));
    EXPECT_EQ(m.text(ConfigItem::Apn), text(0x81, 50));
    EXPECT_EQ(m.text(ConfigItem::ApnUserName), text(0x82, 32));
    EXPECT_EQ(m.text(ConfigItem::ApnPassword), text(0x83, 32));
    // The word is decoded with the protocol count of the model's context, and only three of its
    // fields are compared.
    const config::TcpcrFields tcp =
        config::FlagWords::decodeTcpcr(word32(e.payload(0x84)), m.context().protocolCount());
    EXPECT_EQ(m.number(ConfigItem::Channel1Used), tcp.channel1Used);
    EXPECT_EQ(m.number(ConfigItem::Channel2Mode), tcp.channel2Mode);
    EXPECT_EQ(m.number(ConfigItem::Channel1Protocol), tcp.channel1Protocol);
    EXPECT_EQ(config::CompositeValues::connectionString(m, Channel::Second), text(0x85, 50));
    EXPECT_EQ(m.text(ConfigItem::UsbPassword), text(0x87, 16));
    // Accounts are compared as four raw bytes, with no trimming.
    EXPECT_EQ(m.text(ConfigItem::Channel1Account), e.payload(0x88, 0, 0).mid(1, 4));
    EXPECT_EQ(m.text(ConfigItem::Channel2Account), e.payload(0x88, 1, 0).mid(1, 4));
    EXPECT_EQ(m.text(ConfigItem::OwnerName), text(0x89, 16));
    EXPECT_EQ(config::FlagWordMapping::qel2crFields(m), config::FlagWords::decodeQel2cr(word32(e.payload(0x8A))));
    for (int i = 0; i < 10; ++i) {
        const QByteArray p = e.payload(0x8B, i, 0);
        EXPECT_EQ(m.phoneEntry(i).number, trimmed(p.mid(2, 15))) << i;
        EXPECT_EQ(m.phoneEntry(i).cr, quint8(p.at(1))) << i;
        EXPECT_EQ(m.phoneEntry(i).addCr, quint8(e.payload(0x9A, i, 0).at(1))) << i;
    }
    // Only the bits in 0x401F0000 are compared, so the rest of both words may differ.
    EXPECT_EQ(config::FlagWordMapping::encodeSmsPstn(m) & 0x401F0000u, word32(e.payload(0x8C)) & 0x401F0000u);
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(m.smsPhrase(i), lang::fromModuleText(text(0x8D, 16, i, 0, 1))) << i;
    EXPECT_EQ(m.text(ConfigItem::HelpText),
              trimmed(e.payload(0x8E, 0, 0).mid(1, 47) + e.payload(0x8E, 1, 0).mid(1, 47) +
                      e.payload(0x8E, 2, 0).mid(1, 46)));
    for (int i = 0; i < 6; ++i) {
        const QByteArray p = e.payload(0x8F, i, 0);
        const config::InputRecord& r = m.inputRecord(i);
        EXPECT_EQ(r.cr, quint8(p.at(1)));
        EXPECT_EQ(r.violations, quint8(p.at(2)));
        EXPECT_EQ(r.sensitivity, quint8(p.at(3)));
        // The interval is big-endian, with the high byte at offset 4.
        EXPECT_EQ(r.noSenseInterval, quint16(quint8(p.at(4)) << 8 | quint8(p.at(5))));
        EXPECT_EQ(r.cid, p.mid(6, 5));
        EXPECT_EQ(r.smsText, lang::fromModuleText(text(0x93, 50, i, 0, 1)));
    }
    for (int list = 1; list <= 5; ++list) {
        const int last = list == 1 || list == 3 ? 63 : list == 4 ? 7 : 15;
        for (int i = 0; i <= last; ++i)
            EXPECT_EQ(m.name(NameList(list), i), lang::fromModuleText(text(0x90, 16, list, i, 2))) << list << " " << i;
    }
    for (int i = 0; i < 32; ++i) {
        const QByteArray p = e.payload(0x91, i, 0);
        // The 32 numbers sit in phone entries 10 to 41, after the ten user entries.
        EXPECT_EQ(m.phoneEntry(10 + i).number, trimmed(p.mid(2, 15)));
        EXPECT_EQ(m.phoneEntry(10 + i).cr, quint8(p.at(1)));
    }
    for (int o = 0; o < 4; ++o) {
        const QByteArray p = e.payload(0x92, o, 0);
        const quint8 cr = quint8(p.at(1));
        EXPECT_EQ(m.outputRecord(o).cr, cr);
        EXPECT_EQ(int(m.outputRecord(o).impulseLength),
                  config::ValueCodecs::impulseLengthFromModule(quint8(p.at(2)) << 8 | quint8(p.at(3)), cr & 7));
    }
    EXPECT_EQ(m.text(ConfigItem::AccessPin), config::ValueCodecs::decodeAccessPin(word32(e.payload(0x94))));
    EXPECT_EQ(m.text(ConfigItem::AdditionalSms0), lang::fromModuleText(text(0x96, 50, 0, 0, 1)));
    EXPECT_EQ(m.text(ConfigItem::AdditionalSms1), lang::fromModuleText(text(0x96, 50, 1, 0, 1)));
    EXPECT_EQ(m.text(ConfigItem::SimPin), text(0x98, 8));
    EXPECT_EQ(config::CompositeValues::encodeHeartbeatEventId(m),
              quint16(quint8(e.payload(0x99).at(0)) << 8 | quint8(e.payload(0x99).at(1))));
    // The model keeps each 16-byte key as upper-case hex text.
    EXPECT_EQ(m.text(ConfigItem::Channel1Key), e.payload(0x9C, 0, 0).mid(1, 16).toHex().toUpper());
    EXPECT_EQ(m.text(ConfigItem::Channel2Key), e.payload(0x9C, 1, 0).mid(1, 16).toHex().toUpper());
    for (int z = 0; z < 64; ++z)
        EXPECT_EQ(m.zoneVoiceData(z), e.payload(0x9D, z, 0)) << z;
    EXPECT_EQ(config::CompositeValues::encodeKissOff(m),
              quint16(quint8(e.payload(0x9E).at(0)) << 8 | quint8(e.payload(0x9E).at(1))));
    // fillModule sets nothing under this code, so the model's block is compared with whatever the
    // emulator holds there.
    EXPECT_EQ(m.alarmSettingsBlock(), e.payload(0x9F));
}

} // namespace moduleitems
