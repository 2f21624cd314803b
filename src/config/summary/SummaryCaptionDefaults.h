/*
 * Holds the English default caption of every control the summary names, as pairs of objectName and
 * text grouped under comments by settings page. defaultSummaryCaption scans the array from the
 * start and returns the first matching row, so a duplicated name would hide any later row with
 * that name. summaryCaptionDefaults hands out the whole array as a span, which stays valid because
 * the entries are string literals with static lifetime. Of the per-input and per-output controls
 * only those of input 1 and output 1 are listed, so a name such as input2CidLabel has no default
 * and yields an empty string.
 */
#pragma once
// The summary's English default captions, by objectName; for combo boxes the items, separated by tabs.
// Written by tools/data/make_summary_captions.py from the language file's tables (tools/data/pages_*.py,
// make_comps.py) and tools/data/summary_captions.py; edit those and run it, not this file.

#include "SummaryCaptions.h"

namespace qel::config {

// Each row needs its own objectName even when its text repeats another's: channel1ProtocolLabel
// and channel2ProtocolLabel both read "Protocol:", and ComboBox1 and ComboBox3 share the same
// three items. A combo row holds its items in order in one tab-separated string; for example,
// TntComboBox15 gives five items, from "No" to "Every week". The lookup compares objectName as
// Latin-1 and decodes the text as UTF-8, so names stay in plain ASCII while a text may hold any
// character.
inline constexpr SummaryCaptionDefault GeneratedSummaryCaptionDefaults[] = {
    // Main Screen
    {"qelTypeGroup", "QEL Type"},
    {"TntRadioButton10", "Communicator"},
    {"TntRadioButton9", "Alarm System"},
    {"TntRadioButton11", "Advanced communicator"},
    {"TntRadioButton12", "Magellan"},
    // Users
    {"TntCheckBox5", "Arming SMS"},
    {"TntCheckBox6", "Disarming SMS"},
    {"TntCheckBox7", "Call on Alarm"},
    {"TntCheckBox22", "Mandatory Call"},
    {"TntCheckBox9", "Periodic SMS test"},
    {"TntCheckBox23", "Alarm SMS"},
    {"TntCheckBox24", "Trouble SMS"},
    {"TntCheckBox27", "Limited trouble SMS"},
    {"TntCheckBox29", "Bypass reports"},
    {"TntCheckBox30", "PGM state reports"},
    {"TntCheckBox31", "Forward unknown SMS"},
    {"TntCheckBox32", "Change arm state on short call"},
    {"TntCheckBox38", "SMS backup"},
    {"TntCheckBox39", "Prohibit module control"},
    {"TntCheckBox54", "Push notifications"},
    {"TntComboBox17", "No\tAndroid\tiPhone"},
    {"smartphoneLabel", "Smartphone:"},
    {"daysLabel", "days"},
    {"accessPinLabel", "QEL3 access PIN for all users:"},
    // GPRS Reporting
    {"channel1Group", "Channel 1"},
    {"channel2Group", "Channel 2"},
    {"ComboBox4", "Not used\tUsed"},
    {"ComboBox2", "Not used\tUsed\tReserve"},
    {"ComboBox1", "E2\tCSV IP\tFibro"},
    {"ComboBox3", "E2\tCSV IP\tFibro"},
    {"channel1ProtocolLabel", "Protocol:"},
    {"channel2ProtocolLabel", "Protocol:"},
    {"channel1AccountLabel", "Account:"},
    {"channel2AccountLabel", "Account:"},
    {"apnLabel", "APN:"},
    {"apnUserNameLabel", "APN user name:"},
    {"apnPasswordLabel", "APN password:"},
    {"TntCheckBox13", "HeartBeat check enabled"},
    {"heartBeatSecLabel", "sec"},
    {"TntCheckBox33", "HeartBeat Event ID:"},
    // Inputs
    {"input1Group", "Input 1"},
    {"input2Group", "Input 2"},
    {"input3Group", "Input 3"},
    {"input4Group", "Input 4"},
    {"input5Group", "Input 5"},
    {"input6Group", "Input 6"},
    {"input1CidLabel", "CID:"},
    {"input1SmsLabel", "SMS"},
    {"input1EventIdLabel", "Event ID:"},
    {"input1GroupLabel", "Group:"},
    {"input1ZoneLabel", "Zone:"},
    {"TntCheckBox44", "24H"},
    {"input1TypeLabel", "Type"},
    {"ComboBox12", "NO\tNC"},
    {"input1SensitivityLabel", "Sensitivity"},
    {"input1MsLabel", "ms"},
    {"input1NoReactionLabel", "No reaction"},
    // Outputs
    {"output1NameLabel", "Output name:"},
    {"output1PulseButton", "Pulse"},
    {"output1BiswitchButton", "Toggle"},
    {"output1DurationLabel", "Duration:"},
    {"output1SirenBox", "Siren confirmation"},
    {"output1InversionBox", "Inversion"},
    // Outputs control from distance
    {"TntCheckBox2", "OC1 (1)"},
    {"TntCheckBox4", "OC2 (2)"},
    {"TntCheckBox11", "Relay 1 (3)"},
    {"TntCheckBox14", "Relay 2 (4)"},
    // Security settings
    {"ownerNameLabel", "QEL3 owner name:"},
    {"TntCheckBox3", "Use password on USB connect"},
    {"TntCheckBox41", "Use password to prevent GPRS Settings changing"},
    // GSM Modem Settings
    {"TntCheckBox28", "Use SIM PIN"},
    {"modemRestartLabel", "Modem restart every (hour):"},
    {"TntCheckBox40", "Show TCP statistics"},
    // Advanced settings
    {"serverReportingGroup", "Alarm server reporting"},
    {"TntCheckBox53", "Every event"},
    {"eventLogLabel", "Event log:"},
    {"TntComboBox15", "No\t10 minutes\t1 hour\t24 hours\tEvery week"},
    {"motionDetectionLabel", "Motion detection:"},
    {"TntComboBox16", "No\t10 minutes\t1 hour\t24 hours\tEvery week"},
    {"serverPrivacyGroup", "Alarm server privacy"},
    {"TntCheckBox50", "Report user names"},
    {"TntCheckBox51", "Report zone names"},
    {"TntCheckBox52", "Save event log"},
};

} // namespace qel::config
