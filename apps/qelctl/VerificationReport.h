#pragma once
// A verification as the commands print it: readable lines ("differs: ...", "kept by the module: ...") or one
// JSON document with the module, the result and the differences. Secret values are masked unless shown.

#include "WriteVerification.h"

#include <QJsonObject>
#include <QTextStream>
#include <functional>

namespace qelctl {

struct VerificationReport
{
    const qel::loader::Verification& verification;
    // 8-bit value to printable text, masked when the key is secret and secrets are not shown.
    std::function<QString(const QByteArray& key, const QByteArray& value)> printable;
    QString expectedName; // "template", "reset"

    // The differences, then what the module kept.
    void writeText(QTextStream& out) const;
    // {"compared", "differences": [...], "keptByModule": [...], "staleUsers": [...]}
    QJsonObject json() const;
    // The keys of the items that differ, then of the user numbers the previous owner left that are not among
    // the cleared ones (0-based users).
    QStringList differingKeys(const QList<int>& cleared) const;

    // A kept user number where the configuration has none.
    static bool isStaleNumber(const qel::loader::ItemDifference& kept);
};

} // namespace qelctl
