/*
 * Exercises both HID bus implementations through their HidBus signals. VirtualHidBus runs over a
 * ScriptedDevice whose reports are sent from other threads; they must come out on the bus's own
 * thread, in order, and only for a taken device. HidapiBus runs against the machine's real
 * devices: polling announces each one once, and a path that cannot be opened is refused. Delivery
 * is queued, so the tests spin the event loop with QTest waits or processEvents before checking.
 */
#include "HidapiBus.h"
#include "ScriptedDevice.h"
#include "VirtualHidBus.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <thread>

// A producer thread sends 2000 reports, each numbered big-endian in bytes 1 and 2; for example, i
// = 300 is sent as 0x01, 0x2C. The slot records whether every delivery ran on the bus's thread and
// notes the numbers in arrival order.
TEST(VirtualHidBus, ReportsFromTheDevicesThreadArriveOnTheBusThreadInOrder)
{
    ScriptedDevice device;
    qel::VirtualHidBus bus(&device);
    ASSERT_TRUE(bus.takeDevice(qel::VirtualHidBus::DeviceId));
    QList<int> seen;
    bool onBusThread = true;
    QObject::connect(&bus, &qel::HidBus::inputReport, [&](const QByteArray& body) {
        onBusThread = onBusThread && QThread::currentThread() == bus.thread();
        seen.append((quint8(body[1]) << 8) | quint8(body[2]));
    });
    constexpr int Count = 2000;
    std::thread producer([&] {
        for (int i = 0; i < Count; ++i) {
            QByteArray body(63, '\0');
            body[1] = char(i >> 8);
            body[2] = char(i & 0xFF);
            device.sendInput(body);
        }
    });
    producer.join();
    // Joining the producer only ends the sends. Deliveries are still queued, so the test waits up
    // to 5 s for all 2000.
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == Count; }, 5000));
    EXPECT_TRUE(onBusThread);
    for (int i = 0; i < Count; ++i)
        ASSERT_EQ(seen[i], i);
}

// Before takeDevice the device's status report is not delivered and writeReport fails. An unknown
// id is refused. After the device is taken, one write reaches it and one status report is
// delivered.
TEST(VirtualHidBus, OnlyTheTakenDeviceDeliversAndAWriteNeedsIt)
{
    ScriptedDevice device;
    qel::VirtualHidBus bus(&device);
    QSignalSpy reports(&bus, &qel::HidBus::inputReport);
    device.sendStatus(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.size(), 0);
    EXPECT_FALSE(bus.writeReport(QByteArray(64, '\0')));
    EXPECT_FALSE(bus.takeDevice("other"));
    ASSERT_TRUE(bus.takeDevice(qel::VirtualHidBus::DeviceId));
    EXPECT_TRUE(bus.writeReport(QByteArray(64, '\0')));
    device.sendStatus(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(device.writeCount(), 1);
}

// The device removes itself from another thread; the bus then announces deviceRemoved, drops the
// taken device and lists no devices.
TEST(VirtualHidBus, ADeviceThatRemovesItselfIsGivenBackAndAnnounced)
{
    ScriptedDevice device;
    qel::VirtualHidBus bus(&device);
    QSignalSpy removed(&bus, &qel::HidBus::deviceRemoved);
    ASSERT_TRUE(bus.takeDevice(qel::VirtualHidBus::DeviceId));
    std::thread([&] { device.removeItself(); }).join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return removed.size() == 1; }, 1000));
    EXPECT_FALSE(bus.hasTakenDevice());
    EXPECT_TRUE(bus.devices().isEmpty());
}

TEST(HidapiBus, PollsWithoutDevicesAndRefusesAPathThatCannotBeOpened)
{
    qel::HidapiBus bus;
    bus.setPollInterval(20);
    QSignalSpy arrived(&bus, &qel::HidBus::deviceArrived);
    QTest::qWait(60);
    // Whatever HID devices this machine has arrive once, not on every poll.
    const qsizetype first = arrived.size();
    EXPECT_EQ(first, bus.devices().size());
    QTest::qWait(60);
    EXPECT_EQ(arrived.size(), first);
    EXPECT_FALSE(bus.takeDevice("/dev/no-such-hidraw"));
    EXPECT_FALSE(bus.hasTakenDevice());
    EXPECT_FALSE(bus.writeReport(QByteArray(64, '\0')));
}
