#include "SendQueue.h"

#include <QLoggingCategory>
#include <exception>

namespace qel {

Q_LOGGING_CATEGORY(lcSendQueue, "qel.link.queue")

SendQueue::SendQueue(Writer writer, QObject* parent) : QObject(parent), m_writer(std::move(writer))
{
    m_pacing.setSingleShot(true);
    m_pacing.setTimerType(Qt::PreciseTimer);
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::PreciseTimer);
    connect(&m_pacing, &QTimer::timeout, this, &SendQueue::pacingTick);
    connect(&m_pause, &QTimer::timeout, this, &SendQueue::drain);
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
    m_pause.stop();
}

// The event loop's timers wake up to a millisecond late, which would add a quarter to every 4 ms
// exchange. So the timer covers the interval less one millisecond, and the rest is waited in zero-time
// timer turns (the event loop keeps running) until the full interval since the write has passed.
void SendQueue::startPacing()
{
    m_sinceWrite.start();
    m_pacing.start(qMax(0, m_pacingMs - 1));
}

void SendQueue::pacingTick()
{
    if (m_sinceWrite.nsecsElapsed() < qint64(m_pacingMs) * 1000000) {
        m_pacing.start(0);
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
    while (!m_steps.empty() && !m_pacing.isActive() && !m_pause.isActive()) {
        SendStep& head = m_steps.front();
        if (head.kind == SendStep::Kind::Report) {
            if (m_busy)
                break;
            const QByteArray body = std::move(head.body);
            m_steps.pop_front();
            m_busy = true;
            m_writer(body);
            startPacing();
        } else if (head.kind == SendStep::Kind::Pause) {
            const int ms = head.pauseMs;
            m_steps.pop_front();
            if (ms > 0)
                m_pause.start(ms);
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
