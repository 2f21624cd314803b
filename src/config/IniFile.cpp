/*
 * Keeps an INI file as its list of lines and edits them in place. setText splits the text and
 * records the line ending and whether the last line had one; text rebuilds the file from those.
 * Every lookup scans the lines anew through sectionName and keyAndValue, so no stored index can go
 * stale after an edit. load and save wrap this with a bounded read and an owner-only atomic write.
 */
#include "IniFile.h"

#include "AtomicFile.h"

#include "BoundedRead.h"

#include <QFile>

namespace qel::config {

namespace {

bool sameName(const QByteArray& a, const QByteArray& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

bool IniFile::load(const QString& path, QString* error)
{
    QFile file(path);
    // A missing file is no error: the document simply starts empty.
    if (!file.exists()) {
        setText({});
        return true;
    }
    const files::BoundedReadResult read = files::readBoundedFile(path, SizeLimit);
    if (!read.ok) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, read.error);
        // On a failed read the lines are cleared as well, so the object never keeps an earlier
        // file's content.
        setText({});
        return false;
    }
    setText(read.data);
    return true;
}

bool IniFile::save(const QString& path, QString* error) const
{
    return files::AtomicFile::write(path, text(), error, files::AtomicFile::OwnerOnly);
}

void IniFile::setText(const QByteArray& text)
{
    m_lines.clear();
    // CR LF is chosen when the text has any CR LF or no LF at all; only text with LF alone keeps
    // LF. Example: "a\nb\r\n" gives CR LF.
    m_eol = text.contains("\r\n") || !text.contains('\n') ? QByteArray("\r\n") : QByteArray("\n");
    // An empty text counts as ended, so lines added later each get a break after them.
    m_finalEol = text.isEmpty() || text.endsWith('\n');
    qsizetype start = 0;
    // Each LF ends a line and a CR just before it is dropped. Text ending in LF adds no empty last
    // line, because start then equals the size: "a\n" gives one line.
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QByteArray line = text.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        m_lines << line;
        start = end + 1;
    }
}

QByteArray IniFile::text() const
{
    QByteArray out;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        out += m_lines.at(i);
        // The break after the last line is written only when the source had one, so a file that
        // uses a single ending style comes back unchanged.
        if (i + 1 < m_lines.size() || m_finalEol)
            out += m_eol;
    }
    return out;
}

bool IniFile::sectionName(const QByteArray& line, QByteArray* name)
{
    const QByteArray t = line.trimmed();
    if (!t.startsWith('['))
        return false;
    // Text after the closing bracket is ignored: "[ Main ] ;x" gives "Main".
    const qsizetype close = t.indexOf(']');
    if (close < 0)
        return false;
    *name = t.mid(1, close - 1).trimmed();
    return true;
}

bool IniFile::keyAndValue(const QByteArray& line, QByteArray* key, QByteArray* value)
{
    const QByteArray t = line.trimmed();
    // Comment lines (;) and header lines are not keys, and a line with no '=' is skipped too.
    if (t.isEmpty() || t.startsWith(';') || t.startsWith('['))
        return false;
    const qsizetype eq = t.indexOf('=');
    if (eq < 0)
        return false;
    *key = t.left(eq).trimmed();
    QByteArray v = t.mid(eq + 1).trimmed();
    // The profile functions drop one pair of enclosing quotes.
    if (v.size() >= 2 && ((v.startsWith('"') && v.endsWith('"')) || (v.startsWith('\'') && v.endsWith('\''))))
        v = v.mid(1, v.size() - 2);
    *value = v;
    return true;
}

qsizetype IniFile::findSection(const QByteArray& section) const
{
    QByteArray name;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        // The first matching header wins; a later header with the same name is never read or
        // written.
        if (sectionName(m_lines.at(i), &name) && sameName(name, section))
            return i;
    }
    return -1;
}

qsizetype IniFile::findKey(qsizetype sectionLine, const QByteArray& key) const
{
    QByteArray name, k, v;
    for (qsizetype i = sectionLine + 1; i < m_lines.size(); ++i) {
        // The scan stops at the next header, so a key of a later section is not found.
        if (sectionName(m_lines.at(i), &name))
            break;
        if (keyAndValue(m_lines.at(i), &k, &v) && sameName(k, key))
            return i;
    }
    return -1;
}

bool IniFile::contains(const QByteArray& section, const QByteArray& key) const
{
    const qsizetype s = findSection(section);
    return s >= 0 && findKey(s, key) >= 0;
}

QByteArray IniFile::value(const QByteArray& section, const QByteArray& key, const QByteArray& defaultValue) const
{
    const qsizetype s = findSection(section);
    const qsizetype k = s < 0 ? -1 : findKey(s, key);
    if (k < 0)
        return defaultValue;
    QByteArray name, v;
    keyAndValue(m_lines.at(k), &name, &v);
    return v;
}

void IniFile::setValue(const QByteArray& section, const QByteArray& key, const QByteArray& value)
{
    const QByteArray line = key + '=' + value;
    qsizetype s = findSection(section);
    if (s < 0) {
        // A new section is set off by a blank line unless the file already ends with one.
        if (!m_lines.isEmpty() && !m_lines.constLast().trimmed().isEmpty())
            m_lines << QByteArray();
        m_lines << '[' + section + ']' << line;
        // The appended key line is the new last line, so the file must end with a break after it.
        m_finalEol = true;
        return;
    }
    const qsizetype k = findKey(s, key);
    if (k >= 0) {
        // Keep the key's own spelling; only the value changes.
        QByteArray name, v;
        keyAndValue(m_lines.at(k), &name, &v);
        // Spacing around '=' and any quotes around the old value are not kept; the new value is
        // written exactly as given.
        m_lines[k] = name + '=' + value;
        return;
    }
    // After the section's last non-blank line, so that a blank line before the next section stays.
    qsizetype insertAt = s + 1;
    QByteArray name;
    for (qsizetype i = s + 1; i < m_lines.size(); ++i) {
        if (sectionName(m_lines.at(i), &name))
            break;
        if (!m_lines.at(i).trimmed().isEmpty())
            insertAt = i + 1;
    }
    m_lines.insert(insertAt, line);
    // When the key lands on the last line, the file gets a final break so the added line is
    // complete.
    if (insertAt == m_lines.size() - 1)
        m_finalEol = true;
}

} // namespace qel::config
