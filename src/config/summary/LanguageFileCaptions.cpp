/*
 * Looks up summary captions in one language of the language file. The constructor finds that
 * language's main form once, component searches that form's components by name for caption and
 * items, and phrase reads the language's numbered phrases; every text is converted from the given
 * code page.
 */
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
    for (const lang::Form& form : language->forms) {
        // The first form matching in any letter case wins; when none matches, m_form stays null
        // and every caption and item list is empty.
        if (form.name.compare(MainForm, Qt::CaseInsensitive) == 0) {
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
    for (const lang::Component& entry : m_form->components) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

QString LanguageFileCaptions::caption(const QString& objectName) const
{
    const lang::Component* entry = component(objectName);
    return entry ? lang::toUnicode(entry->caption, m_codePage) : QString();
}

QStringList LanguageFileCaptions::items(const QString& comboName) const
{
    const lang::Component* entry = component(comboName);
    if (!entry || !lang::isComboBoxClass(entry->className) || entry->caption.isEmpty())
        return {};
    // A combo box's caption holds its items separated by tabs.
    return lang::toUnicode(entry->caption, m_codePage).split(QLatin1Char('\t'));
}

QString LanguageFileCaptions::phrase(int n) const
{
    // Phrase numbers start at 1, so phrase 1 is the list's first entry.
    if (!m_language || n < 1 || n > m_language->phrases.size())
        return {};
    return lang::toUnicode(m_language->phrases.at(n - 1).text, m_codePage);
}

} // namespace qel::config
