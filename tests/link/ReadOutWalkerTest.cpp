// The read-out walk on its own: what it sends after each acknowledgement and how its watchdog marks a
// stalled walk, without a link or a device.

#include "ReadOutWalker.h"
#include "ModuleRequests.h"

#include <QTest>
#include <gtest/gtest.h>

using qel::ModuleRequests;
using qel::ReadOutWalker;
using qel::protocol::WalkItem;

namespace {

constexpr int Firmware = 4005;

QByteArray request(WalkItem item)
{
    return ModuleRequests::requestItem(item.code, item.first, item.second);
}

QList<WalkItem> walkItems(int firmwareVersion)
{
    QList<WalkItem> items;
    qel::protocol::forEachWalkItem(firmwareVersion, [&items](WalkItem item) { items.append(item); });
    return items;
}

} // namespace

TEST(ReadOutWalker, SendsOnlyWithinAWalkAndEndsTheExchangeAfterTheLastItem)
{
    QList<QByteArray> sent;
    ReadOutWalker walker([&sent](const QByteArray& body) { sent.append(body); });
    const QList<WalkItem> items = walkItems(Firmware);
    ASSERT_GT(items.size(), 2);

    walker.acknowledge(items.front(), Firmware); // no read-out started
    EXPECT_TRUE(sent.isEmpty());

    walker.start();
    ASSERT_EQ(sent, QList<QByteArray>{request(items.front())});
    EXPECT_TRUE(walker.isActive());
    walker.acknowledge({0x43, 0, 0}, Firmware); // not a read code
    walker.acknowledge({0xA1, 0, 0}, Firmware); // past the item table
    EXPECT_EQ(sent.size(), 1);

    for (const WalkItem& item : items)
        walker.acknowledge(item, Firmware);
    ASSERT_EQ(sent.size(), items.size() + 1);
    for (qsizetype i = 1; i < items.size(); ++i)
        EXPECT_EQ(sent[i], request(items[i])) << i;
    EXPECT_EQ(sent.back(), ModuleRequests::endExchange(true));
    EXPECT_FALSE(walker.isActive());

    walker.acknowledge(items.front(), Firmware); // after the end
    EXPECT_EQ(sent.size(), items.size() + 1);
}

TEST(ReadOutWalker, AStalledWalkIsMarkedFailedUntilItCompletes)
{
    QList<QByteArray> sent;
    ReadOutWalker walker([&sent](const QByteArray& body) { sent.append(body); });
    walker.setWatchdogInterval(20);
    const QList<WalkItem> items = walkItems(Firmware);

    walker.start();
    walker.answerArrived(items.front().code); // the first answer ends the longer first wait
    ASSERT_TRUE(QTest::qWaitFor([&] { return walker.hasFailed(); }, 1000));
    EXPECT_TRUE(walker.isActive()); // a late answer still moves it on

    for (const WalkItem& item : items)
        walker.acknowledge(item, Firmware);
    EXPECT_FALSE(walker.isActive());
    EXPECT_FALSE(walker.hasFailed());
    QTest::qWait(60); // the finished walk's watchdog is stopped
    EXPECT_FALSE(walker.hasFailed());
}

// An item answered a second time within one walk is not taken: the walk is failed for good (no watchdog
// clears it, no request follows), keeps the first such answer with the item asked for then, and takes the
// answer still in flight once. Outside a walk, and in the next one, every answer is taken again.
TEST(ReadOutWalker, AnItemAnsweredAgainIsNotTakenAndEndsTheWalkAsFailed)
{
    QList<QByteArray> sent;
    ReadOutWalker walker([&sent](const QByteArray& body) { sent.append(body); });
    walker.setWatchdogInterval(20);
    const QList<WalkItem> items = walkItems(Firmware);

    walker.start();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(walker.takes(items[i]));
        walker.acknowledge(items[i], Firmware);
    }
    ASSERT_EQ(sent.size(), 3);
    EXPECT_FALSE(walker.takes(items[1])); // items[2] is asked
    EXPECT_TRUE(walker.hasFailed());
    EXPECT_TRUE(walker.isActive());
    ASSERT_TRUE(walker.repeatedAnswer().has_value());
    EXPECT_EQ(walker.repeatedAnswer()->answered, items[1]);
    EXPECT_EQ(walker.repeatedAnswer()->asked, items[2]);

    EXPECT_TRUE(walker.takes(items[2]));
    walker.acknowledge(items[2], Firmware);
    EXPECT_FALSE(walker.takes(items[2]));
    EXPECT_FALSE(walker.takes(items[0]));
    EXPECT_EQ(walker.repeatedAnswer()->answered, items[1]);
    QTest::qWait(60);
    EXPECT_EQ(sent.size(), 3);
    EXPECT_TRUE(walker.hasFailed());

    walker.start();
    EXPECT_FALSE(walker.hasFailed());
    EXPECT_FALSE(walker.repeatedAnswer().has_value());
    for (const WalkItem& item : items) {
        ASSERT_TRUE(walker.takes(item));
        walker.acknowledge(item, Firmware);
    }
    EXPECT_FALSE(walker.isActive());
    EXPECT_FALSE(walker.hasFailed());
    EXPECT_TRUE(walker.takes(items[1])); // outside a walk
}
