// The output-control list as the page saves and deletes entries, and the picker limits of inputs and
// outputs (no-reaction time, duration) and the alarm-SMS warning of an input.
#include "OutputControlList.h"
#include "InputEditing.h"
#include "OutputEditing.h"
#include "PhraseNumbers.h"

#include <gtest/gtest.h>

using namespace qel::config;
namespace List = OutputControlList;

namespace {

// The fields are OC1, OC2, Relay 1 and Relay 2. Oc2 encodes as cr 0x40 and Oc1Relay1 as 0xA0.
constexpr PgmOutputs NoOutput{};
constexpr PgmOutputs Oc2{false, true, false, false};
constexpr PgmOutputs Oc1Relay1{true, false, true, false};

void setControl(ConfigModel& m, int p, const QByteArray& number, PgmOutputs outputs)
{
    // Output-control entries follow the user entries, so control p is phone entry UserNumberCount
    // + p. Its addCr stays 0.
    m.setPhoneEntry(ConfigModel::UserNumberCount + p, {number, RecordCodecs::encodePgmOutputs(outputs), 0});
}

const PhoneEntry& control(const ConfigModel& m, int p)
{
    return m.phoneEntry(ConfigModel::UserNumberCount + p);
}

} // namespace

TEST(OutputControlList, SaveRules)
{
    struct Case
    {
        const char* what;
        int entry;
        QByteArray typed;
        PgmOutputs outputs;
        bool serviceMode;
        List::SaveResult result;
        QByteArray storedNumber; // of the entry afterwards
        quint8 storedCr;
    };
    // Entry 0 holds "37060000001" (OC2), entry 40 (beyond the grid) "37060000040" (OC2).
    const Case cases[] = {
        {"a new number", 1, "37060000002", Oc1Relay1, false, List::SaveResult::Saved, "37060000002", 0xA0},
        {"digits only, at most 15", 1, "+370 600-00002 123456", Oc2, false, List::SaveResult::Saved, "370600000021234",
         0x40},
        {"no output chosen", 1, "37060000002", NoOutput, false, List::SaveResult::NoOutputChosen, "", 0},
        {"the number of another entry", 1, "37060000001", Oc2, false, List::SaveResult::DuplicateNumber, "", 0},
        {"the number of an entry beyond the grid", 1, "37060000040", Oc2, false, List::SaveResult::DuplicateNumber, "",
         0},
        {"a duplicate in service mode", 1, "37060000001", Oc2, true, List::SaveResult::Saved, "37060000001", 0x40},
        {"the entry's own number again", 0, "37060000001", Oc1Relay1, false, List::SaveResult::Saved, "37060000001",
         0xA0},
        {"an empty number clears the entry", 0, "", Oc2, false, List::SaveResult::Saved, "", 0},
    };
    // A fresh model for each case, each with entry 0 and the entry at 40 already holding numbers.
    for (const Case& c : cases) {
        ConfigModel m;
        setControl(m, 0, "37060000001", Oc2);
        setControl(m, 40, "37060000040", Oc2);
        // A refused save writes nothing, so entry 1 stays empty with cr 0. An empty number clears
        // the entry even when outputs are chosen.
        EXPECT_EQ(List::save(m, c.entry, c.typed, c.outputs, c.serviceMode), c.result) << c.what;
        EXPECT_EQ(control(m, c.entry).number, c.storedNumber) << c.what;
        EXPECT_EQ(control(m, c.entry).cr, c.storedCr) << c.what;
        EXPECT_EQ(control(m, 40).number, "37060000040") << c.what << ": entries beyond the grid are kept";
        // Saving some other entry must leave entry 0 exactly as it was set up.
        if (c.entry != 0) {
            EXPECT_EQ(control(m, 0), (PhoneEntry{"37060000001", 0x40, 0})) << c.what;
        }
    }
    EXPECT_EQ(List::phraseOf(List::SaveResult::NoOutputChosen), qel::lang::phrase::NoOutputChosen);
    EXPECT_EQ(List::phraseOf(List::SaveResult::DuplicateNumber), qel::lang::phrase::NumberNotAccepted);
    // Saved maps to 0, meaning no phrase to show.
    EXPECT_EQ(List::phraseOf(List::SaveResult::Saved), 0);
}

TEST(OutputControlList, DeleteClearsOneEntry)
{
    ConfigModel m;
    setControl(m, 3, "37060000003", Oc1Relay1);
    setControl(m, 4, "37060000004", Oc2);
    List::remove(m, 3);
    EXPECT_EQ(control(m, 3), PhoneEntry{});
    EXPECT_EQ(control(m, 4).number, "37060000004");
    // Removing an entry past the list, or saving at -1, touches no entry. The save at -1 still
    // reports Saved.
    List::remove(m, 50); // beyond the list: nothing
    EXPECT_EQ(List::save(m, -1, "1", Oc2, false), List::SaveResult::Saved);
    EXPECT_EQ(control(m, 4).number, "37060000004");
}

TEST(PickerLimits, NoReactionTimeAndDuration)
{
    ConfigModel m;
    const std::pair<int, int> noReaction[] = {{0, 0},         {3600, 3600},   {65535, 65535},
                                              {65536, 65535}, {86399, 65535}, {-1, 0}};
    for (const auto& [given, kept] : noReaction) {
        // No-reaction time is clamped to the range 0 to 65535, both in the state and in the
        // encoded record.
        InputEditing::setNoReactionTime(m, 2, given);
        EXPECT_EQ(m.inputState(2).noReactionSeconds, kept) << given;
        EXPECT_EQ(InputEditing::encodeInput(m, 2).noSenseInterval, kept) << given;
    }

    struct DurationCase
    {
        int mode;
        int given;
        int kept;
    };
    const DurationCase durations[] = {
        {0, 0, 1}, {0, 36000, 36000}, {0, 70000, 65535}, {5, 36000, 32767}, {5, 32767, 32767}, {4, 65535, 65535},
    };
    for (const DurationCase& c : durations) {
        OutputState s = m.outputState(3);
        s.flags.mode = c.mode;
        m.setOutputState(3, s);
        OutputEditing::setDuration(m, 3, c.given);
        EXPECT_EQ(m.outputState(3).durationSeconds, c.kept) << c.mode << " " << c.given;
        EXPECT_EQ(OutputEditing::maxDuration(m, 3), c.mode == 5 ? 32767 : 65535);
    }
}

TEST(InputEditing, AlarmSmsWarningOnlyForSendSmsWithoutReceivers)
{
    ConfigModel m;
    InputState s = m.inputState(1);
    s.flags.function = InputEditing::SendSms;
    m.setInputState(1, s);
    // Input 1 sends an SMS, and no user yet carries the alarm-SMS flag.
    EXPECT_TRUE(InputEditing::alarmSmsWarning(m, 1));
    EXPECT_FALSE(InputEditing::alarmSmsWarning(m, 0)) << "input 1 is not used";

    UserFlags alarm;
    alarm.alarmSms = true;
    const RecordCodecs::UserCr cr = RecordCodecs::encodeUserFlags(alarm);
    // Entry 9 is the last user entry; the flag bytes come from encodeUserFlags.
    m.setPhoneEntry(9, {"", cr.cr, cr.addCr});
    EXPECT_TRUE(InputEditing::alarmSmsWarning(m, 1)) << "a flag without a number reaches nobody";
    m.setPhoneEntry(9, {"37060000009", cr.cr, cr.addCr});
    EXPECT_FALSE(InputEditing::alarmSmsWarning(m, 1));
    // Entry 10 is the first output-control entry, so even 0xF0 there does not count as a receiver.
    m.setPhoneEntry(10, {"37060000010", 0xF0, 0});
    m.setPhoneEntry(9, {"37060000009", 0, 0});
    EXPECT_TRUE(InputEditing::alarmSmsWarning(m, 1)) << "output-control numbers are no users";
}
