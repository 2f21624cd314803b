/*
 * Connects the six alarm controls to their configuration items through one field table and keeps
 * the stored block in step with them. storeControlsInBlock has to run before the block is sent, so
 * that edited controls reach it.
 */
#include "AlarmSettingsMapping.h"

#include "FieldItems.h"

namespace qel::config::AlarmSettingsMapping {

namespace {

using I = ConfigItem;
using A = AlarmControls;

const FieldItem<A> AlarmItems[] = {
    {&A::reportZoneNames, I::AlarmReportZoneNames},
    {&A::saveEventLog, I::AlarmSaveEventLog},
    {&A::reportUserNames, I::AlarmReportUserNames},
    {&A::eventLogPeriod, I::AlarmEventLogPeriod},
    {&A::motionDetectionPeriod, I::AlarmMotionDetectionPeriod},
    {&A::everyEvent, I::AlarmEveryEvent},
};

} // namespace

AlarmControls alarmControls(const ConfigModel& m)
{
    return readFields<A>(m, AlarmItems);
}

void setAlarmControls(ConfigModel& m, const AlarmControls& c)
{
    // The predicate accepts every field, so all six items are written.
    applyFields<A>(m, c, AlarmItems, [](int) { return true; });
}

void applyAlarmSettings(ConfigModel& m, const QByteArray& block)
{
    // A block that is too short leaves the controls as they were, but it is still stored whole.
    if (const auto controls = AlarmSettingsBlock::read(block))
        setAlarmControls(m, *controls);
    m.setAlarmSettingsBlock(block);
}

void storeControlsInBlock(ConfigModel& m)
{
    m.setAlarmSettingsBlock(AlarmSettingsBlock::forSend(m.alarmSettingsBlock(), alarmControls(m)));
}

} // namespace qel::config::AlarmSettingsMapping
