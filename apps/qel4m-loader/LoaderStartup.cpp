/*
 * Turns the command-line StartupOptions into a Startup: it checks the bus options and the --data
 * folder, reads the settings file for access modes and loader options, and resolves each data file
 * from --data or the usual places. It then reads any emulated state and opens the bus. Every
 * failure returns nullopt with its reason in *error, before the bus is opened.
 */
#include "LoaderStartup.h"

#include "AccessCodes.h"
#include "DataPaths.h"
#include "LanguageContext.h"
#include "LoaderOptionsFromSettings.h"
#include "LoaderSettings.h"

#include <QDir>
#include <QFileInfo>

namespace qel::app {

// `error` is written without a check on failure, so it must not be null.
std::optional<Startup> prepare(const StartupOptions& options, QString* error)
{
    if (const std::optional<QString> conflict = options.bus.conflict()) {
        *error = *conflict;
        return std::nullopt;
    }
    // An empty --data means the usual places; a path that is not a folder is refused.
    if (!options.dataDir.isEmpty() && !QFileInfo(options.dataDir).isDir()) {
        *error = QStringLiteral("--data: %1 is no folder").arg(options.dataDir);
        return std::nullopt;
    }
    Startup s;
    const config::DataPaths paths = config::DataPaths::forApplication();
    const config::LoaderSettings settings{config::SettingsFile(paths.settingsFile())};
    const config::AccessModes modes = config::AccessCodes::evaluate(settings.value(config::Setting::Code),
                                                                    settings.value(config::Setting::ServiceCode),
                                                                    settings.value(config::Setting::OfflineCode));

    s.window.loader = loader::loaderOptionsFromSettings(settings);
    loader::LoaderOptions& l = s.window.loader;
    l.serviceMode = modes.serviceMode;
    l.writableDir = paths.writableDir();
    // A function rather than a value: each call returns the language current at that moment, so a
    // later language change is seen.
    l.languageName = [] {
        const lang::Language* language = lang::LanguageContext::instance().current();
        return language ? language->name : QByteArray();
    };
    s.window.showPagesBeforeConnect = modes.showPagesBeforeConnect;
    // With --data /tmp/d, "APN.txt" becomes /tmp/d/APN.txt.
    const auto dataFile = [&](const QString& name) {
        return options.dataDir.isEmpty() ? paths.dataFile(name) : QDir(options.dataDir).filePath(name);
    };
    s.window.languageFile = dataFile(QStringLiteral("comps.txt"));
    if (options.dataDir.isEmpty())
        s.window.otherLanguageFiles = paths.otherCopies(QStringLiteral("comps.txt"));
    s.window.cidFile = dataFile(QStringLiteral("CID_Descriptions.txt"));
    s.window.manualsDir = dataFile(QStringLiteral("Manuals"));
    s.window.apnFile = dataFile(QStringLiteral("APN.txt"));
    s.window.voicePhrasesDir = dataFile(QStringLiteral("voice phrases"));
    s.window.language = options.language;
    s.window.templatePassPhrase = l.templatePassPhrase;
    s.window.programDir = paths.programDir();

    // A copy of the const options, from which the state is read and the bus opened. The state's
    // language is --language, else the settings file's, trimmed.
    BusOptions bus = options.bus;
    // The installation's texts in the language the window starts in.
    const EmulatedStateFiles stateFiles{s.window.languageFile,
                                        options.language.isEmpty() ? settings.value(config::Setting::Language).trimmed()
                                                                   : options.language.toUtf8(),
                                        s.window.cidFile, l.templatePassPhrase};
    // A returned message is the reason the emulated state could not be read.
    if (std::optional<QString> why = bus.readEmulatedState(stateFiles)) {
        *error = *why;
        return std::nullopt;
    }
    OpenedBus opened = bus.open();
    // The emulator's ownership passes to the Startup.
    s.emulator = std::move(opened.emulator);
    s.bus = opened.bus;
    return s;
}

} // namespace qel::app
