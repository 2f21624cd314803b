#pragma once
// The "Log" page of service mode: the module's live state (the light groups, the GSM signal level, the two
// message counters), the module's serial traffic as it arrives, and the service tools: save the module log,
// check the language file, read the module again, and program a module for testing.

#include <QWidget>

#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;

namespace qel::loader {
class LoaderController;
}

namespace qel::ui {

class Led;

class LogPage : public QWidget
{
    Q_OBJECT
public:
    // languageFile: what "Comps OK?" checks.
    LogPage(loader::LoaderController* controller, QString languageFile, QWidget* parent = nullptr);

    // The light of the state table's entry (MonitorState::lights()).
    Led* light(int index) const { return m_lights.value(index); }
    QComboBox* testNumbers() const { return m_testNumbers; }
    QPlainTextEdit* logView() const { return m_log; }
    // A traffic item: shown unless "Lock" is checked or the page is not the one in front.
    void addLogItem(const QByteArray& item);
    // "SaveLog" is offered while a module is connected.
    void setModuleConnected(bool connected);
    // The test-number combo's entries, for storing when the program closes.
    QList<QByteArray> testNumberEntries() const;

private:
    void refreshState();
    void checkLanguageFile();
    void addTestNumber();

    loader::LoaderController* m_controller;
    QString m_languageFile;
    QList<Led*> m_lights;
    QProgressBar* m_signal;
    QLabel* m_buffered;
    QLabel* m_sent;
    QPlainTextEdit* m_log;
    QCheckBox* m_lock;
    QComboBox* m_testNumbers;
    QWidget* m_saveLog = nullptr;
};

} // namespace qel::ui
