#pragma once
// The window's changes that the module does not hold yet: the configuration against what the module was last
// read as, kept up to date a moment after each edit. It marks the steps whose pages hold such changes, asks
// before an action would lose them, and keeps the configurations between edits for Ctrl+Z and Ctrl+Y across
// pages.

#include "PendingChanges.h"

#include <QObject>
#include <QTimer>

namespace qel::ui {

class MainWindow;

class UnsentChanges : public QObject
{
    Q_OBJECT
public:
    explicit UnsentChanges(MainWindow& window);

    // The changes now (the flag panel taken into its user first, as a write does).
    QList<loader::PendingChange> changes();
    // The number of changes at the last look (after the module went away too: what it lost).
    int count() const { return m_count; }
    // Looks again at once, instead of a moment after the last edit.
    void refresh();
    // True when nothing would be lost, or the user agrees to lose it: the phrase of unsent changes, then the
    // question.
    bool confirm(int questionPhrase);
    // The text that says how many changes would be lost, empty when there are none.
    QString lossText() const;

    // Back and forth through the configurations between edits; false when there is none.
    bool undo();
    bool redo();
    bool canUndo() const { return m_position > 0; }
    bool canRedo() const { return m_position + 1 < m_steps.size(); }

private:
    void onEdited();
    // The module was read: what it holds is where undo starts.
    void restart();
    bool applyStep(qsizetype position);

    MainWindow& m_window;
    QTimer m_settle;
    int m_count = 0;
    QList<QList<QByteArray>> m_steps;
    qsizetype m_position = -1;
    bool m_applying = false; // a step of undo or redo is being applied
    bool m_looking = false;  // the configuration is being read for a look
};

} // namespace qel::ui
