#include "OutputCaptions.h"

namespace qel::config {

namespace {

constexpr int OpenCollectorPhrase = 87;
constexpr int RelayPhrase = 88;
constexpr int FirstRelay = 2;

} // namespace

QString OutputCaption(int output, bool qel3Family, const WidePhraseSource& phrase)
{
    const bool relayWords = qel3Family && output >= FirstRelay;
    const int number = relayWords ? output - FirstRelay + 1 : output + 1;
    return phrase(relayWords ? RelayPhrase : OpenCollectorPhrase) + QLatin1Char(' ') + QString::number(number);
}

QString OutputCheckCaption(int output, bool qel3Family, const WidePhraseSource& phrase)
{
    return OutputCaption(output, qel3Family, phrase) + QStringLiteral(" (%1)").arg(output + 1);
}

} // namespace qel::config
