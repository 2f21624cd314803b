#include "HeadlessSession.h"

#include "EventLoopWait.h"
#include "ResponseDecoder.h"
#include "SendQueueDrain.h"
#include "TQEL2.h"
#include "protocol/ReadOutWalk.h"

namespace qel::loader {

namespace {

// No job of the loader runs this long; the link's watchdog ends a stalled read-out much earlier.
constexpr int JobLimitMs = 10 * 60 * 1000;
constexpr int ProgressIntervalMs = 100;

bool spin(const std::function<bool()>& done, int timeoutMs, const std::function<void()>& tick = {})
{
    return RunEventLoopUntil(done, timeoutMs, tick, ProgressIntervalMs);
}

} // namespace

HeadlessSession::HeadlessSession(TQEL2* link, config::ConfigModel* model, LoaderOptions options,
                                 std::optional<QByteArray> usbPassword, QObject* parent)
    : QObject(parent), m_password(std::move(usbPassword))
{
    m_controller = std::make_unique<LoaderController>(link, model, static_cast<LoaderUi*>(this), std::move(options));
    LoaderController* c = m_controller.get();
    connect(c, &LoaderController::readOutCompleted, this, [this] { ++m_readOuts; });
    connect(c, &LoaderController::readOutFailed, this, [this] { ++m_failedReadOuts; });
    connect(c, &LoaderController::readOutStarted, this, [this] { m_answers = 0; });
    connect(c, &LoaderController::quitRequested, this, [this] { m_quit = true; });
    connect(c, &LoaderController::disconnected, this, [this] { m_removed = true; });
    connect(c, &LoaderController::sequenceFinished, this, [this](bool ok, const QString& error) {
        ++m_sequences;
        m_sequenceOk = ok;
        m_sequenceError = error;
    });
    connect(link, &TQEL2::answerDecoded, this, [this](const DecodedResponse&) { ++m_answers; });
}

HeadlessSession::~HeadlessSession() = default;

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

std::optional<QByteArray> HeadlessSession::askText(const QString&, const QString&, const QByteArray&)
{
    return std::nullopt;
}

void HeadlessSession::showProgress(ProgressKind) {}

void HeadlessSession::closeProgress() {}

void HeadlessSession::showMessage(MessageKind kind, int phrase, const QString& text)
{
    static const char* const kinds[] = {"error", "information", "confirmation"};
    const QString shown = text.isEmpty() && phrase > 0 ? QStringLiteral("phrase %1").arg(phrase) : text;
    m_messages << QString::fromLatin1(kinds[int(kind)]) + QStringLiteral(": ") + shown;
    if (kind == MessageKind::Error)
        m_lastError = shown;
}

void HeadlessSession::applyLockState(bool locked, bool wrongPassword)
{
    m_lockState = std::make_pair(locked, wrongPassword);
}

// --- jobs ---

bool HeadlessSession::waitForReadOut(int completedBefore, QString* error)
{
    const int failedBefore = m_failedReadOuts;
    TQEL2* link = m_controller->link();
    const int total = readOutItemCount(link->FirmwareVersion());
    const auto tick = [&] {
        if (m_progress && link->ReadOutActive())
            m_progress(QStringLiteral("reading items"), qMin(m_answers, total), total);
    };
    spin([&] { return m_readOuts > completedBefore || m_failedReadOuts > failedBefore || m_quit; }, JobLimitMs, tick);
    if (m_progress)
        m_progress({}, 0, 0);
    if (m_quit) {
        *error = m_passwordGiven ? QStringLiteral("the module refused the USB password")
                                 : QStringLiteral("the module demands its USB password: give it with --password");
        return false;
    }
    if (m_readOuts > completedBefore)
        return true;
    *error = link->Connected()
                 ? QStringLiteral("the read-out failed after %1 of %2 items (the module stopped answering)")
                       .arg(m_answers)
                       .arg(total)
                 : QStringLiteral("the read-out failed after %1 of %2 items (the module went away)")
                       .arg(m_answers)
                       .arg(total);
    return false;
}

bool HeadlessSession::connectAndRead(int connectTimeoutMs, QString* error)
{
    TQEL2* link = m_controller->link();
    if (!spin([link] { return link->Connected(); }, connectTimeoutMs)) {
        *error = QStringLiteral("no module appeared within %1 ms").arg(connectTimeoutMs);
        return false;
    }
    return waitForReadOut(0, error);
}

bool HeadlessSession::unlock(const QByteArray& password, QString* error)
{
    TQEL2* link = m_controller->link();
    // The lock state is known half a second after the connect.
    spin([this] { return m_lockState.has_value(); }, 5000);
    if (!link->SettingsLocked())
        return true;
    m_lockState.reset();
    // An accepted password is followed by a read of the USB password item; its answer must be in before
    // anything else (a template) sets the model.
    bool passwordRead = false;
    QObject guard;
    connect(link, &TQEL2::OnUSBPassword, &guard, [&passwordRead] { passwordRead = true; });
    m_controller->unlock(password);
    spin([this] { return m_lockState.has_value() || m_removed; }, 5000);
    if (m_lockState && !m_lockState->first) {
        spin([&] { return passwordRead || m_removed; }, 5000);
        return passwordRead;
    }
    *error = QStringLiteral("the module refused the unlock password");
    return false;
}

bool HeadlessSession::waitForSequence(int finishedBefore, QString* error)
{
    TQEL2* link = m_controller->link();
    const int total = int(link->PendingSends());
    const auto tick = [&] {
        if (m_progress)
            m_progress(QStringLiteral("writing steps"), total - int(link->PendingSends()), total);
    };
    spin([&] { return m_sequences > finishedBefore || m_removed; }, JobLimitMs, tick);
    if (m_progress)
        m_progress({}, 0, 0);
    if (m_sequences <= finishedBefore || m_removed) {
        *error = QStringLiteral("the module went away during the write");
        return false;
    }
    if (!m_sequenceOk) {
        *error = m_sequenceError;
        return false;
    }
    return true;
}

bool HeadlessSession::fullWrite(QString* error, bool* checkFailed)
{
    if (checkFailed)
        *checkFailed = false;
    const int readOuts = m_readOuts;
    const int sequences = m_sequences;
    const qsizetype messages = m_messages.size();
    if (!m_controller->sendToModule()) {
        const bool refused = m_messages.size() > messages;
        if (checkFailed)
            *checkFailed = refused;
        *error = refused ? m_lastError : QStringLiteral("the module is not connected");
        return false;
    }
    return waitForSequence(sequences, error) && waitForReadOut(readOuts, error);
}

bool HeadlessSession::factoryReset(QString* error)
{
    const int readOuts = m_readOuts;
    const int sequences = m_sequences;
    if (!m_controller->factoryReset(true)) {
        *error = QStringLiteral("the module is not connected");
        return false;
    }
    return waitForSequence(sequences, error) && waitForReadOut(readOuts, error);
}

bool HeadlessSession::finishExchange(QString* error)
{
    return DrainSendQueue(*m_controller->link(), error);
}

} // namespace qel::loader
