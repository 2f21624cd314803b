#pragma once
// A small INI reader/writer for Settings.ini. Section and key names compare without regard to case (ASCII),
// and a write changes only the one line it concerns: comments, blank lines, unknown sections and the line
// ending style of the file stay as they were. Values are 8-bit text.

#include <QByteArray>
#include <QList>
#include <QString>

namespace qel::config {

class IniFile
{
public:
    // Settings.ini holds a few dozen lines; anything beyond this is not a settings file.
    static constexpr qint64 SizeLimit = 1024 * 1024;

    // Reads the file; a missing file gives an empty document (false is returned only for unreadable files).
    bool load(const QString& path, QString* error = nullptr);
    // Atomic save (QSaveFile), readable by its owner alone: the settings hold pass phrases and access codes.
    bool save(const QString& path, QString* error = nullptr) const;

    void setText(const QByteArray& text);
    QByteArray text() const;

    bool contains(const QByteArray& section, const QByteArray& key) const;
    QByteArray value(const QByteArray& section, const QByteArray& key, const QByteArray& defaultValue = {}) const;
    // Replaces the first line of the key, or adds the key at the end of the section, or adds the section.
    void setValue(const QByteArray& section, const QByteArray& key, const QByteArray& value);

private:
    // Index of the section header line, -1 when none.
    qsizetype findSection(const QByteArray& section) const;
    // Index of the key line inside the section whose header is at sectionLine, -1 when none.
    qsizetype findKey(qsizetype sectionLine, const QByteArray& key) const;
    static bool sectionName(const QByteArray& line, QByteArray* name);
    static bool keyAndValue(const QByteArray& line, QByteArray* key, QByteArray* value);

    QList<QByteArray> m_lines;
    QByteArray m_eol = "\r\n";
    bool m_finalEol = true;
};

} // namespace qel::config
