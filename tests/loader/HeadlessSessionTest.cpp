// The loader's jobs without windows (the command line's read, write and reset) against a module that goes
// away, comes back or answers out of turn. The link keeps its own watchdog times here, so a job that waits
// for them instead of noticing the removal shows up as a late end.
#include "HeadlessSession.h"
#include "CompleteConfiguration.h"
#include "ModuleEmulator.h"
#include "SpinUntil.h"
#include "TQEL2.h"
#include "VirtualHidBus.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace qel;

namespace {

// Generous for a loaded machine, yet far below the link's 6 s watchdog that a missed removal waits for.
constexpr int RemovalNoticedWithinMs = 2000;

emu::EmulatorOptions quickModule()
{
    emu::EmulatorOptions o;
    o.turnaroundMs = 0;
    return o;
}

struct SessionRig
{
    SessionRig() : emulator(quickModule())
    {
        bus = new VirtualHidBus(&emulator);
        link = std::make_unique<TQEL2>(bus);
        link->setPacingInterval(1);
        loader::LoaderOptions o;
        o.writableDir = dir.path();
        o.timings.statusLightsMs = 20;
        o.timings.identifyMs = 20;
        o.timings.lockCheckMs = 50;
        o.timings.outputPanelsMs = 10;
        session = std::make_unique<loader::HeadlessSession>(link.get(), &model, o, std::nullopt);
        QObject::connect(&session->controller(), &loader::LoaderController::disconnected, &session->controller(),
                         [this] { sinceRemoval.start(); });
    }
    ~SessionRig()
    {
        session.reset();
        link.reset();
    }
    loader::LoaderController& controller() { return session->controller(); }
    void plugBackIn()
    {
        emulator.plugBackIn();
        bus->plugIn();
    }

    QTemporaryDir dir;
    emu::ModuleEmulator emulator;
    VirtualHidBus* bus = nullptr;
    std::unique_ptr<TQEL2> link;
    config::ConfigModel model;
    std::unique_ptr<loader::HeadlessSession> session;
    QElapsedTimer sinceRemoval;
};

enum class Job { Read, Write, Reset };
enum class When { AtOnce, InTheJob, InTheVerifyingReadOut };

struct RemovalCase
{
    const char* name;
    Job job;
    When when;
    int afterReports; // reports the module still takes once the moment has come
    const char* error;
};

// The first report after the connect is the hour; the read-out starts a tick later.
const RemovalCase RemovalCases[] = {
    {"right after appearing", Job::Read, When::AtOnce, 1, "went away"},
    {"in the middle of the read-out", Job::Read, When::AtOnce, 60, "of 348 items (the module went away)"},
    {"in the middle of the write", Job::Write, When::InTheJob, 50, "went away during the write (50 of "},
    {"in the write's verifying read-out", Job::Write, When::InTheVerifyingReadOut, 40,
     "the write was completed, but the module went away during the verifying read-out: only the verification is "
     "missing"},
    {"in the middle of the factory reset", Job::Reset, When::InTheJob, 30, "went away during the write (30 of "},
    {"in the reset's verifying read-out", Job::Reset, When::InTheVerifyingReadOut, 40,
     "the factory reset was completed, but the module went away during the verifying read-out"},
};

} // namespace

TEST(HeadlessSession, RemovalEndsEveryJobAtOnceWithWhatWasDone)
{
    for (const RemovalCase& c : RemovalCases) {
        SCOPED_TRACE(c.name);
        SessionRig rig;
        QString error;
        if (c.job == Job::Read) {
            rig.emulator.removeAfterReports(c.afterReports);
            EXPECT_FALSE(rig.session->connectAndRead(5000, &error));
        } else {
            ASSERT_TRUE(rig.session->connectAndRead(5000, &error)) << error.toStdString();
            fillModel(rig.model, &rig.controller().userPanel());
            if (c.when == When::InTheJob)
                rig.emulator.removeAfterReports(c.afterReports);
            else
                QObject::connect(&rig.controller(), &loader::LoaderController::readOutStarted, &rig.controller(),
                                 [&] { rig.emulator.removeAfterReports(c.afterReports); });
            const bool ok = c.job == Job::Write ? rig.session->fullWrite(&error) : rig.session->factoryReset(&error);
            EXPECT_FALSE(ok);
        }
        ASSERT_TRUE(rig.sinceRemoval.isValid()) << "the module never went away: " << error.toStdString();
        EXPECT_LT(rig.sinceRemoval.elapsed(), RemovalNoticedWithinMs);
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
        EXPECT_FALSE(error.contains(QLatin1String("no module appeared"))) << error.toStdString();
        EXPECT_FALSE(rig.link->isConnected());
    }
}

// The module unplugged during the first read-out and plugged back in: the session reads the new
// connection and writes to it; the earlier removal ends nothing of it.
TEST(HeadlessSession, ModulePluggedBackInIsReadAndWrittenAsNew)
{
    SessionRig rig;
    rig.emulator.removeAfterReports(60);
    QString error;
    ASSERT_FALSE(rig.session->connectAndRead(5000, &error));
    EXPECT_TRUE(error.contains(QLatin1String("went away"))) << error.toStdString();

    rig.plugBackIn();
    ASSERT_TRUE(rig.session->connectAndRead(5000, &error)) << error.toStdString();
    fillModel(rig.model, &rig.controller().userPanel());
    rig.emulator.clearOutputLog();
    ASSERT_TRUE(rig.session->fullWrite(&error)) << error.toStdString();
    EXPECT_EQ(rig.emulator.payload(0x89).trimmed(), "Owner Name");
}

// Answers that name another item than the one asked for move the walk on past the items in between; the
// walk then ends without them. Such a read-out is not taken as the module's settings.
TEST(HeadlessSession, ReadOutWithoutAnAnswerForEveryItemIsIncomplete)
{
    SessionRig rig;
    // Connection string 2 is answered as the USB password: both further connection strings are skipped.
    rig.emulator.setWrongItem(emu::ItemRedirect{emu::ItemMatch{0x85}, 0x87});
    QString error;
    EXPECT_FALSE(rig.session->connectAndRead(5000, &error));
    EXPECT_TRUE(error.contains(QLatin1String("incomplete: 346 of 348 items")));
    EXPECT_TRUE(error.contains(QLatin1String("missing: OnConnectionString2, OnConnectionString3")))
        << error.toStdString();
}
