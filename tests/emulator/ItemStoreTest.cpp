// The simulated module's stored settings and identification, without its thread.

#include "ItemStore.h"
#include "FirmwareVersion.h"
#include "MonitoringScript.h"
#include "protocol/HidFraming.h"
#include "protocol/ReadOutWalk.h"

#include <QString>
#include <gtest/gtest.h>

using namespace qel::emu;
using namespace qel::protocol;

namespace {

// Checks one walk position of an item against a firmware-4005 store: the factory payload has the
// table's length, starts with the indexes asked for, and the next second index is absent.
void expectFactoryValueOfItsLength(int code, int first, int second)
{
    const ItemStore store(4005);
    const QByteArray p = store.payload(quint8(code), quint8(first), quint8(second));
    ASSERT_EQ(p.size(), int(readItem(quint8(code))->payload.length));
    const int indexBytes = readItem(quint8(code))->payload.indexBytes;
    // 0x95 has an index byte yet is stored as one item (see SetCommandStoresUnderItsIndexes), so
    // its first byte does not echo the first index.
    if (indexBytes >= 1 && code != 0x95) {
        ASSERT_EQ(quint8(p.at(0)), quint8(first));
    }
    if (indexBytes == 2) {
        ASSERT_EQ(quint8(p.at(1)), quint8(second));
    }
    // One past the walk's range does not exist.
    ASSERT_TRUE(!store.contains(quint8(code), quint8(first), quint8(second + 1)));
}

// Applies a set body and expects it back without its command byte, padded with zeros to the item's
// length, under the read code given.
void expectStoredUnderItsIndexes(const QByteArray& body, int code, int first, int second)
{
    ItemStore store(4005);
    ASSERT_TRUE(store.applySetCommand(body));
    // For the zone voice row, dropping 0x1D leaves index 0x3F and eight bytes, padded with zeros
    // to the length of 0x9D.
    const QByteArray expected = body.mid(1).leftJustified(readItem(quint8(code))->payload.length, '\0');
    ASSERT_EQ(store.payload(quint8(code), quint8(first), quint8(second)), expected);
}

} // namespace

TEST(ItemStore, FirmwareVersion)
{
    struct Row
    {
        const char* name;
        QString product;
        int version;
    };
    // The digits after the first lower-case "v." make the version: dots and letters are skipped,
    // at most four digits count, and with no "v." or no digit it is 1133. So "M v.10.26" gives
    // 1026 and "M v.987654" gives 9876.
    const Row rows[] = {
        {"plain", "M v.4005", 4005},
        {"dot inside", "M v.10.26", 1026},
        {"more than four digits", "M v.987654", 9876},
        {"letters skipped", "M v.x12", 12},
        {"no v.", "M 4005", 1133},
        {"v. at the end", "M v.", 1133},
        {"upper-case V", "QEL4M V.4005", 1133},
        {"first v. counts", "QEL v.2030 v.4005", 2030},
        {"no digit", "QEL v.abc", 1133},
        {"empty", "", 1133},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FirmwareVersion::parse(row.product), row.version);
    }
}

TEST(ItemStore, EveryWalkItemHasAFactoryValueOfItsLength)
{
    for (const ReadItem& e : ItemTable) {
        // Only each item's first and last first index are tried, each with its last second index
        // under firmware 4005.
        for (int i1 : {int(e.walk.firstFrom), int(e.walk.lastFirst)}) {
            const int last2 = lastSecondIndex(e, i1, 4005);
            SCOPED_TRACE(QString::asprintf("%02X %d %d", e.code, i1, last2).toStdString());
            expectFactoryValueOfItsLength(int(e.code), i1, last2);
        }
    }
}

TEST(ItemStore, FactoryValuesLookLikeAModule)
{
    const ItemStore store(4005);
    // The factory APN is "internet" padded with spaces to 50; the connection string is all spaces.
    ASSERT_EQ(store.payload(0x81, 0, 0), QByteArray("internet").leftJustified(50, ' '));
    ASSERT_EQ(store.payload(0x80, 0, 0), QByteArray(50, ' '));
    ASSERT_EQ(store.payload(0x88, 1, 0), QByteArray("\x01"
                                                    "0000"));
    // Names count from one: list 3, index 9 holds "User 10", after its two index bytes.
    ASSERT_EQ(store.payload(0x90, 3, 9), QByteArray("\x03\x09User 10").leftJustified(18, ' '));
    ASSERT_EQ(store.payload(0x8F, 5, 0), QByteArray::fromHex("0500000400000000000000"));
    ASSERT_EQ(store.payload(0x94, 0, 0), QByteArray::fromHex("7394FFFF"));
    // The voice language name is a count and the text.
    const QByteArray language = store.payload(0xA0, 0, 0);
    ASSERT_EQ(language.mid(1, quint8(language.at(0))), QByteArray("English"));
    // Of 0x86 and 0x97 only a non-blank value is required.
    ASSERT_TRUE(store.payload(0x86, 0, 0).trimmed().size() > 0);
    ASSERT_TRUE(store.payload(0x97, 0, 0).trimmed().size() > 0);
    // Index byte 1, then zeros up to 17 bytes.
    ASSERT_EQ(store.payload(0x9C, 1, 0), QByteArray("\x01").leftJustified(17, '\0'));
}

TEST(ItemStore, ItemNameListThreeGrowsWithFirmware4003)
{
    // List 3 holds indexes up to 31 before firmware 4003 and up to at least 63 from it; list
    // numbers 0 and 6 are outside the lists.
    EXPECT_TRUE(!ItemStore(4002).contains(0x90, 3, 32));
    EXPECT_TRUE(ItemStore(4002).contains(0x90, 3, 31));
    EXPECT_TRUE(ItemStore(4003).contains(0x90, 3, 63));
    EXPECT_TRUE(!ItemStore(4005).contains(0x90, 0, 0));
    EXPECT_TRUE(!ItemStore(4005).contains(0x90, 6, 0));
}

TEST(ItemStore, SetCommandStoresUnderItsIndexes)
{
    struct Row
    {
        const char* name;
        QByteArray body;
        int code;
        int first;
        int second;
    };
    // The set code plus 0x80 is the read code the value is stored under: 0x0B to 0x8B, 0x10 to
    // 0x90, 0x1D to 0x9D, 0x15 to 0x95.
    const Row rows[] = {
        {"phone number 9",
         QByteArray("\x0B\x09\x41"
                    "37061234567    "),
         0x8B, 9, 0},
        {"name list 5, 15",
         QByteArray("\x10\x05\x0F"
                    "Gate PGM        "),
         0x90, 5, 15},
        {"zone voice block 63", QByteArray::fromHex("1D3F0102030405060708"), 0x9D, 63, 0},
        // The backup number carries an index byte but is one item.
        {"SMS backup number",
         QByteArray("\x15\x01"
                    "860000000      "),
         0x95, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        expectStoredUnderItsIndexes(row.body, row.code, row.first, row.second);
    }
}

TEST(ItemStore, SetCommandsWithoutItemAreRefused)
{
    struct Row
    {
        const char* name;
        QByteArray body;
    };
    // Refused: read-only codes, indexes past their range, list 0, an empty body and 0x41, an
    // exchange command rather than a setting; bodies with a zero byte get an explicit length so
    // the C string does not end there.
    const Row rows[] = {
        {"read-only 0x06", QByteArray("\x06"
                                      "x")},
        {"read-only 0x17", QByteArray("\x17"
                                      "x")},
        {"read-only 0x20", QByteArray("\x20"
                                      "x")},
        {"phone number index 10", QByteArray("\x0B\x0A\x00"
                                             "1",
                                             4)},
        {"name list 0", QByteArray("\x10\x00\x00"
                                   "x",
                                   4)},
        {"name list 2 index 16", QByteArray("\x10\x02\x10"
                                            "x")},
        {"no command", QByteArray()},
        {"exchange command", QByteArray("\x41")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh store per row, so one refusal cannot affect the next.
        ItemStore store(4005);
        EXPECT_TRUE(!store.applySetCommand(row.body));
    }
}

TEST(ItemStore, MonitoringTextSequenceAdvancesOnlyWithText)
{
    MonitoringScript script;
    // The text sequence is a two-bit counter starting at 0: the first block with text must carry
    // 1, and a block without text repeats the last value.
    quint8 lastSequence = 0;
    int texts = 0;
    int stateOnly = 0;
    // Two full cycles, so the counter is also checked across the wrap from one cycle into the
    // next.
    for (int i = 0; i < 2 * script.framesPerCycle(); ++i) {
        const QByteArray block = script.nextBlock();
        ASSERT_EQ(block.size(), ReportBodySize);
        const quint8 sequence = quint8(block.at(Monitor::TextFlags)) & Monitor::TextSequenceMask;
        const int n = quint8(block.at(Monitor::TextLength));
        ASSERT_TRUE(n <= Monitor::MaxText);
        if (n > 0) {
            // Masking with 3 wraps the count: after 3 comes 0.
            ASSERT_EQ(sequence, quint8((lastSequence + 1) & 3));
            ++texts;
        } else {
            ASSERT_EQ(sequence, lastSequence);
            ++stateOnly;
        }
        lastSequence = sequence;
    }
    ASSERT_TRUE(texts > 0);
    ASSERT_TRUE(stateOnly > 0);
}
