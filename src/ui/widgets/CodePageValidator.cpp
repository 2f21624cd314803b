/*
 * Accepts a text that lang::encodeTypedText yields bytes for; otherwise it emits refused with the
 * reason and returns Invalid.
 */
#include "CodePageValidator.h"

#include "TypedText.h"

namespace qel::ui {

QValidator::State CodePageValidator::validate(QString& input, int&) const
{
    const lang::TypedText typed = lang::encodeTypedText(input);
    if (typed.bytes)
        return Acceptable;
    emit refused(typed.refusal);
    return Invalid;
}

} // namespace qel::ui
