/*
 * Maps a language's texts to flat list rows and back. buildEntryList walks the forms, their
 * components and then the phrases, making EntryRow values that hold only a kind and indices.
 * entryText, shownText and storeShownText resolve those indices against the Language on each call,
 * and return nothing or false when an index no longer fits. The help-mark functions decide, per
 * row and file mark, whether the Step column draws the mark and whether the row has help behind
 * it.
 */
#include "EntryRow.h"

#include "ListItems.h"
#include "PhraseNumbers.h"
#include "PhraseText.h"

#include <array>

namespace qel::editor {

using lang::Component;
using lang::Form;
using lang::Language;

namespace {

// Component classes whose caption rows carry no help mark (tab sheets and the combo-box classes).
constexpr std::array<const char*, 4> ClassesWithoutHelp{"TTntTabSheet", "TTabSheet", "TComboBox", "TTntComboBox"};

// Returns null unless both the form index and the component index fit; the form is checked first
// so that the component lookup stays within bounds.
const Component* componentOf(const Language& language, const EntryRow& row)
{
    if (row.form < 0 || row.form >= language.forms.size())
        return nullptr;
    const Form& form = language.forms[row.form];
    if (row.index < 0 || row.index >= form.components.size())
        return nullptr;
    return &form.components[row.index];
}

// index: the phrase's position in Language::phrases, its number minus one.
bool isHelpPhrase(int index)
{
    // Phrase numbers start at 1, so the phrase at index 0 is number 1 and counts as help only when
    // 1 lies within the help range.
    const int number = index + 1;
    return number >= lang::phrase::FirstHelpPhrase && number <= lang::phrase::LastHelpPhrase;
}

} // namespace

bool componentHasHelpMark(const QByteArray& className)
{
    // Matched without regard to case, so "ttabsheet" is excluded as well as "TTabSheet".
    for (const char* name : ClassesWithoutHelp)
        if (className.compare(name, Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

QList<EntryRow> buildEntryList(const Language& language)
{
    QList<EntryRow> rows;
    for (int f = 0; f < language.forms.size(); ++f) {
        const Form& form = language.forms[f];
        if (!form.caption.isEmpty())
            rows.append({EntryKind::FormCaption, f, -1, -1, false});
        for (int c = 0; c < form.components.size(); ++c) {
            const Component& component = form.components[c];
            if (lang::isComboBoxClass(component.className)) {
                // The item position p also counts empty items, so it stays an index into the
                // tab-split caption: items "a", "" and "b" give rows for items 0 and 2, which
                // listItem and replaceListItem later resolve.
                const QList<QByteArray> items = component.caption.split('\t');
                for (int p = 0; p < items.size(); ++p)
                    if (!items[p].isEmpty())
                        rows.append({EntryKind::ListItem, f, c, p, false});
            } else if (!component.caption.isEmpty()) {
                rows.append({EntryKind::ComponentCaption, f, c, -1, componentHasHelpMark(component.className)});
            }
        }
    }
    // Phrase rows keep form at -1 and put the phrase index in index. Help phrases carry the mark
    // whatever the file mark is; showsHelpMark applies the file mark later.
    for (int n = 0; n < language.phrases.size(); ++n)
        if (!language.phrases[n].text.isEmpty())
            rows.append({EntryKind::Phrase, -1, n, -1, isHelpPhrase(n)});
    return rows;
}

std::optional<QByteArray> entryText(const Language& language, const EntryRow& row)
{
    switch (row.kind) {
    case EntryKind::FormCaption:
        if (row.form < 0 || row.form >= language.forms.size())
            return std::nullopt;
        return language.forms[row.form].caption;
    case EntryKind::ComponentCaption:
    case EntryKind::ListItem:
        if (const Component* component = componentOf(language, row))
            return component->caption;
        return std::nullopt;
    case EntryKind::Phrase:
        if (row.index < 0 || row.index >= language.phrases.size())
            return std::nullopt;
        return language.phrases[row.index].text;
    }
    return std::nullopt;
}

std::optional<QByteArray> shownText(const Language& language, const EntryRow& row)
{
    auto text = entryText(language, row);
    if (!text)
        return text;
    if (row.kind == EntryKind::ListItem)
        return listItem(*text, row.item);
    if (row.kind == EntryKind::Phrase && row.hasHelpMark)
        return lang::helpCaption(*text);
    return text;
}

bool storeShownText(Language& language, const EntryRow& row, const QByteArray& text)
{
    // Checking the entry first keeps the unchecked indexing in each case below within bounds.
    if (!entryText(language, row))
        return false;
    switch (row.kind) {
    case EntryKind::FormCaption:
        language.forms[row.form].caption = text;
        return true;
    case EntryKind::ComponentCaption:
        language.forms[row.form].components[row.index].caption = text;
        return true;
    case EntryKind::ListItem: {
        QByteArray& caption = language.forms[row.form].components[row.index].caption;
        caption = replaceListItem(caption, row.item, text);
        return true;
    }
    case EntryKind::Phrase: {
        QByteArray& phrase = language.phrases[row.index].text;
        // The row shows only the caption part of a help phrase; the help after it stays.
        const qsizetype help = row.hasHelpMark ? phrase.indexOf('\\') : -1;
        // Everything from the first backslash on is kept, so a help phrase "Open\Opens a file"
        // edited to "Save" becomes "Save\Opens a file". A phrase without the mark is replaced
        // whole, backslashes included.
        phrase = help < 0 ? text : text + phrase.mid(help);
        return true;
    }
    }
    return false;
}

bool leavesPhraseEmpty(const Language& language, const EntryRow& row, const QByteArray& text)
{
    // Rows of other kinds, a non-empty new text or a missing phrase never count as emptying.
    if (row.kind != EntryKind::Phrase || !text.isEmpty() || !entryText(language, row))
        return false;
    // A help phrase keeps its help after the caption, so it does not become empty.
    return !row.hasHelpMark || !language.phrases[row.index].text.contains('\\');
}

bool showsHelpMark(const EntryRow& row, lang::FileMark mark)
{
    if (!row.hasHelpMark)
        return false;
    // Component-caption rows show their mark in any file; phrase rows show it only when the file
    // mark is Qel3. Form-caption and list-item rows are built without the mark.
    return row.kind != EntryKind::Phrase || mark == lang::FileMark::Qel3;
}

bool rowHasHelp(const Language& language, const EntryRow& row, lang::FileMark mark)
{
    // The shown "?" is what turns bold red: a row that shows none gets none.
    if (!showsHelpMark(row, mark))
        return false;
    if (row.kind == EntryKind::Phrase) {
        const auto text = entryText(language, row);
        if (!text)
            return false;
        const qsizetype at = text->indexOf('\\');
        // Help needs at least one character after the backslash: "Open\" gives at 4 and size 5, so
        // it counts as none.
        return at >= 0 && at + 1 < text->size();
    }
    if (row.kind == EntryKind::ComponentCaption) {
        const Component* component = componentOf(language, row);
        // A component's help is its hint, so only a non-empty hint counts.
        return component && !component->hint.isEmpty();
    }
    return false;
}

} // namespace qel::editor
