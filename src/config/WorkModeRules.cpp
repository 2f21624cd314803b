#include "WorkModeRules.h"

#include "InputEditing.h"
#include "OutputEditing.h"

namespace qel::config::WorkModeRules {

namespace {

constexpr int FirstUser = 0;
constexpr int FirstFunction = 0;
constexpr int FirstEvent = 0;

// What the Advanced communicator mode takes over: inputs 5 and 6 and output "OC 2" (indexes from 0).
constexpr int InputsTakenByAdvanced[] = {4, 5};
constexpr int OutputsTakenByAdvanced[] = {1};

// "Change arm state on short call" is offered in the Alarm System mode only.
void offerBoxes(UserFlagPanel& panel, int mode)
{
    panel.setUnavailable(UserFlagPanel::Box::ChangeArmOnShortCall, mode != AlarmSystem);
}

} // namespace

void apply(ConfigModel& m, UserFlagPanel& panel, int mode)
{
    const ConfigModel::UpdateScope update(m, UpdateKind::WorkModeChange);
    m.setNumber(ConfigItem::WorkMode, mode);
    offerBoxes(panel, mode);
    panel.selectUser(FirstUser);
    // The function and event lists are rebuilt for the mode, each at its first item, and their rules run.
    for (int i = 0; i < ConfigModel::InputCount; ++i) {
        InputState s = m.inputState(i);
        s.flags.function = FirstFunction;
        m.setInputState(i, s);
        if (!m.cidDescriptions().isEmpty())
            InputEditing::selectInputEvent(m, i, FirstEvent);
    }
    for (int o = 0; o < ConfigModel::OutputCount; ++o) {
        OutputState s = m.outputState(o);
        s.flags.mode = OutputEditing::offeredOutputModes(m).first();
        m.setOutputState(o, s);
        OutputEditing::applyFunctionRule(m, o, false);
    }
}

void settle(ConfigModel& m, UserFlagPanel& panel)
{
    offerBoxes(panel, m.number(ConfigItem::WorkMode));
    if (m.number(ConfigItem::WorkMode) != AdvancedCommunicator)
        return;
    for (int i : InputsTakenByAdvanced) {
        InputState s = m.inputState(i);
        s.flags.function = FirstFunction;
        m.setInputState(i, s);
    }
    for (int o : OutputsTakenByAdvanced) {
        OutputState s = m.outputState(o);
        s.flags.mode = OutputEditing::offeredOutputModes(m).first();
        m.setOutputState(o, s);
        OutputEditing::applyFunctionRule(m, o, true);
    }
}

bool accessPinOffered(const ConfigModel& m)
{
    return m.number(ConfigItem::WorkMode) == Communicator;
}

} // namespace qel::config::WorkModeRules
