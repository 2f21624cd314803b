#include "EightBitText.h"

#include "CodePage.h"
#include "LanguageContext.h"

namespace qel::ui {

namespace {

int codePage()
{
    return lang::LanguageContext::instance().currentCodePage();
}

} // namespace

QString shownText(const QByteArray& text)
{
    return lang::ConvertToUnicode(text, codePage());
}

std::optional<QByteArray> storedText(const QString& text)
{
    return lang::ConvertFromUnicode(text, codePage());
}

QValidator::State EightBitValidator::validate(QString& input, int&) const
{
    if (lang::FirstUnencodable(input, codePage()) < 0)
        return Acceptable;
    // validate() is const by its base; telling listeners changes nothing of the validator.
    emit const_cast<EightBitValidator*>(this)->refused();
    return Invalid;
}

} // namespace qel::ui
