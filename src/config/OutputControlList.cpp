/*
 * Edits the output-control phone entries, which sit in the model's phone list right after the user
 * numbers. save normalizes the typed number, then clears, refuses or stores the entry.
 */
#include "OutputControlList.h"

#include "PhraseNumbers.h"

namespace qel::config::OutputControlList {

namespace {

bool inRange(int pgmIndex)
{
    return pgmIndex >= 0 && pgmIndex < ConfigModel::PgmNumberCount;
}

int entryOf(int pgmIndex)
{
    return ConfigModel::UserNumberCount + pgmIndex;
}

} // namespace

int phraseOf(SaveResult result)
{
    switch (result) {
    case SaveResult::NoOutputChosen:
        return lang::phrase::NoOutputChosen;
    case SaveResult::DuplicateNumber:
        return lang::phrase::NumberNotAccepted;
    case SaveResult::Saved:
        break;
    }
    return 0;
}

QByteArray normalizedNumber(const QByteArray& typed)
{
    // Non-digits are dropped before truncation, so "+370 612" becomes "370612" and the length
    // limit counts digits only.
    QByteArray digits;
    for (char c : typed) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    return digits.left(ConfigModel::MaxNumberLength);
}

SaveResult save(ConfigModel& m, int pgmIndex, const QByteArray& typed, const PgmOutputs& outputs, bool allowDuplicates)
{
    // An index outside the list changes nothing and reports Saved.
    if (!inRange(pgmIndex))
        return SaveResult::Saved;
    const QByteArray number = normalizedNumber(typed);
    if (number.isEmpty()) {
        remove(m, pgmIndex);
        return SaveResult::Saved;
    }
    // This check comes after the empty-number case, so clearing an entry needs no output chosen.
    if (outputs == PgmOutputs{})
        return SaveResult::NoOutputChosen;
    if (!allowDuplicates) {
        // Only the other output-control entries are compared, against the already normalized
        // number; the user entries are not searched.
        for (int p = 0; p < ConfigModel::PgmNumberCount; ++p) {
            if (p != pgmIndex && m.phoneEntry(entryOf(p)).number == number)
                return SaveResult::DuplicateNumber;
        }
    }
    m.setPhoneEntry(entryOf(pgmIndex), {number, RecordCodecs::encodePgmOutputs(outputs), 0});
    return SaveResult::Saved;
}

void remove(ConfigModel& m, int pgmIndex)
{
    if (inRange(pgmIndex))
        m.setPhoneEntry(entryOf(pgmIndex), {});
}

} // namespace qel::config::OutputControlList
