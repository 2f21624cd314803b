#pragma once
// The change history of each module: every full write and factory reset leaves what the module held before
// and after it as two encrypted template files under History/<serial>/ in the writable data folder,
// readable by the user alone. The "after" file is written last, so an entry exists only when both do.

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
        QString afterPath;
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
        QList<QByteArray> after;
    };

    ModuleHistory(QString writableDir, QByteArray passPhrase);

    // History/<serial>, the serial reduced to characters that are safe in a file name.
    QString folder(const QByteArray& serial) const;
    // Stores one entry; false with *error set, leaving no partial file behind.
    bool record(const QByteArray& serial, const QString& kind, const QList<QByteArray>& before,
                const QList<QByteArray>& after, const QDateTime& time, QString* error) const;
    // The module's entries, oldest first.
    QList<Entry> entries(const QByteArray& serial) const;
    std::optional<Contents> read(const Entry& entry, QString* error) const;

    // The template keys whose values differ, in the order of the "after" lines (then keys only before).
    static QList<Change> changes(const QList<QByteArray>& before, const QList<QByteArray>& after);

private:
    QString m_writableDir;
    QByteArray m_passPhrase;
};

} // namespace qel::loader
