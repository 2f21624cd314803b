// The GSM signal history: ten minutes of samples, fed by the monitoring blocks and emptied when a module
// connects.
#include "SignalHistory.h"
#include "MonitorState.h"

#include <gtest/gtest.h>

using qel::loader::MonitorState;
using qel::loader::SignalHistory;
using qel::loader::SignalSample;

namespace {
constexpr qint64 Minute = 60 * 1000;
}

TEST(SignalHistory, KeepsTenMinutesBeforeTheNewestSample)
{
    SignalHistory h;
    h.add(0, 3);
    h.add(5 * Minute, 7);
    h.add(10 * Minute, 9);
    EXPECT_EQ(h.samples().size(), 3) << "a sample exactly ten minutes old stays";
    h.add(10 * Minute + 1000, 10);
    EXPECT_EQ(h.samples(), (QList<SignalSample>{{5 * Minute, 7}, {10 * Minute, 9}, {10 * Minute + 1000, 10}}));
    h.dropOlderThanWindow(20 * Minute);
    EXPECT_EQ(h.samples(), (QList<SignalSample>{{10 * Minute, 9}, {10 * Minute + 1000, 10}}));
    h.dropOlderThanWindow(30 * Minute);
    EXPECT_TRUE(h.samples().isEmpty());
}

TEST(SignalHistory, BlocksWithinASecondUpdateTheLastSample)
{
    SignalHistory h;
    h.add(0, 4);
    h.add(400, 6);
    h.add(999, 7);
    EXPECT_EQ(h.samples(), (QList<SignalSample>{{0, 7}}));
    h.add(1000, 8);
    EXPECT_EQ(h.samples(), (QList<SignalSample>{{0, 7}, {1000, 8}}));
    // A clock never runs back: a block stamped earlier counts as the last one.
    h.add(500, 2);
    EXPECT_EQ(h.samples().last(), (SignalSample{1000, 2}));
}

TEST(SignalHistory, FedByTheMonitoringBlocksAndEmptiedAtConnect)
{
    MonitorState state;
    state.applyLinkFlags(true, false, true, false);
    state.applyState(0x47, 0, 0, 0xB001, 0, 0);
    ASSERT_EQ(state.signalHistory().samples().size(), 1);
    EXPECT_EQ(state.signalHistory().samples().at(0).level, 11);
    state.applyState(0x47, 0, 0, 0x4000, 0, 0);
    ASSERT_EQ(state.signalHistory().samples().size(), 1) << "the same second";
    EXPECT_EQ(state.signalHistory().samples().at(0).level, 4);
    EXPECT_LE(state.signalHistory().samples().at(0).atMs, state.clockMs());

    // Removal keeps the history; the next module starts a new one.
    state.applyLinkFlags(false, false, false, false);
    EXPECT_EQ(state.signalHistory().samples().size(), 1);
    state.applyLinkFlags(true, false, false, false);
    EXPECT_TRUE(state.signalHistory().samples().isEmpty());
}
