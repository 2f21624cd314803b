/*
 * Builds and appends the bench's CSV records. line() turns a record into one line with quoted
 * fields, and append() opens the log unbuffered in append mode and writes the header (when needed)
 * together with the line in a single write.
 */
#include "ProvisionLog.h"

#include <QFile>
#include <QStringList>

namespace qelctl {

namespace {

QString csvField(QString field)
{
    // Only fields holding a comma, a quote, CR or LF are quoted, with inner quotes doubled; for
    // example a"b,c becomes "a""b,c".
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n')) &&
        !field.contains(QLatin1Char('\r')))
        return field;
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

} // namespace

const char* ProvisionLog::header()
{
    return "time,product,serial,firmware,template_sha256,result,differences,detail\n";
}

QByteArray ProvisionLog::line(const ProvisionRecord& r)
{
    const QStringList fields = {r.time.toString(Qt::ISODateWithMs), r.product,        r.serial,
                                QString::number(r.firmware),        r.templateSha256, r.result,
                                QString::number(r.differences),     r.detail};
    QStringList quoted;
    for (const QString& field : fields)
        quoted << csvField(field);
    return quoted.join(QLatin1Char(',')).toUtf8() + '\n';
}

bool ProvisionLog::append(const QString& path, const ProvisionRecord& record, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        *error = QStringLiteral("cannot open the log %1: %2").arg(path, file.errorString());
        return false;
    }
    // A size of 0 means the file is new or empty, so the header goes first, in the same write as
    // the record.
    const QByteArray text = (file.size() == 0 ? QByteArray(header()) : QByteArray()) + line(record);
    if (file.write(text) != text.size()) {
        *error = QStringLiteral("cannot write the log %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace qelctl
