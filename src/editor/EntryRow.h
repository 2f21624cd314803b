#pragma once
// The rows of the editor's two entry lists: which text of a language each row stands for, and reading and
// storing that text.

#include "LanguageFileReader.h"
#include "LanguageTable.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace qel::editor {

enum class EntryKind { FormCaption, ComponentCaption, ListItem, Phrase };

struct EntryRow
{
    EntryKind kind = EntryKind::Phrase;
    int form = -1;  // form index (not used by Phrase rows)
    int index = -1; // component index, or phrase index for Phrase rows
    int item = -1;  // position in the item list (ListItem rows only)
    bool hasHelpMark = false;
    bool operator==(const EntryRow&) const = default;
};

// The rows of a language in list order: per form its caption (when not empty), then per component one row
// per non-empty item (combo-box classes) or its caption (others, when not empty); then every non-empty
// phrase.
QList<EntryRow> buildEntryList(const lang::Language& language);

// Whether a component-caption row of this class gets the help mark.
bool componentHasHelpMark(const QByteArray& className);

// The whole text the row's entry holds: the caption, the whole item list (ListItem) or the whole phrase.
// Nothing when the language lacks the entry.
std::optional<QByteArray> entryText(const lang::Language& language, const EntryRow& row);

// The text the row shows and edits: the item at the row's position for ListItem rows, the part before the
// first backslash for phrases with the help mark, else the entry text. Nothing when the entry is missing.
std::optional<QByteArray> shownText(const lang::Language& language, const EntryRow& row);

// Stores an edited shown text back into the language. A phrase with the help mark keeps its help part.
// Returns false (and changes nothing) when the language lacks the entry.
bool storeShownText(lang::Language& language, const EntryRow& row, const QByteArray& text);

// True when storing text would leave a phrase entirely empty, which the loader's reader refuses.
bool leavesPhraseEmpty(const lang::Language& language, const EntryRow& row, const QByteArray& text);

// Whether the Step column draws the help mark, and whether it draws it as "has help" (bold red).
bool showsHelpMark(const EntryRow& row, lang::FileMark mark);
bool rowHasHelp(const lang::Language& language, const EntryRow& row, lang::FileMark mark);

} // namespace qel::editor
