#pragma once
// The help text of a phrase and the hint of a component, as the help and hint editor shows and stores them.

#include "EntryRow.h"

#include <QString>

namespace qel::editor {

// Whether the row's help can be edited at all (phrase and component-caption rows).
bool isHelpRow(const EntryRow& row);

// Phrase rows: the part of the phrase after its first backslash (empty without one). Component rows: the
// component's hint. Nothing when the language lacks the entry.
std::optional<QByteArray> helpText(const lang::Language& language, const EntryRow& row);

// Phrase rows: the phrase becomes its part before the first backslash, a backslash and help. Component
// rows: the hint becomes help. Returns false (and changes nothing) when the language lacks the entry.
bool storeHelpText(lang::Language& language, const EntryRow& row, const QByteArray& help);

// What a line break in edited help becomes, so that the text stays on its one line of the language file:
// a backslash in a phrase's help (the separator of its help lines), a tab in a radio group's hint (the
// separator of its items), a space in any other hint. A CR LF pair counts as one break. Tabs become spaces
// where a tab would break the line layout (phrases and other hints).
QString flattenHelpText(const QString& text, const lang::Language& language, const EntryRow& row);

} // namespace qel::editor
