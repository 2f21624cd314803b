// The simulated module's stored settings and identification, without its thread.

#include "FirmwareVersion.h"
#include "ItemStore.h"
#include "MonitoringScript.h"
#include "protocol/HidFraming.h"
#include "protocol/ReadOutWalk.h"

#include <QTest>

using namespace qel::emu;
using namespace qel::protocol;

// Tests the item store, the firmware number parser and the monitoring script directly, without the
// emulator's thread or HID framing in between; each test builds its own store from a firmware
// number.
class TestItemStore : public QObject
{
    Q_OBJECT

private slots:
    void firmwareVersion_data();
    void firmwareVersion();
    void everyWalkItemHasAFactoryValueOfItsLength_data();
    void everyWalkItemHasAFactoryValueOfItsLength();
    void factoryValuesLookLikeAModule();
    void itemNameListThreeGrowsWithFirmware4003();
    void setCommandStoresUnderItsIndexes_data();
    void setCommandStoresUnderItsIndexes();
    void setCommandsWithoutItemAreRefused_data();
    void setCommandsWithoutItemAreRefused();
    void monitoringTextSequenceAdvancesOnlyWithText();
};

// Parsing reads the digits after the first lower-case "v.", skips letters and dots, and keeps at
// most four digits. For example, "M v.987654" gives 9876 and "M v.10.26" gives 1026.
void TestItemStore::firmwareVersion_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("version");
    QTest::newRow("plain") << "M v.4005" << 4005;
    QTest::newRow("dot inside") << "M v.10.26" << 1026;
    QTest::newRow("more than four digits") << "M v.987654" << 9876;
    QTest::newRow("letters skipped") << "M v.x12" << 12;
    // When there is no lower-case "v.", or no digit after it, the parser returns 1133.
    QTest::newRow("no v.") << "M 4005" << 1133;
    QTest::newRow("v. at the end") << "M v." << 1133;
    QTest::newRow("upper-case V") << "QEL4M V.4005" << 1133;
    QTest::newRow("first v. counts") << "QEL v.2030 v.4005" << 2030;
    QTest::newRow("no digit") << "QEL v.abc" << 1133;
    QTest::newRow("empty") << "" << 1133;
}

void TestItemStore::firmwareVersion()
{
    QFETCH(QString, product);
    QFETCH(int, version);
    QCOMPARE(FirmwareVersion::parse(product), version);
}

// Adds one row for each table item at both ends of its first-index range. The second index is the
// last one that firmware 4005 allows for that first index, and the row is named by the code in hex
// and both indexes.
void TestItemStore::everyWalkItemHasAFactoryValueOfItsLength_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    for (const ReadItem& e : ItemTable) {
        for (int i1 : {int(e.walk.firstFrom), int(e.walk.lastFirst)}) {
            const int last2 = lastSecondIndex(e, i1, 4005);
            QTest::addRow("%02X %d %d", e.code, i1, last2) << int(e.code) << i1 << last2;
        }
    }
}

void TestItemStore::everyWalkItemHasAFactoryValueOfItsLength()
{
    QFETCH(int, code);
    QFETCH(int, first);
    QFETCH(int, second);
    // The store is built for firmware 4005, matching the firmware used for the rows' second
    // indexes.
    const ItemStore store(4005);
    const QByteArray p = store.payload(quint8(code), quint8(first), quint8(second));
    QCOMPARE(p.size(), int(readItem(quint8(code))->payload.length));
    const int indexBytes = readItem(quint8(code))->payload.indexBytes;
    // Code 0x95 is left out because its leading payload byte is not the index it is addressed by.
    // The set test below stores it at 0, 0 while its body starts with 0x01.
    if (indexBytes >= 1 && code != 0x95)
        QCOMPARE(quint8(p.at(0)), quint8(first));
    if (indexBytes == 2)
        QCOMPARE(quint8(p.at(1)), quint8(second));
    // One past the walk's range does not exist.
    QVERIFY(!store.contains(quint8(code), quint8(first), quint8(second + 1)));
}

// Spot-checks factory payloads at firmware 4005. Texts are padded with spaces to the item width,
// and indexed items start with their index bytes.
void TestItemStore::factoryValuesLookLikeAModule()
{
    const ItemStore store(4005);
    QCOMPARE(store.payload(0x81, 0, 0), QByteArray("internet").leftJustified(50, ' '));
    QCOMPARE(store.payload(0x80, 0, 0), QByteArray(50, ' '));
    QCOMPARE(store.payload(0x88, 1, 0), QByteArray("\x01"
                                                   "0000"));
    // Name list 3 at second index 9 holds "User 10", after its two index bytes, padded to 18
    // bytes.
    QCOMPARE(store.payload(0x90, 3, 9), QByteArray("\x03\x09User 10").leftJustified(18, ' '));
    QCOMPARE(store.payload(0x8F, 5, 0), QByteArray::fromHex("0500000400000000000000"));
    QCOMPARE(store.payload(0x94, 0, 0), QByteArray::fromHex("7394FFFF"));
    // The voice language name is a count and the text.
    const QByteArray language = store.payload(0xA0, 0, 0);
    QCOMPARE(language.mid(1, quint8(language.at(0))), QByteArray("English"));
    // For these two items only a non-blank value is required, not an exact text.
    QVERIFY(store.payload(0x86, 0, 0).trimmed().size() > 0);
    QVERIFY(store.payload(0x97, 0, 0).trimmed().size() > 0);
    // Item 0x9C is padded with zero bytes rather than spaces, to 17 bytes including its index
    // byte.
    QCOMPARE(store.payload(0x9C, 1, 0), QByteArray("\x01").leftJustified(17, '\0'));
}

// Name list 3 accepts second indexes up to 31 before firmware 4003 and up to 63 from 4003 on. At
// 4005, neither list 0 nor list 6 exists.
void TestItemStore::itemNameListThreeGrowsWithFirmware4003()
{
    QVERIFY(!ItemStore(4002).contains(0x90, 3, 32));
    QVERIFY(ItemStore(4002).contains(0x90, 3, 31));
    QVERIFY(ItemStore(4003).contains(0x90, 3, 63));
    QVERIFY(!ItemStore(4005).contains(0x90, 0, 0));
    QVERIFY(!ItemStore(4005).contains(0x90, 6, 0));
}

// A set body is the set code followed by the payload as it is later read back; the read code is
// the set code plus 0x80. For example, 0x0B is stored as 0x8B and 0x10 as 0x90.
void TestItemStore::setCommandStoresUnderItsIndexes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("phone number 9") << QByteArray("\x0B\x09\x41"
                                                  "37061234567    ")
                                    << 0x8B << 9 << 0;
    QTest::newRow("name list 5, 15") << QByteArray("\x10\x05\x0F"
                                                   "Gate PGM        ")
                                     << 0x90 << 5 << 15;
    QTest::newRow("zone voice block 63") << QByteArray::fromHex("1D3F0102030405060708") << 0x9D << 63 << 0;
    // The backup number carries an index byte but is one item.
    QTest::newRow("SMS backup number") << QByteArray("\x15\x01"
                                                     "860000000      ")
                                       << 0x95 << 0 << 0;
}

void TestItemStore::setCommandStoresUnderItsIndexes()
{
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(int, first);
    QFETCH(int, second);
    ItemStore store(4005);
    QVERIFY(store.applySetCommand(body));
    // Drops the set code and pads with zero bytes to the item length. leftJustified does not
    // truncate here, so a row longer than the item would fail the comparison.
    const QByteArray expected = body.mid(1).leftJustified(readItem(quint8(code))->payload.length, '\0');
    QCOMPARE(store.payload(quint8(code), quint8(first), quint8(second)), expected);
}

// The rows cover the kinds of refusal: read-only codes, indexes outside an item's range, an empty
// body, and the end-exchange command 0x41, which is not a set.
void TestItemStore::setCommandsWithoutItemAreRefused_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("read-only 0x06") << QByteArray("\x06"
                                                  "x");
    QTest::newRow("read-only 0x17") << QByteArray("\x17"
                                                  "x");
    QTest::newRow("read-only 0x20") << QByteArray("\x20"
                                                  "x");
    // The explicit length keeps the embedded zero byte, which the char-pointer constructor would
    // otherwise stop at.
    QTest::newRow("phone number index 10") << QByteArray("\x0B\x0A\x00"
                                                         "1",
                                                         4);
    QTest::newRow("name list 0") << QByteArray("\x10\x00\x00"
                                               "x",
                                               4);
    // List 2 stops below second index 16 at firmware 4005, while list 3 reaches 63.
    QTest::newRow("name list 2 index 16") << QByteArray("\x10\x02\x10"
                                                        "x");
    QTest::newRow("no command") << QByteArray();
    QTest::newRow("exchange command") << QByteArray("\x41");
}

void TestItemStore::setCommandsWithoutItemAreRefused()
{
    QFETCH(QByteArray, body);
    ItemStore store(4005);
    QVERIFY(!store.applySetCommand(body));
}

// Over two full cycles, the two-bit text sequence must advance by one (mod 4) on each block that
// carries text and stay the same on each state-only block. Both kinds of block must occur.
void TestItemStore::monitoringTextSequenceAdvancesOnlyWithText()
{
    MonitoringScript script;
    quint8 lastSequence = 0;
    int texts = 0;
    int stateOnly = 0;
    for (int i = 0; i < 2 * script.framesPerCycle(); ++i) {
        const QByteArray block = script.nextBlock();
        QCOMPARE(block.size(), ReportBodySize);
        const quint8 sequence = quint8(block.at(Monitor::TextFlags)) & Monitor::TextSequenceMask;
        const int n = quint8(block.at(Monitor::TextLength));
        QVERIFY(n <= Monitor::MaxText);
        if (n > 0) {
            // The sequence wraps in two bits, so after 3 the next text block carries 0.
            QCOMPARE(sequence, quint8((lastSequence + 1) & 3));
            ++texts;
        } else {
            QCOMPARE(sequence, lastSequence);
            ++stateOnly;
        }
        lastSequence = sequence;
    }
    QVERIFY(texts > 0);
    QVERIFY(stateOnly > 0);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestItemStore)
#include "tst_ItemStore.moc"
