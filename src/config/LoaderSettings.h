#pragma once
// The keys of Settings.ini (section "Settings") with their defaults. The pass phrases, access codes and the
// factory access PIN are settings too; their defaults are the values existing templates, logs and modules
// were made with.

#include "SettingsFile.h"

namespace qel::config {

enum class Setting {
    Language,
    Code,
    Pstn,
    PhoneNumber1,
    PhoneNumber2,
    PhoneNumber3,
    PhoneNumber,
    TemplatePassPhrase,
    LogPassPhrase,
    ServiceCode,
    OfflineCode,
    FactoryAccessPin,
    // "0": "Send data to Module" writes without listing the changes first.
    ShowChanges,
};

struct SettingInfo
{
    Setting setting;
    const char* key;
    const char* defaultValue;
};

inline constexpr char SettingsSection[] = "Settings";

class LoaderSettings
{
public:
    explicit LoaderSettings(SettingsFile file) : m_file(std::move(file)) {}

    static const SettingInfo& info(Setting setting);
    static QByteArray defaultValue(Setting setting) { return info(setting).defaultValue; }

    QByteArray value(Setting setting) const;
    bool setValue(Setting setting, const QByteArray& value, QString* error = nullptr) const;
    const SettingsFile& file() const { return m_file; }

private:
    SettingsFile m_file;
};

} // namespace qel::config
