/*
 * Maps each Setting to its key in the "Settings" section and to the default value handed to the
 * settings file with every read, then reads and writes through the held SettingsFile. Both value
 * and setValue resolve the key through info, so they always use the same key for a Setting.
 */
#include "LoaderSettings.h"

#include <iterator>

namespace qel::config {

namespace {

constexpr SettingInfo Settings[] = {
    {Setting::Language, "Language", "English"},
    {Setting::Code, "Code", "0"},
    {Setting::Pstn, "PSTN", "0"},
    {Setting::PhoneNumber1, "PhoneNumber1", ""},
    {Setting::PhoneNumber2, "PhoneNumber2", ""},
    {Setting::PhoneNumber3, "PhoneNumber3", ""},
    {Setting::PhoneNumber, "PhoneNumber", ""},
    {Setting::TemplatePassPhrase, "TemplatePassPhrase", "Mubor5Fendix"},
    {Setting::LogPassPhrase, "LogPassPhrase", "Tarn7Vups"},
    {Setting::ServiceCode, "ServiceCode", "58203"},
    {Setting::OfflineCode, "OfflineCode", "7"},
    {Setting::FactoryAccessPin, "FactoryAccessPIN", "7394"},
    {Setting::ShowChanges, "ShowChanges", "1"},
};

} // namespace

const SettingInfo& LoaderSettings::info(Setting setting)
{
    // A linear search, so the order of the table's rows does not matter. Each enumerator needs
    // exactly one row; for a Setting with no row, control reaches Q_UNREACHABLE.
    for (const SettingInfo& s : Settings) {
        if (s.setting == setting)
            return s;
    }
    Q_UNREACHABLE();
}

QByteArray LoaderSettings::value(Setting setting) const
{
    const SettingInfo& s = info(setting);
    // The table's default goes along with every read, so the caller gets no separate "missing"
    // result.
    return m_file.readSetting(SettingsSection, s.key, s.defaultValue);
}

bool LoaderSettings::setValue(Setting setting, const QByteArray& value, QString* error) const
{
    return m_file.writeSetting(SettingsSection, info(setting).key, value, error);
}

} // namespace qel::config
