/*
 * Shows a red, word-wrapped note each time the validator refuses a character, then hides it after
 * ShownMs. Each refusal restarts the single-shot timer, so the note stays up for ShownMs after the
 * last refusal.
 */
#include "RefusedCharacterNote.h"

#include "CodePageValidator.h"

namespace qel::ui {

RefusedCharacterNote::RefusedCharacterNote(const QString& objectName, CodePageValidator* validator, QWidget* parent)
    : QLabel(QStringLiteral("This character cannot be written in the current language's code page; it was not "
                            "entered."),
             parent)
{
    setObjectName(objectName);
    setStyleSheet(QStringLiteral("color: #b00000;"));
    setWordWrap(true);
    hide();
    m_hide.setSingleShot(true);
    m_hide.setInterval(ShownMs);
    connect(&m_hide, &QTimer::timeout, this, &QWidget::hide);
    connect(validator, &CodePageValidator::refused, this, [this] {
        show();
        m_hide.start();
    });
}

} // namespace qel::ui
