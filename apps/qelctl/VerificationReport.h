#pragma once
// A verification as the commands print it: readable lines ("differs: ...", "kept by the module: ...") or the
// fields of a JSON document. Secret values are masked unless shown.

#include "FlagBitNames.h"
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
    // Names the bits of a flag word that differ (qel::config::differingFlagBits); may be empty.
    qel::config::ControlCaption caption;

    // The differences, then what the module kept.
    void writeText(QTextStream& out) const;
    // Adds "compared", "differences": [...], "keptByModule": [...] and "staleUsers": [...].
    void insertInto(QJsonObject& document) const;
    // The keys of the items that differ, then of the user numbers the previous owner left that are not among
    // the cleared ones (0-based users).
    QStringList differingKeys(const QList<int>& cleared) const;

    // A kept user number where the configuration has none.
    static bool isStaleNumber(const qel::loader::ItemDifference& kept);
};

} // namespace qelctl
