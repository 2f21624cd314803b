#pragma once
// The language services the loader's control needs: numbered phrases and the module character mapping
// of the current language. fromLanguage() wires them to the program-wide language context; tests may
// wire anything.

#include "PhraseSource.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace qel::lang {
class LanguageContext;
}

namespace qel::loader {

struct LoaderText
{
    config::PhraseSource phrase;                             // 8-bit, in the language's code page
    std::function<QString(int)> widePhrase;                  // the same, converted for display
    std::function<QByteArray(const QByteArray&)> toModule;   // names and SMS texts going to the module
    std::function<QByteArray(const QByteArray&)> fromModule; // and coming back

    // The current language of qel::lang::LanguageContext::instance().
    static LoaderText fromLanguage();
    // The current language of another context (it must outlive the texts).
    static LoaderText fromContext(const lang::LanguageContext& context);
    // No language: empty phrases, texts unmapped.
    static LoaderText plain();
};

} // namespace qel::loader
