#include "LinkFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <vector>

using qel::TQEL2;

namespace {

// Binds every event of the link, as the loader does, and counts what each one raised.
std::vector<std::unique_ptr<QSignalSpy>> bindAll(TQEL2& link)
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject* mo = link.metaObject();
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.name().startsWith("On"))
            spies.push_back(std::make_unique<QSignalSpy>(&link, ("2" + m.methodSignature()).constData()));
    }
    return spies;
}

struct Request
{
    quint8 code, first, second;
    bool operator==(const Request&) const = default;
};

QList<Request> requests(const QList<QByteArray>& written)
{
    QList<Request> out;
    for (const QByteArray& r : written)
        out.append({quint8(r[1]), quint8(r[2]), quint8(r[3])});
    return out;
}

} // namespace

TEST(LinkEvents, TheLinkHas37Events)
{
    const QMetaObject& mo = TQEL2::staticMetaObject;
    int events = 0;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        if (mo.method(i).methodType() == QMetaMethod::Signal && mo.method(i).name().startsWith("On"))
            ++events;
    EXPECT_EQ(events, 37);
}

class WalkLength : public ::testing::TestWithParam<std::tuple<int, int, int>>
{
};

// Items read and the last code per firmware version (the read-out walk of a module that answers all).
TEST_P(WalkLength, ReadsEveryItemTheFirmwareKnows)
{
    const auto [version, items, lastCode] = GetParam();
    ScriptedDevice device(QStringLiteral("QEL4M v.%1").arg(version));
    TQEL2 link(new qel::VirtualHidBus(&device));
    link.setPacingInterval(0);
    const auto spies = bindAll(link);
    QList<quint8> decoded;
    QObject::connect(&link, &TQEL2::answerDecoded, [&](const qel::DecodedResponse& r) { decoded.append(r.code); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.isConnected(); }, 2000));
    device.sendStatus(0);
    QTest::qWait(1);
    device.answerReads(true);

    link.startReadOut();
    ASSERT_TRUE(spinUntil([&] { return !link.readOutActive(); }, 20000));
    EXPECT_FALSE(link.readOutFailed());
    QList<Request> sent = requests(device.written());
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.takeLast().code, 0x41); // end of exchange
    EXPECT_EQ(sent.size(), items) << version;
    EXPECT_EQ(sent.last().code, lastCode) << version;
    EXPECT_EQ(sent.first(), (Request{0x80, 0, 0}));
    // Every answer was raised once (plus OnConnect), and reported decoded.
    int raised = 0;
    for (const auto& spy : spies)
        raised += int(spy->size());
    EXPECT_EQ(raised, items + 1);
    EXPECT_EQ(decoded.size(), items);
}

INSTANTIATE_TEST_SUITE_P(Firmware, WalkLength,
                         ::testing::Values(std::make_tuple(1021, 233, 0x96), std::make_tuple(1022, 234, 0x97),
                                           std::make_tuple(1024, 235, 0x98), std::make_tuple(1025, 235, 0x98),
                                           std::make_tuple(1026, 247, 0x9B), std::make_tuple(2030, 249, 0x9C),
                                           std::make_tuple(4002, 249, 0x9C), std::make_tuple(4003, 347, 0x9F),
                                           std::make_tuple(4004, 347, 0x9F), std::make_tuple(4005, 348, 0xA0)));

class WalkTest : public LinkFixture
{
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        m_link->setPacingInterval(0);
        m_spies = bindAll(*m_link);
        connectModule();
    }
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

TEST_F(WalkTest, ItemNamesStartAtListOneAndListThreeFollowsTheFirmware)
{
    m_device.answerReads(true);
    m_link->startReadOut();
    ASSERT_TRUE(spinUntil([&] { return !m_link->readOutActive(); }, 20000));
    const QList<Request> sent = requests(m_device.written());
    QMap<int, int> perList;
    for (const Request& r : sent)
        if (r.code == 0x90)
            ++perList[r.first];
    EXPECT_FALSE(perList.contains(0));
    EXPECT_EQ(perList, (QMap<int, int>{{1, 64}, {2, 16}, {3, 64}, {4, 8}, {5, 16}}));
    // After the last phone number comes 0x8C with indexes 0, 0.
    const qsizetype lastPhone = sent.indexOf(Request{0x8B, 9, 0});
    ASSERT_GE(lastPhone, 0);
    EXPECT_EQ(sent[lastPhone + 1], (Request{0x8C, 0, 0}));
}

class OldFirmwareWalk : public LinkFixture
{
protected:
    OldFirmwareWalk() : LinkFixture("QEL4M v.4002") {}
};

TEST_F(OldFirmwareWalk, ListThreeHas32NamesBefore4003)
{
    m_link->setPacingInterval(0);
    const auto spies = bindAll(*m_link);
    connectModule();
    m_device.answerReads(true);
    m_link->startReadOut();
    ASSERT_TRUE(spinUntil([&] { return !m_link->readOutActive(); }, 20000));
    int list3 = 0;
    for (const Request& r : requests(m_device.written()))
        list3 += r.code == 0x90 && r.first == 3;
    EXPECT_EQ(list3, 32);
}

TEST_F(WalkTest, AnAnswerForAnotherItemMovesTheWalkToThatItemsSuccessor)
{
    m_link->startReadOut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.writeCount() == 1; }, 1000));
    feed(answer(1, 0x8B, QByteArray::fromHex("0900") + QByteArray(15, ' ')));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.writeCount() == 2; }, 1000));
    EXPECT_EQ(requests(m_device.written())[1], (Request{0x8C, 0, 0}));
    feed(answer(2, 0x90, QByteArray::fromHex("013f") + QByteArray(16, ' '))); // last name of list 1
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.writeCount() == 3; }, 1000));
    EXPECT_EQ(requests(m_device.written())[2], (Request{0x90, 2, 0}));
}

TEST_F(WalkTest, WatchdogFlagsAStalledWalkAndLateAnswersStillCompleteIt)
{
    m_link->setWatchdogInterval(60);
    m_link->setFirstAnswerInterval(10000);
    m_link->startReadOut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.writeCount() == 1; }, 1000));
    feed(answer(1, 0x80, QByteArray(50, ' '))); // first answer stops the first-answer timer
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_link->readOutFailed(); }, 2000));
    EXPECT_TRUE(m_link->readOutActive());

    // The module wakes up: the walk goes on from the answer and completes, clearing both flags.
    m_device.answerReads(true);
    feed(answer(2, 0x81, QByteArray(50, ' ')));
    ASSERT_TRUE(spinUntil([&] { return !m_link->readOutActive(); }, 20000));
    EXPECT_FALSE(m_link->readOutFailed());
    QTest::qWait(120); // a finished walk is never flagged afterwards
    EXPECT_FALSE(m_link->readOutFailed());
}

TEST_F(WalkTest, FirstAnswerTimerHoldsTheWatchdogOffForFourTicks)
{
    // Scaled down: ticks every 50 ms push a 80 ms watchdog back to 4 x 50 + 80 = 280 ms.
    m_link->setFirstAnswerInterval(50);
    m_link->setWatchdogInterval(80);
    QElapsedTimer clock;
    clock.start();
    m_link->startReadOut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_link->readOutFailed(); }, 5000));
    EXPECT_GE(clock.elapsed(), 250); // well past the bare watchdog (80 ms)
}

TEST_F(WalkTest, AfterTheFirstAnswerEachItemHasTheNormalWatchdog)
{
    m_link->setFirstAnswerInterval(500);
    m_link->setWatchdogInterval(80);
    m_link->startReadOut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.writeCount() == 1; }, 1000));
    QElapsedTimer clock;
    clock.start();
    feed(answer(1, 0x80, QByteArray(50, ' ')));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_link->readOutFailed(); }, 5000));
    EXPECT_LT(clock.elapsed(), 450); // the first-answer timer (500 ms) was stopped by the answer
}

TEST_F(WalkTest, StartReadOutAgainRestartsFromTheFirstItem)
{
    m_link->startReadOut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.writeCount() == 1; }, 1000));
    feed(answer(1, 0x80, QByteArray(50, ' ')));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.writeCount() == 2; }, 1000));
    feed(QByteArray(1, char(1))); // Busy clear, same sequence: nothing decoded
    m_link->startReadOut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.writeCount() == 3; }, 1000));
    EXPECT_EQ(requests(m_device.written())[2], (Request{0x80, 0, 0}));
    EXPECT_FALSE(m_link->readOutFailed());
    EXPECT_TRUE(m_link->readOutActive());
}

TEST_F(WalkTest, RemovalMidWalkIsFlaggedByTheWatchdog)
{
    m_link->setWatchdogInterval(60);
    m_device.answerReads(true);
    m_device.setSilentCodes({0x8D}); // the walk stops waiting there; then the module goes away
    m_link->startReadOut();
    ASSERT_TRUE(
        spinUntil([&] { return m_device.writeCount() > 0 && quint8(m_device.written().last()[1]) == 0x8D; }, 5000));
    m_device.removeItself();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_link->isConnected(); }, 1000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_link->readOutFailed(); }, 2000));
    EXPECT_TRUE(m_link->readOutActive());
}

// The walk's next request follows the indexes the answer carries; for item names the list limits apply
// to lists 1 to 5, any other list number reads up to the entry's own last second index.
TEST_F(WalkTest, NextRequestFollowsTheAnswersIndexes)
{
    const struct
    {
        const char* what;
        quint8 code;
        QByteArray payload;
        Request next;
    } cases[] = {
        {"last help text", 0x8E, QByteArray(1, 2), {0x8F, 0, 0}},
        {"list 3 index 31 on 4005", 0x90, QByteArray::fromHex("031f"), {0x90, 3, 32}},
        {"list 4 index 7", 0x90, QByteArray::fromHex("0407"), {0x90, 5, 0}},
        {"last name of list 5", 0x90, QByteArray::fromHex("050f"), {0x91, 0, 0}},
        {"name list 0", 0x90, QByteArray::fromHex("0005"), {0x90, 0, 6}},
        {"name list 0, index 63", 0x90, QByteArray::fromHex("003f"), {0x90, 1, 0}},
        {"name list 6", 0x90, QByteArray::fromHex("0620"), {0x90, 6, 0x21}},
        {"name list 6, index 63", 0x90, QByteArray::fromHex("063f"), {0x91, 0, 0}},
        {"phone number outside the list", 0x8B, QByteArray::fromHex("c8"), {0x8C, 0, 0}},
    };
    m_link->startReadOut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.writeCount() == 1; }, 1000));
    int seq = 0;
    for (const auto& c : cases) {
        const int before = m_device.writeCount();
        seq = (seq + 1) & 3;
        feed(answer(seq, c.code, c.payload));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.writeCount() == before + 1; }, 1000)) << c.what;
        EXPECT_EQ(requests(m_device.written()).last(), c.next) << c.what;
    }
}

// A walk whose first answer was not the connection string still ends clean: once complete, nothing
// flags it as failed later.
TEST_F(WalkTest, AWalkCompletedWithoutTheFirstItemIsNotFlaggedLater)
{
    m_link->setFirstAnswerInterval(30);
    m_link->setWatchdogInterval(60);
    m_link->startReadOut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.writeCount() == 1; }, 1000));
    feed(answer(1, 0xA0, QByteArray(1, '\0'))); // the last item answers the first request: walk complete
    ASSERT_FALSE(m_link->readOutActive());
    QTest::qWait(250);
    EXPECT_FALSE(m_link->readOutFailed());
}
