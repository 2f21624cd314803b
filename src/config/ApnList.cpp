/*
 * Reads the APN list. decode chooses an encoding from a byte-order mark or from whether the bytes
 * are valid UTF-8. parse groups each operator line under the location line above it. indexOfGeoId
 * finds the location to preselect.
 */
#include "ApnList.h"

#include "TextValues.h"

#include "BoundedRead.h"

#include <QDebug>
#include <QStringDecoder>

namespace qel::config {

QString ApnList::decode(const QByteArray& content)
{
    if (content.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(content.mid(3));
    if (content.startsWith("\xFF\xFE")) {
        QStringDecoder utf16(QStringDecoder::Utf16LE);
        return utf16.decode(content.mid(2));
    }
    if (content.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringDecoder::Utf16BE);
        return utf16.decode(content.mid(2));
    }
    // The stateless decoder makes hasError cover this whole buffer, so any sequence that is not
    // valid UTF-8 sends the whole file to Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(content);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1252("windows-1252");
    // Latin-1 is used when no Windows-1252 codec is available.
    return cp1252.isValid() ? QString(cp1252.decode(content)) : QString::fromLatin1(content);
}

QList<TAPNItem> ApnList::parse(const QString& text)
{
    QList<TAPNItem> items;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        // A location line such as "&Name\t12" gives location Name with geoId 12; a missing or
        // non-integer identifier gives 0.
        if (line.startsWith(QLatin1Char('&'))) {
            TAPNItem item;
            item.name = fields.at(0).mid(1);
            const QByteArray geo = fields.size() > 1 ? fields.at(1).toLatin1() : QByteArray();
            item.geoId = quint16(TextValues::parseInteger(geo).value_or(0));
            items << item;
            continue;
        }
        if (items.isEmpty())
            continue; // operators before the first location belong nowhere
        TOperator op;
        // The first field is the operator name and the rest are its APNs, e.g. "Op\tapn1\tapn2"
        // gives two APNs.
        op.name = fields.at(0);
        op.apns = fields.mid(1);
        items.last().operators << op;
    }
    return items;
}

QList<TAPNItem> ApnList::load(const QString& path)
{
    const files::BoundedReadResult file = files::readBoundedFile(path, SizeLimit);
    // Only an oversized file warns; a missing or unreadable file returns an empty list silently.
    if (file.tooLarge)
        qWarning().noquote() << QStringLiteral("APN list %1 ignored: %2").arg(path, file.error);
    if (!file.ok)
        return {};
    return parse(decode(file.data));
}

qsizetype ApnList::indexOfGeoId(const QList<TAPNItem>& items, int geoId)
{
    // The first location with the identifier wins when several share it.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).geoId == geoId)
            return i;
    }
    return -1;
}

} // namespace qel::config
