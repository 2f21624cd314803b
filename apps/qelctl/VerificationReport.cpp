#include "VerificationReport.h"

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
        const bool stale = d.key.startsWith("PhoneNr") && d.expected.isEmpty();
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

} // namespace qelctl
