/*
 * Pairs each template key with a phrase number and English text, so a message about a template
 * value can name that value readably. Numbered keys such as "PnCR" carry a %1, which takes the
 * key's number counted from 1. For example, the third user's flags read "user 3 flags". The phrase
 * numbers rise by one per row, from 425 for "Language" to 477 for the last key.
 */
#pragma once
// The readable name of every template key: its phrase in the language file and its English text (%1 the key's
// number counted from 1). Written by tools/data/make_setting_names.py from tools/data/setting_names.py; edit
// that and run it, not this file.

namespace qel::config {

// One row of the table: the key as written in a template line, the phrase number in the language
// file, and the English text.
struct SettingNameDefault
{
    // Spelled exactly as in the template's keys, so odd spellings such as "Sensivity" stay as they
    // are.
    const char* key;
    int phrase;
    // Only the texts of numbered keys hold %1. The others have no placeholder.
    const char* english;
};

// No size is given, so the array's length follows its rows. inline constexpr gives one definition
// wherever the header is included.
inline constexpr SettingNameDefault GeneratedSettingNames[] = {
    {"Language", 425, "language"},
    {"Loader_Version", 426, "loader version"},
    {"ConnectionString1", 427, "channel 1 address"},
    {"ConnectionString2", 428, "channel 2 address"},
    {"APN", 429, "APN"},
    {"UserName", 430, "APN user name"},
    {"Password", 431, "APN password"},
    {"USBPass", 432, "USB password"},
    {"ReserveAccount1", 433, "channel 2 account"},
    {"ReserveAccount2", 434, "channel 1 account"},
    {"OwnerName", 435, "owner name"},
    {"AccessPIN", 436, "access PIN"},
    {"CR", 437, "channel flags"},
    {"QEL2CR", 438, "module flags"},
    {"EncryptionKey1", 439, "channel 1 encryption key"},
    {"EncryptionKey2", 440, "channel 2 encryption key"},
    {"PnCR", 441, "user %1 flags"},
    {"PnAddCR", 442, "user %1 additional flags"},
    {"PhoneNr", 443, "user %1 number"},
    {"SMSPSTNCR", 444, "SMS and PSTN flags"},
    {"InputSettingsCR", 445, "input %1 flags"},
    {"Sensivity", 446, "input %1 sensitivity"},
    {"Violations", 447, "input %1 violations"},
    {"NoSenseInterval", 448, "input %1 no-sense interval"},
    {"CID", 449, "input %1 CID event"},
    {"InputSMSPhrase", 450, "input %1 SMS text"},
    {"OutputSettingsCR", 451, "output %1 flags"},
    {"ImpLength", 452, "output %1 pulse length"},
    {"AdditionalSMS0", 453, "additional SMS text 1"},
    {"AdditionalSMS1", 454, "additional SMS text 2"},
    {"PGMPnCR", 455, "output-control number %1 flags"},
    {"PGMPhonenumber", 456, "output-control number %1"},
    {"Zone", 457, "zone %1 name"},
    {"User", 458, "user %1 name"},
    {"Module", 459, "module %1 name"},
    {"Pgm", 460, "output-control %1 name"},
    {"Partition", 461, "partition %1 name"},
    {"SMSPhrase", 462, "SMS phrase %1"},
    {"Help_Text", 463, "help text"},
    {"HeartBeat_Event_ID_CB", 464, "heartbeat event on"},
    {"HeartBeat_Event_ID", 465, "heartbeat event"},
    {"WorkMode", 466, "work mode"},
    {"SIM_PIN_CB", 467, "use SIM PIN"},
    {"SIM_PIN", 468, "SIM PIN"},
    {"Limited_Trouble_SMS", 469, "limited trouble SMS"},
    {"KISS_OFF", 470, "kiss-off time"},
    {"ZoneVoiceData", 471, "zone %1 voice phrases"},
    {"AS_every_event", 472, "alarm on every event"},
    {"AS_event_log", 473, "alarm event log period"},
    {"AS_motion_detection", 474, "alarm motion detection period"},
    {"AS_report_user_names", 475, "alarm reports user names"},
    {"AS_report_zone_names", 476, "alarm reports zone names"},
    {"AS_save_event_log", 477, "alarm saves the event log"},
};

} // namespace qel::config
