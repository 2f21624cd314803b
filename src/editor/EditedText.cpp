#include "EditedText.h"

#include "CodePage.h"

#include <QRegularExpression>

namespace qel::editor {

EncodedText EncodeForLanguage(const QString& text, const lang::tkalba& language)
{
    EncodedText result;
    const qsizetype at = lang::FirstUnencodable(text, language.CodePage);
    if (at < 0) {
        result.bytes = lang::ConvertFromUnicode(text, language.CodePage);
        return result;
    }
    // A surrogate pair is one character to the translator.
    const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(at, length);
    const char32_t code = length == 2 ? QChar::surrogateToUcs4(text.at(at), text.at(at + 1)) : text.at(at).unicode();
    result.error =
        QStringLiteral("The character \"%1\" (U+%2) cannot be written in code page windows-%3 of the "
                       "language %4. The text was not changed.")
            .arg(text.mid(at, length), QString::number(uint(code), 16).toUpper().rightJustified(4, u'0'),
                 QString::number(language.CodePage), lang::ConvertToUnicode(language.Name, language.CodePage));
    return result;
}

QString FlattenLine(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\r\n\t\u2028\u2029]"));
    QString flat = text;
    return flat.replace(breaks, QStringLiteral(" "));
}

} // namespace qel::editor
