#pragma once
// What an edit accepts: typed keys are checked as they are pressed, and the text is filtered again after
// every change by the user, which catches pasted and dropped text. The two checks differ on purpose: an
// account refuses a typed "a" but keeps letters that are pasted.

#include <QObject>

class QLineEdit;

namespace qel::ui {

enum class CharacterFilter {
    Digits,    // keys: digits; text: digits only
    DigitKeys, // keys: digits; text: as changed
    HexKeys,   // keys: upper-cased, then digits and "B" to "F"; text: letters and digits
    Address,   // keys: ".", digits and letters up to 127; text: ".", digits, letters and characters above 127
};

// Installs the filter on the edit (owned by the edit).
void installCharacterFilter(QLineEdit* edit, CharacterFilter filter);

// Whether the edit's filter would keep every character of the text; true for an edit without a filter.
bool characterFilterKeeps(const QLineEdit* edit, const QString& text);

} // namespace qel::ui
