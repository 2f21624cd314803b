#pragma once
// The six controls of the alarm-settings block against their items. The block itself is kept whole in the
// model, so that every bit without a control goes back to the module as it came.

#include "AlarmSettingsBlock.h"
#include "ConfigModel.h"

namespace qel::config::AlarmSettingsMapping {

AlarmControls alarmControls(const ConfigModel& model);
void setAlarmControls(ConfigModel& model, const AlarmControls& controls);
// applyAlarmSettings: keeps the block; sets the six controls when it has at least 16 bytes.
void applyAlarmSettings(ConfigModel& model, const QByteArray& block);
// Edits the six controls into the stored block (what the write sends is then alarmSettingsBlock()).
void storeControlsInBlock(ConfigModel& model);

} // namespace qel::config::AlarmSettingsMapping
