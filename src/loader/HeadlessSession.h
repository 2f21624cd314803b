#pragma once
// The loader's jobs without windows, for the command line and benchmarks: a controller on a link, a
// LoaderUi that answers from given values (USB password, test number) and reports messages and progress
// through callbacks, and waits that run the event loop at the top level until a job has ended.
//
// Every wait ends at once when the module goes away, and otherwise no later than the link's own watchdogs
// allow for the step it waits on (a silent module fails a read-out by them; a send queue that does not move
// for as long is stuck). A session outlives a removal: the next job waits for the module plugged in next.

#include "LoaderController.h"
#include "LoaderUi.h"
#include "ReadOutCoverage.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace qel::loader {

class HeadlessSession : public QObject, private LoaderUi
{
    Q_OBJECT
public:
    // done of total: items read, or steps (reports and pauses) of a write sequence sent.
    using Progress = std::function<void(const QString& job, int done, int total)>;

    HeadlessSession(TQEL2* link, config::ConfigModel* model, LoaderOptions options,
                    std::optional<QByteArray> usbPassword, QObject* parent = nullptr);
    ~HeadlessSession() override;

    LoaderController& controller() { return *m_controller; }
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // Messages the control showed, as "error: ...", "information: ..." or "confirmation: ...".
    const QStringList& messages() const { return m_messages; }

    // Waits for the module, its identification and the first complete read-out of that connection. A
    // read-out without an answer for every item of the walk fails as incomplete.
    bool connectAndRead(int connectTimeoutMs, QString* error);
    // "Unlock" with a password; false when the module keeps its settings locked.
    bool unlock(const QByteArray& password, QString* error);
    // The full write and its read-back. checkFailed is set when one of the three checks refused it. When the
    // write was sent completely and only its read-back failed, the error says so.
    bool fullWrite(QString* error, bool* checkFailed = nullptr);
    // The factory reset with names and phrases and its read-back.
    bool factoryReset(QString* error);

    // Items of the read-out walk of a firmware.
    static int readOutItemCount(int firmwareVersion);

private:
    // LoaderUi
    std::optional<QByteArray> askPassword() override;
    std::optional<QByteArray> askText(const QString& title, const QString& prompt, const QByteArray& proposal) override;
    void showProgress(ProgressKind kind) override;
    void closeProgress() override;
    void showMessage(MessageKind kind, int phrase, const QString& text) override;
    void applyLockState(bool locked, bool wrongPassword) override;
    void applyWorkMode() override {}

    bool waitForReadOut(int completedBefore, int failedBefore, int removalsBefore, QString* error);
    bool waitForSequence(int finishedBefore, int removalsBefore, QString* error);
    // After a write or a reset was sent completely: its read-back, whose failure says that only the
    // verification is missing.
    bool verify(const QString& what, int readOutsBefore, int removalsBefore, QString* error);
    bool removedSince(int removalsBefore) const { return m_removals > removalsBefore; }

    std::unique_ptr<LoaderController> m_controller;
    std::optional<QByteArray> m_password;
    bool m_passwordGiven = false;
    Progress m_progress;
    QStringList m_messages;
    QString m_lastError;
    int m_readOuts = 0;
    int m_failedReadOuts = 0;
    int m_sequences = 0;
    bool m_sequenceOk = false;
    QString m_sequenceError;
    bool m_quit = false;
    // Counted, not flagged: each job compares with the count at its start, so an earlier removal never
    // ends a later job.
    int m_removals = 0;
    int m_readOutsAtConnect = 0;
    int m_failedReadOutsAtConnect = 0;
    int m_answers = 0;
    ReadOutCoverage m_coverage;
    std::optional<std::pair<bool, bool>> m_lockState;

public:
    // Waits until everything queued (the 0x41 after a read-out or a sequence) has reached the module; false,
    // with *error set, when the module went away first or took nothing more within the watchdog's interval.
    bool finishExchange(QString* error);
};

} // namespace qel::loader
