#include "LanguageContext.h"

#include "CodePage.h"
#include "ModuleCharMap.h"

namespace qel::lang {

LanguageContext& LanguageContext::instance()
{
    static LanguageContext context;
    return context;
}

LanguageLoadResult LanguageContext::load(const QString& path)
{
    return LoadLanguageFile(path, table_, ReaderVariant::Loader);
}

const Language* LanguageContext::selectLanguage(const QByteArray& name)
{
    for (qsizetype i = 0; i < table_.size(); ++i)
        if (table_[i].Name == name)
            return makeCurrent(i);
    return nullptr;
}

const Language* LanguageContext::selectLanguage(const QString& name)
{
    // By index: an earlier language may hold the same bytes under another code page.
    for (qsizetype i = 0; i < table_.size(); ++i)
        if (ConvertToUnicode(table_[i].Name, CharsetToCodePage(table_[i].Charset)) == name)
            return makeCurrent(i);
    return nullptr;
}

const Language* LanguageContext::makeCurrent(qsizetype index)
{
    currentLanguage_ = int(index);
    currentCharset_ = table_[index].Charset;
    currentCodePage_ = CharsetToCodePage(currentCharset_);
    return &table_[index];
}

const Language* LanguageContext::current() const
{
    if (currentLanguage_ < 0 || currentLanguage_ >= table_.size())
        return nullptr;
    return &table_[currentLanguage_];
}

int LanguageContext::moduleCodePage() const
{
    const Language* language = current();
    return language ? language->ModuleCodePage : 0;
}

QByteArray LanguageContext::phrase(int n) const
{
    const Language* language = current();
    if (!language || n < 1 || n > language->Phrases.size())
        return {};
    return language->Phrases[n - 1].Text;
}

QString LanguageContext::widePhrase(int n) const
{
    return ConvertToUnicode(phrase(n), currentCodePage_);
}

void LanguageContext::reset()
{
    table_.clear();
    currentLanguage_ = 0;
    currentCharset_ = 0;
    currentCodePage_ = DefaultCodePage;
}

QByteArray GetPhrase(int n)
{
    return LanguageContext::instance().phrase(n);
}

QString GetWidePhrase(int n)
{
    return LanguageContext::instance().widePhrase(n);
}

QString GetWidePhraseOr(int n, const QString& english)
{
    const QString text = GetWidePhrase(n);
    return text.isEmpty() ? english : text;
}

QByteArray ToModuleText(const QByteArray& text)
{
    return qel::lang::ToModuleText(text, LanguageContext::instance().moduleCodePage());
}

QByteArray FromModuleText(const QByteArray& text)
{
    return qel::lang::FromModuleText(text, LanguageContext::instance().moduleCodePage());
}

} // namespace qel::lang
