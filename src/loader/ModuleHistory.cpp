/*
 * Stores and reads back each module's history of template lines as pairs of encrypted files.
 * begin() makes the module's folders, picks a free time-stamped name and writes the "before" file;
 * finish() writes the "after" file and marks the entry complete; record() runs both and deletes
 * the "before" file if the second step fails. entries() rebuilds entries from the file names,
 * read() decrypts and checks the files, and changes() compares two line lists. Every write appends
 * a SHA-256 check line before encrypting, and every read tests it after decrypting.
 */
#include "ModuleHistory.h"

#include "AtomicFile.h"
#include "BoundedRead.h"
#include "EncryptedLineFile.h"
#include "PassPhraseCipher.h"
#include "TemplateFile.h"
#include "TemplateLines.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace qel::loader {

namespace {

// The stamp starts each file name and puts the largest unit first, so name order is time order;
// entries() cuts exactly this many characters off the front.
constexpr char TimeFormat[] = "yyyyMMdd-HHmmss-zzz";
constexpr char BeforeSuffix[] = "-before.tpl";
constexpr char AfterSuffix[] = "-after.tpl";

// The last line of every history file: the SHA-256 of the text above it.
constexpr char CheckKey[] = "HistoryCheck=";

QByteArray checkLine(const QByteArray& text)
{
    return QByteArray(CheckKey) + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex();
}

// Creates the folder (owner only) when missing; an existing one must pass folderProblem().
bool useFolder(const QString& path, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info
    {
    };
    // lstat, not stat, so a link at path is seen as a link and refused, not followed; only a
    // missing folder (ENOENT) is created, and any other failure is reported.
    if (::lstat(name.constData(), &info) != 0) {
        if (errno != ENOENT || ::mkdir(name.constData(), 0700) != 0) {
            const int cause = errno;
            *error =
                QStringLiteral("cannot create folder %1: %2")
                    .arg(path, files::AtomicFile::failureCause(cause, QString::fromLocal8Bit(std::strerror(cause))));
            return false;
        }
    }
    if (const std::optional<QString> problem = ModuleHistory::folderProblem(path)) {
        *error = *problem;
        return false;
    }
    return true;
}

// The encrypted lines and their check line replace path at once and only when complete; the file is the
// owner's alone from its first byte on.
bool writeOwnerOnly(const QString& path, const QList<QByteArray>& lines, const QByteArray& passPhrase, QString* error)
{
    const QByteArray text = config::EncryptedLineFile::join(lines);
    // The check line covers the plain joined text and is encrypted along with it, so a reader must
    // decrypt first and then check.
    const QByteArray content = config::PassPhraseCipher::crypt(text + checkLine(text) + "\r\n", passPhrase);
    return files::AtomicFile::write(path, content, error, files::AtomicFile::OwnerOnly);
}

// The lines of a history file whose check holds; nullopt with the reason otherwise.
std::optional<QList<QByteArray>> readChecked(const QString& path, const QByteArray& passPhrase, QString* error)
{
    // The read is bounded by the template files' size limit.
    const files::BoundedReadResult file = files::readBoundedFile(path, config::TemplateFile::SizeLimit);
    if (!file.ok) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.error);
        return std::nullopt;
    }
    const QByteArray text = config::PassPhraseCipher::crypt(file.data, passPhrase);
    // The check line is the last; it holds for the text before it, byte for byte.
    const qsizetype lineStart = text.endsWith("\r\n") ? text.lastIndexOf('\n', text.size() - 3) + 1 : -1;
    // Example: for text "a\r\nHistoryCheck=ff\r\n" (size 20) the backward search for '\n' starts
    // at index 17 and finds 2, so lineStart is 3 and last is the 15 bytes "HistoryCheck=ff"; text
    // not ending in CR LF gives an empty last.
    const QByteArray last = lineStart < 0 ? QByteArray() : text.mid(lineStart, text.size() - 2 - lineStart);
    if (!last.startsWith(CheckKey)) {
        *error = file.data.isEmpty()
                     ? QStringLiteral("%1 is empty").arg(path)
                     : QStringLiteral("%1 has no check line: cut short, or not a history file").arg(path);
        return std::nullopt;
    }
    if (last != checkLine(text.left(lineStart))) {
        *error = QStringLiteral("%1 does not match its check: the file was altered").arg(path);
        return std::nullopt;
    }
    return config::EncryptedLineFile::split(text.left(lineStart));
}

} // namespace

ModuleHistory::ModuleHistory(QString writableDir, QByteArray passPhrase)
    : m_writableDir(std::move(writableDir)), m_passPhrase(std::move(passPhrase))
{
}

QString ModuleHistory::folder(const QByteArray& serial) const
{
    // Every byte other than an ASCII letter, digit, '-' or '_' becomes '_', so "A1/../x" gives
    // "A1____x" and a serial cannot lead out of History/.
    QString safe;
    for (char c : serial)
        safe += QChar::fromLatin1(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_');
    if (safe.isEmpty())
        safe = QStringLiteral("unknown");
    return QDir(m_writableDir).filePath(QStringLiteral("History/") + safe);
}

std::optional<ModuleHistory::Entry> ModuleHistory::begin(const QByteArray& serial, const QString& kind,
                                                         const QList<QByteArray>& before, const QDateTime& time,
                                                         QString* error) const
{
    // The helpers below write through error unconditionally, so a null pointer is redirected to a
    // local string.
    QString ignored;
    if (!error)
        error = &ignored;
    const QString dir = folder(serial);
    if (!QDir().mkpath(m_writableDir)) {
        *error = QStringLiteral("cannot create folder %1").arg(m_writableDir);
        return std::nullopt;
    }
    // The History folder is checked before the serial folder inside it; if either is refused, no
    // file is written.
    if (!useFolder(QFileInfo(dir).path(), error) || !useFolder(dir, error))
        return std::nullopt;
    // Two entries in the same millisecond keep apart and in order: the names sort by time.
    QDateTime stamp = time;
    // An existing file with this stamp moves the stamp on by one millisecond: if an entry at
    // 12:00:00.000 exists, the next one in that millisecond is stamped .001.
    while (!QDir(dir).entryList({stamp.toString(QLatin1String(TimeFormat)) + QStringLiteral("-*")}).isEmpty())
        stamp = stamp.addMSecs(1);
    const QString stem = QDir(dir).filePath(stamp.toString(QLatin1String(TimeFormat)) + QLatin1Char('-') + kind);
    Entry entry{stamp, kind, stem + QLatin1String(BeforeSuffix), stem + QLatin1String(AfterSuffix), false};
    if (!writeOwnerOnly(entry.beforePath, before, m_passPhrase, error))
        return std::nullopt;
    return entry;
}

bool ModuleHistory::finish(Entry& entry, const QList<QByteArray>& after, QString* error) const
{
    QString ignored;
    // The "after" file is written atomically, so a failure leaves no partial file, and the entry
    // stays incomplete.
    if (!writeOwnerOnly(entry.afterPath, after, m_passPhrase, error ? error : &ignored))
        return false;
    entry.complete = true;
    return true;
}

bool ModuleHistory::record(const QByteArray& serial, const QString& kind, const QList<QByteArray>& before,
                           const QList<QByteArray>& after, const QDateTime& time, QString* error) const
{
    std::optional<Entry> entry = begin(serial, kind, before, time, error);
    if (!entry)
        return false;
    if (!finish(*entry, after, error)) {
        QFile::remove(entry->beforePath);
        return false;
    }
    return true;
}

QList<ModuleHistory::Entry> ModuleHistory::entries(const QByteArray& serial, QString* error) const
{
    QList<Entry> list;
    const QDir dir(folder(serial));
    // The History folder is checked first, then the serial folder; if either does not exist yet,
    // the result is an empty list with no error.
    for (const QString& path : {QFileInfo(dir.path()).path(), dir.path()}) {
        struct stat info
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            return list; // nothing recorded yet
        if (const std::optional<QString> problem = folderProblem(path)) {
            if (error)
                *error = *problem;
            return list;
        }
    }
    // Only "before" files are listed, sorted by name and so by time; an "after" file without a
    // "before" file never becomes an entry.
    const QStringList names =
        dir.entryList({QStringLiteral("*") + QLatin1String(BeforeSuffix)}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        // A name "<stamp>-write-before.tpl" loses its 11-character suffix; the first 19 characters
        // of what remains are the stamp, and everything after the following dash, here "write", is
        // the kind.
        const QString stem = name.chopped(qsizetype(sizeof BeforeSuffix - 1));
        const qsizetype timeLength = qsizetype(sizeof TimeFormat - 1);
        const QDateTime time = QDateTime::fromString(stem.left(timeLength), QLatin1String(TimeFormat));
        if (!time.isValid() || stem.size() <= timeLength + 1)
            continue;
        const QString after = dir.filePath(stem + QLatin1String(AfterSuffix));
        // Completeness here means only that the "after" file exists; its content is checked later,
        // by read().
        list << Entry{time, stem.mid(timeLength + 1), dir.filePath(name), after, QFile::exists(after)};
    }
    return list;
}

std::optional<ModuleHistory::Contents> ModuleHistory::read(const Entry& entry, QString* error) const
{
    QString ignored;
    if (!error)
        error = &ignored;
    // A "before" file that fails its check fails the whole read, even for a complete entry.
    std::optional<QList<QByteArray>> before = readChecked(entry.beforePath, m_passPhrase, error);
    if (before && !entry.complete)
        return Contents{*std::move(before), {}};
    std::optional<QList<QByteArray>> after = before ? readChecked(entry.afterPath, m_passPhrase, error) : std::nullopt;
    if (!after)
        return std::nullopt;
    return Contents{*std::move(before), *std::move(after)};
}

std::optional<QString> ModuleHistory::folderProblem(const QString& path)
{
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("cannot use folder %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("the folder %1 is a symbolic link; it is not used").arg(path);
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("%1 is not a folder").arg(path);
    if (info.st_uid != ::geteuid())
        return QStringLiteral("the folder %1 belongs to another user (uid %2); it is not used")
            .arg(path)
            .arg(info.st_uid);
    // Any group or other write bit refuses the folder; the mode is shown as four octal digits,
    // such as 0775.
    if (info.st_mode & (S_IWGRP | S_IWOTH))
        return QStringLiteral("the folder %1 can be written by other users (mode %2); it is not used")
            .arg(path)
            .arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return std::nullopt;
}

QList<ModuleHistory::Change> ModuleHistory::changes(const QList<QByteArray>& before, const QList<QByteArray>& after)
{
    QMap<QByteArray, QByteArray> old;
    for (const QByteArray& line : before)
        old.insert(config::TemplateLines::keyOf(line), config::TemplateLines::valueOf(line));
    QList<Change> list;
    for (const QByteArray& line : after) {
        const QByteArray key = config::TemplateLines::keyOf(line);
        // The value is everything after the key and one separator byte: for a key of length k, it
        // starts at byte k + 1.
        const QByteArray value = line.mid(key.size() + 1);
        const auto it = old.constFind(key);
        if (it == old.constEnd() || *it != value)
            list << Change{key, it == old.constEnd() ? QByteArray() : *it, value};
        // Removing each matched key leaves only the keys that are absent from "after", and a key
        // repeated in "after" counts as new the second time.
        old.remove(key);
    }
    // The leftover keys are reported in the order of the "before" lines, each with an empty
    // "after" value.
    for (const QByteArray& line : before) {
        const QByteArray key = config::TemplateLines::keyOf(line);
        if (old.contains(key))
            list << Change{key, old.value(key), QByteArray()};
    }
    return list;
}

} // namespace qel::loader
