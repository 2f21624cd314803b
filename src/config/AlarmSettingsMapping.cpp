#include "AlarmSettingsMapping.h"

namespace qel::config::AlarmSettingsMapping {

using I = ConfigItem;

AlarmControls alarmControls(const ConfigModel& m)
{
    AlarmControls c;
    c.reportZoneNames = m.flag(I::AlarmReportZoneNames);
    c.saveEventLog = m.flag(I::AlarmSaveEventLog);
    c.reportUserNames = m.flag(I::AlarmReportUserNames);
    c.eventLogPeriod = m.number(I::AlarmEventLogPeriod);
    c.motionDetectionPeriod = m.number(I::AlarmMotionDetectionPeriod);
    c.everyEvent = m.flag(I::AlarmEveryEvent);
    return c;
}

void setAlarmControls(ConfigModel& m, const AlarmControls& c)
{
    m.setFlag(I::AlarmReportZoneNames, c.reportZoneNames);
    m.setFlag(I::AlarmSaveEventLog, c.saveEventLog);
    m.setFlag(I::AlarmReportUserNames, c.reportUserNames);
    m.setNumber(I::AlarmEventLogPeriod, c.eventLogPeriod);
    m.setNumber(I::AlarmMotionDetectionPeriod, c.motionDetectionPeriod);
    m.setFlag(I::AlarmEveryEvent, c.everyEvent);
}

void ApplyAlarmSettings(ConfigModel& m, const QByteArray& block)
{
    if (const auto controls = AlarmSettingsBlock::read(block))
        setAlarmControls(m, *controls);
    m.setAlarmSettingsBlock(block);
}

void storeControlsInBlock(ConfigModel& m)
{
    m.setAlarmSettingsBlock(AlarmSettingsBlock::forSend(m.alarmSettingsBlock(), alarmControls(m)));
}

} // namespace qel::config::AlarmSettingsMapping
