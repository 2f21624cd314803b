#include "SendQueue.h"

#include <QLoggingCategory>
#include <exception>

namespace qel {

Q_LOGGING_CATEGORY(lcSendQueue, "qel.link.queue", QtInfoMsg)

namespace {
constexpr qint64 NsPerMs = 1000000;
// A pause that follows the end of a wait within this time is counted from that end, so that the
// event loop's lateness does not add up over a sequence of pauses.
constexpr qint64 ChainSlackNs = 2 * NsPerMs;
} // namespace

SendQueue::SendQueue(Writer writer, QObject* parent) : QObject(parent), m_writer(std::move(writer))
{
    m_clock.start();
    m_wait.setSingleShot(true);
    m_wait.setTimerType(Qt::PreciseTimer);
    connect(&m_wait, &QTimer::timeout, this, &SendQueue::waitTick);
}

void SendQueue::enqueue(SendStep step)
{
    m_steps.push_back(std::move(step));
    drain();
}

void SendQueue::dropReports()
{
    std::erase_if(m_steps, [](const SendStep& s) { return s.kind == SendStep::Kind::Report; });
}

void SendQueue::clear()
{
    m_steps.clear();
    // A pause in progress ends here; the pacing after the last write still holds.
    m_readyAt = qMin(m_readyAt, m_lastWriteAt + qint64(m_pacingMs) * NsPerMs);
}

bool SendQueue::waiting() const
{
    return now() < m_readyAt;
}

// The event loop's timers wake up to a millisecond late, which would add a quarter to every 4 ms
// exchange. So the timer covers the wait less one millisecond, and the rest is waited in zero-time
// timer turns (the event loop keeps running) until the full time has passed.
void SendQueue::waitUntil(qint64 readyAt)
{
    m_readyAt = readyAt;
    const qint64 remainingMs = (m_readyAt - now()) / NsPerMs;
    m_wait.start(int(qMax<qint64>(0, remainingMs - 1)));
}

void SendQueue::waitTick()
{
    if (waiting()) {
        m_wait.start(0);
        return;
    }
    drain();
}

void SendQueue::drain()
{
    // An action or a write may enqueue further steps; the loop below picks them up in order.
    if (m_draining)
        return;
    m_draining = true;
    while (!m_steps.empty() && !waiting()) {
        SendStep& head = m_steps.front();
        if (head.kind == SendStep::Kind::Report) {
            if (m_busy)
                break;
            const QByteArray body = std::move(head.body);
            m_steps.pop_front();
            m_busy = true;
            if (m_writer(body))
                ++m_reportsWritten;
            m_lastWriteAt = now();
            waitUntil(m_lastWriteAt + qint64(m_pacingMs) * NsPerMs);
        } else if (head.kind == SendStep::Kind::Pause) {
            const int ms = head.pauseMs;
            m_steps.pop_front();
            if (ms > 0) {
                const qint64 t = now();
                const qint64 start = t - m_readyAt <= ChainSlackNs ? m_readyAt : t;
                waitUntil(start + qint64(ms) * NsPerMs);
            }
        } else {
            const SendStep step = std::move(head);
            m_steps.pop_front();
            try {
                if (step.action)
                    step.action();
            } catch (const std::exception& e) {
                qCWarning(lcSendQueue) << "send queue action" << step.name << "failed:" << e.what();
            } catch (...) {
                qCWarning(lcSendQueue) << "send queue action" << step.name << "failed";
            }
        }
    }
    m_draining = false;
}

} // namespace qel
