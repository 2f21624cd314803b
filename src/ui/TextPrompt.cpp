/*
 * Shows modal text-input dialogs, or returns the next queued answer without showing any. A single
 * function-local History, shared by all calls, holds the queue, the last title asked and a count
 * of boxes asked for. Tests can then check which box came up and how often.
 */
#include "TextPrompt.h"

#include "LanguageContext.h"
#include "PhraseNumbers.h"
#include "QtTranslation.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QList>

namespace qel::ui {

namespace {

struct History
{
    // Taken first in, first out; nullopt answers as a cancel.
    QList<std::optional<QString>> answers;
    QString lastTitle;
    int shown = 0;
};

History& history()
{
    static History h;
    return h;
}

} // namespace

std::optional<QString> TextPrompt::ask(QWidget* parent, const QString& title, const QString& prompt,
                                       const QString& proposal, bool secret, int maxLength)
{
    History& h = history();
    h.lastTitle = title;
    // Counted before the queue is checked, so queued answers count as shown.
    ++h.shown;
    if (!h.answers.isEmpty())
        return h.answers.takeFirst();
    deliverLanguageChange();
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(proposal);
    dialog.setTextEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(lang::widePhraseOr(lang::phrase::OkButton, QStringLiteral("OK")));
    dialog.setCancelButtonText(lang::widePhraseOr(lang::phrase::CancelButton, QStringLiteral("Cancel")));
    // Zero or less leaves the length unlimited. The limit goes on the dialog's line edit, found as
    // its first QLineEdit child.
    if (maxLength > 0) {
        if (auto* edit = dialog.findChild<QLineEdit*>())
            edit->setMaxLength(maxLength);
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void TextPrompt::setNextAnswer(std::optional<QString> answer)
{
    history().answers << std::move(answer);
}

QString TextPrompt::lastTitle()
{
    return history().lastTitle;
}

int TextPrompt::shownCount()
{
    return history().shown;
}

void TextPrompt::resetHistory()
{
    // Clears the queue, title and count in one step.
    history() = History{};
}

} // namespace qel::ui
