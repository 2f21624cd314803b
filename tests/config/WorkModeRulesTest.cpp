// Applying a work mode: the values it resets, the user it selects, and how a read-out or a template load,
// which apply the mode before showing the inputs and outputs again, keep what was read.
#include "WorkModeRules.h"
#include "CidDescriptionFile.h"
#include "InputEditing.h"
#include "OutputEditing.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qel::config;

namespace {

// The lines are tab-separated and go through CidDescriptionFile::parse; only its descriptions list
// is kept. Their order matters, because a mode reset selects event index 0, which is the first
// line.
QList<CidDescription> descriptions()
{
    // The first event allows no restore and is a 24-hour event.
    const QByteArray file = "Fire alarm\t1110\tpartition\tzone\t0\t-1\t110\n"
                            "Burglary\t1130\tpartition\tzone\t-1\t0\t120\n";
    return CidDescriptionFile::parse(file).descriptions;
}

// Every input and output gets settings that differ from a mode's defaults and is shown, so each
// reset is visible and a read-out can be checked to come back.
struct Rig
{
    Rig()
    {
        model.setCidDescriptions(descriptions());
        for (int i = 0; i < ConfigModel::InputCount; ++i) {
            InputRecord r = model.inputRecord(i);
            // Together these bits make 0x42, the CR the read-out test expects back from
            // encodeInput.
            r.cr = 0x02 | 0x40;                        // "Send SMS", restore
            r.cid = QByteArray::fromHex("0611300102"); // burglary, group 1, zone 2
            model.setInputRecord(i, r);
            InputEditing::showInput(model, i);
        }
        for (int o = 0; o < ConfigModel::OutputCount; ++o) {
            // Output o gets function o, so output 2 carries function 2 and output 0 function 0.
            OutputEditing::storeOutputSetting(model, o, quint8(o), 10); // function o, "Biswitch"
            OutputEditing::showOutput(model, o);
        }
    }
    ConfigModel model;
    // The panel is declared after the model, so the model it points to is built first.
    UserFlagPanel panel{&model};
};

} // namespace

TEST(WorkModeRules, AChosenModeResetsEveryFunctionAndEvent)
{
    Rig r;
    r.model.setPhoneEntry(3, {"37060000003", 0, 0});
    r.panel.showUser(3);
    // User 3 is left edited and unstored, so it shows whether applying a mode stores it before
    // selecting another user.
    r.panel.setBox(UserFlagPanel::Box::AlarmSms, true);
    // The spies are attached after setup, so they count only the signals that apply itself sends.
    QSignalSpy started(&r.model, &ConfigModel::updateStarted);
    QSignalSpy finished(&r.model, &ConfigModel::updateFinished);

    // One apply sets the work mode, resets every input and output, stores the edited user, selects
    // user 0 and updates the box availability, all within one update bracket.
    WorkModeRules::apply(r.model, r.panel, AdvancedCommunicator);

    EXPECT_EQ(r.model.number(ConfigItem::WorkMode), AdvancedCommunicator);
    for (int i = 0; i < ConfigModel::InputCount; ++i) {
        const InputState& s = r.model.inputState(i);
        EXPECT_EQ(s.flags.function, 0) << "input " << i << " back to \"Not Used\"";
        EXPECT_EQ(s.eventIndex, 0);
        // The first description's restore field forbids a restore, so the input's restore bit from
        // the Rig is dropped.
        EXPECT_FALSE(s.flags.restore) << "the first event allows no restore";
        EXPECT_TRUE(s.flags.is24Hour) << "and takes its 24-hour default";
        // Zone slot 1 starts at the input's own index, so input 5 points at row 5.
        EXPECT_EQ(s.elements[1].row, i) << "a zone slot starts at the input's own zone";
    }
    for (int o = 0; o < ConfigModel::OutputCount; ++o)
        EXPECT_EQ(r.model.outputState(o).flags.mode, 0) << "output " << o << " back to \"Manual\"";
    EXPECT_EQ(r.panel.selectedUser(), 0) << "the first user is selected";
    // User 3 was stored with the AlarmSms check (0x40) before user 0 was selected; otherwise the
    // check would be lost.
    EXPECT_EQ(r.model.phoneEntry(3).cr, 0x40) << "after the edited user was stored";
    EXPECT_TRUE(r.panel.unavailable(UserFlagPanel::Box::ChangeArmOnShortCall));
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(finished.size(), 1);

    // The mode alone decides the ChangeArm availability, so a later apply lifts the mark again.
    WorkModeRules::apply(r.model, r.panel, AlarmSystem);
    EXPECT_FALSE(r.panel.unavailable(UserFlagPanel::Box::ChangeArmOnShortCall))
        << "offered in the Alarm System mode only";
}

TEST(WorkModeRules, ReadValuesSurviveWhenTheInputsAndOutputsAreShownAfterwards)
{
    Rig r;
    // A read-out applies the mode first and then shows the inputs and outputs from their stored
    // records, which this sequence repeats.
    WorkModeRules::apply(r.model, r.panel, Communicator);
    for (int i = 0; i < ConfigModel::InputCount; ++i)
        InputEditing::showInput(r.model, i);
    for (int o = 0; o < ConfigModel::OutputCount; ++o) {
        OutputEditing::showOutput(r.model, o);
        OutputEditing::applyFunctionRule(r.model, o, false);
    }
    const InputRecord written = InputEditing::encodeInput(r.model, 2);
    // The CR and CID the Rig wrote come back unchanged, even though the mode reset the input state
    // in between.
    EXPECT_EQ(written.cr, 0x42);
    EXPECT_EQ(written.cid, QByteArray::fromHex("0611300102"));
    EXPECT_EQ(OutputEditing::encodeOutput(r.model, 0).cr, 0x00) << "Manual keeps \"Biswitch\"";
    // Output 2 carries function 2 from the Rig, so its rule sets its own bits when encoded.
    EXPECT_EQ(OutputEditing::encodeOutput(r.model, 2).cr, 0x0A) << "Disarm only pulses";

    // In the Alarm System mode the communicator functions are not offered: the outputs stay "Manual".
    WorkModeRules::apply(r.model, r.panel, AlarmSystem);
    // The Rig gave output 1 function 1. Showing it again in the Alarm System mode still leaves its
    // mode at "Manual".
    OutputEditing::showOutput(r.model, 1);
    EXPECT_EQ(r.model.outputState(1).flags.mode, 0);
}
