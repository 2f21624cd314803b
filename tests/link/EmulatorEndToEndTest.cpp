// The real link against the real emulated module, through the in-process HID bus: the device answers
// from its own thread, so every report crosses to the GUI thread as it would from hidapi.

#include "AnswerBinding.h"
#include "LinkFixture.h"
#include "ModuleEmulator.h"
#include "ModuleRequests.h"

#include <QElapsedTimer>
#include <QSet>
#include <functional>

using qel::ModuleRequests;
using qel::TQEL2;
using qel::emu::EmulatorOptions;
using qel::emu::ModuleEmulator;
using qel::protocol::Cmd;

namespace {

// Wires one emulated module to a TQEL2 link through a VirtualHidBus and records every decoded
// answer. Members are built in declaration order, so the emulator exists before the bus is given
// its address, and the link is destroyed before the emulator.
struct Rig
{
    // bindEveryAnswer and the answer collector both use context as their receiver, so they are
    // tied to this rig's lifetime.
    explicit Rig(EmulatorOptions options) : emulator(options), link(new qel::VirtualHidBus(&emulator))
    {
        qel::bindEveryAnswer(link, &context);
        QObject::connect(&link, &TQEL2::answerDecoded, &context,
                         [this](const qel::DecodedResponse& r) { answers.append(r); });
    }
    // Builds options that differ from the defaults only in the product string, which is where the
    // firmware number is given.
    explicit Rig(const QString& product) : Rig(withProduct(product)) {}

    static EmulatorOptions withProduct(const QString& product)
    {
        EmulatorOptions o;
        o.product = product;
        return o;
    }

    // Connected and the first status report seen.
    bool connect()
    {
        // Waits for the link to connect, then for the emulator to count its first input report,
        // then spins 20 ms more. That last wait's predicate is never true, and the comma
        // expression makes the step count as success anyway, so queued deliveries get time to run.
        return spinUntil([&] { return link.isConnected(); }, 3000) &&
               spinUntil([&] { return emulator.counters().inputReports > 0; }, 3000) &&
               (spinUntil([] { return false; }, 20), true);
    }

    // True once the read-out is no longer active or has failed; false if the timeout passes first.
    // After a failure readOutActive stays true, which is why both are checked.
    bool walkEnded(int timeoutMs = 10000)
    {
        return spinUntil([&] { return !link.readOutActive() || link.readOutFailed(); }, timeoutMs);
    }

    // Returns the first recorded answer with this code; idx or fdnr of -1 matches any value. The
    // pointer is into answers, so it is only valid until that list changes.
    const qel::DecodedResponse* find(quint8 code, int idx = -1, int fdnr = -1) const
    {
        for (const auto& r : answers)
            if (r.code == code && (idx < 0 || r.idx == idx) && (fdnr < 0 || r.fdnr == fdnr))
                return &r;
        return nullptr;
    }

    ModuleEmulator emulator;
    QObject context;
    TQEL2 link;
    QList<qel::DecodedResponse> answers;
};

} // namespace

// One firmware threshold: the firmware number, how many answers a full walk yields, and the code
// of the last answer.
struct WalkCase
{
    int firmware;
    int items;
    quint8 lastCode;
};

// Gives googletest a short description of the parameter for its failure messages.
void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << "firmware " << c.firmware;
}

class EmulatorWalk : public ::testing::TestWithParam<WalkCase>
{
};

// Every threshold of the firmware table: the walk reads exactly what the firmware knows, ends with the
// end-of-exchange command, and what the link reports is what the module holds.
TEST_P(EmulatorWalk, ReadsEveryItemTheFirmwareKnows)
{
    // The product string "QEL4M v.<firmware>" makes the emulator behave as that firmware.
    const WalkCase c = GetParam();
    Rig rig(QStringLiteral("QEL4M v.%1").arg(c.firmware));
    ASSERT_TRUE(rig.connect());
    // Values that only a correct decode of a correctly addressed item can return.
    rig.emulator.setPayload(0x8B, 9, 0, QByteArray("\x09\x2aLAST-PHONE     ", 17));
    rig.emulator.setPayload(0x90, 1, 63, QByteArray("\x01\x3fZone sixty-four ", 18));

    rig.link.startReadOut();
    ASSERT_TRUE(rig.walkEnded());
    EXPECT_FALSE(rig.link.readOutActive());
    EXPECT_FALSE(rig.link.readOutFailed());
    // The answer count and the last code follow the threshold table; for example, 4003 adds 98
    // answers over 4002 and ends at 0x9F.
    EXPECT_EQ(rig.answers.size(), c.items);
    EXPECT_EQ(rig.answers.last().code, c.lastCode);
    // A finished walk must also send the end-of-exchange command, and the link must never write
    // while the module is busy.
    EXPECT_TRUE(spinUntil([&] { return rig.emulator.endExchangeSeen(); }, 2000));
    EXPECT_EQ(rig.emulator.counters().writesWhileBusy, 0);

    const auto* phone = rig.find(0x8B, 9);
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(phone->cr, 0x2A);
    EXPECT_EQ(phone->text, QByteArray("LAST-PHONE"));
    const auto* name = rig.find(0x90, 63, 1);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, QByteArray("Zone sixty-four"));
    // The third name list grew from 32 to 64 names with 4003.
    const bool longList3 = c.firmware >= 4003;
    EXPECT_EQ(rig.find(0x90, 63, 3) != nullptr, longList3);
    // Index 31 of the third name list exists at every firmware; only index 63 depends on 4003.
    EXPECT_NE(rig.find(0x90, 31, 3), nullptr);
}

// Eight thresholds, each test named by its firmware number.
INSTANTIATE_TEST_SUITE_P(Thresholds, EmulatorWalk,
                         ::testing::Values(WalkCase{1021, 233, 0x96}, WalkCase{1022, 234, 0x97},
                                           WalkCase{1024, 235, 0x98}, WalkCase{1026, 247, 0x9B},
                                           WalkCase{2030, 249, 0x9C}, WalkCase{4002, 249, 0x9C},
                                           WalkCase{4003, 347, 0x9F}, WalkCase{4005, 348, 0xA0}),
                         [](const auto& info) { return std::to_string(info.param.firmware); });

// With a USB password set, the emulator demands it from connection on.
TEST(EmulatorEndToEnd, PasswordIsDemandedUntilTheRightOneIsGiven)
{
    EmulatorOptions o;
    o.usbPassword = "1234";
    Rig rig(o);
    ASSERT_TRUE(rig.connect());
    EXPECT_TRUE(rig.link.passwordRequired());

    // A module that demands its password does not answer reads: the walk runs into its watchdog.
    rig.link.setWatchdogInterval(100);
    // Short watchdog and first-answer timers make the unanswered walk fail within the 3 s wait.
    rig.link.setFirstAnswerInterval(20);
    rig.link.startReadOut();
    ASSERT_TRUE(rig.walkEnded(3000));
    EXPECT_TRUE(rig.link.readOutFailed());
    EXPECT_TRUE(rig.answers.isEmpty());

    // After the emulator counts the wrong attempt, 30 ms more lets its reply reach the link; the
    // password is still required.
    rig.link.sendUsbPassword("9999");
    spinUntil([&] { return rig.emulator.counters().passwordAttempts >= 1; }, 2000);
    spinUntil([] { return false; }, 30);
    EXPECT_TRUE(rig.link.passwordRequired());

    rig.link.sendUsbPassword("1234");
    ASSERT_TRUE(spinUntil([&] { return !rig.link.passwordRequired(); }, 2000));
    // The default watchdog is restored before the full walk, which yields 348 answers, the same
    // count as firmware 4005.
    rig.link.setWatchdogInterval(qel::ReadOutWalker::DefaultWatchdogMs);
    rig.link.startReadOut();
    ASSERT_TRUE(rig.walkEnded());
    EXPECT_FALSE(rig.link.readOutFailed());
    EXPECT_EQ(rig.answers.size(), 348);
}

// A wrong lock password raises errorFlag and keeps the settings locked; the right one unlocks them
// and clears the flag.
TEST(EmulatorEndToEnd, LockedSettingsOpenOnlyWithTheLockPassword)
{
    EmulatorOptions o;
    o.lockPassword = "open";
    Rig rig(o);
    ASSERT_TRUE(rig.connect());
    EXPECT_TRUE(rig.link.settingsLocked());
    EXPECT_FALSE(rig.link.errorFlag());

    rig.link.sendUsbPassword("shut");
    ASSERT_TRUE(spinUntil([&] { return rig.link.errorFlag(); }, 2000));
    EXPECT_TRUE(rig.link.settingsLocked());

    rig.link.sendUsbPassword("open");
    ASSERT_TRUE(spinUntil([&] { return !rig.link.settingsLocked(); }, 2000));
    EXPECT_FALSE(rig.link.errorFlag());
}

// The emulator removes itself after 40 reports, in the middle of the walk. The link then reports a
// disconnect and fails the read-out, while readOutActive stays true. It has fewer than 40 answers
// and no sends left queued.
TEST(EmulatorEndToEnd, RemovalMidWalkIsFlaggedAsAFailedReadOut)
{
    Rig rig(QStringLiteral("QEL4M v.4005"));
    ASSERT_TRUE(rig.connect());
    rig.link.setWatchdogInterval(150);
    bool disconnected = false;
    QObject::connect(&rig.link, &TQEL2::OnDisconnect, &rig.context, [&] { disconnected = true; });

    rig.emulator.removeAfterReports(40);
    rig.link.startReadOut();
    ASSERT_TRUE(spinUntil([&] { return disconnected; }, 5000));
    EXPECT_FALSE(rig.link.isConnected());
    ASSERT_TRUE(spinUntil([&] { return rig.link.readOutFailed(); }, 3000));
    EXPECT_TRUE(rig.link.readOutActive());
    EXPECT_LT(rig.answers.size(), 40);
    EXPECT_EQ(rig.link.pendingSends(), 0);
}

// A module that gives an answer again: every answer twice under consecutive sequence numbers, or every
// second request answered with the answer before it. Taking such an answer stores it twice and
// acknowledges it twice, and each acknowledgement is one more request. Each answer is taken once, the walk
// is a failed read-out, and it asks for nothing more.
TEST(EmulatorEndToEnd, AnAnswerGivenAgainIsTakenOnceAndFailsTheWalk)
{
    // Each fault is injected into a fresh rig after it connects, so the connect step is
    // unaffected.
    const struct
    {
        const char* fault;
        std::function<void(ModuleEmulator&)> inject;
    } cases[] = {
        {"every answer twice", [](ModuleEmulator& e) { e.setAnswerTwice(true); }},
        {"the previous answer repeated", [](ModuleEmulator& e) { e.setRepeatPreviousAnswer(2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        Rig rig(QStringLiteral("QEL4M v.4005"));
        ASSERT_TRUE(rig.connect());
        c.inject(rig.emulator);
        // Clearing the log here leaves only the walk's own requests in it.
        rig.emulator.clearOutputLog();
        rig.link.startReadOut();
        // If the walk has not ended, the failure is recorded and the next fault is still tried.
        if (!rig.walkEnded(20000)) { // a hang guard: it fails at the first answer given again
            ADD_FAILURE() << "the walk neither ended nor failed";
            continue;
        }
        EXPECT_TRUE(rig.link.readOutActive());
        EXPECT_TRUE(rig.link.readOutFailed());

        // Whatever was still in flight is answered; after that the module is asked nothing more.
        spinFor(200);
        // After 200 ms for in-flight answers to settle, the request count is sampled and must not
        // grow over another 300 ms.
        const int requests = rig.emulator.counters().readRequests;
        spinFor(300);
        EXPECT_EQ(rig.emulator.counters().readRequests, requests);
        EXPECT_EQ(rig.link.pendingSends(), 0);

        // Bytes 1 to 3 of each output report identify the request, and no request may appear twice
        // in the log.
        QSet<QByteArray> asked;
        for (const QByteArray& report : rig.emulator.outputLog()) {
            const QByteArray request = report.mid(1, 3);
            EXPECT_FALSE(asked.contains(request)) << "asked twice: " << request.toHex().toStdString();
            asked.insert(request);
        }
        // An answer's describe() text serves as its identity; no answer may be recorded twice, and
        // the walk stops short of the full 348.
        QSet<QString> taken;
        for (const qel::DecodedResponse& answer : rig.answers) {
            EXPECT_FALSE(taken.contains(answer.describe())) << "taken twice: " << answer.describe().toStdString();
            taken.insert(answer.describe());
        }
        EXPECT_LT(rig.answers.size(), 348);
    }
}

// A module that is slow to give its first answer keeps the walk alive for four first-answer ticks
// beyond the watchdog; one that never answers fails once they are spent.
TEST(EmulatorEndToEnd, FirstAnswerTimerHoldsOffTheWatchdog)
{
    Rig rig(QStringLiteral("QEL4M v.4005"));
    ASSERT_TRUE(rig.connect());
    // Same proportions as the real timers: each first-answer tick comes before the watchdog would expire.
    rig.link.setWatchdogInterval(150);
    rig.link.setFirstAnswerInterval(100);

    // The first answer comes after twice the watchdog time (but before the ticks are spent).
    rig.emulator.setTurnaroundMs(300);
    rig.link.startReadOut();
    // The first answer arrives before any failure, even though the turnaround is twice the
    // watchdog.
    ASSERT_TRUE(spinUntil([&] { return !rig.answers.isEmpty() || rig.link.readOutFailed(); }, 3000));
    EXPECT_FALSE(rig.link.readOutFailed());
    // A fast turnaround lets the rest of the walk finish with all 348 answers.
    rig.emulator.setTurnaroundMs(1);
    ASSERT_TRUE(rig.walkEnded());
    EXPECT_FALSE(rig.link.readOutFailed());
    EXPECT_EQ(rig.answers.size(), 348);

    // Never answering: failed once the ticks and the watchdog are spent.
    rig.answers.clear();
    // Answers were cleared first, so a mute module must leave the list empty once both timers are
    // spent.
    rig.link.setWatchdogInterval(60);
    rig.link.setFirstAnswerInterval(20);
    rig.emulator.setMute(true);
    rig.link.startReadOut();
    ASSERT_TRUE(spinUntil([&] { return rig.link.readOutFailed(); }, 3000));
    EXPECT_TRUE(rig.link.readOutActive());
    EXPECT_TRUE(rig.answers.isEmpty());
}

// A module that never clears Busy holds the queue, never the thread: timers keep ticking and nothing
// else is written until the module takes the report.
TEST(EmulatorEndToEnd, StuckBusyNeverBlocksTheThread)
{
    // With Busy stuck, the first report goes out and the other two stay queued.
    Rig rig(QStringLiteral("QEL4M v.4005"));
    ASSERT_TRUE(rig.connect());
    rig.emulator.setBusyStuck(true);
    const auto before = rig.emulator.counters().outputReports;

    rig.link.sendReport(ModuleRequests::setHour(12));
    rig.link.sendReport(ModuleRequests::text(Cmd::SetQELOwnerName, "first"));
    rig.link.sendReport(ModuleRequests::text(Cmd::SetQELOwnerName, "second"));
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(5);
    // The 5 ms ticker must reach at least 10 ticks in 200 ms, so the event loop keeps running
    // while the queue waits.
    spinUntil([] { return false; }, 200);
    EXPECT_GE(ticks, 10);
    EXPECT_EQ(rig.emulator.counters().outputReports, before + 1);
    EXPECT_EQ(rig.link.pendingSends(), 2);

    // Once Busy clears, the queue drains and exactly three reports have gone out in total.
    rig.emulator.setBusyStuck(false);
    ASSERT_TRUE(spinUntil([&] { return rig.link.pendingSends() == 0; }, 2000));
    ASSERT_TRUE(spinUntil([&] { return rig.emulator.counters().outputReports == before + 3; }, 2000));
    // Taken in order: the last name written is the one the module keeps.
    EXPECT_TRUE(spinUntil([&] { return rig.emulator.payload(0x89).trimmed() == "second"; }, 2000));
    EXPECT_EQ(rig.emulator.lastHour(), 12);
}

// What a set command stores is what a later read of the item returns: every set command goes out through
// the link's builder, the module stores it, and the read answer is decoded by the link.
TEST(EmulatorEndToEnd, EverySetIsReadBackAsItWasSet)
{
    // One set command: a label with its code, the send through the link, the code and two index
    // fields of the read request, and the check of the decoded answer. The read code is the set
    // code with the high bit set, for example set 0x0B is read as 0x8B.
    struct SetCase
    {
        const char* what;
        std::function<void(TQEL2&)> set;
        quint8 code, first, second;
        std::function<void(const qel::DecodedResponse&)> check;
    };
    const QByteArray cid = QByteArray::fromHex("1122334455");
    const QByteArray zone = QByteArray::fromHex("2a0102030405060708");
    const QByteArray alarm = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QByteArray key = QByteArray::fromHex("0102032020") + "key";
    const QByteArray help = QByteArray(40, 'h') + "7 chars";
    // Some values are stored in another form. A 60-byte APN is read back as 50 bytes, and the PIN
    // "1234" reads as dword 0x1234FFFF. Heartbeat (true, 0x0602) reads as 0x8602. The AES key
    // comes back followed by 8 zero bytes, and the zone record is read at index 42, its first byte
    // 0x2A.
    const SetCase cases[] = {
        {"0x00", [](TQEL2& l) { l.sendReport(ModuleRequests::text(Cmd::SetConnectionString, "1.2.3.4:5000")); }, 0x80,
         0, 0, [](auto& r) { EXPECT_EQ(r.text, "1.2.3.4:5000"); }},
        {"0x01", [](TQEL2& l) { l.sendReport(ModuleRequests::text(Cmd::SetAPN, QByteArray(60, 'a'))); }, 0x81, 0, 0,
         [](auto& r) { EXPECT_EQ(r.text, QByteArray(50, 'a')); }},
        {"0x02", [](TQEL2& l) { l.sendReport(ModuleRequests::text(Cmd::SetUserName, "user")); }, 0x82, 0, 0,
         [](auto& r) { EXPECT_EQ(r.text, "user"); }},
        {"0x03", [](TQEL2& l) { l.sendReport(ModuleRequests::text(Cmd::SetPassword, QByteArray(32, 'p'))); }, 0x83, 0,
         0, [](auto& r) { EXPECT_EQ(r.text, QByteArray(32, 'p')); }},
        {"0x04", [](TQEL2& l) { l.sendReport(ModuleRequests::dword(Cmd::SetTCPCR, 0x81020304)); }, 0x84, 0, 0,
         [](auto& r) { EXPECT_EQ(r.dword, 0x81020304u); }},
        {"0x05", [](TQEL2& l) { l.sendReport(ModuleRequests::text(Cmd::SetConnectionString2, "backup:1")); }, 0x85, 0,
         0, [](auto& r) { EXPECT_EQ(r.text, "backup:1"); }},
        {"0x07", [](TQEL2& l) { l.sendReport(ModuleRequests::text(Cmd::SetUSBPassword, "secret")); }, 0x87, 0, 0,
         [](auto& r) { EXPECT_EQ(r.text, "secret"); }},
        {"0x08", [](TQEL2& l) { l.sendReport(ModuleRequests::setReserveAccount(1, "12")); }, 0x88, 1, 0,
         [](auto& r) {
             EXPECT_EQ(r.idx, 1);
             // The reserve account "12" is read back as "1200".
             EXPECT_EQ(r.text, "1200");
         }},
        {"0x09", [](TQEL2& l) { l.sendReport(ModuleRequests::text(Cmd::SetQELOwnerName, "Owner")); }, 0x89, 0, 0,
         [](auto& r) { EXPECT_EQ(r.text, "Owner"); }},
        {"0x0A", [](TQEL2& l) { l.sendReport(ModuleRequests::dword(Cmd::SetQEL2CR, 0xA0B0C0D0)); }, 0x8A, 0, 0,
         [](auto& r) { EXPECT_EQ(r.dword, 0xA0B0C0D0u); }},
        {"0x0B", [](TQEL2& l) { l.sendReport(ModuleRequests::setPhoneNumber(7, 0x85, "+37061234567")); }, 0x8B, 7, 0,
         [](auto& r) {
             EXPECT_EQ(r.idx, 7);
             EXPECT_EQ(r.cr, 0x85);
             EXPECT_EQ(r.text, "+37061234567");
         }},
        {"0x0C", [](TQEL2& l) { l.sendReport(ModuleRequests::dword(Cmd::SetSMSPSTNCR, 0x00FF00FF)); }, 0x8C, 0, 0,
         [](auto& r) { EXPECT_EQ(r.dword, 0x00FF00FFu); }},
        {"0x0D", [](TQEL2& l) { l.sendReport(ModuleRequests::setSmsPhrase(18, "Alarm phrase 19!")); }, 0x8D, 18, 0,
         [](auto& r) {
             EXPECT_EQ(r.idx, 18);
             EXPECT_EQ(r.text, "Alarm phrase 19!");
         }},
        {"0x0E", [&](TQEL2& l) { l.sendReport(ModuleRequests::setHelpText(1, help)); }, 0x8E, 1, 0,
         [&](auto& r) {
             EXPECT_EQ(r.idx, 1);
             // Index 1 keeps all 47 bytes of the help text, while index 2 keeps only the first 46.
             EXPECT_EQ(r.text, help);
         }},
        {"0x0E index 2", [&](TQEL2& l) { l.sendReport(ModuleRequests::setHelpText(2, help)); }, 0x8E, 2, 0,
         [&](auto& r) { EXPECT_EQ(r.text, help.left(46)); }},
        {"0x0F", [&](TQEL2& l) { l.sendReport(ModuleRequests::setInputSetting(5, 0x21, 3, 9, 3000, cid)); }, 0x8F, 5, 0,
         [&](auto& r) {
             EXPECT_EQ(r.idx, 5);
             EXPECT_EQ(r.cr, 0x21);
             EXPECT_EQ(r.violations, 3);
             EXPECT_EQ(r.sensitivity, 9);
             EXPECT_EQ(r.word, 3000);
             EXPECT_EQ(r.data, cid);
         }},
        {"0x10", [](TQEL2& l) { l.sendReport(ModuleRequests::setItemName(4, 7, "Hall")); }, 0x90, 4, 7,
         [](auto& r) {
             EXPECT_EQ(r.fdnr, 4);
             EXPECT_EQ(r.idx, 7);
             EXPECT_EQ(r.text, "Hall");
         }},
        {"0x11", [](TQEL2& l) { l.sendReport(ModuleRequests::setPgmPhoneNumber(31, 0x03, "860000000")); }, 0x91, 31, 0,
         [](auto& r) {
             EXPECT_EQ(r.idx, 31);
             EXPECT_EQ(r.cr, 0x03);
             EXPECT_EQ(r.text, "860000000");
         }},
        {"0x12", [](TQEL2& l) { l.sendReport(ModuleRequests::setOutputSetting(3, 0xC0, 600)); }, 0x92, 3, 0,
         [](auto& r) {
             EXPECT_EQ(r.idx, 3);
             EXPECT_EQ(r.cr, 0xC0);
             EXPECT_EQ(r.word, 600);
         }},
        {"0x13", [](TQEL2& l) { l.sendReport(ModuleRequests::setInputSmsText(5, "Door open")); }, 0x93, 5, 0,
         [](auto& r) {
             EXPECT_EQ(r.idx, 5);
             EXPECT_EQ(r.text, "Door open");
         }},
        {"0x14", [](TQEL2& l) { l.sendReport(ModuleRequests::setAccessPin("1234")); }, 0x94, 0, 0,
         [](auto& r) { EXPECT_EQ(r.dword, 0x1234FFFFu); }},
        {"0x15", [](TQEL2& l) { l.sendReport(ModuleRequests::setSmsBackupPhoneNumber(0, "112")); }, 0x95, 0, 0,
         [](auto& r) { EXPECT_EQ(r.text, "112"); }},
        {"0x16", [](TQEL2& l) { l.sendReport(ModuleRequests::setAdditionalSmsText(1, "Extra")); }, 0x96, 1, 0,
         [](auto& r) {
             EXPECT_EQ(r.idx, 1);
             EXPECT_EQ(r.text, "Extra");
         }},
        {"0x18", [](TQEL2& l) { l.sendReport(ModuleRequests::text(Cmd::SetSIMpin, "0000")); }, 0x98, 0, 0,
         [](auto& r) { EXPECT_EQ(r.text, "0000"); }},
        {"0x19", [](TQEL2& l) { l.sendReport(ModuleRequests::setHeartbeatEventId(true, 0x0602)); }, 0x99, 0, 0,
         [](auto& r) { EXPECT_EQ(r.word, 0x8602); }},
        {"0x1A", [](TQEL2& l) { l.sendReport(ModuleRequests::setPhoneNumberAdditionalCr(9, 0x5A)); }, 0x9A, 9, 0,
         [](auto& r) {
             EXPECT_EQ(r.idx, 9);
             EXPECT_EQ(r.cr, 0x5A);
             // Setting only the additional cr leaves the item's text empty.
             EXPECT_TRUE(r.text.isEmpty());
         }},
        {"0x1B", [](TQEL2& l) { l.sendReport(ModuleRequests::dword(Cmd::SetCPCR, 0x80000001)); }, 0x9B, 0, 0,
         [](auto& r) { EXPECT_EQ(r.dword, 0x80000001u); }},
        {"0x1C", [&](TQEL2& l) { l.sendReport(ModuleRequests::setAes128Key(1, key)); }, 0x9C, 1, 0,
         [&](auto& r) {
             EXPECT_EQ(r.idx, 1);
             EXPECT_EQ(r.text.toHex(), (key + QByteArray(8, '\0')).toHex());
         }},
        {"0x1D", [&](TQEL2& l) { l.sendReport(ModuleRequests::setZoneVoiceIndex(zone)); }, 0x9D, 42, 0,
         [&](auto& r) { EXPECT_EQ(r.data.toHex(), zone.toHex()); }},
        {"0x1E", [](TQEL2& l) { l.sendReport(ModuleRequests::word(Cmd::SetPSTNKissOff, 0xABCD)); }, 0x9E, 0, 0,
         [](auto& r) { EXPECT_EQ(r.word, 0xABCD); }},
        {"0x1F", [&](TQEL2& l) { l.sendReport(ModuleRequests::setAlarmSettings(alarm)); }, 0x9F, 0, 0,
         [&](auto& r) { EXPECT_EQ(r.data.toHex(), alarm.toHex()); }},
    };

    // All cases share one rig and run in turn. Each waits for the emulator to store exactly one
    // more set, clears answers, then requests the item and expects exactly one answer with the
    // read code.
    Rig rig(QStringLiteral("QEL4M v.4005"));
    ASSERT_TRUE(rig.connect());
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto stored = rig.emulator.counters().storedSets;
        c.set(rig.link);
        ASSERT_TRUE(spinUntil([&] { return rig.emulator.counters().storedSets == stored + 1; }, 2000));
        rig.answers.clear();
        rig.link.sendReport(ModuleRequests::requestItem(c.code, c.first, c.second));
        ASSERT_TRUE(spinUntil([&] { return !rig.answers.isEmpty(); }, 2000));
        ASSERT_EQ(rig.answers.size(), 1);
        EXPECT_EQ(rig.answers[0].code, c.code);
        c.check(rig.answers[0]);
    }
}
