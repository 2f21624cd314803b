#pragma once
// readSetting / writeSetting on Settings.ini: one access to the file each, nothing cached. A missing file or
// key gives the default; writing creates the file and the section when needed and keeps the rest of the file.

#include <QByteArray>
#include <QString>

#include <optional>

namespace qel::config {

class SettingsFile
{
public:
    explicit SettingsFile(QString path) : m_path(std::move(path)) {}

    QString path() const { return m_path; }
    // Why the file cannot be read (too large, a folder, no permission; without the path), or nothing. Reads
    // then give the defaults and writes refuse, so a program says so instead of quietly running on defaults.
    // A missing file is no problem: it is made on the first write.
    std::optional<QString> problem() const;
    QByteArray readSetting(const QByteArray& section, const QByteArray& key, const QByteArray& defaultValue) const;
    bool writeSetting(const QByteArray& section, const QByteArray& key, const QByteArray& value,
                      QString* error = nullptr) const;

private:
    QString m_path;
};

} // namespace qel::config
