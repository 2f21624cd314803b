#include "LanguageCompletion.h"

namespace qel::editor {

bool CompleteLanguages(lang::LanguageList& table)
{
    if (table.isEmpty())
        return false;
    bool changed = false;
    const lang::Language first = table.first(); // a copy: table[l] may detach the list
    for (qsizetype l = 1; l < table.size(); ++l) {
        lang::Language& language = table[l];
        if (language.Forms.size() < first.Forms.size()) {
            language.Forms.append(first.Forms.mid(language.Forms.size()));
            changed = true;
        }
        if (language.Phrases.size() < first.Phrases.size()) {
            language.Phrases.append(first.Phrases.mid(language.Phrases.size()));
            changed = true;
        }
        for (qsizetype f = 0; f < first.Forms.size(); ++f) {
            const auto& reference = first.Forms[f].Components;
            auto& components = language.Forms[f].Components;
            if (components.size() < reference.size()) {
                components.append(reference.mid(components.size()));
                changed = true;
            }
        }
    }
    return changed;
}

} // namespace qel::editor
