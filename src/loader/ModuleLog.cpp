/*
 * Turns each block of serial traffic into one printable log item, collects the items in order in
 * m_items and saves them as an encrypted line file readable by the owner alone; runName and
 * filePath name that file after the run's start and end times.
 */
#include "ModuleLog.h"

#include "EncryptedLineFile.h"

#include <QDir>
#include <QFile>

namespace qel::loader {

namespace {

QByteArray hex(quint32 value, int digits)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(digits, '0');
}

QString stamp(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime h = t.time();
    return QStringLiteral("%1_%2_%3 %4_%5").arg(d.year()).arg(d.month()).arg(d.day()).arg(h.hour()).arg(h.minute());
}

} // namespace

QByteArray ModuleLog::buildItem(const QByteArray& output, bool outGoing, bool withRegisters, const Registers& r)
{
    QByteArray text;
    text.reserve(output.size());
    for (char c : output) {
        if (c == '\r')
            continue;
        // Control bytes become visible: "AT\r\n\0" turns into "AT ." because CR is dropped, LF
        // becomes a space and NUL becomes a dot.
        text += c == '\n' ? ' ' : c == '\0' ? '.' : c;
    }
    if (!outGoing)
        return "<<" + text;
    if (!withRegisters)
        return ">>" + text;
    // Each register is upper-case hex padded with zeros, so a tcpsr of 0x1a gives "001A"; the
    // register line and the ">>" text form a single item joined by CR LF.
    return "MC55iCR:" + hex(r.mc55iCR, 2) + " MC55iSR" + hex(r.mc55iSR, 2) + " MC55iFlags" + hex(r.mc55iFlags, 2) +
           " TCPSR" + hex(r.tcpsr, 4) + "\r\n>>" + text;
}

QByteArray ModuleLog::append(const QByteArray& output, bool outGoing, bool withRegisters, const Registers& registers)
{
    m_items << buildItem(output, outGoing, withRegisters, registers);
    return m_items.back();
}

bool ModuleLog::save(const QString& path, const QByteArray& passPhrase, QString* error) const
{
    // The traffic holds the module's numbers and passwords: the user's alone, as the change history is.
    return config::EncryptedLineFile::write(path, m_items, passPhrase, error, files::AtomicFile::OwnerOnly);
}

QString ModuleLog::runName(const QDateTime& start, const QDateTime& end)
{
    return stamp(start) + QStringLiteral(" - ") + stamp(end);
}

QString ModuleLog::filePath(const QString& writableDir, const QString& runName)
{
    return QDir(writableDir).filePath(QStringLiteral("Logs/") + runName + QStringLiteral(".gsl"));
}

} // namespace qel::loader
