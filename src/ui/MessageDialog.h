#pragma once
// WideMessagedlg: the loader's one message box. Its caption comes from the phrase of its kind and the Yes,
// No, OK and Cancel buttons from their phrases (a button whose phrase the language file lacks keeps the
// platform's caption). Tests queue the answers of the next boxes, so that no box waits for a user, and read
// what the user was told.

#include <QString>

class QWidget;

namespace qel::ui {

class MessageDialog
{
public:
    // Kinds, as numbered by the loader's messages.
    enum Kind { Warning = 0, Error = 1, Information = 2, Confirmation = 3 };
    // Buttons as bits.
    enum Button { Yes = 1, No = 2, Ok = 4, Cancel = 8 };
    // Modal results.
    enum Result { ResultOk = 1, ResultCancel = 2, ResultYes = 6, ResultNo = 7 };

    // Shows the box modally and gives its result. A kind above 3 gets no caption from the phrases.
    static int show(QWidget* parent, const QString& text, int kind, int buttons);

    // The caption of a kind and the text of a button in the current language ("" where none).
    static QString kindCaption(int kind);
    static QString buttonText(Button button);

    // Queues a result: the next box returns it at once instead of showing itself.
    static void setNextAnswer(int result);
    // The text and caption of the last box, shown or answered.
    static QString lastText();
    static QString lastCaption();
    static int shownCount();
    // Forgets the history and any queued answers.
    static void resetHistory();
};

} // namespace qel::ui
