/*
 * Checks a template text against its length and character limit, and words any limit for the user
 * through a phrase lookup whose phrases take the bounds as arguments.
 */
#include "ValueLimit.h"

#include "PhraseNumbers.h"

#include <cctype>

namespace qel::config {

namespace P = lang::phrase;

namespace {

bool pinDigit(char c)
{
    // A read-out shows the PIN's nibbles 10 to 14 as "A" to "E"; they go back as they came.
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'E');
}

QString shown(double v)
{
    // Fifteen significant digits without trailing zeros, so 50 is shown as "50" and 0.5 as "0.5".
    return QString::number(v, 'g', 15);
}

} // namespace

bool ValueLimit::admitsText(const QByteArray& text) const
{
    if (text.size() > high)
        return false;
    // The Characters kind puts no rule on the bytes, so for it only the length counts.
    for (char c : text) {
        if (kind == Kind::HexDigits && !std::isxdigit(static_cast<unsigned char>(c)))
            return false;
        if (kind == Kind::PinDigits && !pinDigit(c))
            return false;
    }
    return true;
}

QString ValueLimit::describe(const std::function<QString(int)>& phrase) const
{
    switch (kind) {
    case Kind::Characters:
        return phrase(P::AtMostCharacters).arg(shown(high));
    case Kind::HexDigits:
        return phrase(P::AtMostHexDigits).arg(shown(high));
    case Kind::PinDigits:
        return phrase(P::AtMostDigits).arg(shown(high));
    case Kind::WholeNumber:
        return phrase(P::WholeNumberFromTo).arg(shown(low), shown(high));
    case Kind::Number:
        return phrase(P::NumberFromTo).arg(shown(low), shown(high));
    case Kind::Words:
        return phrase(P::OneOfWords).arg(QString::fromLatin1(words));
    }
    // Reached only for a kind value outside the enumeration.
    return {};
}

} // namespace qel::config
