#pragma once
// The busy window (TForm5): shown while the loader reads, writes, resets or programs the module. It stands
// over the centre of the main window and disables it, so that no other action starts, without blocking the
// work going on underneath. One of its first two lines shows: what is being written, or "Reading QEL3
// Settings"; then "Please wait..." and a busy bar.

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;

namespace qel::ui {

class ProgressDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Line { Writing, Reading, Unchanged };

    // mainWindow is disabled while the window shows; it is not the dialog's parent, so that the dialog
    // itself stays enabled.
    explicit ProgressDialog(QWidget* mainWindow);

    // Shows the window with that line (Unchanged keeps the lines as they are); showing a shown window only
    // changes the line.
    void showProgress(Line line);
    // Closes it and enables the main window again; closing a closed window changes nothing.
    void closeProgress();
    bool isShowingProgress() const { return m_showing; }

private:
    void placeOverMainWindow();

    QWidget* m_mainWindow;
    // The control that had the focus before the main window was disabled; it gets it back after.
    QPointer<QWidget> m_focusBefore;
    QLabel* m_writing;
    QLabel* m_reading;
    QLabel* m_wait;
    QProgressBar* m_busy;
    bool m_showing = false;
};

} // namespace qel::ui
