/*
 * Builds the set commands that a full write would send for the demo installation or a template, so
 * that an emulated module can start out holding them. forApplication works out where the data
 * files are and which language to use from the settings. setCommands then loads the language file
 * and the Contact ID table and prepares a model for the product. It fills the model and runs the
 * full-write preparation, check and sequence, keeping only the bodies of the report steps. Each
 * failure returns std::nullopt and writes a reason into *error.
 */
#include "EmulatedState.h"

#include "CidDescriptionFile.h"
#include "CodePage.h"
#include "ConfigRules.h"
#include "DataPaths.h"
#include "DemoInstallation.h"
#include "LanguageContext.h"
#include "LoaderSettings.h"
#include "PreparedModule.h"
#include "TemplateFile.h"
#include "UserFlagPanel.h"
#include "WriteSequences.h"

#include <QDir>

namespace qel {

using namespace qel::config;

EmulatedStateFiles EmulatedStateFiles::forApplication(const QString& settingsFile, const QString& dataDir)
{
    const DataPaths paths = DataPaths::forApplication();
    const LoaderSettings settings{SettingsFile(settingsFile.isEmpty() ? paths.settingsFile() : settingsFile)};
    // An empty dataDir falls back to the application's data paths; otherwise each file is looked
    // up by name in dataDir, e.g. "comps.txt" becomes dataDir/comps.txt.
    const auto dataFile = [&](const QString& name) {
        return dataDir.isEmpty() ? paths.dataFile(name) : QDir(dataDir).filePath(name);
    };
    EmulatedStateFiles files;
    files.languageFile = dataFile(QStringLiteral("comps.txt"));
    // An empty or unknown language name is allowed here; setCommands falls back to English when it
    // cannot be selected.
    files.language = settings.value(Setting::Language).trimmed();
    files.cidFile = dataFile(QStringLiteral("CID_Descriptions.txt"));
    files.templatePassPhrase = settings.value(Setting::TemplatePassPhrase);
    return files;
}

std::optional<QList<QByteArray>> EmulatedState::setCommands(const QString& state, const QString& product,
                                                            const EmulatedStateFiles& files, QString* error)
{
    // fail stores the reason and yields std::nullopt, so every early return converts to the empty
    // optional.
    const auto fail = [error](const QString& why) {
        *error = why;
        return std::nullopt;
    };
    lang::LanguageContext languages;
    const lang::LanguageLoadResult loaded = languages.load(files.languageFile);
    // A language file that reads but holds no languages is refused as well, since the phrases,
    // default names and code pages come from it.
    if (!loaded.ok || languages.table().isEmpty())
        return fail(QStringLiteral("the language file is needed: %1").arg(loaded.error));
    if (!languages.selectLanguage(files.language))
        languages.selectLanguage(QByteArray("English"));
    const CidLoadResult cid = CidDescriptionFile::load(files.cidFile);
    if (!cid.ok())
        return fail(QStringLiteral("the Contact ID events are needed: %1").arg(cid.error));

    const loader::LoaderText text = loader::LoaderText::fromContext(languages);
    ConfigModel model;
    QList<CidDescription> descriptions = cid.descriptions;
    // Names are translated before the model receives them, so the inputs of the demo or template
    // show the selected language's event names.
    CidDescriptionFile::translate(descriptions, text.phrase);
    model.setCidDescriptions(descriptions);
    // The model must hold its start-up values, default names and Contact ID descriptions before
    // the demo or template writes over them.
    PreparedModule::prepare(model, product.toLatin1(), text.phrase);
    // One panel is shared by the rules, the template loader and the write preparation.
    UserFlagPanel panel(&model);
    if (state == QLatin1String(Demo)) {
        const lang::Language* language = languages.current();
        const int codePage = languages.currentCodePage();
        // The code page is captured by value; text it cannot encode becomes an empty byte array
        // rather than a failure.
        DemoInstallation::apply(model, language ? language->name : QByteArray(), [codePage](const QString& t) {
            return lang::fromUnicode(t, codePage).value_or(QByteArray());
        });
        ConfigRules::settle(model, panel);
    } else {
        TemplateLanguages names;
        for (const lang::Language& language : languages.table())
            names.names << language.name;
        // The template loader switches languages by index into names, which follows the order of
        // the language table.
        names.switchTo = [&languages](int i) { languages.selectLanguage(languages.table().at(i).name); };
        const TemplateLoadResult result = TemplateFile::load(state, model, files.templatePassPhrase, names, &panel);
        if (!result.ok()) {
            // The loader's detail is preferred; without one its key is reported.
            const QString why = result.detail.isEmpty() ? QString::fromLatin1(result.key) : result.detail;
            return fail(QStringLiteral("%1 does not load: %2").arg(state, why));
        }
    }

    loader::WriteSequences::prepareFullWrite(model, panel);
    // The check runs after the preparation and before the write; a refusal's phrase is widened
    // through the selected language's text.
    if (const auto refused = loader::WriteSequences::checkFullWrite(model, model.context().moduleClass()))
        return fail(QStringLiteral("%1 is refused by the write: %2").arg(state, text.widePhrase(refused->phrase)));
    const loader::SequenceResult write = loader::WriteSequences::fullWrite(model, {false, text});
    if (!write.ok())
        return fail(QStringLiteral("%1 is refused by the write: %2").arg(state, write.error));
    QList<QByteArray> commands;
    for (const SendStep& step : write.steps) {
        // Only report steps carry set commands; steps of any other kind are dropped from the
        // result.
        if (step.kind == SendStep::Kind::Report)
            commands << step.body;
    }
    return commands;
}

} // namespace qel
