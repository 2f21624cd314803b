#pragma once
// The output-control phone list (entries 10 to 59, output-control numbers 0 to 49) as the page edits it:
// saving one entry with its checks, and deleting one.

#include "ConfigModel.h"

namespace qel::config::OutputControlList {

enum class SaveResult {
    Saved,
    NoOutputChosen,  // a number without any output
    DuplicateNumber, // the number already stands under another entry
};

// The error phrase of a refused save; 0 for Saved.
int phraseOf(SaveResult result);

// The digits of a typed or pasted number, at most 15.
QByteArray normalizedNumber(const QByteArray& typed);

// Saves output-control entry pgmIndex (0 to 49): a non-empty number with the outputs it may switch, or an
// empty number, which clears the entry. allowDuplicates: the service mode's test rigs share numbers. A
// refused save changes nothing.
SaveResult save(ConfigModel& model, int pgmIndex, const QByteArray& number, const PgmOutputs& outputs,
                bool allowDuplicates);
// Clears entry pgmIndex: number and outputs.
void remove(ConfigModel& model, int pgmIndex);

} // namespace qel::config::OutputControlList
