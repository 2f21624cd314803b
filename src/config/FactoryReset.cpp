/*
 * Sets the model to its factory state. applyFactoryDefaults walks the item table and writes each
 * row's factory value. apply runs that inside one FactoryReset update scope, clears the flag bytes
 * of every user number, fills the alarm-settings block and, on request, the default phrases and
 * names, and ends with ConfigRules::settle.
 */
#include "FactoryReset.h"

#include "AlarmSettingsMapping.h"
#include "ConfigRules.h"
#include "protocol/FirmwareFeatures.h"

namespace qel::config::FactoryReset {

namespace {

using I = ConfigItem;

bool hasAlarmSettings(const ConfigModel& m)
{
    return protocol::hasFeature(m.context().firmwareVersion(), protocol::Feature::KissOffAndZoneVoice);
}

} // namespace

void applyFactoryDefaults(ConfigModel& m, const QByteArray& factoryAccessPin)
{
    const bool locked = m.context().settingsLocked();
    for (const ConfigItemInfo& row : ConfigItems::all()) {
        // A keptWhenLocked row keeps its value only while the settings are locked; unlocked, it
        // gets its factory value like any other row.
        if (row.keptWhenLocked && locked)
            continue;
        // A range test on enum values: every item declared from AlarmReportZoneNames to
        // AlarmEveryEvent counts, so this depends on the order of ConfigItem.
        const bool alarmControl = row.item >= I::AlarmReportZoneNames && row.item <= I::AlarmEveryEvent;
        if (alarmControl && !hasAlarmSettings(m))
            continue;
        // The access PIN comes from the caller, not from the table; rows whose factory value is
        // invalid keep their current value.
        if (row.item == I::AccessPin)
            m.setText(I::AccessPin, factoryAccessPin);
        else if (row.factory.isValid())
            m.setValue(row.item, row.factory);
    }
}

void apply(ConfigModel& m, const QByteArray& factoryAccessPin, bool withNamesAndPhrases, const PhraseSource& phrases,
           UserFlagPanel* panel)
{
    // The scope spans every step below, so all changes belong to one FactoryReset update.
    const ConfigModel::UpdateScope update(m, UpdateKind::FactoryReset);
    applyFactoryDefaults(m, factoryAccessPin);
    for (int i = 0; i < ConfigModel::UserNumberCount; ++i) {
        PhoneEntry e = m.phoneEntry(i);
        e.cr = 0;
        e.addCr = 0;
        m.setPhoneEntry(i, e);
    }
    if (hasAlarmSettings(m)) {
        m.setDefaultZoneVoiceIndexes();
        AlarmSettingsMapping::storeControlsInBlock(m);
    }
    if (withNamesAndPhrases) {
        m.setDefaultPhrases(phrases);
        m.setDefaultNames(phrases);
    }
    // A locked module keeps its password options; they too must be a state a click could leave.
    UserFlagPanel ownPanel(&m);
    // settle runs last so it sees every value set above; without a panel from the caller, a local
    // one bound to the model is used.
    ConfigRules::settle(m, panel ? *panel : ownPanel);
}

} // namespace qel::config::FactoryReset
