// The simulated module driven through its HID interface, on its own thread.

#include "ModuleEmulator.h"
#include "ReportCollector.h"
#include "SpinUntil.h"
#include "protocol/HidFraming.h"
#include "protocol/ReadOutWalk.h"

#include <gtest/gtest.h>

using namespace qel::emu;
using namespace qel::protocol;

namespace {

// Byte 0 of a report body is the status byte.
quint8 status(const QByteArray& report)
{
    return quint8(report.at(0));
}

quint8 sequence(const QByteArray& report)
{
    // The sequence is the status bits under SequenceMask; the tests advance it modulo 4, so 3 is
    // followed by 0.
    return status(report) & Status::SequenceMask;
}

QByteArray answerPayload(const QByteArray& report, quint8 code)
{
    // Cut to the item's table length, e.g. 50 bytes for 0x81.
    return report.mid(ResponsePayloadOffset, readItem(code)->payload.length);
}

QByteArray passwordBody(const QByteArray& password)
{
    // The third argument truncates longer passwords to 16 bytes; shorter ones are padded with
    // spaces.
    return QByteArray(1, char(0x42)) + password.leftJustified(16, ' ', true);
}

// Firmware 4005 by default, the longest walk in WalkLimitFollowsFirmware.
EmulatorOptions options(const QString& product = QStringLiteral("QEL4M v.4005"))
{
    EmulatorOptions o;
    o.product = product;
    return o;
}

} // namespace

TEST(ModuleEmulator, IdentifiesLikeTheModule)
{
    EmulatorOptions o = options(QStringLiteral("QEL3M v.10.26"));
    o.serial = QStringLiteral("SN-77");
    ModuleEmulator emulator(o);
    ASSERT_EQ(emulator.vendorId(), VendorId);
    ASSERT_EQ(emulator.productId(), ProductId);
    ASSERT_EQ(emulator.productString(), QStringLiteral("QEL3M v.10.26"));
    ASSERT_EQ(emulator.serialString(), QStringLiteral("SN-77"));
    // "v.10.26" gives 1026 because the dot is skipped.
    ASSERT_EQ(emulator.firmwareVersion(), 1026);
}

TEST(ModuleEmulator, FirstReportCarriesTheCurrentSequence)
{
    EmulatorOptions o = options();
    o.initialSequence = 2;
    ModuleEmulator emulator(o);
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.waitForCount(1));
    const QByteArray first = collector.reports().first();
    ASSERT_EQ(first.size(), ReportBodySize);
    // Exactly 2: the initial report sets no status bit other than the sequence.
    ASSERT_EQ(status(first), quint8(2));
}

TEST(ModuleEmulator, AnswersFromItsOwnThread)
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.read(0x80).has_value());
    // sinkThreads lists the threads reports arrived on; a single one that is not the test's shows
    // that they come from the emulator's thread.
    const QList<QThread*> threads = collector.sinkThreads();
    ASSERT_EQ(threads.size(), 1);
    ASSERT_TRUE(threads.first() != QThread::currentThread());
}

TEST(ModuleEmulator, BusyThenClearWithTheAnswer)
{
    EmulatorOptions o = options();
    // A 20 ms turnaround keeps the Busy report apart from the answer.
    o.turnaroundMs = 20;
    ModuleEmulator emulator(o);
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.waitForCount(1));
    const quint8 before = sequence(collector.reports().last());

    const auto answer = collector.read(0x81);
    ASSERT_TRUE(answer.has_value());
    const QList<QByteArray> all = collector.reports();
    // Three reports: the initial one, Busy when the request was taken, and the answer.
    ASSERT_EQ(all.size(), 3);
    // The report taken: Busy, the old sequence (no new response); then Busy clear with the answer.
    ASSERT_TRUE(status(all[1]) & Status::Busy);
    ASSERT_EQ(sequence(all[1]), before);
    ASSERT_TRUE(!(status(all[2]) & Status::Busy));
    // Example: before = 3 gives 0 here.
    ASSERT_EQ(sequence(all[2]), quint8((before + 1) & 3));
    ASSERT_EQ(quint8(all[2].at(ResponseCodeOffset)), quint8(0x81));
    ASSERT_EQ(answerPayload(all[2], 0x81), QByteArray("internet").leftJustified(50, ' '));
    // The collector waited for Busy to clear before writing.
    ASSERT_EQ(emulator.counters().writesWhileBusy, 0);
}

TEST(ModuleEmulator, SequenceAdvancesOnlyWithAnAnswer)
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.waitForCount(1));
    quint8 expected = sequence(collector.reports().last());
    // Six answers wrap the two-bit sequence: starting at s it is back at s after four and ends at
    // s + 2 modulo 4.
    for (int i = 0; i < 6; ++i) {
        const auto answer = collector.read(0x8B, quint8(i));
        ASSERT_TRUE(answer.has_value());
        expected = (expected + 1) & 3;
        ASSERT_EQ(sequence(*answer), expected);
        // A phone-number answer starts with the index asked for.
        ASSERT_EQ(quint8(answer->at(ResponsePayloadOffset)), quint8(i));
    }
    // A set command and a request that is not answered leave the sequence where it was.
    const auto afterSet = collector.exchange(QByteArray("\x09"
                                                        "Owner"));
    ASSERT_TRUE(afterSet.has_value());
    ASSERT_EQ(sequence(*afterSet), expected);
    const auto afterUnknown = collector.exchange(QByteArray("\x8B\x0A\x00", 3));
    ASSERT_TRUE(afterUnknown.has_value());
    ASSERT_EQ(sequence(*afterUnknown), expected);
    ASSERT_EQ(emulator.responseSequence(), expected);
}

namespace {

// Sets a value through the HID interface, then checks it both in the read answer and straight from
// the store.
void expectReadBackAsSet(const QByteArray& setBody, int code, int first, int second)
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.waitForCount(1));

    ASSERT_TRUE(collector.exchange(setBody).has_value());
    const auto answer = collector.read(quint8(code), quint8(first), quint8(second));
    ASSERT_TRUE(answer.has_value());
    ASSERT_EQ(quint8(answer->at(ResponseCodeOffset)), quint8(code));
    const int length = readItem(quint8(code))->payload.length;
    // The read code's length applies: longer bodies are cut, shorter ones padded with zeros.
    const QByteArray expected = setBody.mid(1, length).leftJustified(length, '\0');
    ASSERT_EQ(answerPayload(*answer, quint8(code)), expected);
    ASSERT_EQ(emulator.payload(quint8(code), quint8(first), quint8(second)), expected);
    // Exactly one stored set, so the read did not count as one.
    ASSERT_EQ(emulator.counters().storedSets, 1);
}

} // namespace

TEST(ModuleEmulator, SetThenReadReturnsWhatWasSet)
{
    struct Row
    {
        const char* name;
        QByteArray setBody;
        int code;
        int first;
        int second;
    };
    // Texts are padded to their width; a body starting with a zero byte gets an explicit length,
    // since the C string would end there.
    const Row rows[] = {
        // Parameters as the link lays them out (texts padded to their width).
        {"0x00 connection string",
         QByteArray("\x00"
                    "10.1.1.1:5000",
                    14)
             .leftJustified(51, ' '),
         0x80, 0, 0},
        {"0x01 APN",
         QByteArray("\x01"
                    "omnitel")
             .leftJustified(51, ' '),
         0x81, 0, 0},
        {"0x04 TCPCR", QByteArray::fromHex("0412345678"), 0x84, 0, 0},
        {"0x07 USB password",
         QByteArray("\x07"
                    "pw")
             .leftJustified(17, ' '),
         0x87, 0, 0},
        {"0x08 reserve account 1",
         QByteArray("\x08\x01"
                    "1200"),
         0x88, 1, 0},
        {"0x0B phone number 9",
         QByteArray("\x0B\x09\x85"
                    "+37061234567   "),
         0x8B, 9, 0},
        {"0x0E help text 2",
         QByteArray("\x0E\x02"
                    "Call me")
             .leftJustified(49, ' '),
         0x8E, 2, 0},
        {"0x0F input setting 5", QByteArray::fromHex("0F0501020300641122334455"), 0x8F, 5, 0},
        {"0x10 item name 3, 63",
         QByteArray("\x10\x03\x3F"
                    "Garage door     "),
         0x90, 3, 63},
        {"0x12 output setting 3", QByteArray::fromHex("120309012C"), 0x92, 3, 0},
        {"0x14 access PIN", QByteArray::fromHex("1412345678"), 0x94, 0, 0},
        {"0x19 heart-beat id", QByteArray::fromHex("198602"), 0x99, 0, 0},
        {"0x1A additional CR 9", QByteArray::fromHex("1A0907"), 0x9A, 9, 0},
        {"0x1C AES key 1", QByteArray::fromHex("1C01") + QByteArray("0123456789").leftJustified(16, '\0'), 0x9C, 1, 0},
        {"0x1D zone voice 40", QByteArray::fromHex("1D28010203040506070809"), 0x9D, 40, 0},
        {"0x1F alarm settings", QByteArray::fromHex("1F00112233445566778899AABBCCDDEEFF"), 0x9F, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        expectReadBackAsSet(row.setBody, row.code, row.first, row.second);
    }
}

TEST(ModuleEmulator, ReadOnlyItemsKeepTheirValue)
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.waitForCount(1));
    // 0x97 and 0xA0 are read-only: their set commands 0x17 and 0x20 are refused and counted.
    const QByteArray modem = emulator.payload(0x97);
    ASSERT_TRUE(collector
                    .exchange(QByteArray("\x17"
                                         "changed"))
                    .has_value());
    ASSERT_TRUE(collector
                    .exchange(QByteArray("\x20\x03"
                                         "abc"))
                    .has_value());
    ASSERT_EQ(emulator.payload(0x97), modem);
    // The language item is a count byte, 7, then "English".
    ASSERT_EQ(emulator.payload(0xA0).left(8), QByteArray("\x07"
                                                         "English"));
    // Refused commands are counted apart from stored sets.
    ASSERT_EQ(emulator.counters().refusedCommands, 2);
    ASSERT_EQ(emulator.counters().storedSets, 0);
}

TEST(ModuleEmulator, WrongSizedReportsAreRejected)
{
    ModuleEmulator emulator;
    // Only a report of the size between these, with report ID 0 in byte 0, is accepted; refused
    // reports are not counted.
    ASSERT_TRUE(!emulator.writeOutputReport(QByteArray(63, '\0')));
    ASSERT_TRUE(!emulator.writeOutputReport(QByteArray(65, '\0')));
    ASSERT_TRUE(!emulator.writeOutputReport(QByteArray(1, '\x01') + QByteArray(63, '\0'))); // report ID not 0
    ASSERT_EQ(emulator.counters().outputReports, 0);
}

TEST(ModuleEmulator, HourAndEndExchangeAreRecorded)
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    ASSERT_TRUE(!emulator.lastHour());
    // Command 0x43 carries an hour: 0x11 is 17.
    ASSERT_TRUE(collector.exchange(QByteArray("\x43\x11")).has_value());
    ASSERT_EQ(emulator.lastHour(), std::optional<int>(17));
    ASSERT_TRUE(collector.exchange(QByteArray("\x43\x18")).has_value()); // 24 is no hour
    ASSERT_EQ(emulator.lastHour(), std::optional<int>(17));
    ASSERT_TRUE(!emulator.endExchangeSeen());
    ASSERT_TRUE(collector.exchange(QByteArray("\x41")).has_value());
    ASSERT_TRUE(emulator.endExchangeSeen());
    const QList<QByteArray> log = emulator.outputLog();
    // Every accepted OUTPUT report is logged in the form ReportCollector::outputReport builds.
    ASSERT_EQ(log.size(), 3);
    ASSERT_EQ(log.last(), ReportCollector::outputReport(QByteArray("\x41")));
}

namespace {

// Reads every item of the firmware's walk in walk order through one collector.
void expectWholeWalkAnswered(const QString& product, int items)
{
    ModuleEmulator emulator(options(product));
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.waitForCount(1));
    const int firmware = emulator.firmwareVersion();
    QList<WalkItem> walk;
    forEachWalkItem(firmware, [&walk](WalkItem item) { walk << item; });
    int answered = 0;
    for (const WalkItem& w : walk) {
        const auto answer = collector.read(w.code, w.first, w.second);
        ASSERT_TRUE(answer.has_value()) << qPrintable(
            QStringLiteral("%1 %2 %3").arg(w.code, 0, 16).arg(w.first).arg(w.second));
        ASSERT_EQ(quint8(answer->at(ResponseCodeOffset)), w.code);
        const ReadItem* item = readItem(w.code);
        // The first index is only checked for items with an index byte and more than one first
        // index; 0x95 has an index byte yet a single entry.
        if (item->payload.indexBytes >= 1 && item->walk.lastFirst > 0) {
            ASSERT_EQ(quint8(answer->at(ResponsePayloadOffset)), w.first);
        }
        if (item->payload.indexBytes == 2) {
            ASSERT_EQ(quint8(answer->at(ResponsePayloadOffset + 1)), w.second);
        }
        ++answered;
    }
    ASSERT_EQ(answered, items);
    // counters().answers equals the walk length, so neither the initial nor the Busy reports count
    // as answers and no request was answered twice.
    ASSERT_EQ(emulator.counters().answers, items);
    ASSERT_EQ(emulator.counters().writesWhileBusy, 0);
}

} // namespace

// Every request of the read-out walk is answered with its own code and indexes.
TEST(ModuleEmulator, WholeWalkIsAnswered)
{
    struct Row
    {
        const char* name;
        QString product;
        int items;
    };
    // 4003 lacks one item of 4005, the last code 0xA0; 4002 has the shorter user list.
    const Row rows[] = {
        {"4005", "QEL4M v.4005", 348},
        {"4003", "QEL4M v.4003", 347},
        {"4002: 32 users", "QEL4M v.4002", 249},
        {"1021", "QEL3 v.1021", 233},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        expectWholeWalkAnswered(row.product, row.items);
    }
}

namespace {

// The item at lastCode answers; the one after it neither answers nor stores a set.
void expectWalkEndsAt(const QString& product, int lastCode)
{
    ModuleEmulator emulator(options(product));
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.waitForCount(1));
    ASSERT_TRUE(collector.read(quint8(lastCode)).has_value());
    // 0xA0 is the highest last code in the rows, so nothing past it is tried.
    if (lastCode < 0xA0) {
        ASSERT_TRUE(!collector.read(quint8(lastCode + 1)));
        // A set for an item the firmware does not know is not stored either.
        const QByteArray before = emulator.payload(quint8(lastCode + 1));
        ASSERT_TRUE(
            collector.exchange(QByteArray(1, char((lastCode + 1) & 0x7F)) + QByteArray(16, '\x5A')).has_value());
        ASSERT_EQ(emulator.payload(quint8(lastCode + 1)), before);
    }
}

} // namespace

TEST(ModuleEmulator, WalkLimitFollowsFirmware)
{
    struct Row
    {
        const char* name;
        QString product;
        int lastCode;
    };
    // "QEL3" has no "v.", so its firmware is 1133, whose walk ends at 0x9B like 1026.
    const Row rows[] = {
        {"1021", "QEL4M v.1021", 0x96}, {"no version: 1133", "QEL3", 0x9B}, {"1022", "QEL4M v.1022", 0x97},
        {"1024", "QEL4M v.1024", 0x98}, {"1026", "QEL4M v.1026", 0x9B},     {"2030", "QEL4M v.2030", 0x9C},
        {"4003", "QEL4M v.4003", 0x9F}, {"4005", "QEL4M v.4005", 0xA0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        expectWalkEndsAt(row.product, row.lastCode);
    }
}

TEST(ModuleEmulator, UsbPasswordFlow)
{
    EmulatorOptions o = options();
    o.usbPassword = "secret";
    ModuleEmulator emulator(o);
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.waitForCount(1));
    // With usbPassword set, even the first report demands the password.
    ASSERT_TRUE(status(collector.reports().first()) & Status::PasswordRequired);

    // While the password is demanded nothing is read or configured.
    ASSERT_TRUE(!collector.read(0x80));
    const QByteArray apn = emulator.payload(0x81);
    const auto afterSet = collector.exchange(QByteArray("\x01"
                                                        "other")
                                                 .leftJustified(51, ' '));
    ASSERT_TRUE(afterSet.has_value());
    ASSERT_TRUE(status(*afterSet) & Status::PasswordRequired);
    ASSERT_EQ(emulator.payload(0x81), apn);

    // A wrong password leaves the demand standing, without the error bit.
    const auto wrong = collector.exchange(passwordBody("secreT"));
    ASSERT_TRUE(wrong.has_value());
    ASSERT_TRUE(status(*wrong) & Status::PasswordRequired);
    // Unlike a wrong lock password in SettingsLockFlow, a wrong USB password raises no Error.
    ASSERT_TRUE(!(status(*wrong) & Status::Error));

    const auto right = collector.exchange(passwordBody("secret"));
    ASSERT_TRUE(right.has_value());
    ASSERT_TRUE(!(status(*right) & Status::PasswordRequired));
    const auto answer = collector.read(0x87);
    ASSERT_TRUE(answer.has_value());
    // Once given, the password reads back as 0x87, padded with spaces to 16.
    ASSERT_EQ(answerPayload(*answer, 0x87), QByteArray("secret").leftJustified(16, ' '));
    // The module knows its password is in use (QEL2CR bit 0).
    ASSERT_EQ(quint8(emulator.payload(0x8A).at(3)) & 0x01, 0x01);
}

TEST(ModuleEmulator, UsbPasswordDemandedAgainAfterReplug)
{
    EmulatorOptions o = options();
    o.usbPassword = "secret";
    ModuleEmulator emulator(o);
    {
        ReportCollector collector(emulator);
        ASSERT_TRUE(collector.exchange(passwordBody("secret")).has_value());
        ASSERT_TRUE(!emulator.passwordRequired());
    }
    ReportCollector again(emulator);
    ASSERT_TRUE(again.waitForCount(1));
    ASSERT_TRUE(status(again.reports().first()) & Status::PasswordRequired);
}

// Requests that the previous client left in flight (one being taken, others waiting) are never answered to
// the next one: a re-plugged module starts afresh, with nothing taken.
TEST(ModuleEmulator, NewConnectionStartsWithAnEmptyQueue)
{
    EmulatorOptions o = options();
    // A 40 ms turnaround keeps the later requests waiting while the first one is taken.
    o.turnaroundMs = 40;
    ModuleEmulator emulator(o);
    quint8 sequenceBefore = 0;
    {
        ReportCollector first(emulator);
        ASSERT_TRUE(first.waitForCount(1));
        sequenceBefore = sequence(first.reports().last());
        for (quint8 i = 0; i < 3; ++i) {
            ASSERT_TRUE(first.write(QByteArray(1, char(0x8B)) + char(i) + char(0)));
        }
        // Two reports: the initial one and Busy for the first request.
        ASSERT_TRUE(first.waitForCount(2)); // the first request is being taken
    }
    ReportCollector next(emulator);
    ASSERT_TRUE(next.waitForCount(1));
    // 160 ms, four turnarounds: long enough for all three requests to have been answered had they
    // survived.
    spinFor(4 * o.turnaroundMs); // what was left would have been answered by now
    for (const QByteArray& report : next.reports()) {
        ASSERT_EQ(sequence(report), sequenceBefore);
        ASSERT_TRUE(!(status(report) & Status::Busy));
    }
    // No answer went out, so the sequence stayed.
    ASSERT_EQ(emulator.responseSequence(), sequenceBefore);
    // The new client's own request is answered at once.
    const auto answer = next.read(0x8B, 5);
    ASSERT_TRUE(answer.has_value());
    ASSERT_EQ(quint8(answer->at(ResponsePayloadOffset)), quint8(5));
}

namespace {

void expectStartsInWorkMode(int mode, quint32 modeBits)
{
    EmulatorOptions o = options();
    // A lock password is set, so bit 25 must stay set whatever the mode.
    o.lockPassword = "lockpw";
    o.workMode = EmulatedWorkMode(mode);
    ModuleEmulator emulator(o);
    const QByteArray word = emulator.payload(0x8A);
    ASSERT_EQ(word.size(), 4);
    // Assembled most significant byte first, the layout UsbPasswordFlow relies on for bit 0.
    const quint32 qel2cr = quint32(quint8(word[0])) << 24 | quint32(quint8(word[1])) << 16 |
                           quint32(quint8(word[2])) << 8 | quint8(word[3]);
    // 3u << 26 masks bits 26 and 27: none for communicator, bit 26 for advanced communicator, bit
    // 27 for Magellan.
    ASSERT_EQ(qel2cr & (3u << 26), modeBits);
    ASSERT_TRUE(qel2cr & (1u << 25));
}

} // namespace

// The mode is the control word's bits 26 and 27; the lock's bit beside them stays.
TEST(ModuleEmulator, StartsInItsWorkMode)
{
    struct Row
    {
        const char* name;
        int mode;
        quint32 modeBits;
    };
    const Row rows[] = {
        {"communicator", int(EmulatedWorkMode::Communicator), 0u},
        {"advanced communicator", int(EmulatedWorkMode::AdvancedCommunicator), (1u << 26)},
        {"magellan", int(EmulatedWorkMode::Magellan), (1u << 27)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        expectStartsInWorkMode(row.mode, row.modeBits);
    }
}

TEST(ModuleEmulator, SettingsLockFlow)
{
    EmulatorOptions o = options();
    o.lockPassword = "lockpw";
    ModuleEmulator emulator(o);
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.waitForCount(1));
    // Locked without Error at the start; Error only follows a wrong password.
    ASSERT_EQ(status(collector.reports().first()) & (Status::SettingsLocked | Status::Error), Status::SettingsLocked);

    // Locked: the channel settings are refused, the APN is not; the password is not given out.
    const QByteArray connection = emulator.payload(0x80);
    ASSERT_TRUE(collector
                    .exchange(QByteArray("\x00"
                                         "1.2.3.4:5",
                                         10)
                                  .leftJustified(51, ' '))
                    .has_value());
    // The connection string, set 0x00, is refused while locked; the explicit length 10 keeps the
    // leading zero byte.
    ASSERT_EQ(emulator.payload(0x80), connection);
    ASSERT_TRUE(collector
                    .exchange(QByteArray("\x01"
                                         "locked.apn")
                                  .leftJustified(51, ' '))
                    .has_value());
    ASSERT_EQ(emulator.payload(0x81), QByteArray("locked.apn").leftJustified(50, ' '));
    const auto hidden = collector.read(0x87);
    ASSERT_TRUE(hidden.has_value());
    // While locked, 0x87 answers with 16 spaces instead of the password.
    ASSERT_EQ(answerPayload(*hidden, 0x87), QByteArray(16, ' '));

    // A wrong password: error and lock together, until the next attempt.
    const auto wrong = collector.exchange(passwordBody("nope"));
    ASSERT_TRUE(wrong.has_value());
    ASSERT_EQ(status(*wrong) & (Status::SettingsLocked | Status::Error), Status::SettingsLocked | Status::Error);
    const auto right = collector.exchange(passwordBody("lockpw"));
    ASSERT_TRUE(right.has_value());
    ASSERT_EQ(status(*right) & (Status::SettingsLocked | Status::Error), 0);

    const auto shown = collector.read(0x87);
    ASSERT_TRUE(shown.has_value());
    ASSERT_EQ(answerPayload(*shown, 0x87), QByteArray("lockpw").leftJustified(16, ' '));
    ASSERT_TRUE(collector
                    .exchange(QByteArray("\x00"
                                         "1.2.3.4:5",
                                         10)
                                  .leftJustified(51, ' '))
                    .has_value());
    // After unlocking, the same set is stored.
    ASSERT_EQ(emulator.payload(0x80), QByteArray("1.2.3.4:5").leftJustified(50, ' '));
    // Bit 25 sits in byte 0 as 0x02, since 25 − 24 = 1.
    ASSERT_EQ(quint8(emulator.payload(0x8A).at(0)) & 0x02, 0x02); // QEL2CR bit 25
}

TEST(ModuleEmulator, FaultMute)
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.waitForCount(1));
    // Muted, the module takes requests but sends no report.
    emulator.setMute(true);
    const int before = collector.count();
    ASSERT_TRUE(collector.write(QByteArray("\x80\x00\x00", 3)));
    // readRequests reaching 1 shows the request was taken although nothing came back.
    ASSERT_TRUE(spinUntil([&] { return emulator.counters().readRequests == 1; }, 5000)); // taken...
    spinFor(100);
    ASSERT_EQ(collector.count(), before); // ...but nothing came back
    emulator.setMute(false);
    // Unmuted, a new read is answered.
    ASSERT_TRUE(collector.read(0x81).has_value());
}

TEST(ModuleEmulator, FaultSilentItem)
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.waitForCount(1));
    // Only 0x8B with first index 3 is silenced; its neighbours still answer.
    emulator.setSilentItem(ItemMatch{0x8B, 3});
    ASSERT_TRUE(collector.read(0x8B, 2).has_value());
    const auto silent = collector.exchange(QByteArray("\x8B\x03\x00", 3));
    ASSERT_TRUE(silent.has_value());                           // Busy clears...
    // The sequence equals the emulator's current one, so no response went out.
    ASSERT_EQ(sequence(*silent), emulator.responseSequence()); // ...without a response
    ASSERT_TRUE(!collector.read(0x8B, 3));
    ASSERT_TRUE(collector.read(0x8B, 4).has_value());
    emulator.setSilentItem(std::nullopt);
    ASSERT_TRUE(collector.read(0x8B, 3).has_value());
}

TEST(ModuleEmulator, FaultBusyStuck)
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.waitForCount(1));
    // Busy stuck raises Busy by itself, before any request, and keeps it.
    emulator.setBusyStuck(true);
    ASSERT_TRUE(spinUntil([&] { return bool(status(collector.reports().last()) & Status::Busy); }, 5000));
    const int before = collector.count();
    ASSERT_TRUE(collector.write(QByteArray("\x80\x00\x00", 3)));
    ASSERT_TRUE(collector.waitForCount(before + 1));
    spinFor(100);
    // Starts with the last report before the write, already Busy.
    const QList<QByteArray> whileStuck = collector.reports().mid(before - 1);
    ASSERT_TRUE(whileStuck.size() >= 2);
    for (const QByteArray& r : whileStuck) {
        ASSERT_TRUE(status(r) & Status::Busy);
    }

    // Released, the module finishes the report it had taken.
    emulator.setBusyStuck(false);
    ASSERT_TRUE(spinUntil([&] { return !(status(collector.reports().last()) & Status::Busy); }, 5000));
    // Once released, the request taken while stuck is answered with code 0x80.
    ASSERT_EQ(quint8(collector.reports().last().at(ResponseCodeOffset)), quint8(0x80));
}

TEST(ModuleEmulator, FaultRemovalAfterReports)
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.waitForCount(1));
    // The 0x80 read is the first of the two OUTPUT reports, the 0x81 write the second.
    emulator.removeAfterReports(2);
    ASSERT_TRUE(collector.read(0x80).has_value());
    const int before = collector.count();
    ASSERT_TRUE(collector.write(QByteArray("\x81\x00\x00", 3)));
    ASSERT_TRUE(spinUntil([&] { return collector.removalSeen(); }, 5000));
    ASSERT_TRUE(emulator.isRemoved());
    // The second report is taken, but the module is removed before answering it.
    ASSERT_EQ(collector.count(), before); // the last report was not answered
    ASSERT_TRUE(!collector.write(QByteArray("\x82\x00\x00", 3)));
    // The write after removal is refused and not counted.
    ASSERT_EQ(emulator.counters().outputReports, 2);

    // Plugged in again: a first report, and answers as before.
    emulator.plugBackIn();
    // plugBackIn sends a new first report.
    ASSERT_TRUE(collector.waitForCount(before + 1));
    ASSERT_TRUE(!emulator.isRemoved());
    ASSERT_TRUE(collector.read(0x82).has_value());
}

TEST(ModuleEmulator, FaultWrongItem)
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.waitForCount(1));
    // Requests for 0x85 are answered as 0x87, with 0x87's stored payload.
    emulator.setWrongItem(ItemRedirect{ItemMatch{0x85}, 0x87});
    const auto answer = collector.read(0x85);
    ASSERT_TRUE(answer.has_value());
    ASSERT_EQ(quint8(answer->at(ResponseCodeOffset)), quint8(0x87));
    ASSERT_EQ(answerPayload(*answer, 0x87), emulator.payload(0x87));
    const auto other = collector.read(0x84);
    ASSERT_TRUE(other.has_value());
    // Other items are untouched.
    ASSERT_EQ(quint8(other->at(ResponseCodeOffset)), quint8(0x84));
}

// Every answer twice: a second report with the same answer under the next sequence number, and nothing
// more until the next request.
TEST(ModuleEmulator, FaultAnswerTwice)
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.waitForCount(1));
    emulator.setAnswerTwice(true);
    const auto answer = collector.read(0x89);
    ASSERT_TRUE(answer.has_value());
    // The answer's place in the report list; its doubled copy must be the very next report.
    const qsizetype at = collector.reports().lastIndexOf(*answer);
    ASSERT_TRUE(collector.waitForCount(int(at) + 2));
    const QByteArray again = collector.reports().at(at + 1);
    // Same bytes after the status, one sequence step on, Busy clear.
    EXPECT_EQ(sequence(again), (sequence(*answer) + 1) & Status::SequenceMask);
    EXPECT_EQ(again.mid(1), answer->mid(1));
    EXPECT_FALSE(status(again) & Status::Busy);

    // Commands without an answer are not doubled.
    const int before = collector.count();
    ASSERT_TRUE(collector.exchange(QByteArray(1, char(0x41))).has_value());
    spinFor(50);
    // 0x41 gets no answer, so nothing is doubled: only Busy and Busy clear follow, and the
    // sequence stays.
    EXPECT_EQ(collector.count(), before + 2) << "Busy, then Busy clear";
    EXPECT_EQ(sequence(collector.reports().last()), sequence(again));

    // clearFaults ends the doubling, so 50 ms later the answer is still the last report.
    emulator.clearFaults();
    const auto single = collector.read(0x8A);
    ASSERT_TRUE(single.has_value());
    spinFor(50);
    EXPECT_EQ(collector.reports().last(), *single);
}

// Every second read request is answered with the answer before it; the asked item's own answer is lost.
TEST(ModuleEmulator, FaultRepeatPreviousAnswer)
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.waitForCount(1));
    // A recognisable payload for index 0, starting with its index byte.
    emulator.setPayload(0x8F, 0, 0, QByteArray(1, '\0') + QByteArray("Help one").leftJustified(47, ' '));
    // Every second read request is answered with the answer before it.
    emulator.setRepeatPreviousAnswer(2);
    const auto first = collector.read(0x8F, 0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(quint8(first->at(ResponsePayloadOffset)), 0);
    // The second read, index 1, carries the first answer's bytes under a new sequence; index 1's
    // own answer is lost.
    const auto second = collector.read(0x8F, 1);
    ASSERT_TRUE(second.has_value()) << "a new sequence number";
    EXPECT_EQ(sequence(*second), (sequence(*first) + 1) & Status::SequenceMask);
    EXPECT_EQ(second->mid(1), first->mid(1));
    // The third read is answered normally with index 1; the fourth repeats it.
    const auto third = collector.read(0x8F, 1);
    ASSERT_TRUE(third.has_value());
    EXPECT_EQ(quint8(third->at(ResponsePayloadOffset)), 1);
    const auto fourth = collector.read(0x8F, 2);
    ASSERT_TRUE(fourth.has_value());
    EXPECT_EQ(fourth->mid(1), third->mid(1));
}

TEST(ModuleEmulator, FaultIndexOutsideTheArrays)
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.waitForCount(1));
    // Only the index byte of 0x8B index 4 becomes 200; the rest is the stored payload.
    emulator.setIndexOverride(IndexOverride{ItemMatch{0x8B, 4}, 200});
    const auto phone = collector.read(0x8B, 4);
    ASSERT_TRUE(phone.has_value());
    ASSERT_EQ(quint8(phone->at(ResponsePayloadOffset)), quint8(200));
    ASSERT_EQ(answerPayload(*phone, 0x8B).mid(1), emulator.payload(0x8B, 4).mid(1));
    // Two index bytes: the name list's index replaced.
    emulator.setIndexOverride(IndexOverride{ItemMatch{0x90}, 1, 99});
    const auto name = collector.read(0x90, 1, 0);
    ASSERT_TRUE(name.has_value());
    ASSERT_EQ(quint8(name->at(ResponsePayloadOffset)), quint8(1));
    ASSERT_EQ(quint8(name->at(ResponsePayloadOffset + 1)), quint8(99));
    // clearFaults drops the override.
    emulator.clearFaults();
    const auto normal = collector.read(0x8B, 4);
    ASSERT_TRUE(normal.has_value());
    ASSERT_EQ(quint8(normal->at(ResponsePayloadOffset)), quint8(4));
}

TEST(ModuleEmulator, MonitoringBlocks)
{
    ModuleEmulator emulator;
    ReportCollector collector(emulator);
    ASSERT_TRUE(collector.waitForCount(1));
    const quint8 responseSequence = sequence(collector.reports().first());
    // A 5 ms period: 16 reports are the initial one and at least 15 monitoring blocks.
    emulator.setMonitoringPeriodMs(5);
    ASSERT_TRUE(collector.waitForCount(16));
    // Period 0 stops the blocks before they are checked.
    emulator.setMonitoringPeriodMs(0);

    int texts = 0;
    bool incoming = false;
    bool outgoing = false;
    std::optional<quint8> lastTextSequence;
    // Every report after the initial one is a monitoring block: Monitoring set and the response
    // sequence untouched.
    for (const QByteArray& r : collector.reports().mid(1)) {
        ASSERT_TRUE(status(r) & Status::Monitoring);
        ASSERT_EQ(sequence(r), responseSequence); // never taken for a response
        const quint8 flags = quint8(r.at(Monitor::TextFlags));
        const int n = quint8(r.at(Monitor::TextLength));
        ASSERT_TRUE(n <= Monitor::MaxText);
        // The text sequence is separate from the response sequence: two bits in TextFlags,
        // advanced only by blocks with text.
        const quint8 textSequence = flags & Monitor::TextSequenceMask;
        if (n > 0) {
            if (lastTextSequence) {
                ASSERT_EQ(textSequence, quint8((*lastTextSequence + 1) & 3));
            }
            ++texts;
            (flags & Monitor::TextIncoming ? incoming : outgoing) = true;
            // Texts look like modem traffic, starting with "AT", "+" or "^".
            ASSERT_TRUE(r.mid(Monitor::Text, n).startsWith("AT") || r.mid(Monitor::Text, n).startsWith("+") ||
                        r.mid(Monitor::Text, n).startsWith("^"));
        } else if (lastTextSequence) {
            ASSERT_EQ(textSequence, *lastTextSequence);
        }
        lastTextSequence = textSequence;
    }
    ASSERT_TRUE(texts >= 8);
    ASSERT_TRUE(incoming && outgoing);

    // Blocks between a request and its answer do not disturb the response sequence.
    emulator.setMonitoringPeriodMs(1);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(collector.read(0x8D, quint8(i)).has_value());
    }
    emulator.setMonitoringPeriodMs(0);
    // Monitoring blocks are not counted as answers.
    ASSERT_EQ(emulator.counters().answers, 10);
}
