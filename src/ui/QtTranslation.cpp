#include "QtTranslation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace qel::ui {

namespace {

struct LanguageLocale
{
    const char* name; // as the language file names the language
    const char* locale;
};

// The languages a language file is likely to hold, by the code pages the module knows.
constexpr LanguageLocale Locales[] = {
    {"English", "en"},   {"Lithuanian", "lt"}, {"Latvian", "lv"},    {"Estonian", "et"}, {"Russian", "ru"},
    {"Ukrainian", "uk"}, {"Belarusian", "be"}, {"Bulgarian", "bg"},  {"Polish", "pl"},   {"Czech", "cs"},
    {"Slovak", "sk"},    {"Hungarian", "hu"},  {"Romanian", "ro"},   {"Croatian", "hr"}, {"Slovenian", "sl"},
    {"Greek", "el"},     {"Turkish", "tr"},    {"Vietnamese", "vi"}, {"German", "de"},   {"French", "fr"},
    {"Spanish", "es"},   {"Italian", "it"},    {"Portuguese", "pt"}, {"Finnish", "fi"},  {"Swedish", "sv"},
};

std::unique_ptr<QTranslator>& installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QString qtLocaleOf(const QByteArray& languageName)
{
    for (const LanguageLocale& row : Locales) {
        if (languageName.compare(row.name, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(row.locale);
    }
    return {};
}

bool installQtTranslation(const QByteArray& languageName, const QString& folder)
{
    std::unique_ptr<QTranslator>& current = installed();
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        current.reset();
    }
    const QString locale = qtLocaleOf(languageName);
    // English is Qt's own language: there is nothing to load.
    if (locale.isEmpty() || locale == QLatin1String("en"))
        return false;
    auto translator = std::make_unique<QTranslator>();
    const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    // "qt_" names the whole of Qt's translation of a language (for most it loads "qtbase_" and the other
    // modules' files); a few languages have only the one or the other.
    if (!translator->load(QStringLiteral("qt_") + locale, from) &&
        !translator->load(QStringLiteral("qtbase_") + locale, from))
        return false;
    QCoreApplication::installTranslator(translator.get());
    current = std::move(translator);
    return true;
}

void deliverLanguageChange()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace qel::ui
