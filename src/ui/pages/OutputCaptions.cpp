/*
 * Builds an output's caption from a phrase and a number; the check caption adds the one-based
 * output index in parentheses.
 */
#include "OutputCaptions.h"

#include "LanguageContext.h"

namespace qel::ui {

namespace {

constexpr int OpenCollectorPhrase = 87;
constexpr int RelayPhrase = 88;
constexpr int FirstRelay = 2;

} // namespace

QString outputCaption(int output, const config::ModuleClass& moduleClass)
{
    const bool relayWords = moduleClass.qel3Family && output >= FirstRelay;
    // On a QEL3-family module, index 3 gives relay 2; otherwise index 3 gives output 4.
    const int number = relayWords ? output - FirstRelay + 1 : output + 1;
    return lang::GetWidePhrase(relayWords ? RelayPhrase : OpenCollectorPhrase) + QLatin1Char(' ') +
           QString::number(number);
}

QString outputCheckCaption(int output, const config::ModuleClass& moduleClass)
{
    return outputCaption(output, moduleClass) + QStringLiteral(" (%1)").arg(output + 1);
}

} // namespace qel::ui
