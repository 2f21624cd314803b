/*
 * Holds the module code page names and merges the texts of a newer language table into an older
 * one. Languages, forms and components are matched by exact name bytes, the first match winning.
 * Missing phrases, forms and components are appended and existing texts are never replaced;
 * languages found only in the newer table are not added.
 */
#include "LanguageTable.h"

#include <array>

namespace qel::lang {

namespace {
constexpr std::array<const char*, 12> ModuleCodePageNames{
    "English",    "Russian", "Lithuanian", "Finnish", "Polish", "Latvian",
    "Portuguese", "Greek",   "Hungarian",  "Slovak",  "Czech",  "Turkish",
};
} // namespace

QByteArray moduleCodePageName(int moduleCodePage)
{
    if (moduleCodePage < 0 || moduleCodePage >= int(ModuleCodePageNames.size()))
        return {};
    // The longest name has 10 characters, so the cut to 12 leaves each name whole.
    return QByteArray(ModuleCodePageNames[moduleCodePage]).left(MaxCodePageNameLength);
}

namespace {

template <typename Item> const Item* findNamed(const QList<Item>& items, const QByteArray& name)
{
    for (const Item& item : items) {
        if (item.name == name)
            return &item;
    }
    return nullptr;
}

void addMissingForms(QList<Form>& forms, const QList<Form>& newer)
{
    for (const Form& form : newer) {
        const Form* own = findNamed(forms, form.name);
        if (!own) {
            forms << form;
            continue;
        }
        // findNamed gives a const pointer, so its offset from the list start turns it into an
        // index for the writable access.
        Form& target = forms[own - forms.constData()];
        for (const Component& component : form.components) {
            if (!findNamed(target.components, component.name))
                target.components << component;
        }
    }
}

} // namespace

qsizetype addMissingTexts(LanguageList& table, const LanguageList& newer)
{
    qsizetype added = 0;
    for (Language& language : table) {
        const Language* source = findNamed(newer, language.name);
        if (!source)
            continue;
        // Example: own 120 phrases, newer 125: phrases 121 to 125 are appended and added grows by
        // 5; an own list as long or longer adds none.
        for (qsizetype n = language.phrases.size(); n < source->phrases.size(); ++n, ++added)
            language.phrases << source->phrases.at(n);
        addMissingForms(language.forms, source->forms);
    }
    return added;
}

bool isComboBoxClass(const QByteArray& className)
{
    return className.compare("TComboBox", Qt::CaseInsensitive) == 0 ||
           className.compare("TTntComboBox", Qt::CaseInsensitive) == 0;
}

bool isRadioGroupClass(const QByteArray& className)
{
    return className.compare("TRadioGroup", Qt::CaseInsensitive) == 0 ||
           className.compare("TTntRadioGroup", Qt::CaseInsensitive) == 0;
}

} // namespace qel::lang
