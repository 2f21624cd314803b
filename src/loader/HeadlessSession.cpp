/*
 * Drives a LoaderController without a window and turns its asynchronous signals into blocking jobs
 * that return true or an error text. The session acts as the controller's LoaderUi, counts the
 * controller's signals (read-outs, failures, sequences, removals) and the link's decoded answers,
 * and feeds each answer to a ReadOutCoverage. Each job snapshots these counters, starts its work
 * and spins the event loop until a counter moves past its snapshot, the module goes away or a
 * StallClock sees no progress. A write or a factory reset waits for its sequence and then for the
 * verifying read-out the controller starts, so both counters are taken before the send.
 */
#include "HeadlessSession.h"

#include "EventLoopWait.h"
#include "HidBus.h"
#include "ResponseDecoder.h"
#include "SendQueueDrain.h"
#include "TQEL2.h"
#include "protocol/ReadOutWalk.h"

#include <QElapsedTimer>

namespace qel::loader {

namespace {

// Interval of the progress tick during a spin.
constexpr int ProgressIntervalMs = 100;
// Beyond the link's watchdog time: the loader's control reports a failed read-out a tick after the watchdog.
constexpr int StallMarginMs = 1000;

// No overall limit: the waits below end by their job's condition, a removal or a stall.
bool spin(const std::function<bool()>& done, const std::function<void()>& tick = {})
{
    // A negative timeout makes runEventLoopUntil wait for done() alone.
    return runEventLoopUntil(done, -1, tick, ProgressIntervalMs);
}

// True once `counter` has not changed for longer than its current limit; every change restarts the clock
// and, from then on, allows `then` milliseconds.
class StallClock
{
public:
    // The quiet clock starts at construction; until stalled() sees a different counter,
    // firstLimitMs is the limit.
    StallClock(int firstLimitMs, int thenMs) : m_limit(firstLimitMs), m_then(thenMs) { m_quiet.start(); }
    bool stalled(qint64 counter)
    {
        // Any value differing from the last one seen counts as progress: the clock restarts and
        // the limit becomes the later one.
        if (counter != m_seen) {
            m_seen = counter;
            m_limit = m_then;
            m_quiet.restart();
        }
        return m_quiet.elapsed() > m_limit;
    }
    int limit() const { return m_limit; }

private:
    QElapsedTimer m_quiet;
    qint64 m_seen = -1;
    int m_limit;
    int m_then;
};

} // namespace

HeadlessSession::HeadlessSession(TQEL2* link, config::ConfigModel* model, LoaderOptions options,
                                 std::optional<QByteArray> usbPassword, QObject* parent)
    : QObject(parent), m_password(std::move(usbPassword))
{
    // The session passes itself as the LoaderUi, so the controller's password prompts and messages
    // come back to askPassword and showMessage here.
    m_controller = std::make_unique<LoaderController>(link, model, static_cast<LoaderUi*>(this), std::move(options));
    LoaderController* c = m_controller.get();
    connect(c, &LoaderController::readOutCompleted, this, [this] { ++m_readOuts; });
    connect(c, &LoaderController::readOutFailed, this, [this] { ++m_failedReadOuts; });
    // Each read-out starts its answer count at zero, so progress and the stall clock measure only
    // the current walk.
    connect(c, &LoaderController::readOutStarted, this, [this, link] {
        m_answers = 0;
        m_coverage.start(link->firmwareVersion());
    });
    connect(c, &LoaderController::quitRequested, this, [this] { m_quit = true; });
    // Snapshot at connect, so connectAndRead waits for the read-out after this connect and not for
    // one that had already finished.
    connect(c, &LoaderController::connected, this, [this] {
        m_readOutsAtConnect = m_readOuts;
        m_failedReadOutsAtConnect = m_failedReadOuts;
    });
    connect(c, &LoaderController::disconnected, this, [this] { ++m_removals; });
    connect(c, &LoaderController::sequenceFinished, this, [this](bool ok, const QString& error) {
        ++m_sequences;
        m_sequenceOk = ok;
        m_sequenceError = error;
    });
    // The coverage gets the indexes the answer acknowledged, not the ones asked for, so an
    // out-of-turn answer shows up as a missing item.
    connect(link, &TQEL2::answerDecoded, this, [this](const DecodedResponse& answer) {
        ++m_answers;
        m_coverage.answered({answer.code, answer.ackFirst, answer.ackSecond});
    });
}

HeadlessSession::~HeadlessSession() = default;

// The number of requests in the firmware's read-out walk; it is the total of the progress line.
int HeadlessSession::readOutItemCount(int firmwareVersion)
{
    return protocol::walkItemCount(firmwareVersion);
}

// --- LoaderUi ---

std::optional<QByteArray> HeadlessSession::askPassword()
{
    // The given password is tried once; a module that still demands one has refused it.
    if (m_passwordGiven || !m_password)
        return std::nullopt;
    m_passwordGiven = true;
    return m_password;
}

// There is no one to type text, so every text prompt is answered as cancelled.
std::optional<QByteArray> HeadlessSession::askText(const QString&, const QString&, const QByteArray&)
{
    return std::nullopt;
}

// Headless progress goes through m_progress in the job loops instead.
void HeadlessSession::showProgress(ProgressKind) {}

void HeadlessSession::closeProgress() {}

void HeadlessSession::showMessage(MessageKind kind, int phrase, const QString& text)
{
    // Indexed by int(kind), so the array has to follow MessageKind's order.
    static const char* const kinds[] = {"error", "information", "confirmation"};
    // A message with no text but phrase 42 is kept as "error: phrase 42" when its kind is Error.
    const QString shown = text.isEmpty() && phrase > 0 ? QStringLiteral("phrase %1").arg(phrase) : text;
    m_messages << QString::fromLatin1(kinds[int(kind)]) + QStringLiteral(": ") + shown;
    if (kind == MessageKind::Error)
        m_lastError = shown;
}

// unlock() waits for this optional to become set, and it resets it before waiting for the state
// that follows the password.
void HeadlessSession::applyLockState(bool locked, bool wrongPassword)
{
    m_lockState = std::make_pair(locked, wrongPassword);
}

// --- jobs ---

bool HeadlessSession::waitForReadOut(int completedBefore, int failedBefore, int removalsBefore, QString* error)
{
    TQEL2* link = m_controller->link();
    // The total comes from the firmware version known at the time of the wait.
    const int total = readOutItemCount(link->firmwareVersion());
    const auto tick = [&] {
        if (m_progress && link->readOutActive())
            m_progress(QStringLiteral("reading items"), qMin(m_answers, total), total);
    };
    // The link fails a walk whose first answer does not come within its first-answer ticks and watchdog,
    // and then one whose next answer does not come within the watchdog.
    StallClock clock(link->firstAnswerInterval() * ReadOutWalker::FirstAnswerTicks + link->watchdogInterval() +
                         StallMarginMs,
                     link->watchdogInterval() + StallMarginMs);
    // The stall is kept so the error can say it was a timeout and not a silent failure.
    bool stalled = false;
    spin(
        [&] {
            // A completed or failed read-out, a quit or a removal ends the wait before the stall
            // clock is asked.
            if (m_readOuts > completedBefore || m_failedReadOuts > failedBefore || m_quit ||
                removedSince(removalsBefore))
                return true;
            // m_answers is the progress counter: each decoded answer restarts the clock. With a
            // watchdog of 3000 ms, the later limit is 4000 ms.
            stalled = clock.stalled(m_answers);
            return stalled;
        },
        tick);
    if (m_progress)
        m_progress({}, 0, 0);
    // quitRequested is taken as the module demanding its USB password. The text depends on whether
    // askPassword has already handed the given one out.
    if (m_quit) {
        *error = m_passwordGiven ? QStringLiteral("the module refused the USB password")
                                 : QStringLiteral("the module demands its USB password: give it with --password");
        return false;
    }
    // A completed walk counts only when the coverage lacks no expected item. For example, 2
    // missing of 300 expected reports 298 of 300.
    if (m_readOuts > completedBefore) {
        const QList<protocol::WalkItem> missing = m_coverage.missing();
        if (missing.isEmpty())
            return true;
        *error = QStringLiteral("the read-out is incomplete: %1 of %2 items were answered (the module answered out "
                                "of turn); missing: %3")
                     .arg(m_coverage.expectedCount() - missing.size())
                     .arg(m_coverage.expectedCount())
                     .arg(ReadOutCoverage::describe(missing));
        return false;
    }
    // Causes are ranked: removal first, then an answer the walker saw repeated, then the local
    // stall, then a generic end.
    const std::optional<ReadOutWalker::RepeatedAnswer> repeated = link->readOutRepeatedAnswer();
    const QString why = removedSince(removalsBefore) ? QStringLiteral("the module went away")
                        : repeated ? ReadOutCoverage::describeRepeat(repeated->answered, repeated->asked)
                        : stalled  ? QStringLiteral("no answer for %1 ms").arg(clock.limit())
                                   : QStringLiteral("the module stopped answering");
    *error = QStringLiteral("the read-out failed after %1 of %2 items (%3)").arg(m_answers).arg(total).arg(why);
    return false;
}

bool HeadlessSession::connectAndRead(int connectTimeoutMs, QString* error)
{
    TQEL2* link = m_controller->link();
    const int removals = m_removals;
    const HidBus* bus = link->bus();
    // True also when the wait ends on a removal or an unreachable bus, so the checks below tell
    // these apart.
    const bool appeared = runEventLoopUntil(
        [&] { return link->isConnected() || removedSince(removals) || bus->unreachable(); }, connectTimeoutMs);
    // An unreachable bus is the error only when nothing connected and nothing was removed.
    if (!link->isConnected() && !removedSince(removals) && bus->unreachable()) {
        *error = *bus->unreachable();
        return false;
    }
    if (!appeared) {
        *error = QStringLiteral("no module appeared within %1 ms").arg(connectTimeoutMs);
        return false;
    }
    if (removedSince(removals)) {
        *error = QStringLiteral("the module went away right after it appeared");
        return false;
    }
    // Uses the counts taken in the connected handler, which runs during the wait above.
    return waitForReadOut(m_readOutsAtConnect, m_failedReadOutsAtConnect, removals, error);
}

bool HeadlessSession::unlock(const QByteArray& password, QString* error)
{
    TQEL2* link = m_controller->link();
    const int removals = m_removals;
    // The lock state is known half a second after the connect.
    runEventLoopUntil([&] { return m_lockState.has_value() || removedSince(removals); }, 5000);
    if (removedSince(removals)) {
        *error = QStringLiteral("the module went away before it could be unlocked");
        return false;
    }
    if (!link->settingsLocked())
        return true;
    // Cleared so the next wait sees only the state that answers this password.
    m_lockState.reset();
    // An accepted password is followed by a read of the USB password item; its answer must be in before
    // anything else (a template) sets the model.
    bool passwordRead = false;
    // The connection dies with the guard, so the lambda never touches passwordRead after this
    // function returns.
    QObject guard;
    connect(link, &TQEL2::OnUSBPassword, &guard, [&passwordRead] { passwordRead = true; });
    m_controller->unlock(password);
    runEventLoopUntil([&] { return m_lockState.has_value() || removedSince(removals); }, 5000);
    // Success needs an unlocked state (first is the locked flag) and then the USB password item's
    // answer within another 5000 ms.
    if (m_lockState && !m_lockState->first && !removedSince(removals)) {
        runEventLoopUntil([&] { return passwordRead || removedSince(removals); }, 5000);
        if (passwordRead)
            return true;
    }
    *error = removedSince(removals) ? QStringLiteral("the module went away while it was being unlocked")
                                    : QStringLiteral("the module refused the unlock password");
    return false;
}

bool HeadlessSession::waitForSequence(int finishedBefore, int removalsBefore, QString* error)
{
    TQEL2* link = m_controller->link();
    // The number of pending sends when the wait begins; progress is that number minus what still
    // waits.
    const int total = int(link->pendingSends());
    // Counted by what the link wrote: a removal drops what waits, and that never reached the module.
    const auto reportsSent = [&] { return m_controller->sequenceReports().sent; };
    // Reports are counted separately from pending sends, for the error text.
    const int reports = m_controller->sequenceReports().total;
    const auto tick = [&] {
        if (m_progress)
            m_progress(QStringLiteral("writing steps"), total - int(link->pendingSends()), total);
    };
    // A module that never clears Busy holds every send (the link waits for it as long as it is plugged
    // in); no step moving for a watchdog's time is as silent as a read-out that fails.
    StallClock clock(link->watchdogInterval() + StallMarginMs, link->watchdogInterval() + StallMarginMs);
    spin(
        [&] {
            // Here progress is a change in pendingSends, so a module that stays busy runs the
            // clock out.
            return m_sequences > finishedBefore || removedSince(removalsBefore) || clock.stalled(link->pendingSends());
        },
        tick);
    if (m_progress)
        m_progress({}, 0, 0);
    // A removal drops the reports still waiting and runs the sequence's end at once, as a failure.
    if (m_sequences > finishedBefore && !m_sequenceOk) {
        *error = m_sequenceError;
        return false;
    }
    // A removal that has not yet shown up as a finished sequence is still reported as a removal.
    if (removedSince(removalsBefore) && m_sequences <= finishedBefore) {
        *error = QStringLiteral("the module went away during the write (%1 of %2 reports sent); its settings are "
                                "incomplete")
                     .arg(reportsSent())
                     .arg(reports);
        return false;
    }
    // Neither finished nor removed, so only the stall clock can have ended the spin.
    if (m_sequences <= finishedBefore) {
        *error = QStringLiteral("the module took nothing for %1 ms (it stays busy); %2 of %3 reports sent")
                     .arg(clock.limit())
                     .arg(reportsSent())
                     .arg(reports);
        return false;
    }
    return true;
}

bool HeadlessSession::verify(const QString& what, int readOutsBefore, int removalsBefore, QString* error)
{
    QString why;
    // The current failure count is passed, so only a read-out failing from now on ends the wait as
    // failed.
    if (waitForReadOut(readOutsBefore, m_failedReadOuts, removalsBefore, &why))
        return true;
    *error = removedSince(removalsBefore)
                 ? QStringLiteral("%1 was completed, but the module went away during the verifying read-out: only "
                                  "the verification is missing")
                       .arg(what)
                 : QStringLiteral("%1 was completed, but its verifying read-out failed: %2").arg(what, why);
    return false;
}

bool HeadlessSession::fullWrite(QString* error, bool* checkFailed)
{
    if (checkFailed)
        *checkFailed = false;
    const int readOuts = m_readOuts;
    const int sequences = m_sequences;
    const int removals = m_removals;
    // A message shown during sendToModule marks a refusal by the loader's own check, not a missing
    // module.
    const qsizetype messages = m_messages.size();
    if (!m_controller->sendToModule()) {
        const bool refused = m_messages.size() > messages;
        if (checkFailed)
            *checkFailed = refused;
        *error = refused ? m_lastError : QStringLiteral("the module is not connected");
        return false;
    }
    // The verification runs only after the sequence succeeded; it waits for a read-out counted
    // after the snapshot taken before the send.
    return waitForSequence(sequences, removals, error) &&
           verify(QStringLiteral("the write"), readOuts, removals, error);
}

bool HeadlessSession::factoryReset(QString* error)
{
    const int readOuts = m_readOuts;
    const int sequences = m_sequences;
    const int removals = m_removals;
    if (!m_controller->factoryReset(true)) {
        *error = QStringLiteral("the module is not connected");
        return false;
    }
    return waitForSequence(sequences, removals, error) &&
           verify(QStringLiteral("the factory reset"), readOuts, removals, error);
}

bool HeadlessSession::finishExchange(QString* error)
{
    // Leaves the exchange by draining the link's send queue through drainSendQueue, which fills
    // error on failure.
    return drainSendQueue(*m_controller->link(), error);
}

} // namespace qel::loader
