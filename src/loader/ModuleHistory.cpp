#include "ModuleHistory.h"

#include "AtomicFile.h"
#include "EncryptedLineFile.h"
#include "PassPhraseCipher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <cctype>

namespace qel::loader {

namespace {

constexpr char TimeFormat[] = "yyyyMMdd-HHmmss-zzz";
constexpr char BeforeSuffix[] = "-before.tpl";
constexpr char AfterSuffix[] = "-after.tpl";
constexpr QFile::Permissions OwnerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions OwnerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Makes each missing folder of path below base with owner-only permissions.
bool makeOwnerOnlyFolders(const QString& base, const QStringList& parts, QString* error)
{
    QDir dir(base);
    if (!dir.exists() && !QDir().mkpath(base)) {
        *error = QStringLiteral("cannot create folder %1").arg(base);
        return false;
    }
    for (const QString& part : parts) {
        if (!dir.exists(part) && !dir.mkdir(part, OwnerOnlyFolder)) {
            *error = QStringLiteral("cannot create folder %1").arg(dir.filePath(part));
            return false;
        }
        dir.cd(part);
    }
    return true;
}

// The encrypted lines replace path at once and only when complete; the file is the owner's alone from
// its first byte on.
bool writeOwnerOnly(const QString& path, const QList<QByteArray>& lines, const QByteArray& passPhrase, QString* error)
{
    const QByteArray content = config::PassPhraseCipher::crypt(config::EncryptedLineFile::join(lines), passPhrase);
    return files::AtomicFile::write(path, content, error, OwnerOnlyFile);
}

QByteArray keyOf(const QByteArray& line)
{
    const qsizetype eq = line.indexOf('=');
    return eq < 0 ? line : line.left(eq);
}

} // namespace

ModuleHistory::ModuleHistory(QString writableDir, QByteArray passPhrase)
    : m_writableDir(std::move(writableDir)), m_passPhrase(std::move(passPhrase))
{
}

QString ModuleHistory::folder(const QByteArray& serial) const
{
    QString safe;
    for (char c : serial)
        safe += QChar::fromLatin1(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_');
    if (safe.isEmpty())
        safe = QStringLiteral("unknown");
    return QDir(m_writableDir).filePath(QStringLiteral("History/") + safe);
}

bool ModuleHistory::record(const QByteArray& serial, const QString& kind, const QList<QByteArray>& before,
                           const QList<QByteArray>& after, const QDateTime& time, QString* error) const
{
    QString ignored;
    if (!error)
        error = &ignored;
    const QString dir = folder(serial);
    if (!makeOwnerOnlyFolders(m_writableDir, {QStringLiteral("History"), QFileInfo(dir).fileName()}, error))
        return false;
    // Two entries in the same millisecond keep apart and in order: the names sort by time.
    QDateTime stamp = time;
    while (!QDir(dir).entryList({stamp.toString(QLatin1String(TimeFormat)) + QStringLiteral("-*")}).isEmpty())
        stamp = stamp.addMSecs(1);
    const QString stem = QDir(dir).filePath(stamp.toString(QLatin1String(TimeFormat)) + QLatin1Char('-') + kind);
    if (!writeOwnerOnly(stem + QLatin1String(BeforeSuffix), before, m_passPhrase, error))
        return false;
    if (!writeOwnerOnly(stem + QLatin1String(AfterSuffix), after, m_passPhrase, error)) {
        QFile::remove(stem + QLatin1String(BeforeSuffix));
        return false;
    }
    return true;
}

QList<ModuleHistory::Entry> ModuleHistory::entries(const QByteArray& serial) const
{
    QList<Entry> list;
    const QDir dir(folder(serial));
    const QStringList names =
        dir.entryList({QStringLiteral("*") + QLatin1String(AfterSuffix)}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString stem = name.chopped(qsizetype(sizeof AfterSuffix - 1));
        const qsizetype timeLength = qsizetype(sizeof TimeFormat - 1);
        const QDateTime time = QDateTime::fromString(stem.left(timeLength), QLatin1String(TimeFormat));
        const QString before = dir.filePath(stem + QLatin1String(BeforeSuffix));
        if (!time.isValid() || stem.size() <= timeLength + 1 || !QFile::exists(before))
            continue;
        list << Entry{time, stem.mid(timeLength + 1), before, dir.filePath(name)};
    }
    return list;
}

std::optional<ModuleHistory::Contents> ModuleHistory::read(const Entry& entry, QString* error) const
{
    const auto before = config::EncryptedLineFile::read(entry.beforePath, m_passPhrase);
    const auto after = config::EncryptedLineFile::read(entry.afterPath, m_passPhrase);
    if (!before.ok || !after.ok) {
        if (error)
            *error = before.ok ? after.error : before.error;
        return std::nullopt;
    }
    return Contents{before.lines, after.lines};
}

QList<ModuleHistory::Change> ModuleHistory::changes(const QList<QByteArray>& before, const QList<QByteArray>& after)
{
    QMap<QByteArray, QByteArray> old;
    for (const QByteArray& line : before)
        old.insert(keyOf(line), line.mid(keyOf(line).size() + 1));
    QList<Change> list;
    for (const QByteArray& line : after) {
        const QByteArray key = keyOf(line);
        const QByteArray value = line.mid(key.size() + 1);
        const auto it = old.constFind(key);
        if (it == old.constEnd() || *it != value)
            list << Change{key, it == old.constEnd() ? QByteArray() : *it, value};
        old.remove(key);
    }
    for (const QByteArray& line : before) {
        const QByteArray key = keyOf(line);
        if (old.contains(key))
            list << Change{key, old.value(key), QByteArray()};
    }
    return list;
}

} // namespace qel::loader
