#pragma once
// Builds the summary of a configuration: the ten sections in their order, each written only when its
// condition holds, from the current values of the model and the module it describes. Secret values
// (access PIN, APN password, module password, SIM PIN) are masked unless asked for.

#include "ModuleSettings.h"
#include "SummaryCaptions.h"
#include "SummaryDocument.h"

#include "CodePage.h"

namespace qel::config {

class ConfigModel;

struct SummaryOptions
{
    bool showSecrets = false;
    // The code page of the configuration's 8-bit texts (the current language's).
    int codePage = lang::DefaultCodePage;
};

SummaryDocument buildSummary(const ConfigModel& model, const SummaryCaptions& captions,
                             const SummaryOptions& options = {});

// A time for reading: hours and minutes (phrases Hours, Minutes) when above zero, the seconds (Seconds)
// always, separated by spaces ("1 hour 5 sec").
QString durationText(int seconds, const SummaryCaptions& captions);

} // namespace qel::config
