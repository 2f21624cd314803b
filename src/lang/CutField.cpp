/*
 * Splits one leading field off a separated text; one template serves both the byte and the Unicode
 * overload.
 */
#include "CutField.h"

namespace qel::lang {

namespace {
template <typename Text, typename Char> Text cut(Text& text, Char separator)
{
    const qsizetype at = text.indexOf(separator);
    if (at < 0) {
        Text field = text;
        text.clear();
        return field;
    }
    // Example: a<TAB>b returns a and leaves b.
    Text field = text.left(at);
    text.remove(0, at + 1);
    return field;
}
} // namespace

QByteArray cutField(QByteArray& text, char separator)
{
    return cut(text, separator);
}

QString cutField(QString& text, QChar separator)
{
    return cut(text, separator);
}

} // namespace qel::lang
