#pragma once
// The change history of each module: every full write and factory reset leaves what the module held before
// and after it as two encrypted template files under History/<serial>/ in the writable data folder,
// readable by the user alone. The "before" file is kept as soon as the write begins, since it may be the
// only copy of what the write overwrites; an entry without its "after" file is incomplete: the write did not
// finish (the module was removed, the program ended) or its result could not be stored.
// Each file ends with a check line (a SHA-256 of the lines above it): the cipher has none of its own, and a
// damaged entry must not read as hundreds of real changes. Folders that are links, another user's or
// writable by others are refused, for writing and for reading: what they hold may not be the user's.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace qel::loader {

class ModuleHistory
{
public:
    struct Entry
    {
        QDateTime time;
        QString kind; // "write" or "reset"
        QString beforePath;
        QString afterPath; // where the "after" file is, or goes while the entry is incomplete
        bool complete = false;
    };
    struct Change
    {
        QByteArray key;
        QByteArray before; // empty when the key was missing
        QByteArray after;
    };
    struct Contents
    {
        QList<QByteArray> before;
        QList<QByteArray> after; // empty for an incomplete entry
    };

    ModuleHistory(QString writableDir, QByteArray passPhrase);

    // History/<serial>, the serial reduced to characters that are safe in a file name.
    QString folder(const QByteArray& serial) const;
    // Starts an entry with what the module held before; nullopt with *error set (the folder or file and the
    // cause).
    std::optional<Entry> begin(const QByteArray& serial, const QString& kind, const QList<QByteArray>& before,
                               const QDateTime& time, QString* error) const;
    // Completes an entry begun above; on failure it stays incomplete and *error says why.
    bool finish(Entry& entry, const QList<QByteArray>& after, QString* error) const;
    // Stores one whole entry; false with *error set, leaving no partial file behind.
    bool record(const QByteArray& serial, const QString& kind, const QList<QByteArray>& before,
                const QList<QByteArray>& after, const QDateTime& time, QString* error) const;
    // The module's entries, complete or not, oldest first; none, with *error set, when a folder of the history is
    // refused.
    QList<Entry> entries(const QByteArray& serial, QString* error = nullptr) const;
    // Fails, naming the file, when a file cannot be read or fails its check (truncated, altered, emptied).
    // An incomplete entry gives its "before" lines alone.
    std::optional<Contents> read(const Entry& entry, QString* error) const;

    // Why a folder of the history must not be used (a symbolic link, not a folder, another user's,
    // writable by others), or nothing.
    static std::optional<QString> folderProblem(const QString& path);

    // The template keys whose values differ, in the order of the "after" lines (then keys only before).
    static QList<Change> changes(const QList<QByteArray>& before, const QList<QByteArray>& after);

private:
    QString m_writableDir;
    QByteArray m_passPhrase;
};

} // namespace qel::loader
