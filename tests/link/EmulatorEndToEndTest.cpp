// The real link against the real emulated module, through the in-process HID bus: the device answers
// from its own thread, so every report crosses to the GUI thread as it would from hidapi.

#include "AnswerBinding.h"
#include "LinkFixture.h"
#include "ModuleEmulator.h"

#include <QElapsedTimer>

using qel::TQEL2;
using qel::emu::EmulatorOptions;
using qel::emu::ModuleEmulator;

namespace {

struct Rig
{
    explicit Rig(EmulatorOptions options) : emulator(options), link(new qel::VirtualHidBus(&emulator))
    {
        qel::BindEveryAnswer(link, &context);
        QObject::connect(&link, &TQEL2::answerDecoded, &context,
                         [this](const qel::DecodedResponse& r) { answers.append(r); });
    }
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
        return spinUntil([&] { return link.Connected(); }, 3000) &&
               spinUntil([&] { return emulator.counters().inputReports > 0; }, 3000) &&
               (spinUntil([] { return false; }, 20), true);
    }

    bool walkEnded(int timeoutMs = 10000)
    {
        return spinUntil([&] { return !link.ReadOutActive() || link.ReadOutFailed(); }, timeoutMs);
    }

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

struct WalkCase
{
    int firmware;
    int items;
    quint8 lastCode;
};

class EmulatorWalk : public ::testing::TestWithParam<WalkCase>
{
};

// Every threshold of the firmware table: the walk reads exactly what the firmware knows, ends with the
// end-of-exchange command, and what the link reports is what the module holds.
TEST_P(EmulatorWalk, ReadsEveryItemTheFirmwareKnows)
{
    const WalkCase c = GetParam();
    Rig rig(QStringLiteral("QEL4M v.%1").arg(c.firmware));
    ASSERT_TRUE(rig.connect());
    // Values that only a correct decode of a correctly addressed item can return.
    rig.emulator.setPayload(0x8B, 9, 0, QByteArray("\x09\x2aLAST-PHONE     ", 17));
    rig.emulator.setPayload(0x90, 1, 63, QByteArray("\x01\x3fZone sixty-four ", 18));

    rig.link.StartReadOut();
    ASSERT_TRUE(rig.walkEnded());
    EXPECT_FALSE(rig.link.ReadOutActive());
    EXPECT_FALSE(rig.link.ReadOutFailed());
    EXPECT_EQ(rig.answers.size(), c.items);
    EXPECT_EQ(rig.answers.last().code, c.lastCode);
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
    EXPECT_NE(rig.find(0x90, 31, 3), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, EmulatorWalk,
                         ::testing::Values(WalkCase{1021, 233, 0x96}, WalkCase{1022, 234, 0x97},
                                           WalkCase{1024, 235, 0x98}, WalkCase{1026, 247, 0x9B},
                                           WalkCase{2030, 249, 0x9C}, WalkCase{4002, 249, 0x9C},
                                           WalkCase{4003, 347, 0x9F}, WalkCase{4005, 348, 0xA0}),
                         [](const auto& info) { return std::to_string(info.param.firmware); });

TEST(EmulatorEndToEnd, PasswordIsDemandedUntilTheRightOneIsGiven)
{
    EmulatorOptions o;
    o.usbPassword = "1234";
    Rig rig(o);
    ASSERT_TRUE(rig.connect());
    EXPECT_TRUE(rig.link.PasswordRequired());

    // A module that demands its password does not answer reads: the walk runs into its watchdog.
    rig.link.setWatchdogInterval(100);
    rig.link.setFirstAnswerInterval(20);
    rig.link.StartReadOut();
    ASSERT_TRUE(rig.walkEnded(3000));
    EXPECT_TRUE(rig.link.ReadOutFailed());
    EXPECT_TRUE(rig.answers.isEmpty());

    rig.link.SendUSBPassword("9999");
    spinUntil([&] { return rig.emulator.counters().passwordAttempts >= 1; }, 2000);
    spinUntil([] { return false; }, 30);
    EXPECT_TRUE(rig.link.PasswordRequired());

    rig.link.SendUSBPassword("1234");
    ASSERT_TRUE(spinUntil([&] { return !rig.link.PasswordRequired(); }, 2000));
    rig.link.setWatchdogInterval(TQEL2::DefaultWatchdogMs);
    rig.link.StartReadOut();
    ASSERT_TRUE(rig.walkEnded());
    EXPECT_FALSE(rig.link.ReadOutFailed());
    EXPECT_EQ(rig.answers.size(), 348);
}

TEST(EmulatorEndToEnd, LockedSettingsOpenOnlyWithTheLockPassword)
{
    EmulatorOptions o;
    o.lockPassword = "open";
    Rig rig(o);
    ASSERT_TRUE(rig.connect());
    EXPECT_TRUE(rig.link.SettingsLocked());
    EXPECT_FALSE(rig.link.ErrorFlag());

    rig.link.SendUSBPassword("shut");
    ASSERT_TRUE(spinUntil([&] { return rig.link.ErrorFlag(); }, 2000));
    EXPECT_TRUE(rig.link.SettingsLocked());

    rig.link.SendUSBPassword("open");
    ASSERT_TRUE(spinUntil([&] { return !rig.link.SettingsLocked(); }, 2000));
    EXPECT_FALSE(rig.link.ErrorFlag());
}

TEST(EmulatorEndToEnd, RemovalMidWalkIsFlaggedAsAFailedReadOut)
{
    Rig rig(QStringLiteral("QEL4M v.4005"));
    ASSERT_TRUE(rig.connect());
    rig.link.setWatchdogInterval(150);
    bool disconnected = false;
    QObject::connect(&rig.link, &TQEL2::OnDisconnect, &rig.context, [&] { disconnected = true; });

    rig.emulator.removeAfterReports(40);
    rig.link.StartReadOut();
    ASSERT_TRUE(spinUntil([&] { return disconnected; }, 5000));
    EXPECT_FALSE(rig.link.Connected());
    ASSERT_TRUE(spinUntil([&] { return rig.link.ReadOutFailed(); }, 3000));
    EXPECT_TRUE(rig.link.ReadOutActive());
    EXPECT_LT(rig.answers.size(), 40);
    EXPECT_EQ(rig.link.PendingSends(), 0);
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
    rig.link.StartReadOut();
    ASSERT_TRUE(spinUntil([&] { return !rig.answers.isEmpty() || rig.link.ReadOutFailed(); }, 3000));
    EXPECT_FALSE(rig.link.ReadOutFailed());
    rig.emulator.setTurnaroundMs(1);
    ASSERT_TRUE(rig.walkEnded());
    EXPECT_FALSE(rig.link.ReadOutFailed());
    EXPECT_EQ(rig.answers.size(), 348);

    // Never answering: failed once the ticks and the watchdog are spent.
    rig.answers.clear();
    rig.link.setWatchdogInterval(60);
    rig.link.setFirstAnswerInterval(20);
    rig.emulator.setMute(true);
    rig.link.StartReadOut();
    ASSERT_TRUE(spinUntil([&] { return rig.link.ReadOutFailed(); }, 3000));
    EXPECT_TRUE(rig.link.ReadOutActive());
    EXPECT_TRUE(rig.answers.isEmpty());
}

// A module that never clears Busy holds the queue, never the thread: timers keep ticking and nothing
// else is written until the module takes the report.
TEST(EmulatorEndToEnd, StuckBusyNeverBlocksTheThread)
{
    Rig rig(QStringLiteral("QEL4M v.4005"));
    ASSERT_TRUE(rig.connect());
    rig.emulator.setBusyStuck(true);
    const auto before = rig.emulator.counters().outputReports;

    rig.link.SetHour(12);
    rig.link.SetQELOwnerName("first");
    rig.link.SetQELOwnerName("second");
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(5);
    spinUntil([] { return false; }, 200);
    EXPECT_GE(ticks, 10);
    EXPECT_EQ(rig.emulator.counters().outputReports, before + 1);
    EXPECT_EQ(rig.link.PendingSends(), 2);

    rig.emulator.setBusyStuck(false);
    ASSERT_TRUE(spinUntil([&] { return rig.link.PendingSends() == 0; }, 2000));
    ASSERT_TRUE(spinUntil([&] { return rig.emulator.counters().outputReports == before + 3; }, 2000));
    // Taken in order: the last name written is the one the module keeps.
    EXPECT_TRUE(spinUntil([&] { return rig.emulator.payload(0x89).trimmed() == "second"; }, 2000));
    EXPECT_EQ(rig.emulator.lastHour(), 12);
}
