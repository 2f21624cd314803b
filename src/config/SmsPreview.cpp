/*
 * Builds an SMS preview from a rule table. The input's chosen Contact ID event gives a four-digit
 * hex code, and ruleFor finds the rule listing that code. The rule's parts are then replaced in
 * order by SMS phrases or by names from the input's element slots, and joined with spaces.
 */
#include "SmsPreview.h"

#include "ConfigModel.h"

#include <array>
#include <initializer_list>

namespace qel::config {

namespace {

// A part of the preview: an SMS phrase row (1 to 19), or an element slot as -1 (first) and -2 (second).
constexpr int FirstElement = -1;
constexpr int SecondElement = -2;

struct PreviewRule
{
    std::initializer_list<int> codes;
    std::initializer_list<int> parts;
};

// A positive part n is SMS phrase row n, read at index n - 1. Example: code "1120" gives phrase 1,
// then phrase 9, then the second element's name.
const std::array<PreviewRule, 8> PreviewRules{{
    {{0x1100, 0x1101}, {1, 7, SecondElement}},
    {{0x1110, 0x1115}, {1, SecondElement}},
    {{0x1120}, {1, 9, SecondElement}},
    {{0x1121}, {1, 10, SecondElement}},
    {{0x1131, 0x1132, 0x1134}, {1, SecondElement}},
    {{0x1145}, {1, 11, SecondElement}},
    {{0x1401}, {SecondElement, 3, FirstElement}},
    {{0x3401}, {SecondElement, 2, FirstElement}},
}};

const PreviewRule* ruleFor(const QByteArray& code)
{
    // The code must be exactly four hex digits: "1120" becomes 0x1120. Any other length, or a
    // character that is not hex, gets no preview.
    if (code.size() != 4)
        return nullptr;
    bool ok = false;
    const int value = code.toInt(&ok, 16);
    if (!ok)
        return nullptr;
    for (const PreviewRule& rule : PreviewRules)
        for (int c : rule.codes)
            if (c == value)
                return &rule;
    return nullptr;
}

} // namespace

QByteArray smsPreview(const ConfigModel& model, int input)
{
    const InputState& state = model.inputState(input);
    const QList<CidDescription>& descriptions = model.cidDescriptions();
    // An event index below 0 or past the end of the description list gives no preview.
    if (state.eventIndex < 0 || state.eventIndex >= descriptions.size())
        return {};
    const PreviewRule* rule = ruleFor(descriptions[state.eventIndex].code);
    if (!rule)
        return {};
    QByteArrayList parts;
    for (int part : rule->parts) {
        if (part > 0) {
            parts << model.smsPhrase(part - 1);
            continue;
        }
        const ElementSlot& slot = state.elements[part == FirstElement ? 0 : 1];
        // A single unchosen element empties the whole preview instead of leaving a gap.
        if (!slot.inUse)
            return {};
        parts << model.name(slot.list, slot.row);
    }
    return parts.join(' ');
}

} // namespace qel::config
