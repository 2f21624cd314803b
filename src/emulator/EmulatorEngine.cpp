/*
 * Runs the module's own side on its thread. `take` queues output report bodies. `startNext` sends
 * a Busy report and starts the single-shot turnaround timer. When that timer fires, `finishTaken`
 * hands the front body to the firmware, sends the resulting status and starts the next body.
 * Firmware state is read under `m_shared.mutex`, and the lock is released before any sink runs.
 * Every report goes out through `emitReport`, which holds `sinkCall` around the sink and drops the
 * report when there is no input sink, the module is removed or it is muted.
 */
#include "EmulatorEngine.h"

#include "EmulatorShared.h"

#include <QMutexLocker>
#include <optional>

namespace qel::emu {

EmulatorEngine::EmulatorEngine(EmulatorShared& shared, int turnaroundMs, int monitoringPeriodMs)
    : m_shared(shared), m_turnaround(this), m_monitoring(this) // children, so that they move with the engine
{
    m_turnaround.setSingleShot(true);
    m_turnaround.setTimerType(Qt::PreciseTimer);
    // A negative turnaround is clamped to 0, so a body is then finished on the next event loop
    // pass.
    m_turnaround.setInterval(qMax(0, turnaroundMs));
    connect(&m_turnaround, &QTimer::timeout, this, &EmulatorEngine::finishTaken);
    connect(&m_monitoring, &QTimer::timeout, this, &EmulatorEngine::sendMonitoring);
    // Starts the monitoring timer only for a period above 0.
    setMonitoringPeriod(monitoringPeriodMs);
}

void EmulatorEngine::attach()
{
    // A new connection is a module plugged in afresh: what the previous one left in flight is gone, so
    // that no answer of an earlier connection reaches this one.
    m_turnaround.stop();
    m_pending.clear();
    m_busy = false;
    sendStatus();
}

void EmulatorEngine::sendStatus()
{
    QMutexLocker lock(&m_shared.mutex);
    // Busy shows when a body is being taken or the busyStuck fault holds, even with an empty
    // queue.
    const QByteArray body = m_shared.firmware.statusReport(m_busy || m_shared.faults.busyStuck);
    lock.unlock();
    emitReport(body);
}

void EmulatorEngine::take(const QByteArray& body)
{
    // The body is still queued; it is taken after the one in progress finishes.
    if (m_busy) {
        QMutexLocker lock(&m_shared.mutex);
        ++m_shared.firmware.counters().writesWhileBusy;
    }
    m_pending.enqueue(body);
    if (!m_busy)
        startNext();
}

void EmulatorEngine::startNext()
{
    // An empty queue leaves `m_busy` false, so the next `take` starts at once.
    if (m_pending.isEmpty())
        return;
    m_busy = true;
    QMutexLocker lock(&m_shared.mutex);
    const QByteArray busyReport = m_shared.firmware.statusReport(true);
    lock.unlock();
    emitReport(busyReport);
    m_turnaround.start();
}

void EmulatorEngine::finishTaken()
{
    // Guards against a call with nothing taken, e.g. after `attach` or `announceRemoval` cleared
    // the queue.
    if (!m_busy || m_pending.isEmpty())
        return;
    QMutexLocker lock(&m_shared.mutex);
    if (m_shared.faults.busyStuck || m_shared.removed)
        return; // stays taken; a cleared stuck fault finishes it
    const quint8 sequence = m_shared.firmware.responseSequence();
    const QByteArray report = m_shared.firmware.handle(m_pending.dequeue(), m_shared.faults);
    // `handle` advances the sequence only when a read request is answered. A sequence that went
    // from 5 to 6 is an answer; a set command leaves it at 5.
    const bool answered = m_shared.firmware.responseSequence() != sequence;
    const std::optional<QByteArray> again =
        answered && m_shared.faults.answerTwice ? std::optional(m_shared.firmware.answerAgain()) : std::nullopt;
    lock.unlock();
    // Cleared before `startNext`, which only proceeds with a non-empty queue; the report itself
    // was already built as not Busy.
    m_busy = false;
    emitReport(report);
    if (again)
        emitReport(*again);
    startNext();
}

void EmulatorEngine::busyStuckChanged(bool stuck)
{
    if (stuck) {
        QMutexLocker lock(&m_shared.mutex);
        const QByteArray report = m_shared.firmware.statusReport(true);
        lock.unlock();
        emitReport(report);
    } else if (m_busy && !m_turnaround.isActive()) {
        finishTaken();
    } else if (!m_busy) {
        sendStatus(); // Busy clear
    }
}

void EmulatorEngine::announceRemoval()
{
    m_turnaround.stop();
    m_monitoring.stop();
    m_pending.clear();
    m_busy = false;
    // Lock order is `sinkCall` then `mutex`, as in `emitReport` and `setSinks`. Holding `sinkCall`
    // makes a concurrent `setSinks` wait until the removal sink has returned.
    QMutexLocker call(&m_shared.sinkCall);
    QMutexLocker lock(&m_shared.mutex);
    const auto removal = m_shared.removal;
    lock.unlock();
    if (removal)
        removal();
}

void EmulatorEngine::plugBackIn()
{
    // Restarts monitoring with the last period set, since `announceRemoval` stopped it.
    setMonitoringPeriod(m_monitoringPeriodMs); // stopped by the removal
    attach();
}

void EmulatorEngine::setTurnaround(int ms)
{
    m_turnaround.setInterval(qMax(0, ms));
}

void EmulatorEngine::setMonitoringPeriod(int ms)
{
    m_monitoringPeriodMs = ms;
    // A period of 0 or below stops the blocks.
    if (ms > 0)
        m_monitoring.start(ms);
    else
        m_monitoring.stop();
}

void EmulatorEngine::sendMonitoring()
{
    QMutexLocker lock(&m_shared.mutex);
    if (!m_shared.input || m_shared.removed || m_shared.faults.mute)
        return; // nobody listens: the block is not produced, so its text is not lost
    const QByteArray report = m_shared.firmware.monitoringReport(m_busy || m_shared.faults.busyStuck);
    lock.unlock();
    emitReport(report);
}

void EmulatorEngine::emitReport(const QByteArray& body)
{
    QMutexLocker call(&m_shared.sinkCall);
    QMutexLocker lock(&m_shared.mutex);
    if (!m_shared.input || m_shared.removed || m_shared.faults.mute)
        return;
    const auto input = m_shared.input;
    // Counts only reports actually handed to a sink.
    ++m_shared.firmware.counters().inputReports;
    lock.unlock();
    input(body);
}

} // namespace qel::emu
