#pragma once
// The single-valued items of the configuration, one row each: the control that edits it (its objectName),
// its kind, its start-up and factory defaults. The model stores the values; widgets bind by control name.

#include <QByteArray>
#include <QVariant>

#include <span>

namespace qel::config {

enum class ConfigItem {
    Channel1Used,
    Channel1Address,
    Channel1Port,
    Channel1Protocol,
    Channel1Transport,
    Channel1Account,
    Channel1Encryption,
    Channel1Key,
    Channel1PutSameToPstn,
    Channel2Mode,
    Channel2Address,
    Channel2Port,
    Channel2Protocol,
    Channel2Transport,
    Channel2Account,
    Channel2Encryption,
    Channel2Key,
    Channel2PutSameToPstn,
    Apn,
    ApnUserName,
    ApnPassword,
    HeartbeatCheck,
    HeartbeatPeriod,
    HeartbeatEventIdOn,
    HeartbeatEventId,
    OwnerName,
    UsbPasswordOn,
    UsbPassword,
    ProtectGprsSettings,
    SimPinOn,
    SimPin,
    SimPinWrong,
    AccessPin,
    ModemRestartPeriod,
    TcpStatistics,
    WorkMode,
    AnswerOnlyRegistered,
    LimitedTroubleSms,
    PeriodicSmsTestInterval,
    ShortCallDuration,
    KissOff,
    SmsBackupOn,
    SmsBackupNumber,
    VoiceLanguageName,
    AdditionalSms0,
    AdditionalSms1,
    HelpText,
    AlarmReportZoneNames,
    AlarmSaveEventLog,
    AlarmReportUserNames,
    AlarmEventLogPeriod,
    AlarmMotionDetectionPeriod,
    AlarmEveryEvent,
    Count
};

enum class ItemKind { Text, Flag, Number, Real };

// Work modes (item WorkMode).
enum WorkModeValue { Communicator = 0, AlarmSystem = 1, AdvancedCommunicator = 2, Magellan = 3 };

struct ConfigItemInfo
{
    ConfigItem item;
    const char* control; // objectName of the editing control; empty for values without one
    ItemKind kind;
    QVariant startup;
    // Value set by the factory reset; invalid when the reset leaves the item alone. The access PIN's factory
    // value is the FactoryAccessPIN setting and is passed in by the caller.
    QVariant factory;
    bool keptWhenLocked; // the factory reset leaves it alone while the module's settings are locked
    int maxLength;       // for texts: what the field accepts from the keyboard; 0 = no limit here
};

namespace ConfigItems {

std::span<const ConfigItemInfo> all();
const ConfigItemInfo& info(ConfigItem item);
// The item edited by the control with this objectName, or ConfigItem::Count.
ConfigItem byControl(const QByteArray& controlName);

} // namespace ConfigItems
} // namespace qel::config
