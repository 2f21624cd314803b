// The USB path: HidapiBus, its reader thread, enumeration, arrival and removal, against a stand-in for the
// hidapi library that plays modules with the emulator's firmware (HidapiStandIn).

#include "HidapiBus.h"
#include "AnswerBinding.h"
#include "HidapiStandIn.h"
#include "ModuleEmulator.h"
#include "SpinUntil.h"
#include "TQEL2.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int PollMs = 50;

struct UsbBench : ::testing::Test
{
    ~UsbBench() override { hidapistandin::reset(); }
    qel::emu::ModuleEmulator& plug(const QString& path, const QString& serial)
    {
        qel::emu::EmulatorOptions o;
        o.serial = serial;
        modules.push_back(std::make_unique<qel::emu::ModuleEmulator>(o));
        hidapistandin::plug(path, modules.back().get());
        return *modules.back();
    }
    static qel::HidapiBus* bus(const QString& onlyPath = {})
    {
        auto* b = new qel::HidapiBus;
        b->setPollInterval(PollMs);
        b->setDevicePath(onlyPath);
        return b;
    }
    std::vector<std::unique_ptr<qel::emu::ModuleEmulator>> modules;
};

} // namespace

// Several modules are enumerated and each arrives; a bus kept to one path sees and takes only that module.
TEST_F(UsbBench, SeveralModulesArriveAndABusKeptToOnePathTakesThatOne)
{
    plug("/dev/hidraw-a", "QEL000501");
    plug("/dev/hidraw-b", "QEL000502");
    {
        qel::HidapiBus* all = bus();
        QSignalSpy arrived(all, &qel::HidBus::deviceArrived);
        qel::TQEL2 link(all);
        ASSERT_TRUE(spinUntil([&] { return link.isConnected(); }, 2000));
        EXPECT_EQ(arrived.size(), 2);
        EXPECT_EQ(all->devices().size(), 2);
        EXPECT_EQ(link.serialString(), "QEL000501");
    }
    EXPECT_EQ(hidapistandin::openHandles(), 0) << "the link gave its module back";
    qel::TQEL2 link(bus("/dev/hidraw-b"));
    ASSERT_TRUE(spinUntil([&] { return link.isConnected(); }, 2000));
    EXPECT_EQ(link.serialString(), "QEL000502");
    EXPECT_EQ(link.bus()->devices().size(), 1);
}

// Reports cross the reader thread both ways: a whole read-out; a module pulled during the next one is
// noticed by its failed read, the link drops it and the handle is closed.
TEST_F(UsbBench, AReadOutAndAModulePulledWhileItIsRead)
{
    qel::emu::ModuleEmulator& module = plug("/dev/hidraw-a", "QEL000511");
    qel::TQEL2 link(bus());
    QObject context;
    qel::bindEveryAnswer(link, &context);
    int answers = 0;
    QObject::connect(&link, &qel::TQEL2::answerDecoded, &context, [&] { ++answers; });
    ASSERT_TRUE(spinUntil([&] { return link.isConnected(); }, 2000));
    spinFor(100);
    link.startReadOut();
    ASSERT_TRUE(spinUntil([&] { return !link.readOutActive() || link.readOutFailed(); }, 20000));
    EXPECT_FALSE(link.readOutFailed());
    const int whole = answers;
    EXPECT_GT(whole, 100);
    EXPECT_EQ(module.counters().writesWhileBusy, 0);

    QSignalSpy disconnected(&link, &qel::TQEL2::OnDisconnect);
    answers = 0;
    link.startReadOut();
    ASSERT_TRUE(spinUntil([&] { return answers >= 20; }, 5000));
    hidapistandin::unplug("/dev/hidraw-a");
    ASSERT_TRUE(spinUntil([&] { return !link.isConnected(); }, 2000));
    EXPECT_EQ(disconnected.size(), 1);
    EXPECT_LT(answers, whole);
    EXPECT_FALSE(link.bus()->hasTakenDevice());
    EXPECT_EQ(hidapistandin::openHandles(), 0);
}

// A module that cannot be opened (no permission) is not taken, and the bus says why, naming the udev rule;
// once it can be opened it is taken.
TEST_F(UsbBench, AModuleThatCannotBeOpenedNamesTheUdevRule)
{
    plug("/dev/hidraw-a", "QEL000521");
    hidapistandin::denyOpen("/dev/hidraw-a");
    qel::TQEL2 link(bus());
    ASSERT_TRUE(spinUntil([&] { return link.bus()->unreachable().has_value(); }, 2000));
    EXPECT_FALSE(link.isConnected());
    const QString problem = link.bus()->unreachable().value_or(QString());
    EXPECT_TRUE(problem.contains("/dev/hidraw-a")) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QLatin1String(qel::HidapiBus::UdevRule))) << problem.toStdString();
    EXPECT_TRUE(problem.contains("permission")) << problem.toStdString();

    // Pulled, the problem goes with it.
    hidapistandin::unplug("/dev/hidraw-a");
    EXPECT_TRUE(spinUntil([&] { return !link.bus()->unreachable(); }, 2000));
}
