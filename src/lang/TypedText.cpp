/*
 * Turns a typed text into the bytes of a Windows code page, or refuses the whole text with a
 * message naming the first character that code page cannot hold. The forms without a code page use
 * the current language's one from LanguageContext.
 */
#include "TypedText.h"

#include "CodePage.h"
#include "LanguageContext.h"
#include "PhraseNumbers.h"

namespace qel::lang {

TypedText encodeTypedText(const QString& text, int codePage)
{
    TypedText result;
    const qsizetype at = firstUnencodable(text, codePage);
    if (at < 0) {
        result.bytes = fromUnicode(text, codePage);
        return result;
    }
    // A character outside the basic plane is a surrogate pair: name it whole.
    const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    const char32_t code = length == 2 ? QChar::surrogateToUcs4(text.at(at), text.at(at + 1)) : text.at(at).unicode();
    result.refusal = widePhraseOr(phrase::CharacterRefused,
                                  QStringLiteral("The character \"%1\" (U+%2) cannot be stored: the module's texts in "
                                                 "this language use code page windows-%3, which does not hold it. The "
                                                 "text was not changed."))
                         .arg(text.mid(at, length), QString::number(uint(code), 16).toUpper().rightJustified(4, u'0'),
                              QString::number(codePage));
    return result;
}

TypedText encodeTypedText(const QString& text)
{
    return encodeTypedText(text, LanguageContext::instance().currentCodePage());
}

QString decodeTypedText(const QByteArray& bytes)
{
    return toUnicode(bytes, LanguageContext::instance().currentCodePage());
}

} // namespace qel::lang
