#pragma once
// The loader's main line without windows: creates the module link and binds all 37 of its events,
// identifies a connected module (hour, module class, password, settings lock), runs the read-out and
// applies it, runs the write sequences through the link's send queue, keeps the live state and the module
// log, and saves that log when the run ends. Everything the windows do goes through LoaderUi.
//
// Timers (owner: this object): statusLights 200 ms (periodic, from construction to close), identify
// 100 ms, readOutWatch 1 ms, applyAfterReadOut 1 ms, lockCheck 500 ms, outputPanels 100 ms. Each tick
// first stops its own timer and restarts it when it wants another tick. The platform has no pending
// device-installation query, so the read-out starts directly from the identify tick.

#include "ConfigModel.h"
#include "LoaderSettings.h"
#include "LoaderText.h"
#include "LoaderTimings.h"
#include "LoaderUi.h"
#include "ModuleClass.h"
#include "ModuleHistory.h"
#include "ModuleLog.h"
#include "UserFlagPanel.h"
#include "WriteSequences.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

namespace qel {
class HidBus;
class TQEL2;
} // namespace qel

namespace qel::loader {

class MonitorState;
class ReadBackHandlers;

struct LoaderOptions
{
    bool serviceMode = false;
    // Folder of the writable files: Debug/Debug.txt and Logs/*.gsl.
    QString writableDir;
    QByteArray logPassPhrase = "Tarn7Vups";
    QByteArray factoryAccessPin = "7394";
    // Settings.ini; empty: the test number is not proposed nor stored.
    QString settingsFile;
    LoaderTimings timings;
    LoaderText text = LoaderText::fromLanguage();
    // The change history (History/<serial>/ in writableDir) is encrypted as templates are.
    QByteArray templatePassPhrase = config::LoaderSettings::defaultValue(config::Setting::TemplatePassPhrase);
    // The language named in the history's template files.
    std::function<QByteArray()> languageName;
};

class LoaderController : public QObject
{
    Q_OBJECT
public:
    // The module takes at most this many characters of a USB password; the prompts accept no more.
    static constexpr int MaxPasswordLength = 16;

    // The link is created at once (it takes the bus) and looks for a module when the event loop runs.
    LoaderController(HidBus* bus, config::ConfigModel* model, LoaderUi* ui, LoaderOptions options,
                     QObject* parent = nullptr);
    // On a link that someone else owns (bound here before it connects; not destroyed by close()).
    LoaderController(TQEL2* link, config::ConfigModel* model, LoaderUi* ui, LoaderOptions options,
                     QObject* parent = nullptr);
    ~LoaderController() override;

    TQEL2* link() const { return m_link; }
    config::ConfigModel* model() const { return m_model; }
    MonitorState* monitor() const { return m_monitor; }
    ReadBackHandlers* readBack() const { return m_readBack; }
    // The users page's flag panel: the read-out, a template load and the write store and show it here.
    config::UserFlagPanel& userPanel() { return m_panel; }
    const ModuleLog& moduleLog() const { return m_log; }
    const config::ModuleClass& moduleClass() const { return m_model->context().moduleClass(); }
    const LoaderOptions& options() const { return m_options; }
    // "<product> SN:<serial>" while connected.
    QString moduleCaption() const;
    QDateTime runStart() const { return m_runStart; }
    bool isSequenceRunning() const { return m_sequenceRunning; }
    // Why the change history of the last write or reset could not be kept (the message shown), else empty.
    const QString& historyFailure() const { return m_historyFailure; }
    // The configuration as a template writes it (the flag panel stored first, as a write does), and as the
    // module held it at the last read-out (empty before one).
    QList<QByteArray> configurationLines();
    const QList<QByteArray>& heldLines() const { return m_lastReadLines; }

    // A template was loaded into the model: the next full write sends the help text; the output panels
    // are re-run 100 ms later.
    void markTemplateLoaded();
    bool templateLoaded() const { return m_templateLoaded; }
    // Applies a work mode the user chose (the window asked first where it must): the rules below the
    // widgets, then the window's layout.
    void applyWorkMode(int mode);
    // The user chose an output's function: its rule runs, asking phrase OutputControlQuestion whether the
    // numbers that switch a non-manual output lose it. The rules run by a read-out or a template never ask.
    void changeOutputFunction(int output, int mode);
    // "Put Registers into LOG".
    void setPutRegistersIntoLog(bool on) { m_putRegisters = on; }

    // --- User actions ---
    // "Read QEL3 Settings".
    void readSettings();
    // While held, a module that is found waits (no password prompt, no read-out) until released: the window
    // holds it until its language is applied, so that the prompt is in that language and the module's texts
    // are read in its code page.
    void holdReadOut(bool held);
    // "Send data to Module": false when a check failed (its message shown) or nothing could start.
    bool sendToModule();
    // The factory reset (the caller asked phrase FactoryResetQuestion first).
    bool factoryReset(bool withNamesAndPhrases = true);
    // How many reports of the running (or last) write or reset the link has sent, of how many.
    struct SequenceReports
    {
        int sent = 0;
        int total = 0;
    };
    SequenceReports sequenceReports() const;
    // "Programuoti testavimui"; comboText: the test-number combo's text.
    bool testProgramming(const QByteArray& comboText);
    // "Save new PIN": a PIN of fewer than 4 digits is refused with phrase AccessPinTooShort, as sending everything is.
    bool saveNewPin();
    // "Clear selected number".
    bool clearSelectedNumber(int entry);
    // "Itraukti Nr.": asks for a test number (proposal: the PhoneNumber setting); the number when it has
    // 11 characters, else "Numeris neteisingas" is shown and nothing comes back.
    std::optional<QByteArray> askNewTestNumber();
    // "Unlock" on the lock panel.
    void unlock(const QByteArray& password);
    // "SaveLog": false when the log is empty or the file could not be written.
    bool saveLog(const QDateTime& end = QDateTime::currentDateTime());
    // Closing the main window: the link is closed and destroyed, then the run's module log is saved
    // (outside service mode, when it has items; a failure is shown with phrase LogNotSaved); in service mode
    // the test-number combo's entries are stored. Returns the log file written, if any.
    QString close(const QDateTime& end = QDateTime::currentDateTime(), const QList<QByteArray>& testNumberCombo = {});

    // Interval changes after construction (tests).
    void setTimings(const LoaderTimings& timings);

signals:
    void connected();
    void disconnected();
    void readOutStarted();
    void readOutCompleted();
    void readOutFailed();
    // A write sequence has been sent to its end, or stopped by an error or by the module's removal (ok false).
    void sequenceFinished(bool ok, const QString& error);
    // The password prompt was cancelled: the program ends.
    void quitRequested();
    // In service mode: an item for the log window.
    void logItemAdded(const QByteArray& item);

private:
    void setUp();
    void bindLink();
    void onConnect();
    void onDisconnect();
    void onIdentifyTick();
    void onReadOutWatchTick();
    void onApplyTick();
    void onLockCheckTick();
    void onStatusLightsTick();
    void onUsart(const QByteArray& output, bool outGoing);
    void applyLockState();
    void onOutputPanelsTick();
    void runOutputFunctionRules();
    // Phrase OutputControlQuestion, then the output's caption with the numbers of the entries: true when they
    // are to lose it.
    bool askOutputControlRemoval(int output, const QList<int>& entries);
    void showPhrase(MessageKind kind, int phrase);
    void closeProgress();
    void endReadOutUpdate();
    // A module is connected and no write sequence runs.
    bool readyForSequence() const;
    WriteContext writeContext() const;
    WriteHooks writeHooks();
    config::LoaderSettings settings() const;
    // Saves the run's module log; tellSaved confirms a saved log, tellFailure says why one was not.
    QString saveModuleLog(const QDateTime& end, bool tellSaved, bool tellFailure);
    void startSequence(ProgressKind progress);
    void finishSequence(bool ok, const QString& error);
    // The change history: a write or reset starts from the configuration last read, which is kept as the
    // entry's "before" when the first of its reports goes out; the entry is completed once the read-out that
    // verifies the write has completed. A write cut short leaves the entry incomplete.
    void beginHistory(const QString& kind);
    void keepHistoryBefore();
    void recordHistory();
    // The model's template lines in the window's language, as they stand (the flag panel not stored).
    QList<QByteArray> modelLines() const;
    void finishHistory(const QList<QByteArray>& after);
    void tellHistoryNotKept(const QString& error);
    // Remembers how many reports a write or reset sends, and how many the link had sent before it.
    void countReports(const QList<SendStep>& steps);

    config::ConfigModel* m_model;
    LoaderUi* m_ui;
    LoaderOptions m_options;
    TQEL2* m_link = nullptr;
    bool m_ownsLink = true;
    config::UserFlagPanel m_panel;
    ReadBackHandlers* m_readBack;
    MonitorState* m_monitor;
    ModuleLog m_log;
    QDateTime m_runStart;

    QTimer m_statusLights;
    QTimer m_identify;
    QTimer m_readOutWatch;
    QTimer m_applyAfterReadOut;
    QTimer m_lockCheck;
    QTimer m_outputPanels;

    bool m_connectPending = false;
    bool m_templateLoaded = false;
    bool m_putRegisters = false;
    bool m_sequenceRunning = false;
    QList<QByteArray> m_lastReadLines;
    QString m_historyFailure;
    struct PendingHistory
    {
        QString kind;
        QList<QByteArray> before;
        bool sent = false;
        std::optional<ModuleHistory::Entry> entry; // once the "before" is kept
    };
    std::optional<PendingHistory> m_pendingHistory;
    qint64 m_sequenceWrittenAtStart = 0;
    qint64 m_sequenceWrittenAtEnd = 0;
    int m_sequenceReports = 0;
    bool m_progressShown = false;
    bool m_readingShown = false;    // the busy window has shown "Reading" for the current read-out
    bool m_readOutUpdating = false; // the model is inside the read-out's update
    bool m_readOutHeld = false;
    bool m_readOutWaiting = false; // a module was found while the read-out was held
};

} // namespace qel::loader
