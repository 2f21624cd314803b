#include "LoaderOptionsFromSettings.h"

namespace qel::loader {

LoaderOptions loaderOptionsFromSettings(const config::LoaderSettings& settings)
{
    LoaderOptions options;
    options.settingsFile = settings.file().path();
    options.logPassPhrase = settings.value(config::Setting::LogPassPhrase);
    options.factoryAccessPin = settings.value(config::Setting::FactoryAccessPin);
    // The history of writes and resets is kept as templates, with the templates' pass phrase.
    options.templatePassPhrase = settings.value(config::Setting::TemplatePassPhrase);
    return options;
}

} // namespace qel::loader
