/*
 * Tests the link's send queue: it writes at most one report until the module answers with Busy
 * clear, spaces writes by a pacing interval, drops queued sends on removal or closing, runs the
 * pauses and actions of step sequences in order, and never blocks the caller. Each test starts
 * from a connected module whose first report had Busy clear, so the first queued report goes out
 * at once. Later reports are released only through feed(), and the event loop must run (settle,
 * spinUntil) before any write can be seen.
 */
#include "LinkFixture.h"

#include "ModuleRequests.h"

using qel::ModuleRequests;
using qel::SendStep;
using qel::protocol::Cmd;

namespace {

QByteArray apn(char c)
{
    // The body is a SetAPN text of one character, so each report can be told apart by its byte at
    // index 2: index 0 is the report ID and index 1 the command.
    return ModuleRequests::text(Cmd::SetAPN, QByteArray(1, c));
}

} // namespace

class FlowControl : public LinkFixture
{
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        // connectModule feeds a status byte of 0x00 as the first report, so the module starts
        // ready.
        connectModule();
    }
    // The module takes the last report: a report with Busy clear.
    void moduleReady() { feed(QByteArray(1, '\0')); }
    // A status byte with its top bit set reports Busy, which holds the next queued report back.
    void moduleBusy() { feed(QByteArray(1, char(0x80))); }
    // The 15 ms default is well above the 4 ms pacing gap, so any write the queue allows has time
    // to happen.
    void settle(int ms = 15) { QTest::qWait(ms); }
};

TEST_F(FlowControl, OneReportInFlightUntilTheModuleClearsBusy)
{
    m_link->sendReport(apn('a'));
    m_link->sendReport(apn('b'));
    m_link->sendReport(apn('c'));
    settle();
    EXPECT_EQ(m_device.writeCount(), 1);
    EXPECT_TRUE(m_link->isBusy()); // set by the write itself
    // 'b' and 'c' wait behind 'a', which is written but not yet taken.
    EXPECT_EQ(m_link->pendingSends(), 2);

    // A Busy report must not release the queue: the write count stays at 1.
    moduleBusy(); // still taking it
    settle();
    EXPECT_EQ(m_device.writeCount(), 1);

    moduleReady();
    settle();
    EXPECT_EQ(m_device.writeCount(), 2);
    moduleReady();
    settle();
    ASSERT_EQ(m_device.writeCount(), 3);
    // Order preserved.
    const QList<QByteArray> w = m_device.written();
    EXPECT_EQ(w[0][2], 'a');
    EXPECT_EQ(w[1][2], 'b');
    EXPECT_EQ(w[2][2], 'c');
}

TEST_F(FlowControl, TwoWritesAreAtLeastThePacingIntervalApart)
{
    m_device.answerReads(true); // answers at once, so only pacing holds the next write
    for (char c = 'a'; c < 'a' + 10; ++c)
        m_link->sendReport(apn(c));
    ASSERT_TRUE(spinUntil([&] { return m_device.writeCount() == 10; }, 2000));
    const QList<qint64> t = m_device.writeTimesNs();
    for (int i = 1; i < t.size(); ++i)
        EXPECT_GE(t[i] - t[i - 1], 4'000'000) << "gap " << i;
}

TEST_F(FlowControl, RemovalEndsWaitingSendsWithoutWritingThem)
{
    m_link->sendReport(apn('a'));
    m_link->sendReport(apn('b'));
    m_link->sendReport(apn('c'));
    settle();
    ASSERT_EQ(m_device.writeCount(), 1);
    m_device.removeItself();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_link->isConnected(); }, 1000));
    // Removal empties the queue without writing 'b' or 'c'.
    EXPECT_EQ(m_link->pendingSends(), 0);

    m_bus->plugIn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_link->isConnected(); }, 1000));
    moduleReady();
    settle();
    // The device's count carries over the replug: 1 means neither dropped report came back after
    // the ready report.
    EXPECT_EQ(m_device.writeCount(), 1);
}

TEST_F(FlowControl, SendsWhileDisconnectedOrClosingAreDropped)
{
    m_bus->unplug();
    ASSERT_FALSE(m_link->isConnected());
    m_link->sendReport(ModuleRequests::text(Cmd::SetAPN, "x"));
    m_link->startReadOut();
    m_link->sendReport(ModuleRequests::endExchange());
    // While unplugged, neither the reports nor the read-out started in between leave anything
    // queued.
    EXPECT_EQ(m_link->pendingSends(), 0);

    m_bus->plugIn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_link->isConnected(); }, 1000));
    moduleReady();
    m_link->sendReport(apn('a'));
    m_link->sendReport(apn('b'));
    settle();
    ASSERT_EQ(m_device.writeCount(), 1);
    m_link->setClosing();
    // setClosing drops 'b', which was still waiting, and the report and action sent after it are
    // refused too.
    EXPECT_EQ(m_link->pendingSends(), 0);
    m_link->sendReport(apn('c'));
    m_link->sendAction([] {}, "late");
    EXPECT_EQ(m_link->pendingSends(), 0);
    moduleReady();
    settle();
    EXPECT_EQ(m_device.writeCount(), 1);
}

TEST_F(FlowControl, PausesHoldTheQueueAndActionsRunAfterEverythingBeforeThemIsWritten)
{
    m_device.answerReads(true);
    QList<int> writesSeenByActions;
    m_link->sendSteps({
        SendStep::report(apn('a')),
        SendStep::pause(40),
        SendStep::report(apn('b')),
        SendStep::call([&] { writesSeenByActions.append(m_device.writeCount()); }, "after b"),
        SendStep::report(apn('c')),
        SendStep::call([&] { writesSeenByActions.append(m_device.writeCount()); }, "after c"),
    });
    ASSERT_TRUE(spinUntil([&] { return writesSeenByActions.size() == 2; }, 2000));
    // Each action saw every report queued before it already written: 2 after 'b', 3 after 'c'.
    EXPECT_EQ(writesSeenByActions, (QList<int>{2, 3}));
    const QList<qint64> t = m_device.writeTimesNs();
    ASSERT_EQ(t.size(), 3);
    // 40'000'000 ns is the 40 ms pause, and it comes on top of the pacing that follows 'a'.
    EXPECT_GE(t[1] - t[0], 40'000'000); // the pause, after the pacing of 'a'
}

TEST_F(FlowControl, ASequenceCutByARemovalStillRunsItsFinalAction)
{
    bool finished = false;
    m_link->sendSteps({
        SendStep::report(apn('a')),
        SendStep::report(apn('b')),
        SendStep::call([&] { finished = true; }, "close progress"),
    });
    settle();
    ASSERT_EQ(m_device.writeCount(), 1);
    EXPECT_FALSE(finished);
    m_device.removeItself();
    // The removal drops 'b', but the final call step still runs, so code waiting on a sequence
    // always gets its end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 1000));
    EXPECT_EQ(m_device.writeCount(), 1);
}

TEST_F(FlowControl, ASendFromAnEventHandlerKeepsItsPlaceBehindEarlierSends)
{
    QObject::connect(m_link.get(), &qel::TQEL2::OnAPN, [&](const QByteArray&) { m_link->sendReport(apn('h')); });
    m_link->sendReport(apn('a'));
    m_link->sendReport(apn('b'));
    settle();
    ASSERT_EQ(m_device.writeCount(), 1);
    // A first byte of 1 has the Busy bit clear, and code 0x81 raises OnAPN, whose handler queues
    // 'h' behind 'b'.
    feed(answer(1, 0x81, QByteArray(50, ' '))); // Busy clear and an answer whose handler sends
    settle();
    moduleReady();
    settle();
    const QList<QByteArray> w = m_device.written();
    ASSERT_EQ(w.size(), 3);
    EXPECT_EQ(w[1][2], 'b');
    EXPECT_EQ(w[2][2], 'h');
}

TEST_F(FlowControl, ABusyStuckModuleNeverBlocksTheCaller)
{
    moduleBusy();
    // A send that waited for the module would never return here.
    for (int i = 0; i < 50; ++i)
        m_link->sendReport(ModuleRequests::text(Cmd::SetAPN, "x"));
    settle(30);
    EXPECT_EQ(m_device.writeCount(), 0);
    // All 50 calls returned while the module stayed Busy: they are queued and none is written.
    EXPECT_EQ(m_link->pendingSends(), 50);
}
