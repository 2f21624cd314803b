/*
 * Renders a qel::loader::Verification in two ways: readable lines for a terminal, or fields added
 * to a JSON object. Both send every value through the printable callback, so the caller decides
 * what is masked. Both also use differingFlagBits for per-bit detail. The expected side is
 * labelled with expectedName in the text and used as the JSON key of the expected value. Kept user
 * numbers that have no expected value are singled out as stale.
 */
#include "VerificationReport.h"

#include "JsonOption.h"
#include "ModuleSettings.h"

#include <QJsonArray>

namespace qelctl {

namespace {

// Each entry holds key, name, the expected value under the report's expectedName (such as
// "template") and the module's value; "bits" is added only when some flag bits differ.
QJsonArray items(const QList<qel::loader::ItemDifference>& list, const VerificationReport& r)
{
    QJsonArray array;
    for (const qel::loader::ItemDifference& d : list) {
        QJsonObject item{{QStringLiteral("key"), QString::fromLatin1(d.key)},
                         {QStringLiteral("name"), d.name},
                         {r.expectedName, jsonSettingValue(d.key, r.printable(d.key, d.expected))},
                         {QStringLiteral("module"), jsonSettingValue(d.key, r.printable(d.key, d.actual))}};
        const QStringList bits = qel::config::differingFlagBits(d.key, d.expected, d.actual, r.expectedName, r.caption);
        if (!bits.isEmpty())
            item.insert(QStringLiteral("bits"), QJsonArray::fromStringList(bits));
        array.append(item);
    }
    return array;
}

} // namespace

void VerificationReport::writeText(QTextStream& out) const
{
    for (const qel::loader::ItemDifference& d : verification.differences) {
        out << "differs: " << d.key << " (" << d.name << "): " << printable(d.key, d.expected) << " (" << expectedName
            << "), " << printable(d.key, d.actual) << " (module)\n";
        for (const QString& bit : qel::config::differingFlagBits(d.key, d.expected, d.actual, expectedName, caption))
            out << "  " << bit << "\n";
    }
    for (const qel::loader::ItemDifference& d : verification.kept) {
        const bool stale = isStaleNumber(d);
        out << "kept by the module: " << d.key << " (" << d.name << "): " << printable(d.key, d.actual)
            << (stale ? ", not in the " + expectedName + "; --clear-unused-numbers empties it"
                      : " (" + expectedName + ": " + printable(d.key, d.expected) + ", not sent)")
            << "\n";
    }
}

void VerificationReport::insertInto(QJsonObject& document) const
{
    QJsonArray stale;
    for (int user : verification.staleUsers)
        stale.append(user + 1);
    document.insert(QStringLiteral("compared"), verification.compared);
    document.insert(QStringLiteral("differences"), items(verification.differences, *this));
    document.insert(QStringLiteral("keptByModule"), items(verification.kept, *this));
    document.insert(QStringLiteral("staleUsers"), stale);
}

QStringList VerificationReport::differingKeys(const QList<int>& cleared) const
{
    QStringList keys;
    for (const qel::loader::ItemDifference& d : verification.differences)
        keys << QString::fromLatin1(d.key);
    // Kept items that are not stale numbers, or whose key matches no user, are never listed; a
    // stale number is listed only if its user was not cleared.
    for (const qel::loader::ItemDifference& d : verification.kept) {
        const std::optional<qel::config::ModuleSettings::KeyMatch> user = qel::config::ModuleSettings::find(d.key);
        if (isStaleNumber(d) && user && !cleared.contains(user->number))
            keys << QString::fromLatin1(d.key);
    }
    return keys;
}

bool VerificationReport::isStaleNumber(const qel::loader::ItemDifference& kept)
{
    // Any key beginning with PhoneNr counts, whatever follows the prefix.
    return kept.key.startsWith("PhoneNr") && kept.expected.isEmpty();
}

} // namespace qelctl
