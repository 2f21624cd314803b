#pragma once
// Which settings differ inside a flag word: a comparison that shows "CR: 15121 (template), 12305 (module)"
// names the bits instead, each by the caption of the control that shows it. Covers the option words of a
// template (CR, QEL2CR, SMSPSTNCR) and a user number's two flag bytes (PnCR<n>, PnAddCR<n>).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace qel::config {

// Readable text of a control by its objectName (the language file's caption); empty when it has none.
using ControlCaption = std::function<QString(const QString& objectName)>;

// A field of a flag word whose value differs: its bits, the control that shows it (empty for a bit no field
// declares) and its value in each word.
struct FlagFieldChange
{
    int firstBit;
    int width;
    QString control;
    quint32 expected;
    quint32 actual;
};

// The fields whose bits differ, in bit order; empty for a key that is no flag word or values that are no
// numbers.
QList<FlagFieldChange> flagFieldChanges(const QByteArray& key, const QByteArray& expected, const QByteArray& actual);

// One entry per field whose bits differ, in bit order: "bit 11 Channel 1 used: on (template), off (module)",
// "bits 8-9 Channel 2 mode: 3 (template), 0 (module)"; a bit no field declares is "bit 30". Empty for a key
// that is no flag word or values that are no numbers. expectedName names the first value ("template").
QStringList differingFlagBits(const QByteArray& key, const QByteArray& expected, const QByteArray& actual,
                              const QString& expectedName, const ControlCaption& caption);

} // namespace qel::config
