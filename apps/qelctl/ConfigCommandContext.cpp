#include "ConfigCommandContext.h"

#include "CodePage.h"

#include <QDir>

namespace qelctl {

namespace {

std::optional<QString> takeOption(QStringList& args, const QString& name)
{
    const QString prefix = name + QLatin1Char('=');
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i].startsWith(prefix)) {
            const QString value = args[i].mid(prefix.size());
            args.removeAt(i);
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

bool ConfigCommandContext::takeFlag(QStringList& args, const QString& flag)
{
    return args.removeAll(flag) > 0;
}

ConfigCommandContext::ConfigCommandContext(QStringList& args) : m_paths(qel::config::DataPaths::forApplication())
{
    m_settingsPath = takeOption(args, QStringLiteral("--settings")).value_or(m_paths.settingsFile());
    m_dataDir = takeOption(args, QStringLiteral("--data")).value_or(QString());
    if (const auto phrase = takeOption(args, QStringLiteral("--pass-phrase")))
        m_passPhrase = phrase->toLocal8Bit();
    if (const auto firmware = takeOption(args, QStringLiteral("--firmware"))) {
        bool ok = false;
        const int value = firmware->toInt(&ok);
        if (ok && value > 0)
            m_firmware = value;
        else
            m_error = QStringLiteral("--firmware needs a positive number, not \"%1\"").arg(*firmware);
    }
}

qel::config::LoaderSettings ConfigCommandContext::settings() const
{
    return qel::config::LoaderSettings(qel::config::SettingsFile(m_settingsPath));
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
    const qel::lang::LanguageLoadResult result = m_languages.load(path);
    if (!result.ok || m_languages.table().isEmpty()) {
        *error = QStringLiteral("cannot read the language file %1: %2").arg(path, result.error);
        return false;
    }
    const QByteArray wanted = settings().value(qel::config::Setting::Language).toLower();
    for (const qel::lang::tkalba& language : m_languages.table()) {
        if (language.Name.toLower() == wanted) {
            m_languages.selectLanguage(language.Name);
            return true;
        }
    }
    m_languages.selectLanguage(m_languages.table().first().Name);
    return true;
}

qel::config::PhraseSource ConfigCommandContext::phrases() const
{
    return [this](int n) { return m_languages.phrase(n); };
}

QString ConfigCommandContext::toUnicode(const QByteArray& text, const QByteArray& languageName) const
{
    int codePage = m_languages.currentCodePage();
    if (!languageName.isEmpty()) {
        for (const qel::lang::tkalba& language : m_languages.table()) {
            if (language.Name.toLower().contains(languageName.toLower())) {
                codePage = language.CodePage;
                break;
            }
        }
    }
    return qel::lang::ConvertToUnicode(text, codePage);
}

} // namespace qelctl
