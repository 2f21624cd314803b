#include "LanguageFileCaptions.h"

#include "CodePage.h"

namespace qel::config {

namespace {
constexpr char MainForm[] = "TForm1";
}

LanguageFileCaptions::LanguageFileCaptions(const lang::Language* language, int codePage)
    : m_language(language), m_codePage(codePage)
{
    if (!language)
        return;
    for (const lang::Form& form : language->Forms) {
        if (form.Name.compare(MainForm, Qt::CaseInsensitive) == 0) {
            m_form = &form;
            break;
        }
    }
}

const lang::Component* LanguageFileCaptions::component(const QString& objectName) const
{
    if (!m_form)
        return nullptr;
    const QByteArray name = objectName.toLatin1();
    // The language file names components without regard to letter case, as the window applies them.
    for (const lang::Component& entry : m_form->Components) {
        if (entry.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

QString LanguageFileCaptions::caption(const QString& objectName) const
{
    const lang::Component* entry = component(objectName);
    return entry ? lang::ConvertToUnicode(entry->Caption, m_codePage) : QString();
}

QStringList LanguageFileCaptions::items(const QString& comboName) const
{
    const lang::Component* entry = component(comboName);
    if (!entry || !lang::IsComboBoxClass(entry->ClassName) || entry->Caption.isEmpty())
        return {};
    return lang::ConvertToUnicode(entry->Caption, m_codePage).split(QLatin1Char('\t'));
}

QString LanguageFileCaptions::phrase(int n) const
{
    if (!m_language || n < 1 || n > m_language->Phrases.size())
        return {};
    return lang::ConvertToUnicode(m_language->Phrases.at(n - 1).Text, m_codePage);
}

} // namespace qel::config
