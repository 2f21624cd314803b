/*
 * Parses the loader's decimal text through one 64-bit reader, then narrows the result to signed or
 * unsigned 32-bit ranges; booleans accept any integer or the word true.
 */
#include "TextValues.h"

namespace qel::config::TextValues {

namespace {

std::optional<qint64> parseWide(const QByteArray& text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == '-' || text.at(i) == '+'))
        negative = text.at(i++) == '-';
    // Empty text, a bare sign, or more than 11 characters after the sign is refused; 11 digits fit
    // in 64 bits, so the sum below cannot overflow before the range checks.
    if (i == text.size() || text.size() - i > 11)
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

} // namespace

std::optional<qint32> parseInteger(const QByteArray& text)
{
    const auto v = parseWide(text);
    if (!v || *v < INT32_MIN || *v > INT32_MAX)
        return std::nullopt;
    return qint32(*v);
}

std::optional<quint32> parseUnsigned(const QByteArray& text)
{
    const auto v = parseWide(text);
    // Negative values are accepted as their 32-bit pattern, as a signed writer would have produced them.
    if (!v || *v < INT32_MIN || *v > qint64(UINT32_MAX))
        return std::nullopt;
    return quint32(*v);
}

bool parseBoolean(const QByteArray& text)
{
    if (const auto v = parseWide(text))
        return *v != 0;
    // Text that is neither an integer nor "true" in any case, including "False", gives false.
    return text.compare("true", Qt::CaseInsensitive) == 0;
}

QByteArray formatBoolean(bool value)
{
    return value ? QByteArrayLiteral("-1") : QByteArrayLiteral("0");
}

} // namespace qel::config::TextValues
