#pragma once
// The editor's message boxes. Tests queue the answer of the next box so that no box waits for a user.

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

    // The next box returns answer at once instead of showing itself (one box only).
    static void setNextAnswer(QMessageBox::StandardButton answer);
    // The text of the last box, shown or answered; tests check what the user was told.
    static QString lastText();
    static int shownCount();
    static void resetHistory();

private:
    static QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton);
};

} // namespace qel::editor
