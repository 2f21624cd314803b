#pragma once
// What the template and log commands share: their options, the loader's settings and data files, and the
// language file for phrases, language names and code pages.

#include "DataPaths.h"
#include "LanguageContext.h"
#include "LoaderSettings.h"
#include "PhraseSource.h"

#include <QStringList>
#include <QTextStream>

#include <optional>

namespace qelctl {

class ConfigCommandContext
{
public:
    // Takes the options it knows from args: --settings=PATH (Settings.ini), --data=DIR (the folder of
    // CID_Descriptions.txt and comps.txt), --pass-phrase=TEXT, --firmware=N. Unknown options stay in args.
    explicit ConfigCommandContext(QStringList& args);

    // Removes every argument that is exactly flag; true when there was one.
    static bool takeFlag(QStringList& args, const QString& flag);

    qel::config::LoaderSettings settings() const;
    QString dataFile(const QString& name) const;
    // The pass phrase option, or the setting.
    QByteArray passPhrase(qel::config::Setting setting) const;
    // The firmware version a check assumes (the option, default 4005).
    int firmwareVersion() const { return m_firmware; }
    bool badOption() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

    // Loads comps.txt and selects the language of the settings; false with a message on failure.
    bool loadLanguages(QString* error);
    qel::lang::LanguageContext& languages() { return m_languages; }
    qel::config::PhraseSource phrases() const;
    // 8-bit text to Unicode in the code page of the first language whose name contains languageName (as a
    // template names its language), else the current language's.
    QString toUnicode(const QByteArray& text, const QByteArray& languageName = {}) const;

private:
    qel::config::DataPaths m_paths;
    QString m_settingsPath;
    QString m_dataDir;
    std::optional<QByteArray> m_passPhrase;
    int m_firmware = 4005;
    QString m_error;
    qel::lang::LanguageContext m_languages;
};

} // namespace qelctl
