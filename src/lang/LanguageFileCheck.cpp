/*
 * Checks that all languages of the table share one shape, taking the first language with a nonzero
 * count as the reference for each measure separately.
 */
#include "LanguageFileCheck.h"

#include "CodePage.h"

#include <QHash>
#include <optional>

namespace qel::lang {

QStringList checkLanguageTable(const LanguageList& table)
{
    QStringList messages;
    std::optional<qsizetype> formReference;
    std::optional<qsizetype> phraseReference;
    QHash<qsizetype, qsizetype> componentReference; // form position -> component count

    for (const Language& language : table) {
        const int codePage = codePageOfCharset(language.charset);
        // Names are converted with each language's own code page.
        const QString name = toUnicode(language.name, codePage);

        const qsizetype forms = language.forms.size();
        // A language with no forms before the reference is set is not reported; one after it is.
        // Example: form counts 0, 3, 2 report only the third language.
        if (formReference && *formReference != forms)
            messages << name + QStringLiteral(" turi skirtinga kieki formu");
        else if (!formReference && forms != 0)
            formReference = forms;

        for (qsizetype f = 0; f < forms; ++f) {
            const Form& form = language.forms[f];
            // Component counts are compared per form position, not by form name, and reported
            // under the form's own name.
            const auto reference = componentReference.constFind(f);
            if (reference != componentReference.cend()) {
                if (*reference != form.components.size())
                    messages << toUnicode(form.name, codePage) + QStringLiteral(" turi skirtinga kieki komponentu");
            } else if (!form.components.isEmpty()) {
                componentReference.insert(f, form.components.size());
            }
        }

        const qsizetype phrases = language.phrases.size();
        if (phraseReference && *phraseReference != phrases)
            messages << name + QStringLiteral(" turi skirtinga kieki zinuciu");
        else if (!phraseReference && phrases != 0)
            phraseReference = phrases;
    }
    messages << QStringLiteral("Done");
    return messages;
}

} // namespace qel::lang
