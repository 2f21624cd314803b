#pragma once
// Bringing every language up to the entries of the first one, so that no language misses a text.

#include "LanguageTable.h"

namespace qel::editor {

// For every language after the first: missing forms (with their components), missing phrases and missing
// components of forms both have are copied from the first language at the same positions. Entries beyond
// the first language's stay untouched. Returns true when anything was copied.
bool completeLanguages(lang::LanguageList& table);

} // namespace qel::editor
