#include "EditedText.h"

#include "CodePage.h"

#include <QRegularExpression>

#include <bit>

namespace qel::editor {

namespace {

bool encodable(const QString& text, int codePage)
{
    return lang::firstUnencodable(text, codePage) < 0;
}

// A character the code page lacks as one byte, written as a letter of the code page followed by combining
// marks that it has (Windows-1258 holds most Vietnamese letters only this way). The character itself when
// there is no such spelling.
QString spelledWithMarks(const QString& character, int codePage)
{
    const QString decomposed = character.normalized(QString::NormalizationForm_D);
    const QString base = decomposed.left(1);
    const QString marks = decomposed.mid(1);
    if (marks.isEmpty() || marks.size() > 4)
        return character;
    // Marks folded into the letter: as many as possible first.
    const unsigned all = (1u << marks.size()) - 1;
    for (int folded = int(marks.size()); folded >= 0; --folded) {
        for (unsigned subset = 0; subset <= all; ++subset) {
            if (std::popcount(subset) != folded)
                continue;
            QString letter = base;
            QString rest;
            for (qsizetype m = 0; m < marks.size(); ++m)
                (subset & (1u << m) ? letter : rest) += marks.at(m);
            letter = letter.normalized(QString::NormalizationForm_C);
            if (letter.size() == 1 && encodable(letter, codePage) && encodable(rest, codePage))
                return letter + rest;
        }
    }
    return character;
}

// The text as the code page can hold it: composed where the code page has the composed letter, spelled
// with combining marks where it has only those.
QString spelledForCodePage(const QString& text, int codePage)
{
    const QString composed = text.normalized(QString::NormalizationForm_C);
    if (encodable(composed, codePage))
        return composed;
    QString spelled;
    for (qsizetype i = 0; i < composed.size();) {
        const qsizetype length = composed.at(i).isHighSurrogate() && i + 1 < composed.size() ? 2 : 1;
        const QString character = composed.mid(i, length);
        spelled += encodable(character, codePage) ? character : spelledWithMarks(character, codePage);
        i += length;
    }
    return spelled;
}

} // namespace

EncodedText encodeForLanguage(const QString& typed, const lang::Language& language)
{
    EncodedText result;
    const QString text = spelledForCodePage(typed, language.codePage);
    const qsizetype at = lang::firstUnencodable(text, language.codePage);
    if (at < 0) {
        result.bytes = lang::fromUnicode(text, language.codePage);
        return result;
    }
    // A surrogate pair is one character to the translator.
    const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(at, length);
    const char32_t code = length == 2 ? QChar::surrogateToUcs4(text.at(at), text.at(at + 1)) : text.at(at).unicode();
    result.error = QStringLiteral("The character \"%1\" (U+%2) cannot be written in code page windows-%3 of the "
                                  "language %4. The text was not changed.")
                       .arg(text.mid(at, length), QString::number(uint(code), 16).toUpper().rightJustified(4, u'0'),
                            QString::number(language.codePage), lang::toUnicode(language.name, language.codePage));
    return result;
}

QString flattenLine(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\r\n\t\u2028\u2029]"));
    QString flat = text;
    return flat.replace(breaks, QStringLiteral(" "));
}

} // namespace qel::editor
