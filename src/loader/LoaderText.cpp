/*
 * Builds the four text services of LoaderText in one of three ways: from the program-wide language
 * functions, from a given context's phrases and module code page, or as a pass-through with empty
 * phrases.
 */
#include "LoaderText.h"

#include "LanguageContext.h"
#include "ModuleCharMap.h"

namespace qel::loader {

LoaderText LoaderText::fromLanguage()
{
    return {[](int n) { return lang::phraseBytes(n); }, [](int n) { return lang::widePhrase(n); },
            [](const QByteArray& t) { return lang::toModuleText(t); },
            [](const QByteArray& t) { return lang::fromModuleText(t); }};
}

LoaderText LoaderText::fromContext(const lang::LanguageContext& context)
{
    // The lambdas capture the context's address, not a copy, so each call reads that context's
    // language and code page at the time of the call.
    const lang::LanguageContext* c = &context;
    return {[c](int n) { return c->phrase(n); }, [c](int n) { return c->widePhrase(n); },
            [c](const QByteArray& t) { return lang::toModuleText(t, c->moduleCodePage()); },
            [c](const QByteArray& t) { return lang::fromModuleText(t, c->moduleCodePage()); }};
}

LoaderText LoaderText::plain()
{
    return {[](int) { return QByteArray(); }, [](int) { return QString(); }, [](const QByteArray& t) { return t; },
            [](const QByteArray& t) { return t; }};
}

} // namespace qel::loader
