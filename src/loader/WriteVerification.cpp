#include "WriteVerification.h"

#include "ConfigRecords.h"
#include "ModuleSettings.h"
#include "TemplateLines.h"
#include "WriteSequences.h"
#include "protocol/ItemTable.h"

#include <QSet>

#include <optional>

namespace qel::loader {

namespace {

using config::ModuleSetting;
using Match = config::ModuleSettings::KeyMatch;

// Parameter bytes after the command byte that say which item a report sets: the index bytes of the item's
// payload.
int addressWidth(quint8 cmd)
{
    const protocol::ReadItem* item = protocol::readItem(quint8(cmd | protocol::ReadBit));
    return item ? item->payload.indexBytes : 0;
}

QByteArray addressOf(const QByteArray& body)
{
    return body.isEmpty() ? QByteArray() : body.left(1 + addressWidth(quint8(body.at(0))));
}

QByteArray addressFor(const Match& m)
{
    QByteArray address(1, char(m.setting->command));
    if (m.setting->address >= 0)
        address += char(m.setting->address);
    if (m.setting->numbered())
        address += char(m.number);
    return address;
}

// The bytes of the report that carries an item (the last one: a sequence may set an item twice), or of all
// the help text's pieces; nullopt when the list has none.
std::optional<QByteArray> carried(const QList<SendStep>& reports, const Match& m)
{
    const QByteArray address = addressFor(m);
    std::optional<QByteArray> found;
    for (const SendStep& step : reports) {
        if (step.kind != SendStep::Kind::Report || step.body.isEmpty())
            continue;
        const bool everyReport = m.setting->address == config::EveryReport;
        if (everyReport && quint8(step.body.at(0)) == quint8(m.setting->command))
            found = found.value_or(QByteArray()) + step.body;
        else if (!everyReport && addressOf(step.body) == address)
            found = step.body;
    }
    return found;
}

} // namespace

QList<SendStep> WriteVerification::moduleForm(const config::ConfigModel& model, const LoaderText& text)
{
    WriteContext context;
    context.templateLoaded = true;
    context.text = text;
    return WriteSequences::fullWrite(model, context).steps;
}

bool WriteVerification::fileOnlyKey(const QByteArray& key)
{
    return config::ModuleSettings::fileOnly(key);
}

QString WriteVerification::itemName(const QByteArray& key)
{
    return config::ModuleSettings::readableName(key);
}

Verification WriteVerification::compare(const ConfigForm& sent, const ConfigForm& held, const QList<QByteArray>& keys)
{
    Verification v;
    QSet<QByteArray> unequalReports;
    QSet<QByteArray> explained;
    for (const QByteArray& line : sent.lines) {
        const QByteArray key = config::TemplateLines::keyOf(line);
        if (fileOnlyKey(key) || (!keys.isEmpty() && !keys.contains(key)))
            continue;
        const std::optional<Match> found = config::ModuleSettings::find(key);
        const ItemDifference item{key, config::ModuleSettings::readableName(key), line.mid(key.size() + 1),
                                  config::TemplateLines::valueIn(held.lines, key)};
        const bool sameText = item.expected == item.actual;
        if (!found) {
            // No report is known to carry it: the template's text decides.
            ++v.compared;
            if (!sameText)
                v.differences << item;
            continue;
        }
        const Match& m = *found;
        const std::optional<QByteArray> sentBytes = carried(sent.reports, m);
        if (!sentBytes) {
            if (!sameText) {
                v.kept << item;
                if (QByteArray(m.setting->key) == "PhoneNr" && item.expected.isEmpty())
                    v.staleUsers << m.number;
            }
            continue;
        }
        ++v.compared;
        const std::optional<QByteArray> heldBytes = carried(held.reports, m);
        if (heldBytes == sentBytes)
            continue;
        // No report in the module's form (an empty user number is not sent): the text decides.
        if (heldBytes)
            unequalReports << addressFor(m);
        if (!sameText) {
            v.differences << item;
            explained << addressFor(m);
        }
    }
    // A report whose bytes differ although each of its items reads the same still is a difference.
    for (const QByteArray& address : unequalReports) {
        if (explained.contains(address))
            continue;
        ItemDifference item;
        item.key = address.toHex();
        item.name = QStringLiteral("report %1").arg(QString::fromLatin1(address.toHex()));
        for (const SendStep& s : sent.reports) {
            if (s.kind == SendStep::Kind::Report && addressOf(s.body) == address)
                item.expected = s.body.toHex();
        }
        for (const SendStep& s : held.reports) {
            if (s.kind == SendStep::Kind::Report && addressOf(s.body) == address)
                item.actual = s.body.toHex();
        }
        v.differences << item;
    }
    return v;
}

} // namespace qel::loader
