#pragma once
// The flag bytes of the repeated records: input CR, output CR, the CR and AddCR of user numbers and the CR of
// output-control (PGM) numbers.

#include <QtGlobal>

#include <array>

namespace qel::config {

struct InputFlags
{
    int function = 0; // 0 not used, 1 send Contact ID, 2 send SMS, 3 the fourth function of input 6
    bool normallyClosed = false;
    bool is24Hour = false;
    bool restore = false;
    bool operator==(const InputFlags&) const = default;
};

struct OutputFlags
{
    int mode = 0; // 0 Manual, 1 Arm, 2 Disarm, 3 Clear Alarm, 4 Siren, 5 Arm Status
    bool pulse = true;
    bool sirenConfirmation = false;
    bool inversion = false;
    bool operator==(const OutputFlags&) const = default;
};

struct UserFlags
{
    bool armingSms = false;             // CR 0
    bool disarmingSms = false;          // CR 1
    bool callOnAlarm = false;           // CR 2
    bool mandatoryCall = false;         // CR 4
    bool periodicSmsTest = false;       // CR 5
    bool alarmSms = false;              // CR 6
    bool troubleSms = false;            // CR 7
    bool bypassReports = false;         // AddCR 0
    bool pgmStateReports = false;       // AddCR 1
    bool forwardUnknownSms = false;     // AddCR 2
    bool changeArmOnShortCall = false;  // AddCR 3
    bool smsBackup = false;             // AddCR 4
    bool prohibitModuleControl = false; // AddCR 5
    bool pushNotifications = false;     // AddCR 7
    int smartphoneApp = 0;              // TntComboBox17: 0 none, 1 Android (CR 3), 2 iPhone (AddCR 6)
    bool operator==(const UserFlags&) const = default;
};

// OC1, OC2, Relay 1, Relay 2 in CR bits 7, 6, 5, 4.
using PgmOutputs = std::array<bool, 4>;

namespace RecordCodecs {

quint8 encodeInputCr(const InputFlags& flags);
InputFlags decodeInputCr(quint8 cr);

// Siren confirmation is written only for mode 4.
quint8 encodeOutputCr(const OutputFlags& flags);
OutputFlags decodeOutputCr(quint8 cr);

struct UserCr
{
    quint8 cr = 0;
    quint8 addCr = 0;
    bool operator==(const UserCr&) const = default;
};
UserCr encodeUserFlags(const UserFlags& flags);
// The app combo shows item 0, then 1 when CR bit 3 is set, then 2 when AddCR bit 6 is set.
UserFlags decodeUserFlags(quint8 cr, quint8 addCr);

quint8 encodePgmOutputs(const PgmOutputs& outputs);
PgmOutputs decodePgmOutputs(quint8 cr);

} // namespace RecordCodecs
} // namespace qel::config
