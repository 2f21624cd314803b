#pragma once
// ReadSetting / WriteSetting on Settings.ini: one access to the file each, nothing cached. A missing file or
// key gives the default; writing creates the file and the section when needed and keeps the rest of the file.

#include <QByteArray>
#include <QString>

namespace qel::config {

class SettingsFile
{
public:
    explicit SettingsFile(QString path) : m_path(std::move(path)) {}

    QString path() const { return m_path; }
    QByteArray ReadSetting(const QByteArray& section, const QByteArray& key, const QByteArray& defaultValue) const;
    bool WriteSetting(const QByteArray& section, const QByteArray& key, const QByteArray& value,
                      QString* error = nullptr) const;

private:
    QString m_path;
};

} // namespace qel::config
