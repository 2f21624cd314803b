#pragma once
// The consistency check of the language table behind the service button "Comps OK?".

#include "LanguageTable.h"

#include <QStringList>

namespace qel::lang {

// Compares every language with the first one that has entries: the number of forms, the number of
// components at each form position and the number of phrases. Returns one message per difference
// ("<language> turi skirtinga kieki formu", "<form> turi skirtinga kieki komponentu",
// "<language> turi skirtinga kieki zinuciu"), in language order, and "Done" as the last message.
QStringList checkLanguageTable(const LanguageList& table);

} // namespace qel::lang
