/*
 * Holds the language table for the whole program in one instance and tracks which language is
 * current. Loading fills the table through the file reader, and selection by name stores the
 * index, charset and code page. Every phrase lookup and module text conversion reads those stored
 * values. Until a language is selected the index is 0 and the code page 1257, so lookups use the
 * first loaded language but convert with 1257.
 */
#include "LanguageContext.h"

#include "CodePage.h"
#include "ModuleCharMap.h"

namespace qel::lang {

LanguageContext& LanguageContext::instance()
{
    static LanguageContext context;
    return context;
}

LanguageLoadResult LanguageContext::load(const QString& path)
{
    return loadLanguageFile(path, m_table, ReaderVariant::Loader);
}

LanguageLoadResult LanguageContext::load(const QString& path, const QStringList& otherCopies)
{
    // When the main file fails, no copy is read. Example: own language with 100 phrases, copy A
    // with 110, copy B with 120: A adds 101 to 110, then B adds 111 to 120.
    const LanguageLoadResult result = load(path);
    if (!result.ok)
        return result;
    for (const QString& copy : otherCopies) {
        LanguageList newer;
        if (loadLanguageFile(copy, newer, ReaderVariant::Loader).ok)
            addMissingTexts(m_table, newer);
    }
    return result;
}

const Language* LanguageContext::selectLanguage(const QByteArray& name)
{
    for (qsizetype i = 0; i < m_table.size(); ++i)
        if (m_table[i].name == name)
            return makeCurrent(i);
    return nullptr;
}

const Language* LanguageContext::selectLanguage(const QString& name)
{
    // By index: an earlier language may hold the same bytes under another code page.
    for (qsizetype i = 0; i < m_table.size(); ++i)
        if (toUnicode(m_table[i].name, codePageOfCharset(m_table[i].charset)) == name)
            return makeCurrent(i);
    return nullptr;
}

const Language* LanguageContext::makeCurrent(qsizetype index)
{
    m_currentLanguage = int(index);
    m_currentCharset = m_table[index].charset;
    m_currentCodePage = codePageOfCharset(m_currentCharset);
    return &m_table[index];
}

const Language* LanguageContext::current() const
{
    // The index is checked because reset keeps index 0 on an empty table.
    if (m_currentLanguage < 0 || m_currentLanguage >= m_table.size())
        return nullptr;
    return &m_table[m_currentLanguage];
}

int LanguageContext::moduleCodePage() const
{
    const Language* language = current();
    return language ? language->moduleCodePage : 0;
}

QByteArray LanguageContext::phrase(int n) const
{
    const Language* language = current();
    if (!language || n < 1 || n > language->phrases.size())
        return {};
    return language->phrases[n - 1].text;
}

QString LanguageContext::widePhrase(int n) const
{
    // Before any selection this converts with 1257, not with the first language's code page.
    return toUnicode(phrase(n), m_currentCodePage);
}

void LanguageContext::reset()
{
    m_table.clear();
    m_currentLanguage = 0;
    m_currentCharset = 0;
    m_currentCodePage = DefaultCodePage;
}

QByteArray phraseBytes(int n)
{
    return LanguageContext::instance().phrase(n);
}

QString widePhrase(int n)
{
    return LanguageContext::instance().widePhrase(n);
}

QString widePhraseOr(int n, const QString& english)
{
    const QString text = widePhrase(n);
    // A phrase stored empty falls back to english just like a missing one.
    return text.isEmpty() ? english : text;
}

QByteArray toModuleText(const QByteArray& text)
{
    return qel::lang::toModuleText(text, LanguageContext::instance().moduleCodePage());
}

QByteArray fromModuleText(const QByteArray& text)
{
    return qel::lang::fromModuleText(text, LanguageContext::instance().moduleCodePage());
}

} // namespace qel::lang
