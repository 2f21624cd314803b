/*
 * Tests the module link end to end: the firmware version parsed from the product string, the flags
 * read from each report's status byte, and answers raised as events only when their sequence
 * number changes. They also cover requests sent only while a read-out walk is waiting for an
 * answer, removal and plug-in, request bodies, and the choice of one module among several bus
 * devices. Most tests use LinkFixture, which feeds raw 63-byte reports with feed() and answer(),
 * watches signals with QSignalSpy and counts writes on m_device. The LinkDevices tests drive a
 * FakeBus directly.
 */
#include "LinkFixture.h"
#include "ModuleRequests.h"
#include "protocol/FirmwareVersion.h"

#include <QSignalSpy>
#include <functional>
#include <stdexcept>

using qel::ModuleRequests;
using qel::TQEL2;

namespace {

// Fills text with trailing spaces up to width, so padded("x", 50) is "x" and 49 spaces. The link
// hands decoded text back without that fill: padded("internet", 50) arrives as "internet".
QByteArray padded(const QByteArray& text, int width)
{
    return text + QByteArray(width - text.size(), ' ');
}

} // namespace

TEST(TQEL2Static, FirmwareVersionIsParsedFromTheProductString)
{
    // Reading the table: the digits after the first lowercase "v." count, non-digits between them
    // are skipped and only the first four are kept ("10.26" gives 1026, "987654" gives 9876). With
    // no "v." or no digit after it, the result is 1133.
    const struct
    {
        const char* product;
        int version;
    } cases[] = {
        {"M v.4005", 4005},    {"M v.10.26", 1026}, {"M v.987654", 9876}, {"M v.x12", 12},
        {"M 4005", 1133},      {"M v.", 1133},      {"M V.4005", 1133},   {"QEL4M v.4005", 4005},
        {"v.1a2b3c4d5", 1234}, {"vv.77", 77},       {"M v.abc", 1133},    {"", 1133},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qel::protocol::parseFirmwareVersion(c.product), c.version) << c.product;
}

class LinkTest : public LinkFixture
{
};

TEST_F(LinkTest, ModuleAlreadyPresentIsTakenOnceTheEventLoopRuns)
{
    QSignalSpy connected(m_link.get(), &TQEL2::OnConnect);
    EXPECT_FALSE(m_link->isConnected());
    // The module is present before the test starts, but it is only taken once the event loop runs,
    // so the link is still disconnected just before this wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_link->isConnected(); }, 2000));
    EXPECT_EQ(connected.size(), 1);
    EXPECT_EQ(m_link->productString(), "QEL4M v.4005");
    EXPECT_EQ(m_link->serialString(), "SN0001");
    EXPECT_EQ(m_link->firmwareVersion(), 4005);
}

TEST_F(LinkTest, StatusByteSetsTheFlags)
{
    connectModule();
    // Status bits seen here: 0x80 busy, 0x40 error, 0x20 monitoring, 0x10 password, 0x04 locked,
    // and 0x08 sets none of them. 0xF4 is 0x80|0x40|0x20|0x10|0x04, so every flag is set.
    const struct
    {
        quint8 status;
        bool busy, error, monitoring, password, locked;
    } cases[] = {
        {0x80, true, false, false, false, false},  {0x40, false, true, false, false, false},
        {0x10, false, false, false, true, false},  {0x04, false, false, false, false, true},
        {0x08, false, false, false, false, false}, {0xF4, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        // Each report is one status byte and 62 zero bytes, 63 in all, and every report rewrites
        // all five flags.
        feed(QByteArray(1, char(c.status)) + QByteArray(62, '\0'));
        EXPECT_EQ(m_link->isBusy(), c.busy) << int(c.status);
        EXPECT_EQ(m_link->errorFlag(), c.error) << int(c.status);
        EXPECT_EQ(m_link->isMonitoring(), c.monitoring) << int(c.status);
        EXPECT_EQ(m_link->passwordRequired(), c.password) << int(c.status);
        EXPECT_EQ(m_link->settingsLocked(), c.locked) << int(c.status);
    }
}

TEST_F(LinkTest, FirstReportAfterConnectOnlyRecordsTheSequenceNumber)
{
    QSignalSpy apn(m_link.get(), &TQEL2::OnAPN);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_link->isConnected(); }, 2000));
    feed(answer(2, 0x81, padded("first", 50))); // first report: sequence differs from 0 but is not decoded
    EXPECT_EQ(apn.size(), 0);
    feed(answer(2, 0x81, padded("same", 50))); // same sequence: no new response
    EXPECT_EQ(apn.size(), 0);
    // Sequence 3 differs from the recorded 2, so this report is decoded and raises OnAPN with the
    // fill removed.
    feed(answer(3, 0x81, padded("internet", 50)));
    ASSERT_EQ(apn.size(), 1);
    EXPECT_EQ(apn[0][0].toByteArray(), "internet");
}

TEST_F(LinkTest, ReportWithMonitoringAndNewSequenceRaisesBoth)
{
    connectModule();
    QSignalSpy state(m_link.get(), &TQEL2::OnState);
    QSignalSpy modem(m_link.get(), &TQEL2::OnModemData);
    QByteArray body = answer(1, 0x97, padded("modem", 28));
    // A status byte of 0x21 sets the monitoring bit 0x20 on the same report that carries a new
    // answer, so one report raises both events.
    body[0] = char(0x21);
    feed(body);
    EXPECT_EQ(state.size(), 1);
    EXPECT_EQ(modem.size(), 1);
}

TEST_F(LinkTest, MonitoringBlockRaisesStateEveryTimeAndUsartOnlyOnANewSequence)
{
    connectModule();
    QSignalSpy state(m_link.get(), &TQEL2::OnState);
    QSignalSpy usart(m_link.get(), &TQEL2::OnUsart);
    auto block = [](quint8 textFlags, const QByteArray& text, int count) {
        // Layout: status 0x20 (monitoring), three state bytes, the 16-bit value 0x1234 stored high
        // byte first, and two more bytes. Then come the text flag byte, the text count and the
        // text from byte 10, all cut or filled to 63 bytes.
        QByteArray b = QByteArray::fromHex("20 a1 a2 a3 1234 05 06");
        b.append(char(textFlags));
        b.append(char(count));
        b.append(text);
        b.append(qMax<qsizetype>(0, 63 - b.size()), '\0');
        return b.left(63);
    };
    // The text sequence in the flag byte goes 1, 1, 2, 3 across these blocks, so the repeated 1
    // raises OnState but not OnUsart.
    feed(block(0x01, "AT+CSQ", 6));   // outgoing (bit 6 clear)
    feed(block(0x01, "AT+CSQ", 6));   // same text sequence: state only
    feed(block(0x42, "+CSQ: 20", 8)); // incoming
    ASSERT_EQ(state.size(), 3);
    const QList<QVariant> s = state[0];
    EXPECT_EQ(s[0].value<quint8>(), 0xA1);
    EXPECT_EQ(s[1].value<quint8>(), 0xA2);
    EXPECT_EQ(s[2].value<quint8>(), 0xA3);
    EXPECT_EQ(s[3].value<quint16>(), 0x1234);
    EXPECT_EQ(s[4].value<quint8>(), 5);
    EXPECT_EQ(s[5].value<quint8>(), 6);
    ASSERT_EQ(usart.size(), 2);
    EXPECT_EQ(usart[0][0].toByteArray(), "AT+CSQ");
    EXPECT_TRUE(usart[0][1].toBool());
    EXPECT_EQ(usart[1][0].toByteArray(), "+CSQ: 20");
    EXPECT_FALSE(usart[1][1].toBool());

    // A count past the end of the 63-byte report is cut to the report: 53 text bytes.
    const QByteArray long53(53, 'x');
    feed(block(0x03, long53, 200));
    ASSERT_EQ(usart.size(), 3);
    EXPECT_EQ(usart[2][0].toByteArray(), long53);
}

TEST_F(LinkTest, AnswerOutsideAWalkRaisesItsEventAndSendsNothing)
{
    connectModule();
    QSignalSpy phone(m_link.get(), &TQEL2::OnPhoneNumber);
    // Payload is the two bytes 02 81 and "+370" padded to 15. They come out as the event's three
    // arguments.
    feed(answer(1, 0x8B, QByteArray::fromHex("0281") + padded("+370", 15)));
    ASSERT_EQ(phone.size(), 1);
    EXPECT_EQ(phone[0][0].value<quint8>(), 2);
    EXPECT_EQ(phone[0][1].value<quint8>(), 0x81);
    EXPECT_EQ(phone[0][2].toByteArray(), "+370");
    QTest::qWait(20);
    // No walk is running, so an answer is never followed by a request.
    EXPECT_EQ(m_device.writeCount(), 0);
}

TEST_F(LinkTest, UnboundAnswerIsNotAcknowledgedAndBoundOneIs)
{
    connectModule();
    m_link->setPacingInterval(0);
    m_link->startReadOut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.writeCount() == 1; }, 1000));
    // OnConnectionString not bound: the answer raises nothing and the walk does not move on.
    feed(answer(1, 0x80, padded("x", 50)));
    QTest::qWait(30);
    EXPECT_EQ(m_device.writeCount(), 1);

    QSignalSpy cs(m_link.get(), &TQEL2::OnConnectionString);
    // Sequence 2 is new to the link, so this answer is decoded again, this time with a receiver
    // bound.
    feed(answer(2, 0x80, padded("x", 50)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.writeCount() == 2; }, 1000));
    EXPECT_EQ(cs.size(), 1);
    // The walk moves on by requesting the next item: bytes 1 to 3 are code 0x81 with both indexes
    // 0.
    EXPECT_EQ(m_device.written()[1].mid(1, 3), QByteArray::fromHex("810000"));
}

TEST_F(LinkTest, FailingHandlerEndsThatReportOnlyAndLeavesTheAnswerUnacknowledged)
{
    connectModule();
    m_link->setPacingInterval(0);
    int calls = 0;
    // Only the first call throws. The second answer must then be raised and acknowledged as usual.
    QObject::connect(m_link.get(), &TQEL2::OnConnectionString, [&](const QByteArray&) {
        if (++calls == 1)
            throw std::runtime_error("handler failed");
    });
    m_link->startReadOut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.writeCount() == 1; }, 1000));
    feed(answer(1, 0x80, padded("x", 50)));
    QTest::qWait(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m_device.writeCount(), 1);    // not acknowledged
    feed(answer(2, 0x80, padded("x", 50))); // the link keeps running
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.writeCount() == 2; }, 1000));
    EXPECT_EQ(calls, 2);
}

TEST_F(LinkTest, RemovalRaisesDisconnectAndClearsTheModuleState)
{
    connectModule();
    // 0x74 sets error, monitoring, password and locked but not busy. This shows which flags
    // removal clears and which it keeps.
    feed(QByteArray(1, char(0x74)) + QByteArray(62, '\0'));
    QSignalSpy disconnected(m_link.get(), &TQEL2::OnDisconnect);
    m_device.removeItself();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_link->isConnected(); }, 1000));
    EXPECT_EQ(disconnected.size(), 1);
    EXPECT_FALSE(m_link->isMonitoring());
    EXPECT_FALSE(m_link->errorFlag());
    EXPECT_FALSE(m_link->isBusy());
    EXPECT_TRUE(m_link->productString().isEmpty());
    EXPECT_TRUE(m_link->serialString().isEmpty());
    // Kept across a removal.
    EXPECT_TRUE(m_link->passwordRequired());
    EXPECT_TRUE(m_link->settingsLocked());

    // Plugged in again: connected again, first report skipped again.
    QSignalSpy apn(m_link.get(), &TQEL2::OnAPN);
    m_bus->plugIn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_link->isConnected(); }, 1000));
    feed(answer(3, 0x81, padded("a", 50)));
    // Sequence 3 would be new, but it is the first report after the reconnect, so it only records
    // the sequence.
    EXPECT_EQ(apn.size(), 0);
}

// A request the builder rejects is an empty body with the reason, never a report; the accepted one goes
// out as built.
TEST_F(LinkTest, SetAccessPINWithANonDigitFailsToTheCallerAndSendsNothing)
{
    connectModule();
    const struct
    {
        const char* what;
        std::function<QByteArray(QString*)> build;
    } rejected[] = {
        {"non-digit PIN", [](QString* e) { return ModuleRequests::setAccessPin("12x4", e); }},
        {"short zone voice block",
         [](QString* e) { return ModuleRequests::setZoneVoiceIndex(QByteArray(3, '\1'), e); }},
        {"short CID",
         [](QString* e) { return ModuleRequests::setInputSetting(0, 0, 0, 0, 0, QByteArray(2, '\1'), e); }},
        {"long alarm block", [](QString* e) { return ModuleRequests::setAlarmSettings(QByteArray(63, '\1'), e); }},
    };
    for (const auto& c : rejected) {
        QString error;
        EXPECT_TRUE(c.build(&error).isEmpty()) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
    QString error;
    const QByteArray pin = ModuleRequests::setAccessPin("1234", &error);
    ASSERT_FALSE(pin.isEmpty());
    m_link->sendReport(pin);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.writeCount() == 1; }, 1000));
    // Report id 0, code 0x14, then the PIN digits two per byte, 12 34, and ff ff after them.
    EXPECT_EQ(m_device.written()[0].left(6), QByteArray::fromHex("00 14 1234ffff"));
}

TEST_F(LinkTest, OutputReportIsReportIdZeroAndTheBody)
{
    connectModule();
    m_link->sendReport(ModuleRequests::setHeartbeatEventId(true, 0x0602));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.writeCount() == 1; }, 1000));
    const QByteArray r = m_device.written()[0];
    // One report id byte followed by a 63-byte body.
    ASSERT_EQ(r.size(), 64);
    // With the flag on, the high bit is set on the id, so 0x0602 goes out as 86 02.
    EXPECT_EQ(r.left(4), QByteArray::fromHex("00 19 8602"));
    EXPECT_EQ(r.mid(4), QByteArray(60, '\0'));
}

namespace {

// A bus with any number of devices, driven directly by the test.
class FakeBus : public qel::HidBus
{
public:
    // Devices currently on the bus, in arrival order. devices() returns them as they are.
    QList<qel::HidDeviceInfo> present;
    // Id of the device the link holds. An empty string means none is held.
    QString taken;

    QList<qel::HidDeviceInfo> devices() const override { return present; }
    bool takeDevice(const QString& id) override
    {
        taken = id;
        return true;
    }
    void releaseDevice() override { taken.clear(); }
    bool hasTakenDevice() const override { return !taken.isEmpty(); }
    // Writes succeed only while a device is held, and their bytes are not kept.
    bool writeReport(const QByteArray&) override { return !taken.isEmpty(); }

    void arrive(const qel::HidDeviceInfo& d)
    {
        present.append(d);
        emit deviceArrived(d);
    }
    void remove(const QString& id)
    {
        for (qsizetype i = 0; i < present.size(); ++i) {
            if (present[i].id == id) {
                const qel::HidDeviceInfo d = present.takeAt(i);
                // Releases the held device before deviceRemoved is emitted, so the link sees it
                // already gone.
                if (taken == id)
                    taken.clear();
                emit deviceRemoved(d);
                return;
            }
        }
    }
};

qel::HidDeviceInfo hid(const char* id, quint16 vid, quint16 pid, const char* product = "QEL4M v.4005")
{
    // The id is passed twice: as the id and again as the last field.
    return {id, vid, pid, product, QString::fromLatin1(id)};
}

} // namespace

TEST(LinkDevices, OneModuleAtATimeAndOtherDevicesChangeNothing)
{
    auto* bus = new FakeBus;
    TQEL2 link(bus);
    QSignalSpy connects(&link, &TQEL2::OnConnect);
    QSignalSpy disconnects(&link, &TQEL2::OnDisconnect);
    // The keyboard's vendor and product ids do not match, so it is never taken.
    bus->arrive(hid("keyboard", 0x046D, 0xC31C));
    EXPECT_FALSE(link.isConnected());
    bus->arrive(hid("module-a", 0x6B72, 0x4756, "QEL3 v.2030"));
    // A second matching module arrives while one is held. It is not taken, and OnConnect is raised
    // only once.
    bus->arrive(hid("module-b", 0x6B72, 0x4756, "QEL5 v.4005"));
    EXPECT_TRUE(link.isConnected());
    EXPECT_EQ(bus->taken, "module-a");
    EXPECT_EQ(link.firmwareVersion(), 2030);
    EXPECT_EQ(connects.size(), 1);

    bus->remove("keyboard");
    EXPECT_TRUE(link.isConnected());
    EXPECT_EQ(disconnects.size(), 0);

    // The removal of the module lets the second one be taken.
    bus->remove("module-a");
    EXPECT_EQ(disconnects.size(), 1);
    EXPECT_TRUE(link.isConnected());
    EXPECT_EQ(bus->taken, "module-b");
    EXPECT_EQ(link.productString(), "QEL5 v.4005");
    EXPECT_EQ(connects.size(), 2);
}

TEST(LinkDevices, AFailingConnectHandlerLeavesTheLinkConnected)
{
    auto* bus = new FakeBus;
    TQEL2 link(bus);
    // The handler throws on every connect, yet the module stays taken.
    QObject::connect(&link, &TQEL2::OnConnect, [] { throw std::runtime_error("handler failed"); });
    bus->arrive(hid("module", 0x6B72, 0x4756));
    EXPECT_TRUE(link.isConnected());
}
