#pragma once
// The editor's message boxes. Tests queue the answers of the next boxes so that no box waits for a user.

#include <QMessageBox>
#include <QString>

namespace qel::editor {

class MessageBox
{
public:
    static QMessageBox::StandardButton critical(QWidget* parent, const QString& text);
    static QMessageBox::StandardButton warning(QWidget* parent, const QString& text);
    // Yes, No and Cancel.
    static QMessageBox::StandardButton question(QWidget* parent, const QString& text);

    // Queues an answer: the next box that finds one returns it at once instead of showing itself.
    static void setNextAnswer(QMessageBox::StandardButton answer);
    // The text of the last box, shown or answered; tests check what the user was told.
    static QString lastText();
    static int shownCount();
    // Forgets the history and any queued answers.
    static void resetHistory();

private:
    static QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton);
};

} // namespace qel::editor
