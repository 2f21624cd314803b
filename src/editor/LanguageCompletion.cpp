/*
 * Pads every language after the first up to the first language's forms, phrases and per-form
 * components, copying the missing trailing entries from the first language at the same positions.
 */
#include "LanguageCompletion.h"

namespace qel::editor {

bool completeLanguages(lang::LanguageList& table)
{
    if (table.isEmpty())
        return false;
    bool changed = false;
    const lang::Language first = table.first(); // a copy: table[l] may detach the list
    for (qsizetype l = 1; l < table.size(); ++l) {
        lang::Language& language = table[l];
        if (language.forms.size() < first.forms.size()) {
            language.forms.append(first.forms.mid(language.forms.size()));
            changed = true;
        }
        if (language.phrases.size() < first.phrases.size()) {
            language.phrases.append(first.phrases.mid(language.phrases.size()));
            changed = true;
        }
        // Runs after the forms were padded, so language.forms has at least as many forms as the
        // first language and index f stays within bounds.
        for (qsizetype f = 0; f < first.forms.size(); ++f) {
            const auto& reference = first.forms[f].components;
            auto& components = language.forms[f].components;
            if (components.size() < reference.size()) {
                components.append(reference.mid(components.size()));
                changed = true;
            }
        }
    }
    return changed;
}

} // namespace qel::editor
