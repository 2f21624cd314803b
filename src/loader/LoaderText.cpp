#include "LoaderText.h"

#include "LanguageContext.h"

namespace qel::loader {

LoaderText LoaderText::fromLanguage()
{
    return {[](int n) { return lang::GetPhrase(n); }, [](int n) { return lang::GetWidePhrase(n); },
            [](const QByteArray& t) { return lang::ToModuleText(t); },
            [](const QByteArray& t) { return lang::FromModuleText(t); }};
}

LoaderText LoaderText::plain()
{
    return {[](int) { return QByteArray(); }, [](int) { return QString(); },
            [](const QByteArray& t) { return t; }, [](const QByteArray& t) { return t; }};
}

} // namespace qel::loader
