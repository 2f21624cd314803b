#pragma once
// A user number typed into the user list: only its digits are kept, at most 15 of them, and a number that
// another of the ten users already has is refused (the caller shows phrase NumberNotAccepted). An empty result empties
// the entry; its flags go when the loader leaves that user.

#include "ConfigModel.h"

namespace qel::config::UserNumberEdit {

enum class Result { Stored, Duplicate, Refused };

// The number as it would be stored: the digits of typed, cut to the longest number the module holds.
QByteArray digitsOf(const QString& typed);
// Stores the number into user entry (0 to 9) unless another user has it; Refused for another entry.
Result accept(ConfigModel& model, int entry, const QString& typed);

} // namespace qel::config::UserNumberEdit
