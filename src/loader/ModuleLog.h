#pragma once
// The module log of a run: one item per traffic block of the GSM engine's serial line, kept from connect
// to the end of the run, and its encrypted file (RC4 under the SHA-1 digest of the log pass phrase, the
// same form as templates).

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace qel::loader {

class ModuleLog
{
public:
    struct Registers
    {
        quint8 mc55iCR = 0;
        quint8 mc55iSR = 0;
        quint8 mc55iFlags = 0;
        quint16 tcpsr = 0;
    };

    // OnUsart: CR removed, LF as a space, NUL as "."; "<<" incoming, ">>" outgoing, with the register line
    // above outgoing text when withRegisters. Returns the item appended.
    QByteArray append(const QByteArray& output, bool outGoing, bool withRegisters, const Registers& registers);
    static QByteArray buildItem(const QByteArray& output, bool outGoing, bool withRegisters,
                                const Registers& registers);

    const QList<QByteArray>& items() const { return m_items; }
    bool isEmpty() const { return m_items.isEmpty(); }
    void clear() { m_items.clear(); }

    // Replaces the file atomically, readable by the user alone (0600); creates its folder.
    bool save(const QString& path, const QByteArray& passPhrase, QString* error = nullptr) const;

    // "2014_3_3 8_0 - 2014_3_3 9_5": start and end, plain decimal numbers.
    static QString runName(const QDateTime& start, const QDateTime& end);
    // <writableDir>/Logs/<run name>.gsl
    static QString filePath(const QString& writableDir, const QString& runName);

private:
    QList<QByteArray> m_items;
};

} // namespace qel::loader
