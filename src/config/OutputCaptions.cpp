/*
 * Builds output captions from phrases and decides which of the four outputs a module class and
 * work mode offer.
 */
#include "OutputCaptions.h"

#include "ConfigItem.h"
#include "ConfigModel.h"
#include "PhraseNumbers.h"

namespace qel::config {

namespace {

constexpr int FirstRelay = 2;
constexpr int FirstOutput = 0;

} // namespace

QString outputCaption(int output, bool qel3Family, const WidePhraseSource& phrase)
{
    const bool relayWords = qel3Family && output >= FirstRelay;
    // For example, output 2 on a QEL3-family module gives RelayOutput 1, and on any other module
    // it gives OpenCollectorOutput 3.
    const int number = relayWords ? output - FirstRelay + 1 : output + 1;
    const int word = relayWords ? lang::phrase::RelayOutput : lang::phrase::OpenCollectorOutput;
    return phrase(word) + QLatin1Char(' ') + QString::number(number);
}

QString outputCheckCaption(int output, bool qel3Family, const WidePhraseSource& phrase)
{
    return outputCaption(output, qel3Family, phrase) + QStringLiteral(" (%1)").arg(output + 1);
}

bool isOutputOffered(const ModuleClass& moduleClass, int workMode, int output)
{
    // The range and compact-module checks come before the work mode, so no work mode offers an
    // output to a compact module.
    if (output < 0 || output >= ConfigModel::OutputCount || moduleClass.compactModule)
        return false;
    if (workMode == AdvancedCommunicator)
        return output == FirstOutput;
    return output < FirstRelay || !moduleClass.noRelayModule;
}

} // namespace qel::config
