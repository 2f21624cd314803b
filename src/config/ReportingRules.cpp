/*
 * Applies the GPRS reporting rules directly on the model. A channel's use item decides whether the
 * channel counts. Protocol indexes are kept within the connected module's list. Unchecking the
 * heart-beat ID puts back its start-up text. SMS-backup numbers are gathered from the user
 * entries.
 */
#include "ReportingRules.h"

#include "RecordCodecs.h"
#include "UserFlagPanel.h"

namespace qel::config::ReportingRules {

bool channelUsed(const ConfigModel& model, Channel channel)
{
    return model.number(channelItems(channel).use) != 0;
}

bool apnRequired(const ConfigModel& model)
{
    return channelUsed(model, Channel::First) || channelUsed(model, Channel::Second);
}

void fitProtocols(ConfigModel& model)
{
    const int count = model.context().protocolCount();
    for (Channel channel : protocol::Channels) {
        const ConfigItem item = channelItems(channel).protocol;
        const int index = model.number(item);
        // Example: with three protocols, a stored index of 4 (or a negative one) becomes 0, while
        // 2 is kept.
        if (index < 0 || index >= count)
            model.setNumber(item, 0);
    }
}

void setHeartbeatEventIdOn(ConfigModel& model, bool on)
{
    model.setFlag(ConfigItem::HeartbeatEventIdOn, on);
    if (!on)
        model.setText(ConfigItem::HeartbeatEventId,
                      ConfigItems::info(ConfigItem::HeartbeatEventId).startup.toByteArray());
}

QByteArrayList smsBackupNumbers(const ConfigModel& model, const UserFlagPanel* panel)
{
    QByteArrayList numbers;
    for (int user = 0; user < ConfigModel::UserNumberCount; ++user) {
        const PhoneEntry& entry = model.phoneEntry(user);
        // An entry without a number is skipped even when its flags hold SMS backup.
        if (entry.number.isEmpty())
            continue;
        // The stored CR and AddCR of the user shown in the panel may be behind, so that user's
        // flags are taken live from the panel.
        const bool shownByPanel = panel && panel->selectedUser() == user;
        const UserFlags flags = shownByPanel ? panel->flags() : RecordCodecs::decodeUserFlags(entry.cr, entry.addCr);
        if (flags.smsBackup)
            numbers << entry.number;
    }
    return numbers;
}

} // namespace qel::config::ReportingRules
