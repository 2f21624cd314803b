// The simulated module driven through its HID interface, on its own thread.

#include "ModuleEmulator.h"
#include "ReportCollector.h"
#include "protocol/HidFraming.h"
#include "protocol/ReadOutWalk.h"

#include <QTest>

using namespace qel::emu;
using namespace qel::protocol;

namespace {

// The status byte is the first byte of every input report and carries both the flag bits and the
// response sequence.
quint8 status(const QByteArray& report)
{
    return quint8(report.at(0));
}

// The tests step this value with (x + 1) & 3, so it cycles 0, 1, 2, 3, 0.
quint8 sequence(const QByteArray& report)
{
    return status(report) & Status::SequenceMask;
}

// Cuts the item's payload out of an answer, using the length from the read table.
QByteArray answerPayload(const QByteArray& report, quint8 code)
{
    return report.mid(ResponsePayloadOffset, readItem(code)->payload.length);
}

// Builds the password command: 0x42 followed by the password, padded with spaces or truncated to
// 16 bytes. For example, "secret" becomes 0x42, "secret" and ten spaces, 17 bytes in all.
QByteArray passwordBody(const QByteArray& password)
{
    return QByteArray(1, char(0x42)) + password.leftJustified(16, ' ', true);
}

// The default product string parses to firmware 4005.
EmulatorOptions options(const QString& product = QStringLiteral("QEL4M v.4005"))
{
    EmulatorOptions o;
    o.product = product;
    return o;
}

} // namespace

// Drives the emulator only through its report interface. A ReportCollector writes output reports
// and gathers the input reports the emulator sends from its own thread. Tests wait on report
// counts, then check status bits, the response sequence and payloads, and read the emulator's
// counters and fault switches.
class TestModuleEmulator : public QObject
{
    Q_OBJECT

private slots:
    void identifiesLikeTheModule();
    void firstReportCarriesTheCurrentSequence();
    void answersFromItsOwnThread();
    void busyThenClearWithTheAnswer();
    void sequenceAdvancesOnlyWithAnAnswer();
    void setThenReadReturnsWhatWasSet_data();
    void setThenReadReturnsWhatWasSet();
    void readOnlyItemsKeepTheirValue();
    void wrongSizedReportsAreRejected();
    void hourAndEndExchangeAreRecorded();
    void wholeWalkIsAnswered_data();
    void wholeWalkIsAnswered();
    void walkLimitFollowsFirmware_data();
    void walkLimitFollowsFirmware();
    void usbPasswordFlow();
    void usbPasswordDemandedAgainAfterReplug();
    void newConnectionStartsWithAnEmptyQueue();
    void settingsLockFlow();
    void startsInItsWorkMode_data();
    void startsInItsWorkMode();
    void faultMute();
    void faultSilentItem();
    void faultBusyStuck();
    void faultRemovalAfterReports();
    void faultWrongItem();
    void faultIndexOutsideTheArrays();
    void monitoringBlocks();
};

// The vendor and product IDs are fixed, the strings come from the options, and the firmware number
// is parsed from the product string ("v.10.26" gives 1026).
void TestModuleEmulator::identifiesLikeTheModule()
{
    EmulatorOptions o = options(QStringLiteral("QEL3M v.10.26"));
    o.serial = QStringLiteral("SN-77");
    ModuleEmulator emulator(o);
    QCOMPARE(emulator.vendorId(), VendorId);
    QCOMPARE(emulator.productId(), ProductId);
    QCOMPARE(emulator.productString(), QStringLiteral("QEL3M v.10.26"));
    QCOMPARE(emulator.serialString(), QStringLiteral("SN-77"));
    QCOMPARE(emulator.firmwareVersion(), 1026);
}

// A first report arrives as soon as the collector connects, with no request sent, and it carries
// the configured starting sequence.
void TestModuleEmulator::firstReportCarriesTheCurrentSequence()
{
    EmulatorOptions o = options();
    o.initialSequence = 2;
    ModuleEmulator emulator(o);
    ReportCollector collector(emulator);
    QVERIFY(collector.waitForCount(1));
    const QByteArray first = collector.reports().first();
    QCOMPARE(first.size(), ReportBodySize);
    QCOMPARE(status(first), quint8(2));
}

// sinkThreads lists the threads that delivered reports. Exactly one thread is expected, and it
// must not be the test thread.
void TestModuleEmulator::answersFromItsOwnThread()
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    QVERIFY(collector.read(0x80));
    const QList<QThread*> threads = collector.sinkThreads();
    QCOMPARE(threads.size(), 1);
    QVERIFY(threads.first() != QThread::currentThread());
}

// The 20 ms turnaround makes the Busy report observable. The three reports are the connection
// report, the Busy report of the request being taken, and the answer. With a starting sequence of
// 3, the answer would carry 0.
void TestModuleEmulator::busyThenClearWithTheAnswer()
{
    EmulatorOptions o = options();
    o.turnaroundMs = 20;
    ModuleEmulator emulator(o);
    ReportCollector collector(emulator);
    QVERIFY(collector.waitForCount(1));
    const quint8 before = sequence(collector.reports().last());

    const auto answer = collector.read(0x81);
    QVERIFY(answer);
    const QList<QByteArray> all = collector.reports();
    QCOMPARE(all.size(), 3);
    // The report taken: Busy, the old sequence (no new response); then Busy clear with the answer.
    QVERIFY(status(all[1]) & Status::Busy);
    QCOMPARE(sequence(all[1]), before);
    QVERIFY(!(status(all[2]) & Status::Busy));
    QCOMPARE(sequence(all[2]), quint8((before + 1) & 3));
    QCOMPARE(quint8(all[2].at(ResponseCodeOffset)), quint8(0x81));
    QCOMPARE(answerPayload(all[2], 0x81), QByteArray("internet").leftJustified(50, ' '));
    // The single read caused no write to arrive while the emulator was showing Busy.
    QCOMPARE(emulator.counters().writesWhileBusy, 0);
}

// Six phone-number reads each advance the sequence by one, and each answer echoes the requested
// index as its first payload byte.
void TestModuleEmulator::sequenceAdvancesOnlyWithAnAnswer()
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    QVERIFY(collector.waitForCount(1));
    quint8 expected = sequence(collector.reports().last());
    for (int i = 0; i < 6; ++i) {
        const auto answer = collector.read(0x8B, quint8(i));
        QVERIFY(answer);
        expected = (expected + 1) & 3;
        QCOMPARE(sequence(*answer), expected);
        QCOMPARE(quint8(answer->at(ResponsePayloadOffset)), quint8(i));
    }
    // A set command and a request that is not answered leave the sequence where it was.
    const auto afterSet = collector.exchange(QByteArray("\x09"
                                                        "Owner"));
    QVERIFY(afterSet);
    QCOMPARE(sequence(*afterSet), expected);
    // Phone index 10 is outside the range 0 to 9, so the exchange still returns a report but no
    // answer is given.
    const auto afterUnknown = collector.exchange(QByteArray("\x8B\x0A\x00", 3));
    QVERIFY(afterUnknown);
    QCOMPARE(sequence(*afterUnknown), expected);
    QCOMPARE(emulator.responseSequence(), expected);
}

// Each row is a raw set body as the link sends it, paired with the read code and indexes that
// should return the same payload.
void TestModuleEmulator::setThenReadReturnsWhatWasSet_data()
{
    QTest::addColumn<QByteArray>("setBody");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    // Parameters as the link lays them out (texts padded to their width).
    QTest::newRow("0x00 connection string") << QByteArray("\x00"
                                                          "10.1.1.1:5000",
                                                          14)
                                                   .leftJustified(51, ' ')
                                            << 0x80 << 0 << 0;
    QTest::newRow("0x01 APN") << QByteArray("\x01"
                                            "omnitel")
                                     .leftJustified(51, ' ')
                              << 0x81 << 0 << 0;
    QTest::newRow("0x04 TCPCR") << QByteArray::fromHex("0412345678") << 0x84 << 0 << 0;
    // 17 bytes: the set code plus a 16-byte password field.
    QTest::newRow("0x07 USB password") << QByteArray("\x07"
                                                     "pw")
                                              .leftJustified(17, ' ')
                                       << 0x87 << 0 << 0;
    QTest::newRow("0x08 reserve account 1") << QByteArray("\x08\x01"
                                                          "1200")
                                            << 0x88 << 1 << 0;
    QTest::newRow("0x0B phone number 9") << QByteArray("\x0B\x09\x85"
                                                       "+37061234567   ")
                                         << 0x8B << 9 << 0;
    QTest::newRow("0x0E help text 2") << QByteArray("\x0E\x02"
                                                    "Call me")
                                             .leftJustified(49, ' ')
                                      << 0x8E << 2 << 0;
    QTest::newRow("0x0F input setting 5") << QByteArray::fromHex("0F0501020300641122334455") << 0x8F << 5 << 0;
    QTest::newRow("0x10 item name 3, 63") << QByteArray("\x10\x03\x3F"
                                                        "Garage door     ")
                                          << 0x90 << 3 << 63;
    QTest::newRow("0x12 output setting 3") << QByteArray::fromHex("120309012C") << 0x92 << 3 << 0;
    QTest::newRow("0x14 access PIN") << QByteArray::fromHex("1412345678") << 0x94 << 0 << 0;
    QTest::newRow("0x19 heart-beat id") << QByteArray::fromHex("198602") << 0x99 << 0 << 0;
    QTest::newRow("0x1A additional CR 9") << QByteArray::fromHex("1A0907") << 0x9A << 9 << 0;
    // Key slot 1 followed by a 16-byte key, padded with zero bytes.
    QTest::newRow("0x1C AES key 1") << QByteArray::fromHex("1C01") + QByteArray("0123456789").leftJustified(16, '\0')
                                    << 0x9C << 1 << 0;
    QTest::newRow("0x1D zone voice 40") << QByteArray::fromHex("1D28010203040506070809") << 0x9D << 40 << 0;
    QTest::newRow("0x1F alarm settings") << QByteArray::fromHex("1F00112233445566778899AABBCCDDEEFF") << 0x9F << 0 << 0;
}

// Each set is followed by a read. The answer, the emulator's stored payload and the set body with
// its code removed must all agree, and exactly one set is counted as stored.
void TestModuleEmulator::setThenReadReturnsWhatWasSet()
{
    QFETCH(QByteArray, setBody);
    QFETCH(int, code);
    QFETCH(int, first);
    QFETCH(int, second);
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    QVERIFY(collector.waitForCount(1));

    QVERIFY(collector.exchange(setBody));
    const auto answer = collector.read(quint8(code), quint8(first), quint8(second));
    QVERIFY(answer);
    QCOMPARE(quint8(answer->at(ResponseCodeOffset)), quint8(code));
    const int length = readItem(quint8(code))->payload.length;
    // mid cuts a body longer than the item, and leftJustified pads a shorter one with zero bytes
    // to the item length.
    const QByteArray expected = setBody.mid(1, length).leftJustified(length, '\0');
    QCOMPARE(answerPayload(*answer, quint8(code)), expected);
    QCOMPARE(emulator.payload(quint8(code), quint8(first), quint8(second)), expected);
    QCOMPARE(emulator.counters().storedSets, 1);
}

// Sets for 0x17 (read back as 0x97) and 0x20 (read back as 0xA0) are both answered with a report
// but refused. The stored values stay unchanged, and both refusals are counted.
void TestModuleEmulator::readOnlyItemsKeepTheirValue()
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    QVERIFY(collector.waitForCount(1));
    const QByteArray modem = emulator.payload(0x97);
    QVERIFY(collector.exchange(QByteArray("\x17"
                                          "changed")));
    QVERIFY(collector.exchange(QByteArray("\x20\x03"
                                          "abc")));
    QCOMPARE(emulator.payload(0x97), modem);
    // The language item is a count byte of 7 followed by "English".
    QCOMPARE(emulator.payload(0xA0).left(8), QByteArray("\x07"
                                                        "English"));
    QCOMPARE(emulator.counters().refusedCommands, 2);
    QCOMPARE(emulator.counters().storedSets, 0);
}

// A report of 63 bytes, one of 65 bytes, and a 64-byte report whose first byte is not 0 are all
// rejected, and none of them counts as an output report.
void TestModuleEmulator::wrongSizedReportsAreRejected()
{
    ModuleEmulator emulator;
    QVERIFY(!emulator.writeOutputReport(QByteArray(63, '\0')));
    QVERIFY(!emulator.writeOutputReport(QByteArray(65, '\0')));
    QVERIFY(!emulator.writeOutputReport(QByteArray(1, '\x01') + QByteArray(63, '\0'))); // report ID not 0
    QCOMPARE(emulator.counters().outputReports, 0);
}

// Command 0x43 carries an hour byte: 0x11 is recorded as 17, while 0x18 (24) is ignored and leaves
// 17 in place. Command 0x41 marks the end of the exchange.
void TestModuleEmulator::hourAndEndExchangeAreRecorded()
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    QVERIFY(!emulator.lastHour());
    QVERIFY(collector.exchange(QByteArray("\x43\x11")));
    QCOMPARE(emulator.lastHour(), std::optional<int>(17));
    QVERIFY(collector.exchange(QByteArray("\x43\x18"))); // 24 is no hour
    QCOMPARE(emulator.lastHour(), std::optional<int>(17));
    QVERIFY(!emulator.endExchangeSeen());
    QVERIFY(collector.exchange(QByteArray("\x41")));
    QVERIFY(emulator.endExchangeSeen());
    // The log holds the raw output reports, one for each exchange above.
    const QList<QByteArray> log = emulator.outputLog();
    QCOMPARE(log.size(), 3);
    QCOMPARE(log.last(), ReportCollector::outputReport(QByteArray("\x41")));
}

// Expected walk lengths per firmware. 4002 limits name list 3 to 32 users.
void TestModuleEmulator::wholeWalkIsAnswered_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("items");
    QTest::newRow("4005") << "QEL4M v.4005" << 348;
    QTest::newRow("4003") << "QEL4M v.4003" << 347;
    QTest::newRow("4002: 32 users") << "QEL4M v.4002" << 249;
    QTest::newRow("1021") << "QEL3 v.1021" << 233;
}

// Every request of the read-out walk is answered with its own code and indexes.
void TestModuleEmulator::wholeWalkIsAnswered()
{
    QFETCH(QString, product);
    QFETCH(int, items);
    ModuleEmulator emulator(options(product));
    ReportCollector collector(emulator);
    QVERIFY(collector.waitForCount(1));
    // The walk is built from the firmware the emulator parsed, not from the row's string.
    const int firmware = emulator.firmwareVersion();
    QList<WalkItem> walk;
    forEachWalkItem(firmware, [&walk](WalkItem item) { walk << item; });
    int answered = 0;
    for (const WalkItem& w : walk) {
        const auto answer = collector.read(w.code, w.first, w.second);
        QVERIFY2(answer, qPrintable(QStringLiteral("%1 %2 %3").arg(w.code, 0, 16).arg(w.first).arg(w.second)));
        QCOMPARE(quint8(answer->at(ResponseCodeOffset)), w.code);
        const ReadItem* item = readItem(w.code);
        // Items whose walk never moves the first index past 0 have no leading index byte compared.
        if (item->payload.indexBytes >= 1 && item->walk.lastFirst > 0)
            QCOMPARE(quint8(answer->at(ResponsePayloadOffset)), w.first);
        if (item->payload.indexBytes == 2)
            QCOMPARE(quint8(answer->at(ResponsePayloadOffset + 1)), w.second);
        ++answered;
    }
    QCOMPARE(answered, items);
    // The answer counter must equal the walk length; the connection report is not counted as an
    // answer.
    QCOMPARE(emulator.counters().answers, items);
    QCOMPARE(emulator.counters().writesWhileBusy, 0);
}

// The highest readable code per firmware. The bare "QEL3" parses to 1133 and stops at 0x9B, the
// same as 1026.
void TestModuleEmulator::walkLimitFollowsFirmware_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("lastCode");
    QTest::newRow("1021") << "QEL4M v.1021" << 0x96;
    QTest::newRow("no version: 1133") << "QEL3" << 0x9B;
    QTest::newRow("1022") << "QEL4M v.1022" << 0x97;
    QTest::newRow("1024") << "QEL4M v.1024" << 0x98;
    QTest::newRow("1026") << "QEL4M v.1026" << 0x9B;
    QTest::newRow("2030") << "QEL4M v.2030" << 0x9C;
    QTest::newRow("4003") << "QEL4M v.4003" << 0x9F;
    QTest::newRow("4005") << "QEL4M v.4005" << 0xA0;
}

// Reads the last code, then checks that the next code is neither answered nor stored when set. The
// set code is the read code minus 0x80; for example, lastCode 0x96 sends set code 0x17. This is
// skipped at 0xA0, the highest code in the rows.
void TestModuleEmulator::walkLimitFollowsFirmware()
{
    QFETCH(QString, product);
    QFETCH(int, lastCode);
    ModuleEmulator emulator(options(product));
    ReportCollector collector(emulator);
    QVERIFY(collector.waitForCount(1));
    QVERIFY(collector.read(quint8(lastCode)));
    if (lastCode < 0xA0) {
        QVERIFY(!collector.read(quint8(lastCode + 1)));
        // A set for an item the firmware does not know is not stored either.
        const QByteArray before = emulator.payload(quint8(lastCode + 1));
        // The set code is followed by 16 filler bytes. The exchange still returns a report even
        // though nothing is stored.
        QVERIFY(collector.exchange(QByteArray(1, char((lastCode + 1) & 0x7F)) + QByteArray(16, '\x5A')));
        QCOMPARE(emulator.payload(quint8(lastCode + 1)), before);
    }
}

// With a USB password configured, the connection report already demands it. Reads go unanswered
// and sets are dropped until the right password arrives, after which the password itself can be
// read back.
void TestModuleEmulator::usbPasswordFlow()
{
    EmulatorOptions o = options();
    o.usbPassword = "secret";
    ModuleEmulator emulator(o);
    ReportCollector collector(emulator);
    QVERIFY(collector.waitForCount(1));
    QVERIFY(status(collector.reports().first()) & Status::PasswordRequired);

    // While the password is demanded nothing is read or configured.
    QVERIFY(!collector.read(0x80));
    const QByteArray apn = emulator.payload(0x81);
    const auto afterSet = collector.exchange(QByteArray("\x01"
                                                        "other")
                                                 .leftJustified(51, ' '));
    QVERIFY(afterSet);
    QVERIFY(status(*afterSet) & Status::PasswordRequired);
    QCOMPARE(emulator.payload(0x81), apn);

    // A wrong password leaves the demand standing, without the error bit.
    const auto wrong = collector.exchange(passwordBody("secreT"));
    QVERIFY(wrong);
    QVERIFY(status(*wrong) & Status::PasswordRequired);
    QVERIFY(!(status(*wrong) & Status::Error));

    const auto right = collector.exchange(passwordBody("secret"));
    QVERIFY(right);
    QVERIFY(!(status(*right) & Status::PasswordRequired));
    const auto answer = collector.read(0x87);
    QVERIFY(answer);
    QCOMPARE(answerPayload(*answer, 0x87), QByteArray("secret").leftJustified(16, ' '));
    // The module knows its password is in use (QEL2CR bit 0).
    QCOMPARE(quint8(emulator.payload(0x8A).at(3)) & 0x01, 0x01);
}

// Destroying the collector ends the connection. A new connection must demand the password again,
// even though it had been given.
void TestModuleEmulator::usbPasswordDemandedAgainAfterReplug()
{
    EmulatorOptions o = options();
    o.usbPassword = "secret";
    ModuleEmulator emulator(o);
    {
        ReportCollector collector(emulator);
        QVERIFY(collector.exchange(passwordBody("secret")));
        QVERIFY(!emulator.passwordRequired());
    }
    ReportCollector again(emulator);
    QVERIFY(again.waitForCount(1));
    QVERIFY(status(again.reports().first()) & Status::PasswordRequired);
}

// Requests that the previous client left in flight (one being taken, others waiting) are never answered to
// the next one: a re-plugged module starts afresh, with nothing taken.
void TestModuleEmulator::newConnectionStartsWithAnEmptyQueue()
{
    EmulatorOptions o = options();
    o.turnaroundMs = 40;
    ModuleEmulator emulator(o);
    quint8 sequenceBefore = 0;
    {
        // Three phone reads are written back to back, so the first is being taken while the other
        // two wait.
        ReportCollector first(emulator);
        QVERIFY(first.waitForCount(1));
        sequenceBefore = sequence(first.reports().last());
        for (quint8 i = 0; i < 3; ++i)
            QVERIFY(first.write(QByteArray(1, char(0x8B)) + char(i) + char(0)));
        // Two reports means the connection report plus the Busy report for the first request.
        QVERIFY(first.waitForCount(2)); // the first request is being taken
    }
    ReportCollector next(emulator);
    QVERIFY(next.waitForCount(1));
    QTest::qWait(4 * o.turnaroundMs); // what was left would have been answered by now
    // Every report on the new connection keeps the old sequence and no Busy bit, so none of the
    // earlier requests was answered.
    for (const QByteArray& report : next.reports()) {
        QCOMPARE(sequence(report), sequenceBefore);
        QVERIFY(!(status(report) & Status::Busy));
    }
    QCOMPARE(emulator.responseSequence(), sequenceBefore);
    // The new client's own request is answered at once.
    const auto answer = next.read(0x8B, 5);
    QVERIFY(answer);
    QCOMPARE(quint8(answer->at(ResponsePayloadOffset)), quint8(5));
}

// The work mode maps onto the control word: 0 for communicator, bit 26 for advanced communicator,
// bit 27 for Magellan.
void TestModuleEmulator::startsInItsWorkMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<quint32>("modeBits");
    QTest::newRow("communicator") << int(EmulatedWorkMode::Communicator) << 0u;
    QTest::newRow("advanced communicator") << int(EmulatedWorkMode::AdvancedCommunicator) << (1u << 26);
    QTest::newRow("magellan") << int(EmulatedWorkMode::Magellan) << (1u << 27);
}

// The mode is the control word's bits 26 and 27; the lock's bit beside them stays.
void TestModuleEmulator::startsInItsWorkMode()
{
    QFETCH(int, mode);
    QFETCH(quint32, modeBits);
    EmulatorOptions o = options();
    o.lockPassword = "lockpw";
    o.workMode = EmulatedWorkMode(mode);
    ModuleEmulator emulator(o);
    const QByteArray word = emulator.payload(0x8A);
    QCOMPARE(word.size(), 4);
    // Assembles the four payload bytes big-endian. For example, bytes 06 00 00 00 give 0x06000000,
    // which has bits 26 and 25 set.
    const quint32 qel2cr = quint32(quint8(word[0])) << 24 | quint32(quint8(word[1])) << 16 |
                           quint32(quint8(word[2])) << 8 | quint8(word[3]);
    QCOMPARE(qel2cr & (3u << 26), modeBits);
    // Bit 25 is set because a lock password was configured.
    QVERIFY(qel2cr & (1u << 25));
}

// With a lock password, the first report shows SettingsLocked without Error. While locked, channel
// settings (0x00) are refused but the APN (0x01) is stored, and the password reads as blanks. A
// wrong password adds Error, and the right one clears both bits.
void TestModuleEmulator::settingsLockFlow()
{
    EmulatorOptions o = options();
    o.lockPassword = "lockpw";
    ModuleEmulator emulator(o);
    ReportCollector collector(emulator);
    QVERIFY(collector.waitForCount(1));
    QCOMPARE(status(collector.reports().first()) & (Status::SettingsLocked | Status::Error), Status::SettingsLocked);

    // Locked: the channel settings are refused, the APN is not; the password is not given out.
    const QByteArray connection = emulator.payload(0x80);
    // The explicit length keeps the leading zero set code.
    QVERIFY(collector.exchange(QByteArray("\x00"
                                          "1.2.3.4:5",
                                          10)
                                   .leftJustified(51, ' ')));
    QCOMPARE(emulator.payload(0x80), connection);
    QVERIFY(collector.exchange(QByteArray("\x01"
                                          "locked.apn")
                                   .leftJustified(51, ' ')));
    QCOMPARE(emulator.payload(0x81), QByteArray("locked.apn").leftJustified(50, ' '));
    const auto hidden = collector.read(0x87);
    QVERIFY(hidden);
    QCOMPARE(answerPayload(*hidden, 0x87), QByteArray(16, ' '));

    // A wrong password: error and lock together, until the next attempt.
    const auto wrong = collector.exchange(passwordBody("nope"));
    QVERIFY(wrong);
    QCOMPARE(status(*wrong) & (Status::SettingsLocked | Status::Error), Status::SettingsLocked | Status::Error);
    const auto right = collector.exchange(passwordBody("lockpw"));
    QVERIFY(right);
    QCOMPARE(status(*right) & (Status::SettingsLocked | Status::Error), 0);

    const auto shown = collector.read(0x87);
    QVERIFY(shown);
    QCOMPARE(answerPayload(*shown, 0x87), QByteArray("lockpw").leftJustified(16, ' '));
    QVERIFY(collector.exchange(QByteArray("\x00"
                                          "1.2.3.4:5",
                                          10)
                                   .leftJustified(51, ' ')));
    QCOMPARE(emulator.payload(0x80), QByteArray("1.2.3.4:5").leftJustified(50, ' '));
    // Byte 0 holds bits 24 to 31, so its 0x02 bit is bit 25.
    QCOMPARE(quint8(emulator.payload(0x8A).at(0)) & 0x02, 0x02); // QEL2CR bit 25
}

// While muted, a request is still taken and counted, but no report comes back. After unmuting, a
// new read is answered.
void TestModuleEmulator::faultMute()
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    QVERIFY(collector.waitForCount(1));
    emulator.setMute(true);
    const int before = collector.count();
    QVERIFY(collector.write(QByteArray("\x80\x00\x00", 3)));
    // QTRY_COMPARE polls until the emulator's thread has counted the request.
    QTRY_COMPARE(emulator.counters().readRequests, 1); // taken...
    QTest::qWait(100);
    QCOMPARE(collector.count(), before); // ...but nothing came back
    emulator.setMute(false);
    QVERIFY(collector.read(0x81));
}

// Silencing phone index 3 leaves indexes 2 and 4 answered. For index 3, Busy clears but the
// sequence does not advance, so the read returns nothing until the match is cleared with nullopt.
void TestModuleEmulator::faultSilentItem()
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    QVERIFY(collector.waitForCount(1));
    emulator.setSilentItem(ItemMatch{0x8B, 3});
    QVERIFY(collector.read(0x8B, 2));
    const auto silent = collector.exchange(QByteArray("\x8B\x03\x00", 3));
    QVERIFY(silent);                                          // Busy clears...
    QCOMPARE(sequence(*silent), emulator.responseSequence()); // ...without a response
    QVERIFY(!collector.read(0x8B, 3));
    QVERIFY(collector.read(0x8B, 4));
    emulator.setSilentItem(std::nullopt);
    QVERIFY(collector.read(0x8B, 3));
}

// While stuck, every report from the last one before the write onward shows Busy. Once released,
// the taken request is answered with 0x80.
void TestModuleEmulator::faultBusyStuck()
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    QVERIFY(collector.waitForCount(1));
    emulator.setBusyStuck(true);
    QTRY_VERIFY(status(collector.reports().last()) & Status::Busy);
    const int before = collector.count();
    QVERIFY(collector.write(QByteArray("\x80\x00\x00", 3)));
    QVERIFY(collector.waitForCount(before + 1));
    QTest::qWait(100);
    // Starting one report before the write includes the report that showed the stuck state.
    const QList<QByteArray> whileStuck = collector.reports().mid(before - 1);
    QVERIFY(whileStuck.size() >= 2);
    for (const QByteArray& r : whileStuck)
        QVERIFY(status(r) & Status::Busy);

    // Released, the module finishes the report it had taken.
    emulator.setBusyStuck(false);
    QTRY_VERIFY(!(status(collector.reports().last()) & Status::Busy));
    QCOMPARE(quint8(collector.reports().last().at(ResponseCodeOffset)), quint8(0x80));
}

// The 0x80 read is the first counted output report and the 0x81 write the second. Removal follows
// the second before any answer, a later write fails, and after plugBackIn a new connection report
// arrives and reads are answered again.
void TestModuleEmulator::faultRemovalAfterReports()
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    QVERIFY(collector.waitForCount(1));
    emulator.removeAfterReports(2);
    QVERIFY(collector.read(0x80));
    const int before = collector.count();
    QVERIFY(collector.write(QByteArray("\x81\x00\x00", 3)));
    QTRY_VERIFY(collector.removalSeen());
    QVERIFY(emulator.isRemoved());
    QCOMPARE(collector.count(), before); // the last report was not answered
    QVERIFY(!collector.write(QByteArray("\x82\x00\x00", 3)));
    QCOMPARE(emulator.counters().outputReports, 2);

    // Plugged in again: a first report, and answers as before.
    emulator.plugBackIn();
    QVERIFY(collector.waitForCount(before + 1));
    QVERIFY(!emulator.isRemoved());
    QVERIFY(collector.read(0x82));
}

// A request for 0x85 is answered as if it were for 0x87, with 0x87's code and stored payload.
// Other codes are answered normally.
void TestModuleEmulator::faultWrongItem()
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    QVERIFY(collector.waitForCount(1));
    emulator.setWrongItem(ItemRedirect{ItemMatch{0x85}, 0x87});
    const auto answer = collector.read(0x85);
    QVERIFY(answer);
    QCOMPARE(quint8(answer->at(ResponseCodeOffset)), quint8(0x87));
    QCOMPARE(answerPayload(*answer, 0x87), emulator.payload(0x87));
    const auto other = collector.read(0x84);
    QVERIFY(other);
    QCOMPARE(quint8(other->at(ResponseCodeOffset)), quint8(0x84));
}

// An index override replaces the index bytes in the answer, not the payload chosen. Phone index 4
// answers with 200 in its first byte followed by the rest of index 4's stored payload. For name
// list 1, 0, the answer carries 1 and 99 as its two index bytes. clearFaults restores the normal
// echo.
void TestModuleEmulator::faultIndexOutsideTheArrays()
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    QVERIFY(collector.waitForCount(1));
    emulator.setIndexOverride(IndexOverride{ItemMatch{0x8B, 4}, 200});
    const auto phone = collector.read(0x8B, 4);
    QVERIFY(phone);
    QCOMPARE(quint8(phone->at(ResponsePayloadOffset)), quint8(200));
    QCOMPARE(answerPayload(*phone, 0x8B).mid(1), emulator.payload(0x8B, 4).mid(1));
    // Two index bytes: the name list's index replaced.
    emulator.setIndexOverride(IndexOverride{ItemMatch{0x90}, 1, 99});
    const auto name = collector.read(0x90, 1, 0);
    QVERIFY(name);
    QCOMPARE(quint8(name->at(ResponsePayloadOffset)), quint8(1));
    QCOMPARE(quint8(name->at(ResponsePayloadOffset + 1)), quint8(99));
    emulator.clearFaults();
    const auto normal = collector.read(0x8B, 4);
    QVERIFY(normal);
    QCOMPARE(quint8(normal->at(ResponsePayloadOffset)), quint8(4));
}

// Monitoring blocks arrive every 5 ms until about 16 reports have been collected, then stop. Each
// block after the connection report has the Monitoring bit set and leaves the response sequence
// alone. Text sequences follow the same rule as the script test, and both directions of modem text
// appear.
void TestModuleEmulator::monitoringBlocks()
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    QVERIFY(collector.waitForCount(1));
    const quint8 responseSequence = sequence(collector.reports().first());
    emulator.setMonitoringPeriodMs(5);
    // The count includes the connection report, so at least 15 monitoring blocks are collected.
    QVERIFY(collector.waitForCount(16));
    emulator.setMonitoringPeriodMs(0);

    int texts = 0;
    bool incoming = false;
    bool outgoing = false;
    // Empty until the first block, which has no earlier text sequence to compare against.
    std::optional<quint8> lastTextSequence;
    for (const QByteArray& r : collector.reports().mid(1)) {
        QVERIFY(status(r) & Status::Monitoring);
        QCOMPARE(sequence(r), responseSequence); // never taken for a response
        const quint8 flags = quint8(r.at(Monitor::TextFlags));
        const int n = quint8(r.at(Monitor::TextLength));
        QVERIFY(n <= Monitor::MaxText);
        const quint8 textSequence = flags & Monitor::TextSequenceMask;
        if (n > 0) {
            if (lastTextSequence)
                QCOMPARE(textSequence, quint8((*lastTextSequence + 1) & 3));
            ++texts;
            (flags & Monitor::TextIncoming ? incoming : outgoing) = true;
            QVERIFY(r.mid(Monitor::Text, n).startsWith("AT") || r.mid(Monitor::Text, n).startsWith("+") ||
                    r.mid(Monitor::Text, n).startsWith("^"));
        } else if (lastTextSequence) {
            QCOMPARE(textSequence, *lastTextSequence);
        }
        lastTextSequence = textSequence;
    }
    QVERIFY(texts >= 8);
    QVERIFY(incoming && outgoing);

    // Blocks between a request and its answer do not disturb the response sequence.
    emulator.setMonitoringPeriodMs(1);
    for (int i = 0; i < 10; ++i)
        QVERIFY(collector.read(0x8D, quint8(i)));
    emulator.setMonitoringPeriodMs(0);
    QCOMPARE(emulator.counters().answers, 10);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestModuleEmulator)
#include "tst_ModuleEmulator.moc"
