// The output function rule: which functions force "Pulse", the "Arm Status" cap, and the question that
// takes a non-manual output from the numbers that switch it.
#include "OutputEditing.h"

#include <gtest/gtest.h>

using namespace qel::config;

namespace {

void setOutput(ConfigModel& m, int output, int mode, bool pulse, int duration)
{
    // Changes only the mode, pulse and duration, keeping the rest of the output's state.
    OutputState s = m.outputState(output);
    s.flags.mode = mode;
    s.flags.pulse = pulse;
    s.durationSeconds = duration;
    m.setOutputState(output, s);
}

// Output-control entry p switching the given outputs (OC1, OC2, Relay 1, Relay 2).
void setControl(ConfigModel& m, int p, const QByteArray& number, PgmOutputs outputs)
{
    // Control p is phone entry UserNumberCount + p, which is 10 + p judging by the checks of
    // entries 10, 13 and 15 below. The four booleans become cr bits through encodePgmOutputs.
    m.setPhoneEntry(ConfigModel::UserNumberCount + p, {number, RecordCodecs::encodePgmOutputs(outputs), 0});
}

} // namespace

TEST(OutputEditing, FunctionRuleForcesPulseAndCapsArmStatus)
{
    struct Case
    {
        int mode;
        bool pulseAfter;
        int durationAfter;
    };
    // A "Biswitch" output of 40000 s, by function.
    const Case cases[] = {
        {0, false, 40000}, // Manual may switch
        {1, true, 40000},  {2, true, 40000},  {3, true, 40000},
        {4, true, 40000},  {5, false, 32767}, // Arm Status may switch, at most 9:06:07
    };
    // Every mode starts from 40000 s without pulse. Modes 1 to 4 force pulse, while mode 5 only
    // cuts the duration to 32767. The pulse shows in the encoded cr as bit 8.
    for (const Case& c : cases) {
        ConfigModel m;
        setOutput(m, 1, c.mode, false, 40000);
        OutputEditing::applyFunctionRule(m, 1, false);
        EXPECT_EQ(m.outputState(1).flags.pulse, c.pulseAfter) << c.mode;
        EXPECT_EQ(m.outputState(1).durationSeconds, c.durationAfter) << c.mode;
        EXPECT_EQ(OutputEditing::encodeOutput(m, 1).cr & 8, c.pulseAfter ? 8 : 0) << "what is written, " << c.mode;
    }
    ConfigModel m;
    setOutput(m, 0, 0, true, 0);
    // Manual mode with a zero duration: the rule keeps the 0.
    OutputEditing::applyFunctionRule(m, 0, false);
    EXPECT_EQ(m.outputState(0).durationSeconds, 0) << "the rule leaves a zero duration as the module held it";
}

TEST(OutputEditing, NonManualOutputAsksWhetherItsNumbersKeepIt)
{
    ConfigModel m;
    // Entries 0, 3 and 5 switch OC2, which is output 1; entry 6 switches only OC1. Entry 5 also
    // switches OC1.
    setOutput(m, 1, 1, true, 5); // OC2 becomes "Arm"
    setControl(m, 0, "37060000001", {false, true, false, false});
    setControl(m, 3, "37060000002", {false, true, false, false});
    setControl(m, 5, "37060000003", {true, true, false, false});
    setControl(m, 6, "37060000004", {true, false, false, false});
    QList<int> asked;
    int questions = 0;
    // Builds a question callback with a fixed answer. It counts calls, checks the output and
    // records the entries it was asked about.
    const auto answer = [&](bool yes) {
        return [&, yes](int output, const QList<int>& entries) {
            ++questions;
            EXPECT_EQ(output, 1);
            asked = entries;
            return yes;
        };
    };

    // The third argument true marks a read-out, where the rule never asks.
    OutputEditing::applyFunctionRule(m, 1, true, answer(true));
    EXPECT_EQ(questions, 0) << "never during a read-out";

    OutputEditing::applyFunctionRule(m, 1, false, answer(false));
    EXPECT_EQ(asked, (QList<int>{0, 3, 5}));
    EXPECT_EQ(m.phoneEntry(10).number, "37060000001") << "No keeps the list";

    // Yes clears OC2 from every listed entry. Entries 0 and 3 had no other output, so they are
    // emptied, while entry 5 keeps its number with OC1 alone.
    OutputEditing::applyFunctionRule(m, 1, false, answer(true));
    EXPECT_EQ(m.phoneEntry(10), PhoneEntry{}) << "left with no output: the number goes too";
    EXPECT_EQ(m.phoneEntry(13), PhoneEntry{});
    EXPECT_EQ(m.phoneEntry(15).number, "37060000003");
    EXPECT_EQ(m.pgmOutputs(5), (PgmOutputs{true, false, false, false}));
    EXPECT_EQ(m.pgmOutputs(6), (PgmOutputs{true, false, false, false})) << "other outputs' entries untouched";

    setOutput(m, 0, 0, true, 5);
    questions = 0;
    // Manual mode: the rule asks nothing.
    OutputEditing::applyFunctionRule(m, 0, false, answer(true));
    EXPECT_EQ(questions, 0) << "a manual output is not asked about";
}

TEST(OutputEditing, RemovingAnOutputKeepsTheEntrysOtherBits)
{
    ConfigModel m;
    m.setPhoneEntry(ConfigModel::UserNumberCount, {"1", quint8(0xC3), 0});
    // Output 0 is OC1, bit 0x80: 0xC3 loses only that bit and becomes 0x43.
    OutputEditing::removeFromControlList(m, 0);
    EXPECT_EQ(m.phoneEntry(ConfigModel::UserNumberCount).cr, 0x43);
}
