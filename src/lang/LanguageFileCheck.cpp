#include "LanguageFileCheck.h"

#include "CodePage.h"

#include <QHash>
#include <optional>

namespace qel::lang {

QStringList LanguageFileCheck(const LanguageList& table)
{
    QStringList messages;
    std::optional<qsizetype> formReference;
    std::optional<qsizetype> phraseReference;
    QHash<qsizetype, qsizetype> componentReference; // form position -> component count

    for (const Language& language : table) {
        const int codePage = CharsetToCodePage(language.Charset);
        const QString name = ConvertToUnicode(language.Name, codePage);

        const qsizetype forms = language.Forms.size();
        if (formReference && *formReference != forms)
            messages << name + QStringLiteral(" turi skirtinga kieki formu");
        else if (!formReference && forms != 0)
            formReference = forms;

        for (qsizetype f = 0; f < forms; ++f) {
            const Form& form = language.Forms[f];
            const auto reference = componentReference.constFind(f);
            if (reference != componentReference.cend()) {
                if (*reference != form.Components.size())
                    messages << ConvertToUnicode(form.Name, codePage) +
                                    QStringLiteral(" turi skirtinga kieki komponentu");
            } else if (!form.Components.isEmpty()) {
                componentReference.insert(f, form.Components.size());
            }
        }

        const qsizetype phrases = language.Phrases.size();
        if (phraseReference && *phraseReference != phrases)
            messages << name + QStringLiteral(" turi skirtinga kieki zinuciu");
        else if (!phraseReference && phrases != 0)
            phraseReference = phrases;
    }
    messages << QStringLiteral("Done");
    return messages;
}

} // namespace qel::lang
