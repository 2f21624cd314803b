/*
 * Tests HidSocketBus, which reaches a module through a local socket whose peer sends ARRIVE, INPUT
 * and REMOVE messages and receives OUTPUT reports, all in HidSocketMessage framing. The fixture
 * plays that peer with a QLocalServer in a temporary directory, and startLink hands a new bus to a
 * TQEL2 link. Tests accept the bus's connection, send encoded messages and poll the link or the
 * decoded outputs through the event loop. They cover arrival, reports both ways, removal, devices
 * with other ids, a closed connection, connect retries, skipped messages and the path taken from
 * the environment.
 */
#include "HidSocketBus.h"
#include "HidSocketMessage.h"
#include "ModuleRequests.h"
#include "TQEL2.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using qel::HidDeviceInfo;
using qel::HidSocketBus;
using qel::HidSocketMessage;
using qel::ModuleRequests;
using qel::TQEL2;
using qel::protocol::Cmd;

namespace {

// The defaults are a module the link takes; the test with another vendor id shows a device it
// announces but leaves alone.
HidDeviceInfo device(quint16 vid = 0x6B72, quint16 pid = 0x4756, QString product = "QEL4M v.4005")
{
    HidDeviceInfo d;
    d.vendorId = vid;
    d.productId = pid;
    d.productString = product;
    d.serialString = "SOCK42";
    return d;
}

QByteArray input(quint8 status, const QByteArray& rest = {})
{
    // input() fits the status byte plus rest to the 63-byte input size, and encode() puts the
    // 3-byte header in front.
    return HidSocketMessage::input(QByteArray(1, char(status)) + rest).encode();
}

} // namespace

// A peer on a QLocalServer, speaking the framing through the same codec.
class HidSocketBusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath("module.sock");
    }
    void TearDown() override
    {
        // The link goes first, while the server still exists; the fixture never deletes the bus it
        // passed to the link.
        m_link.reset();
        m_server.close();
    }

    void listen() { ASSERT_TRUE(m_server.listen(m_path)); }
    void startLink()
    {
        auto* bus = new HidSocketBus(m_path);
        // With a 20 ms interval, the 100 ms wait in RetriesUntilAPeerListens covers several failed
        // connect attempts.
        bus->setRetryInterval(20);
        m_link = std::make_unique<TQEL2>(bus);
    }
    QLocalSocket* accept()
    {
        // waitForNewConnection(0) checks once without blocking; if nothing is pending, qWaitFor
        // runs the event loop for up to 3 s so the bus can get its connect attempt through.
        if (!m_server.hasPendingConnections() && !m_server.waitForNewConnection(0)) {
            if (!QTest::qWaitFor([&] { return m_server.hasPendingConnections(); }, 3000))
                return nullptr;
        }
        return m_server.nextPendingConnection();
    }
    void send(QLocalSocket* peer, const QByteArray& bytes)
    {
        peer->write(bytes);
        peer->flush();
    }
    // OUTPUT messages the peer has received so far.
    QList<QByteArray> outputs(QLocalSocket* peer)
    {
        // Bytes pile up in m_received, so a message split across reads decodes on a later call.
        m_received += peer->readAll();
        for (const HidSocketMessage& m : HidSocketMessage::takeAll(m_received))
            if (m.type() == HidSocketMessage::Type::Output)
                m_written.append(m.report());
        // m_written keeps every OUTPUT seen so far, so callers compare totals, as the check for 1
        // after REMOVE does.
        return m_written;
    }

    QTemporaryDir m_dir;
    QString m_path;
    QLocalServer m_server;
    std::unique_ptr<TQEL2> m_link;
    QByteArray m_received;
    QList<QByteArray> m_written;
};

TEST_F(HidSocketBusTest, ModuleArrivesTalksAndLeavesOverTheSocket)
{
    listen();
    startLink();
    QLocalSocket* peer = accept();
    ASSERT_NE(peer, nullptr);
    // The bus has not taken a device yet, so this input must not make the link connected.
    send(peer, input(0x00)); // before ARRIVE: ignored
    send(peer, HidSocketMessage::arrive(device()).encode());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_link->isConnected(); }, 2000));
    EXPECT_EQ(m_link->productString(), "QEL4M v.4005");
    EXPECT_EQ(m_link->serialString(), "SOCK42");
    // The firmware version is the number after "v." in the product string of the ARRIVE.
    EXPECT_EQ(m_link->firmwareVersion(), 4005);

    QSignalSpy apn(m_link.get(), &TQEL2::OnAPN);
    // The link writes only after its first report, so this status-only input lets the queued
    // SetAPN go out.
    send(peer, input(0x00)); // first report after connect
    m_link->sendReport(ModuleRequests::text(Cmd::SetAPN, "internet"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return outputs(peer).size() == 1; }, 2000));
    const QByteArray report = m_written[0];
    ASSERT_EQ(report.size(), 64);
    // Byte 0 is the report ID 0x00 and byte 1 the SetAPN command 0x01, followed by the text.
    EXPECT_EQ(report.left(10), QByteArray::fromHex("0001") + "internet");

    // Sequence 1, answer code 0x81, then "web" padded with spaces; OnAPN gets "web" without the
    // spaces.
    send(peer, input(0x01, QByteArray(1, char(0x81)) + "web" + QByteArray(47, ' ')));
    ASSERT_TRUE(QTest::qWaitFor([&] { return apn.size() == 1; }, 2000));
    EXPECT_EQ(apn[0][0].toByteArray(), "web");

    QSignalSpy gone(m_link.get(), &TQEL2::OnDisconnect);
    send(peer, HidSocketMessage::remove().encode());
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.size() == 1; }, 2000));
    EXPECT_FALSE(m_link->isConnected());
    // After REMOVE nothing is written and inputs are ignored.
    m_link->sendReport(ModuleRequests::text(Cmd::SetAPN, "x"));
    send(peer, input(0x02, QByteArray(1, char(0x81)) + QByteArray(50, ' ')));
    QTest::qWait(50);
    // Still only the SetAPN report: nothing was written after the REMOVE.
    EXPECT_EQ(outputs(peer).size(), 1);
    EXPECT_EQ(apn.size(), 1);
}

TEST_F(HidSocketBusTest, DeviceWithOtherIdsIsAnnouncedButNeverTaken)
{
    listen();
    startLink();
    QLocalSocket* peer = accept();
    ASSERT_NE(peer, nullptr);
    QSignalSpy arrived(m_link->bus(), &qel::HidBus::deviceArrived);
    send(peer, HidSocketMessage::arrive(device(0x1234, 0x4756)).encode());
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrived.size() == 1; }, 2000));
    QTest::qWait(30);
    EXPECT_FALSE(m_link->isConnected());
    // The ARRIVE raised deviceArrived, but the link neither connected nor took the device.
    EXPECT_FALSE(m_link->bus()->hasTakenDevice());

    // A second ARRIVE replaces the device: now the module.
    QSignalSpy removed(m_link->bus(), &qel::HidBus::deviceRemoved);
    send(peer, HidSocketMessage::arrive(device()).encode());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_link->isConnected(); }, 2000));
    // Replacing the ignored device counts as one removal before the new one arrives.
    EXPECT_EQ(removed.size(), 1);
}

TEST_F(HidSocketBusTest, ClosedConnectionIsARemovalAndTheBusReconnects)
{
    listen();
    startLink();
    QLocalSocket* peer = accept();
    ASSERT_NE(peer, nullptr);
    send(peer, HidSocketMessage::arrive(device()).encode());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_link->isConnected(); }, 2000));
    // A message whose length runs past what the peer sends before closing.
    send(peer, QByteArray::fromHex("03 003f 0001"));
    peer->disconnectFromServer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_link->isConnected(); }, 2000));

    QLocalSocket* again = accept();
    ASSERT_NE(again, nullptr);
    send(again, HidSocketMessage::arrive(device()).encode());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_link->isConnected(); }, 2000));
}

TEST_F(HidSocketBusTest, RetriesUntilAPeerListens)
{
    startLink();
    QTest::qWait(100); // several failed attempts
    listen();
    QLocalSocket* peer = accept();
    ASSERT_NE(peer, nullptr);
    send(peer, HidSocketMessage::arrive(device()).encode());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_link->isConnected(); }, 2000));
}

TEST_F(HidSocketBusTest, SkippedMessagesDoNotDisturbTheStream)
{
    listen();
    startLink();
    QLocalSocket* peer = accept();
    ASSERT_NE(peer, nullptr);
    // Unknown type and a wrongly sized REMOVE, then the ARRIVE in the same write.
    send(peer, QByteArray::fromHex("09 0003 010203 02 0001 00") + HidSocketMessage::arrive(device()).encode());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_link->isConnected(); }, 2000));
}

TEST(HidSocketBusPath, EmptyPathComesFromTheEnvironment)
{
    // A bus built without a path reads QEL_HID_SOCKET; the variable is unset afterwards so later
    // tests do not see it.
    qputenv("QEL_HID_SOCKET", "/tmp/some-peer.sock");
    HidSocketBus bus;
    EXPECT_EQ(bus.path(), "/tmp/some-peer.sock");
    qunsetenv("QEL_HID_SOCKET");
}
