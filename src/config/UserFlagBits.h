#pragma once
// Where each user flag lives in a user number's two flag bytes (CR and AddCR), and the control that shows
// it: one row per bit, in bit order (CR 0 to 7, then AddCR 0 to 7). The codec, the summary and the users page
// read this table. Two bits name a smartphone type instead of a flag of their own: the smartphone list's
// item.

#include "RecordCodecs.h"

#include <array>

namespace qel::config {

enum class UserFlagByte : quint8 { Cr, AddCr };

struct UserFlagBit
{
    UserFlagByte byte;
    int bit;
    bool UserFlags::*flag; // nullptr for a smartphone type's bit
    int smartphoneApp;     // that type: the smartphone list's item (1 Android, 2 iPhone)
    const char* control;   // the check box, or the smartphone list
};

inline constexpr const char* SmartphoneList = "TntComboBox17";

// clang-format off
inline constexpr std::array<UserFlagBit, 16> UserFlagBits{{
    {UserFlagByte::Cr,    0, &UserFlags::armingSms,             0, "TntCheckBox5"},
    {UserFlagByte::Cr,    1, &UserFlags::disarmingSms,          0, "TntCheckBox6"},
    {UserFlagByte::Cr,    2, &UserFlags::callOnAlarm,           0, "TntCheckBox7"},
    {UserFlagByte::Cr,    3, nullptr,                           1, SmartphoneList},
    {UserFlagByte::Cr,    4, &UserFlags::mandatoryCall,         0, "TntCheckBox22"},
    {UserFlagByte::Cr,    5, &UserFlags::periodicSmsTest,       0, "TntCheckBox9"},
    {UserFlagByte::Cr,    6, &UserFlags::alarmSms,              0, "TntCheckBox23"},
    {UserFlagByte::Cr,    7, &UserFlags::troubleSms,            0, "TntCheckBox24"},
    {UserFlagByte::AddCr, 0, &UserFlags::bypassReports,         0, "TntCheckBox29"},
    {UserFlagByte::AddCr, 1, &UserFlags::pgmStateReports,       0, "TntCheckBox30"},
    {UserFlagByte::AddCr, 2, &UserFlags::forwardUnknownSms,     0, "TntCheckBox31"},
    {UserFlagByte::AddCr, 3, &UserFlags::changeArmOnShortCall,  0, "TntCheckBox32"},
    {UserFlagByte::AddCr, 4, &UserFlags::smsBackup,             0, "TntCheckBox38"},
    {UserFlagByte::AddCr, 5, &UserFlags::prohibitModuleControl, 0, "TntCheckBox39"},
    {UserFlagByte::AddCr, 6, nullptr,                           2, SmartphoneList},
    {UserFlagByte::AddCr, 7, &UserFlags::pushNotifications,     0, "TntCheckBox54"},
}};
// clang-format on

// The row of the flag a control shows; nullptr for the smartphone list and other controls.
inline const UserFlagBit* userFlagBit(bool UserFlags::*flag)
{
    for (const UserFlagBit& row : UserFlagBits)
        if (row.flag == flag)
            return &row;
    return nullptr;
}

} // namespace qel::config
