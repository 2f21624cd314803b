/*
 * Turns a CharacterFilter choice into two checks on a QLineEdit: a key check run on each key press
 * and an optional text check run on the whole text after each user change. KeyFilter applies the
 * key check and also filters pastes. A textEdited connection runs filterText with the text check.
 * The filter kind is stored as a property on the edit, so characterFilterKeeps can apply the same
 * text check later without other state.
 */
#include "CharacterFilter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>

namespace qel::ui {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool digit(QChar c)
{
    return isAsciiDigit(c);
}

// "A" is refused: accounts and keys are typed from the digits and "B" to "F" only.
bool hexKey(QChar c)
{
    return isAsciiDigit(c) || (c >= u'B' && c <= u'F');
}

bool letterOrDigit(QChar c)
{
    return isAsciiDigit(c) || isAsciiLetter(c);
}

bool addressKey(QChar c)
{
    return c == u'.' || isAsciiDigit(c) || isAsciiLetter(c);
}

bool addressText(QChar c)
{
    // Characters above 127 pass only here, in the text check: a pasted "é" is kept, while the key
    // check (addressKey) refuses it when typed.
    return addressKey(c) || c.unicode() > 127;
}

struct FilterRule
{
    bool (*keyAccepted)(QChar);
    bool upperCase;          // the typed key is upper-cased before it is checked
    bool (*textKept)(QChar); // nullptr: the text is kept as changed
};

// A null text check, as for DigitKeys, means only typed keys are restricted and any changed text
// stands.
FilterRule rule(CharacterFilter filter)
{
    switch (filter) {
    case CharacterFilter::Digits:
        return {digit, false, digit};
    case CharacterFilter::DigitKeys:
        return {digit, false, nullptr};
    case CharacterFilter::HexKeys:
        return {hexKey, true, letterOrDigit};
    case CharacterFilter::Address:
        return {addressKey, false, addressText};
    }
    // Reached only for a value outside the enum, such as an int read back from a property; it
    // falls back to the Digits rule.
    return {digit, false, digit};
}

class KeyFilter : public QObject
{
public:
    // Parented to the edit, so it is deleted with it.
    KeyFilter(QLineEdit* edit, FilterRule rule) : QObject(edit), m_edit(edit), m_rule(rule) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning false passes the event on unchanged; only key presses on the watched edit are
        // judged.
        if (watched != m_edit || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // A paste is filtered before the edit cuts it to its length: "1234 5678" keeps all eight digits.
        if (m_rule.textKept && key->matches(QKeySequence::Paste) && !m_edit->isReadOnly()) {
            // The clipboard text is filtered character by character and inserted here, and
            // returning true keeps the edit from pasting the raw text itself.
            QString kept;
            for (QChar c : QGuiApplication::clipboard()->text())
                if (m_rule.textKept(c))
                    kept += c;
            m_edit->insert(kept);
            return true;
        }
        // Editing keys and shortcuts (Backspace, Delete, arrows, copy, paste, undo) are the edit's own;
        // what they change passes the text filter.
        const Qt::KeyboardModifiers mods = key->modifiers();
        // Ctrl or Meta without Alt is a shortcut left to the edit; with Alt also held, the key's
        // text is checked like typed text.
        const bool shortcut = (mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier);
        const QString text = key->text();
        // Keys with no text or a non-printable first character (Enter, Tab, Escape) are the edit's
        // own.
        if (shortcut || text.isEmpty() || !text.front().isPrint())
            return false;
        QString typed;
        for (QChar c : text) {
            const QChar k = m_rule.upperCase ? c.toUpper() : c;
            // One refused character swallows the whole key press, so nothing of it is inserted.
            if (!m_rule.keyAccepted(k))
                return true;
            typed += k;
        }
        // When upper-casing changed nothing, the edit inserts the key itself. Otherwise the
        // changed text is inserted instead: under HexKeys a typed "b" goes in as "B".
        if (typed == text)
            return false;
        m_edit->insert(typed);
        return true;
    }

private:
    QLineEdit* m_edit;
    FilterRule m_rule;
};

// Drops each character the check refuses and moves the cursor back once for each one dropped
// before it. For "12a3" with the cursor at 4, the "a" at index 2 is dropped, giving "123" with the
// cursor at 3.
void filterText(QLineEdit* edit, bool (*kept)(QChar))
{
    const QString text = edit->text();
    QString filtered;
    int cursor = edit->cursorPosition();
    for (int i = 0; i < text.size(); ++i) {
        if (kept(text.at(i)))
            filtered += text.at(i);
        else if (i < edit->cursorPosition())
            --cursor;
    }
    // An unchanged text skips setText, leaving the cursor and undo history as they were.
    if (filtered == text)
        return;
    // setText does not emit textEdited, so this does not run again for its own change.
    edit->setText(filtered);
    edit->setCursorPosition(cursor);
}

constexpr char FilterProperty[] = "qelCharacterFilter";

} // namespace

// The filter kind is stored as an int so characterFilterKeeps can rebuild the same rule. The
// connection uses the edit as its context, so it ends when the edit is destroyed.
void installCharacterFilter(QLineEdit* edit, CharacterFilter filter)
{
    const FilterRule r = rule(filter);
    edit->setProperty(FilterProperty, int(filter));
    edit->installEventFilter(new KeyFilter(edit, r));
    if (r.textKept)
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, kept = r.textKept] { filterText(edit, kept); });
}

bool characterFilterKeeps(const QLineEdit* edit, const QString& text)
{
    const QVariant filter = edit->property(FilterProperty);
    if (!filter.isValid())
        return true;
    const auto kept = rule(CharacterFilter(filter.toInt())).textKept;
    // No stored filter, no text check (DigitKeys), or an empty text all give true; otherwise every
    // character must pass.
    return !kept || std::all_of(text.begin(), text.end(), kept);
}

} // namespace qel::ui
