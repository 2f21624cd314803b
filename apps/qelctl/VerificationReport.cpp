#include "VerificationReport.h"

#include "ModuleSettings.h"

#include <QJsonArray>

namespace qelctl {

namespace {

QJsonArray items(const QList<qel::loader::ItemDifference>& list, const VerificationReport& r)
{
    QJsonArray array;
    for (const qel::loader::ItemDifference& d : list) {
        array.append(QJsonObject{{QStringLiteral("key"), QString::fromLatin1(d.key)},
                                 {QStringLiteral("name"), d.name},
                                 {r.expectedName, r.printable(d.key, d.expected)},
                                 {QStringLiteral("module"), r.printable(d.key, d.actual)}});
    }
    return array;
}

} // namespace

void VerificationReport::writeText(QTextStream& out) const
{
    for (const qel::loader::ItemDifference& d : verification.differences) {
        out << "differs: " << d.key << " (" << d.name << "): " << printable(d.key, d.expected) << " (" << expectedName
            << "), " << printable(d.key, d.actual) << " (module)\n";
    }
    for (const qel::loader::ItemDifference& d : verification.kept) {
        const bool stale = isStaleNumber(d);
        out << "kept by the module: " << d.key << " (" << d.name << "): " << printable(d.key, d.actual)
            << (stale ? ", not in the " + expectedName + "; --clear-unused-numbers empties it"
                      : " (" + expectedName + ": " + printable(d.key, d.expected) + ", not sent)")
            << "\n";
    }
}

QJsonObject VerificationReport::json() const
{
    QJsonArray stale;
    for (int user : verification.staleUsers)
        stale.append(user + 1);
    return {{QStringLiteral("compared"), verification.compared},
            {QStringLiteral("differences"), items(verification.differences, *this)},
            {QStringLiteral("keptByModule"), items(verification.kept, *this)},
            {QStringLiteral("staleUsers"), stale}};
}

QStringList VerificationReport::differingKeys(const QList<int>& cleared) const
{
    QStringList keys;
    for (const qel::loader::ItemDifference& d : verification.differences)
        keys << QString::fromLatin1(d.key);
    for (const qel::loader::ItemDifference& d : verification.kept) {
        const std::optional<qel::config::ModuleSettings::KeyMatch> user = qel::config::ModuleSettings::find(d.key);
        if (isStaleNumber(d) && user && !cleared.contains(user->number))
            keys << QString::fromLatin1(d.key);
    }
    return keys;
}

bool VerificationReport::isStaleNumber(const qel::loader::ItemDifference& kept)
{
    return kept.key.startsWith("PhoneNr") && kept.expected.isEmpty();
}

} // namespace qelctl
