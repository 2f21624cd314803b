/*
 * Each call opens Settings.ini afresh through IniFile. A read loads the file and looks up one
 * value. A write loads, sets one value and saves the whole file. problem checks readability with
 * the same size limit IniFile uses.
 */
#include "SettingsFile.h"

#include "BoundedRead.h"
#include "IniFile.h"

#include <QFileInfo>

namespace qel::config {

QByteArray SettingsFile::readSetting(const QByteArray& section, const QByteArray& key,
                                     const QByteArray& defaultValue) const
{
    IniFile ini;
    ini.load(m_path);
    return ini.value(section, key, defaultValue);
}

std::optional<QString> SettingsFile::problem() const
{
    if (!QFileInfo::exists(m_path))
        return std::nullopt;
    const files::BoundedReadResult read = files::readBoundedFile(m_path, IniFile::SizeLimit);
    // The bounded read's error text is passed on as it is, and the file's content is discarded.
    return read.ok ? std::nullopt : std::optional(read.error);
}

bool SettingsFile::writeSetting(const QByteArray& section, const QByteArray& key, const QByteArray& value,
                                QString* error) const
{
    IniFile ini;
    // An unreadable file must not be replaced by one holding only this key.
    if (!ini.load(m_path, error))
        return false;
    ini.setValue(section, key, value);
    // The value is saved together with every section and key that was loaded, so other settings
    // survive.
    return ini.save(m_path, error);
}

} // namespace qel::config
