/*
 * Shows every loader message through one modal QMessageBox, and records each request in a
 * process-wide history that tests read and reset. The kind indexes two parallel tables (caption
 * phrases, icons), so both must keep the order of MessageDialog::Kind. One button table ties each
 * button bit to Qt's standard button, its phrase and the result it returns. A queued answer is
 * taken before any box is built, so a queued test never reaches the dialog code.
 */
#include "MessageDialog.h"

#include "LanguageContext.h"
#include "PhraseNumbers.h"
#include "QtTranslation.h"

#include <QList>
#include <QMessageBox>
#include <QPushButton>

namespace qel::ui {

namespace {

// Phrases of the captions, by kind (warning, error, information, confirmation).
namespace phrase = lang::phrase;

// Indexed by kind: the order must match KindIcons and the Kind enum.
constexpr int KindPhrases[] = {phrase::WarningCaption, phrase::ErrorCaption, phrase::InformationCaption,
                               phrase::ConfirmationCaption};

struct ButtonRow
{
    MessageDialog::Button button;
    QMessageBox::StandardButton standard;
    int phrase;
    MessageDialog::Result result;
};

// Also the order the buttons are added in, and the order clicks are matched in.
constexpr ButtonRow Buttons[] = {
    {MessageDialog::Yes, QMessageBox::Yes, phrase::YesButton, MessageDialog::ResultYes},
    {MessageDialog::No, QMessageBox::No, phrase::NoButton, MessageDialog::ResultNo},
    {MessageDialog::Ok, QMessageBox::Ok, phrase::OkButton, MessageDialog::ResultOk},
    {MessageDialog::Cancel, QMessageBox::Cancel, phrase::CancelButton, MessageDialog::ResultCancel},
};

constexpr QMessageBox::Icon KindIcons[] = {QMessageBox::Warning, QMessageBox::Critical, QMessageBox::Information,
                                           QMessageBox::Question};

struct History
{
    QList<int> answers;
    QString lastText;
    QString lastCaption;
    int shown = 0;
};

History& history()
{
    static History h;
    return h;
}

// Guards both tables against negative kinds and kinds past the last one.
bool knownKind(int kind)
{
    return kind >= 0 && kind < int(std::size(KindPhrases));
}

} // namespace

QString MessageDialog::kindCaption(int kind)
{
    return knownKind(kind) ? lang::widePhrase(KindPhrases[kind]) : QString();
}

QString MessageDialog::buttonText(Button button)
{
    for (const ButtonRow& row : Buttons) {
        if (row.button == button)
            return lang::widePhrase(row.phrase);
    }
    return {};
}

int MessageDialog::show(QWidget* parent, const QString& text, int kind, int buttons)
{
    // The text, caption and count are recorded before a queued answer returns, so lastText() also
    // covers boxes that were never shown.
    History& h = history();
    h.lastText = text;
    h.lastCaption = kindCaption(kind);
    ++h.shown;
    if (!h.answers.isEmpty())
        return h.answers.takeFirst();

    // Runs before the captions are set, so pending language events cannot overwrite them while the
    // box is open.
    deliverLanguageChange();
    QMessageBox box(knownKind(kind) ? KindIcons[kind] : QMessageBox::NoIcon, h.lastCaption, text, QMessageBox::NoButton,
                    parent);
    for (const ButtonRow& row : Buttons) {
        if (!(buttons & row.button))
            continue;
        QPushButton* b = box.addButton(row.standard);
        const QString caption = buttonText(row.button);
        // An empty phrase leaves Qt's own (possibly translated) caption on the button.
        if (!caption.isEmpty())
            b->setText(caption);
    }
    box.exec();
    for (const ButtonRow& row : Buttons) {
        if (box.clickedButton() == box.button(row.standard))
            return row.result;
    }
    // Closed without a button (Esc, the window's close box): the box counts as cancelled.
    return buttons & Cancel ? ResultCancel : buttons & No ? ResultNo : ResultOk;
}

void MessageDialog::setNextAnswer(int result)
{
    history().answers << result;
}

QString MessageDialog::lastText()
{
    return history().lastText;
}

QString MessageDialog::lastCaption()
{
    return history().lastCaption;
}

int MessageDialog::shownCount()
{
    return history().shown;
}

void MessageDialog::resetHistory()
{
    history() = History{};
}

} // namespace qel::ui
