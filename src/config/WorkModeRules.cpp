#include "WorkModeRules.h"

#include "InputEditing.h"
#include "OutputEditing.h"

namespace qel::config::WorkModeRules {

namespace {

constexpr int FirstUser = 0;
constexpr int FirstFunction = 0;
constexpr int FirstEvent = 0;

} // namespace

void apply(ConfigModel& m, UserFlagPanel& panel, int mode)
{
    const ConfigModel::UpdateScope update(m, UpdateKind::WorkModeChange);
    m.setNumber(ConfigItem::WorkMode, mode);
    panel.setUnavailable(UserFlagPanel::Box::ChangeArmOnShortCall, mode != AlarmSystem);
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

} // namespace qel::config::WorkModeRules
