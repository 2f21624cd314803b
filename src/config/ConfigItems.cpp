/*
 * Holds the one table of single-valued items and answers lookups into it: all() hands out every
 * row, info() finds a row by the item's enum value, and byControl() searches the rows by control
 * name. The table is built once, on first use, as a function-local static, so every caller reads
 * the same rows for the life of the program. info() relies on the rows standing in enum order, one
 * row per item and none for Count; its assertion checks that only in debug builds.
 */
#include "ConfigItem.h"

#include <vector>

namespace qel::config::ConfigItems {

namespace {

using I = ConfigItem;
using K = ItemKind;

// A bare const char* would make a QString variant; wrapping it in QByteArray gives text rows the
// same type that ConfigModel::setValue converts Text items to, so a stored default compares equal
// to the same text set later.
QVariant text(const char* t)
{
    return QVariant(QByteArray(t));
}

// Integer literals become int variants, 0.8 a double and false a bool, matching the kinds that
// setValue converts to. Startup and factory values may differ, e.g. ModemRestartPeriod starts at 1
// but the factory column gives 6.
const std::vector<ConfigItemInfo>& table()
{
    // A default-constructed QVariant is invalid, which is how the factory column marks the items
    // the factory reset leaves alone.
    static const QVariant none;
    // Each row's position must equal its item's enum value, because info() indexes by that value;
    // a row inserted out of place makes info() return a neighbour's row in release builds. Columns
    // follow ConfigItemInfo: item, control, kind, startup, factory, keptWhenLocked, maxLength.
    static const std::vector<ConfigItemInfo> rows = {
        {I::Channel1Used, "ComboBox4", K::Number, 0, 0, true, 0},
        {I::Channel1Address, "Edit1", K::Text, text(""), text(""), true, 44},
        {I::Channel1Port, "TntEdit2", K::Text, text(""), text(""), true, 5},
        {I::Channel1Protocol, "ComboBox1", K::Number, 0, 0, true, 0},
        {I::Channel1Transport, "TntComboBox3", K::Number, 0, 0, true, 0},
        {I::Channel1Account, "Edit11", K::Text, text(""), text("0000"), true, 4},
        {I::Channel1Encryption, "TntCheckBox42", K::Flag, false, false, true, 0},
        {I::Channel1Key, "TntEdit8", K::Text, text(""), text(""), true, 32},
        {I::Channel1PutSameToPstn, "TntCheckBox25", K::Flag, false, false, true, 0},
        {I::Channel2Mode, "ComboBox2", K::Number, 0, 0, true, 0},
        {I::Channel2Address, "Edit5", K::Text, text(""), text(""), true, 44},
        {I::Channel2Port, "TntEdit3", K::Text, text(""), text(""), true, 5},
        {I::Channel2Protocol, "ComboBox3", K::Number, 0, 0, true, 0},
        {I::Channel2Transport, "TntComboBox4", K::Number, 0, 0, true, 0},
        {I::Channel2Account, "Edit6", K::Text, text(""), text("0000"), true, 4},
        {I::Channel2Encryption, "TntCheckBox43", K::Flag, false, false, true, 0},
        {I::Channel2Key, "TntEdit9", K::Text, text(""), text(""), true, 32},
        {I::Channel2PutSameToPstn, "TntCheckBox26", K::Flag, false, false, true, 0},
        {I::Apn, "Edit2", K::Text, text(""), text(""), true, 50},
        {I::ApnUserName, "Edit3", K::Text, text(""), text(""), true, 32},
        {I::ApnPassword, "Edit4", K::Text, text(""), text(""), true, 32},
        {I::HeartbeatCheck, "TntCheckBox13", K::Flag, false, false, true, 0},
        {I::HeartbeatPeriod, "SpinEdit3", K::Number, 600, 600, true, 0},
        {I::HeartbeatEventIdOn, "TntCheckBox33", K::Flag, false, false, true, 0},
        {I::HeartbeatEventId, "TntEdit4", K::Text, text("602"), text("602"), true, 3},
        {I::OwnerName, "Edit8", K::Text, text(""), text(""), true, 16},
        {I::UsbPasswordOn, "TntCheckBox3", K::Flag, false, false, true, 0},
        {I::UsbPassword, "Edit9", K::Text, text(""), text(""), true, 16},
        {I::ProtectGprsSettings, "TntCheckBox41", K::Flag, false, false, true, 0},
        {I::SimPinOn, "TntCheckBox28", K::Flag, false, false, false, 0},
        {I::SimPin, "TntEdit1", K::Text, text(""), text(""), false, 8},
        {I::SimPinWrong, "TntLabel5", K::Flag, false, none, false, 0},
        {I::AccessPin, "Edit13", K::Text, text(""), none, false, 8},
        {I::ModemRestartPeriod, "SpinEdit40", K::Number, 1, 6, false, 0},
        {I::TcpStatistics, "TntCheckBox40", K::Flag, false, false, false, 0},
        {I::WorkMode, "TntRadioButton10", K::Number, 0, 0, false, 0},
        {I::AnswerOnlyRegistered, "TntCheckBox10", K::Flag, false, false, false, 0},
        {I::LimitedTroubleSms, "TntCheckBox27", K::Flag, true, true, false, 0},
        {I::PeriodicSmsTestInterval, "se1", K::Number, 1, 3, false, 0},
        {I::ShortCallDuration, "SpinEdit2", K::Number, 1, 3, false, 0},
        {I::KissOff, "BMDSpinEdit1", K::Real, 0.8, 0.8, false, 0},
        {I::SmsBackupOn, "TntCheckBox15", K::Flag, false, false, false, 0},
        {I::SmsBackupNumber, "Edit14", K::Text, text(""), text(""), false, 15},
        {I::VoiceLanguageName, "TntLabel107", K::Text, text(""), none, false, 0},
        {I::AdditionalSms0, "AdSMSEdit0", K::Text, text(""), none, false, 50},
        {I::AdditionalSms1, "AdSMSEdit1", K::Text, text(""), none, false, 50},
        {I::HelpText, "", K::Text, text(""), none, false, 140},
        {I::AlarmReportZoneNames, "TntCheckBox51", K::Flag, false, false, false, 0},
        {I::AlarmSaveEventLog, "TntCheckBox52", K::Flag, false, false, false, 0},
        {I::AlarmReportUserNames, "TntCheckBox50", K::Flag, false, false, false, 0},
        {I::AlarmEventLogPeriod, "TntComboBox15", K::Number, 0, 0, false, 0},
        {I::AlarmMotionDetectionPeriod, "TntComboBox16", K::Number, 0, 0, false, 0},
        {I::AlarmEveryEvent, "TntCheckBox53", K::Flag, false, false, false, 0},
    };
    // Returning the static by reference keeps the spans from all() and the references from info()
    // valid until the program ends.
    return rows;
}

} // namespace

std::span<const ConfigItemInfo> all()
{
    return table();
}

const ConfigItemInfo& info(ConfigItem item)
{
    const auto& rows = table();
    // Q_ASSERT is compiled out in release builds; it checks both that the table has one row per
    // item and that the row found really belongs to the item asked for.
    Q_ASSERT(rows.size() == size_t(ConfigItem::Count) && rows.at(size_t(item)).item == item);
    // at() throws std::out_of_range for ConfigItem::Count or any value past the table instead of
    // reading beyond it.
    return rows.at(size_t(item));
}

ConfigItem byControl(const QByteArray& controlName)
{
    // A linear search over the rows; if two rows shared a control name, the earlier one would win.
    for (const ConfigItemInfo& row : table()) {
        // The emptiness test comes first so that an empty name never matches the HelpText row,
        // whose control is the empty string; QByteArray compared with const char* compares
        // contents.
        if (!controlName.isEmpty() && controlName == row.control)
            return row.item;
    }
    // Count serves as the "no such control" answer, since no row carries it.
    return ConfigItem::Count;
}

} // namespace qel::config::ConfigItems
