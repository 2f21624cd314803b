#include "SendQueue.h"

#include <QLoggingCategory>
#include <exception>

namespace qel {

Q_LOGGING_CATEGORY(lcSendQueue, "qel.link.queue")

SendQueue::SendQueue(Writer writer, QObject* parent) : QObject(parent), m_writer(std::move(writer))
{
    m_pacing.setSingleShot(true);
    m_pacing.setTimerType(Qt::PreciseTimer);
    m_pacing.setInterval(DefaultPacingMs);
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::PreciseTimer);
    connect(&m_pacing, &QTimer::timeout, this, &SendQueue::drain);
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
            m_pacing.start();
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
