#pragma once
// The program-wide language table and the current language: phrase lookup and the module character
// mapping of the current language. Filled once at start-up, then read by everyone (GUI thread only).
//
//     auto& languages = qel::lang::LanguageContext::instance();
//     languages.load(path);                   // loadLanguageFile, loader variant
//     languages.selectLanguage(QByteArray("Lithuanian"));   // the widget side also translates the forms (ui/)
//     QString text = qel::lang::widePhrase(qel::lang::phrase::ReadOutFailed);

#include "CodePage.h"
#include "LanguageFileReader.h"
#include "LanguageTable.h"

#include <QString>
#include <QStringList>

namespace qel::lang {

class LanguageContext
{
public:
    // The one table of the running program.
    static LanguageContext& instance();

    LanguageContext() = default;

    // Appends the file's languages to the table (loader variant).
    LanguageLoadResult load(const QString& path);
    // The same, then completes them from the other copies of the file (addMissingTexts), so that a user's
    // copy older than the installed one still holds every phrase. Copies that cannot be read are passed over.
    LanguageLoadResult load(const QString& path, const QStringList& otherCopies);

    LanguageList& table() { return m_table; }
    const LanguageList& table() const { return m_table; }

    // Makes the first language whose name equals name (letter case counts) current: index, charset and
    // code page. Returns the language, or nullptr (and nothing changes) when no language has that name.
    const Language* selectLanguage(const QByteArray& name);
    // The same for a name shown in a Unicode control: each language's name read in its own code page.
    const Language* selectLanguage(const QString& name);

    int currentLanguage() const { return m_currentLanguage; }
    int currentCharset() const { return m_currentCharset; }
    int currentCodePage() const { return m_currentCodePage; }
    // The current language, or nullptr when the table has no language at the current index.
    const Language* current() const;
    // The module code page of the current language; 0 (no mapping) without one.
    int moduleCodePage() const;

    // Phrase n (1-based) of the current language; empty outside 1..count or without languages.
    QByteArray phrase(int n) const;
    // phrase(n) converted with the current code page.
    QString widePhrase(int n) const;

    // Back to the start-up state: empty table, language 0, charset 0, code page 1257.
    void reset();

private:
    const Language* makeCurrent(qsizetype index);

    LanguageList m_table;
    int m_currentLanguage = 0;
    int m_currentCharset = 0;
    int m_currentCodePage = DefaultCodePage;
};

// Shorthands on LanguageContext::instance().
QByteArray phraseBytes(int n);
QString widePhrase(int n);
// widePhrase(n), or english when the language file has no such phrase (a file older than the phrase), so
// that the window never shows an empty prompt.
QString widePhraseOr(int n, const QString& english);
// The module character mapping with the module code page of the current language.
QByteArray toModuleText(const QByteArray& text);
QByteArray fromModuleText(const QByteArray& text);

} // namespace qel::lang
