#pragma once
// What the commands that read the loader's files share: their options, the loader's settings and data files,
// and the language file for phrases, language names and code pages.

#include "DataPaths.h"
#include "LanguageContext.h"
#include "LoaderSettings.h"
#include "PhraseSource.h"

#include <functional>
#include <optional>

class QCommandLineParser;

namespace qelctl {

class ConfigCommandContext
{
public:
    // Declares the options it reads on a command's parser: --settings=PATH (Settings.ini), --data=DIR (the
    // folder of CID_Descriptions.txt and comps.txt), --pass-phrase=TEXT.
    static void addOptions(QCommandLineParser& parser);
    explicit ConfigCommandContext(const QCommandLineParser& parser);

    qel::config::LoaderSettings settings() const;
    // "cannot read PATH: why" when the settings file is there but cannot be read. The commands then end with
    // exit code 2 rather than run on defaults: its pass phrases, language and options decide what they read
    // and write.
    std::optional<QString> settingsProblem() const;
    QString dataFile(const QString& name) const;
    // The pass phrase option, or the setting.
    QByteArray passPhrase(qel::config::Setting setting) const;

    // Loads comps.txt and selects the language of the settings; false with a message on failure.
    bool loadLanguages(QString* error);
    qel::lang::LanguageContext& languages() { return m_languages; }
    qel::config::PhraseSource phrases() const;
    // The same phrases as Unicode, in the current language's code page.
    std::function<QString(int)> widePhrases() const;
    // 8-bit text to Unicode in the code page of the first language whose name contains languageName (as a
    // template names its language), else the current language's.
    QString toUnicode(const QByteArray& text, const QByteArray& languageName = {}) const;

private:
    qel::config::DataPaths m_paths;
    QString m_settingsPath;
    QString m_dataDir;
    std::optional<QByteArray> m_passPhrase;
    qel::lang::LanguageContext m_languages;
};

} // namespace qelctl
