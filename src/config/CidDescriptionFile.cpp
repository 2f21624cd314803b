/*
 * Reads the Contact ID table. parse splits the content into lines, and parseLine cuts each line's
 * TAB fields and checks its code. load adds the bounded file read and prefixes the path to errors.
 * translate replaces names with phrase captions, and the index helpers look descriptions up by
 * code or name.
 */
#include "CidDescriptionFile.h"

#include "CutField.h"
#include "TextValues.h"

#include "BoundedRead.h"

namespace qel::config {

using lang::cutField;

namespace {

constexpr qsizetype MaxNameLength = 50;
constexpr qsizetype CodeLength = 4;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool CidDescriptionFile::parseLine(const QByteArray& line, CidDescription* d)
{
    QByteArray rest = line;
    // Names are cut to 50 bytes. The code field is cut to four, so a longer field is judged by its
    // first four characters.
    d->originalName = cutField(rest).left(MaxNameLength);
    d->name = d->originalName;
    d->code = cutField(rest).left(CodeLength);
    d->groupCategory = cutField(rest).toLower();
    d->itemCategory = cutField(rest).toLower();
    d->flag1 = TextValues::parseBoolean(cutField(rest));
    d->flag2 = TextValues::parseBoolean(cutField(rest));
    d->phraseNr = TextValues::parseInteger(cutField(rest)).value_or(-1);

    const QByteArray& c = d->code;
    // A valid code is "1" or "3" followed by three digits, e.g. "1130" gives qualifier 6 and
    // digits 1, 3 and 0.
    const bool valid = c.size() == CodeLength && (c.at(0) == '1' || c.at(0) == '3') && isDigit(c.at(1)) &&
                       isDigit(c.at(2)) && isDigit(c.at(3));
    if (!valid)
        return false;
    d->qualifier = c.at(0) == '1' ? 6 : 7;
    d->digit2 = quint8(c.at(1) - '0');
    d->digit3 = quint8(c.at(2) - '0');
    d->digit4 = quint8(c.at(3) - '0');
    return true;
}

CidLoadResult CidDescriptionFile::parse(const QByteArray& content)
{
    CidLoadResult result;
    const QList<QByteArray> lines = content.split('\n');
    // i + 1 counts skipped and empty lines too, so reported numbers match the file's own line
    // numbers.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('/'))
            continue;
        CidDescription d;
        if (!parseLine(line, &d)) {
            result.faultyLines << int(i + 1);
            result.error +=
                QStringLiteral("line %1: bad Contact ID code \"%2\"\n").arg(i + 1).arg(QString::fromLatin1(d.code));
        }
        // Faulty lines are still appended, so the list keeps the file's order; ok() fails through
        // faultyLines instead.
        result.descriptions << d;
    }
    return result;
}

CidLoadResult CidDescriptionFile::load(const QString& path)
{
    const files::BoundedReadResult file = files::readBoundedFile(path, SizeLimit);
    // Any read failure, including a file over the limit, is reported as fileMissing.
    if (!file.ok) {
        CidLoadResult result;
        result.fileMissing = true;
        result.error = QStringLiteral("cannot read %1: %2").arg(path, file.error);
        return result;
    }
    CidLoadResult result = parse(file.data);
    // The path is prefixed only when some line failed.
    if (!result.error.isEmpty())
        result.error.prepend(path + QStringLiteral(":\n"));
    return result;
}

void CidDescriptionFile::translate(QList<CidDescription>& descriptions, const PhraseSource& phrases)
{
    for (CidDescription& d : descriptions) {
        QByteArray caption;
        if (d.phraseNr >= 0 && phrases) {
            caption = phrases(d.phraseNr);
            // A phrase such as "Burglary\\more" gives "Burglary"; an empty caption, or no phrase
            // source, keeps originalName.
            const qsizetype slash = caption.indexOf('\\');
            if (slash >= 0)
                caption.truncate(slash);
        }
        d.name = caption.isEmpty() ? d.originalName : caption.left(MaxNameLength);
    }
}

qsizetype CidDescriptionFile::indexOfCode(const QList<CidDescription>& descriptions, const QByteArray& code)
{
    for (qsizetype i = 0; i < descriptions.size(); ++i) {
        if (descriptions.at(i).code == code)
            return i;
    }
    return -1;
}

qsizetype CidDescriptionFile::indexOfName(const QList<CidDescription>& descriptions, const QByteArray& name)
{
    for (qsizetype i = 0; i < descriptions.size(); ++i) {
        if (descriptions.at(i).name == name)
            return i;
    }
    return -1;
}

} // namespace qel::config
