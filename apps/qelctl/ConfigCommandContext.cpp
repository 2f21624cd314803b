/*
 * Gives the commands that read the loader's files one place for their options and for what follows
 * from them. The options are declared once in a function-local static set, so addOptions() and the
 * constructor use the same option definitions. The constructor resolves the settings path, the
 * data folder and the pass phrase once. settings() builds a new settings object from the stored
 * path on each call. phrases(), widePhrases() and toUnicode() read the language table that
 * loadLanguages() fills and selects from.
 */
#include "ConfigCommandContext.h"

#include "CodePage.h"
#include "SecretOption.h"

#include <QCommandLineParser>
#include <QDir>

namespace qelctl {

namespace {

struct ConfigOptionSet
{
    QCommandLineOption settings{QStringLiteral("settings"), QStringLiteral("the loader's settings file (Settings.ini)"),
                                QStringLiteral("PATH")};
    QCommandLineOption data{QStringLiteral("data"), QStringLiteral("the folder of CID_Descriptions.txt and comps.txt"),
                            QStringLiteral("DIR")};
    SecretOption passPhrase{QStringLiteral("pass-phrase"),
                            QStringLiteral("the pass phrase of the file, instead of the setting"),
                            QStringLiteral("TEXT")};
};

const ConfigOptionSet& configOptionSet()
{
    // The set is built on first use and shared by every parser and every constructor for the rest
    // of the process.
    static const ConfigOptionSet set;
    return set;
}

} // namespace

void ConfigCommandContext::addOptions(QCommandLineParser& parser)
{
    const ConfigOptionSet& o = configOptionSet();
    parser.addOptions({o.settings, o.data});
    o.passPhrase.addTo(parser);
}

ConfigCommandContext::ConfigCommandContext(const QCommandLineParser& parser)
    : m_paths(qel::config::DataPaths::forApplication())
{
    const ConfigOptionSet& o = configOptionSet();
    // Without --settings, the application's default settings file is used. m_dataDir stays empty
    // without --data, and dataFile() and loadLanguages() take that to mean the default locations.
    m_settingsPath = parser.isSet(o.settings) ? parser.value(o.settings) : m_paths.settingsFile();
    m_dataDir = parser.value(o.data);
    // Only a pass phrase that was given overrides the setting; it is stored in the local 8-bit
    // encoding. Otherwise m_passPhrase stays empty, and passPhrase() falls back to the settings
    // file.
    if (const std::optional<QString> passPhrase = o.passPhrase.read(parser))
        m_passPhrase = passPhrase->toLocal8Bit();
}

qel::config::LoaderSettings ConfigCommandContext::settings() const
{
    // Nothing is kept between calls, so each settings(), passPhrase() or loadLanguages() call
    // builds its settings anew from m_settingsPath.
    return qel::config::LoaderSettings(qel::config::SettingsFile(m_settingsPath));
}

std::optional<QString> ConfigCommandContext::settingsProblem() const
{
    const std::optional<QString> why = qel::config::SettingsFile(m_settingsPath).problem();
    if (!why)
        return std::nullopt;
    return QStringLiteral("cannot read the settings file %1: %2 (repair or remove it, or name another with "
                          "--settings)")
        .arg(m_settingsPath, *why);
}

QString ConfigCommandContext::dataFile(const QString& name) const
{
    return m_dataDir.isEmpty() ? m_paths.dataFile(name) : QDir(m_dataDir).filePath(name);
}

QByteArray ConfigCommandContext::passPhrase(qel::config::Setting setting) const
{
    return m_passPhrase ? *m_passPhrase : settings().value(setting);
}

bool ConfigCommandContext::loadLanguages(QString* error)
{
    const QString path = dataFile(QStringLiteral("comps.txt"));
    // Other copies of comps.txt are offered to the loader only when --data is absent. A folder
    // named with --data is the only place looked in.
    const QStringList others = m_dataDir.isEmpty() ? m_paths.otherCopies(QStringLiteral("comps.txt")) : QStringList();
    const qel::lang::LanguageLoadResult result = m_languages.load(path, others);
    if (!result.ok || m_languages.table().isEmpty()) {
        // A file that reads without a bad line may still hold no language at all (empty, or a header only).
        QString why = result.ok ? QStringLiteral("the file holds no language") : result.error;
        // The format's own "N bloga eilute ZUVcomps.txt" says neither what nor where to an English reader.
        if (const QString detail = qel::lang::describeBadLine(result, path); !detail.isEmpty())
            why += QStringLiteral(". ") + detail;
        *error = QStringLiteral("cannot read the language file %1: %2").arg(path, why);
        return false;
    }
    // The setting is matched against each language name without regard to case. When nothing
    // matches, the first language in the table is selected; the table has at least one entry,
    // because an empty one returned false above.
    const QByteArray wanted = settings().value(qel::config::Setting::Language).toLower();
    for (const qel::lang::Language& language : m_languages.table()) {
        if (language.name.toLower() == wanted) {
            m_languages.selectLanguage(language.name);
            return true;
        }
    }
    m_languages.selectLanguage(m_languages.table().first().name);
    return true;
}

qel::config::PhraseSource ConfigCommandContext::phrases() const
{
    // The function keeps a pointer to this context, so it must not be called after the context is
    // destroyed.
    return [this](int n) { return m_languages.phrase(n); };
}

std::function<QString(int)> ConfigCommandContext::widePhrases() const
{
    // The code page is looked up on each call, so selecting another language later changes the
    // text of phrases already handed out this way.
    return [this](int n) { return toUnicode(phrases()(n)); };
}

QString ConfigCommandContext::toUnicode(const QByteArray& text, const QByteArray& languageName) const
{
    int codePage = m_languages.currentCodePage();
    if (!languageName.isEmpty()) {
        for (const qel::lang::Language& language : m_languages.table()) {
            // This is a case-insensitive substring match, and the first language in table order
            // wins. If no language matches, the current language's code page is kept.
            if (language.name.toLower().contains(languageName.toLower())) {
                codePage = language.codePage;
                break;
            }
        }
    }
    return qel::lang::toUnicode(text, codePage);
}

} // namespace qelctl
