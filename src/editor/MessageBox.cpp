/*
 * Shows the editor's message boxes through one static show function. That function records each
 * box's text and the box count in file-level state shared by all callers, and answers from a queue
 * of preset buttons before it shows a real box.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QQueue>

namespace qel::editor {

namespace {
QQueue<QMessageBox::StandardButton> nextAnswers;
QString lastShownText;
int boxCount = 0;
} // namespace

QMessageBox::StandardButton MessageBox::critical(QWidget* parent, const QString& text)
{
    return show(parent, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton MessageBox::warning(QWidget* parent, const QString& text)
{
    return show(parent, QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton MessageBox::question(QWidget* parent, const QString& text)
{
    return show(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Yes);
}

void MessageBox::setNextAnswer(QMessageBox::StandardButton answer)
{
    nextAnswers.enqueue(answer);
}

QString MessageBox::lastText()
{
    return lastShownText;
}

int MessageBox::shownCount()
{
    return boxCount;
}

void MessageBox::resetHistory()
{
    lastShownText.clear();
    boxCount = 0;
    nextAnswers.clear();
}

QMessageBox::StandardButton MessageBox::show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    // Recorded before the queue is checked, so boxes answered from the queue are counted and leave
    // their text just as shown ones do.
    lastShownText = text;
    ++boxCount;
    if (!nextAnswers.isEmpty())
        return nextAnswers.dequeue();
    // The application's display name becomes the title; exec blocks until the user picks a button.
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace qel::editor
