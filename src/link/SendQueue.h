#pragma once
// The link's flow control, without nested event loops. Steps wait in a FIFO; a report is written only
// when the module has shown Busy clear since the previous write and the pacing interval (4 ms) since that
// write has passed; at most one report is in flight. A pause holds the queue for its time, an action runs
// when every step before it has been written and paced. The queue drains from the input-report handler
// (setBusy + drain), from its own pacing and pause timers, and whenever a step is enqueued.

#include "SendStep.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>

namespace qel {

class SendQueue : public QObject
{
    Q_OBJECT
public:
    // Writes one report body to the device; false when the device did not take it (a removal follows).
    using Writer = std::function<bool(const QByteArray& body)>;

    static constexpr int DefaultPacingMs = 4;

    explicit SendQueue(Writer writer, QObject* parent = nullptr);

    void setPacingInterval(int ms) { m_pacingMs = qMax(0, ms); }

    void enqueue(SendStep step);

    // The module's Busy bit as last reported; set by every write until a report clears it.
    bool busy() const { return m_busy; }
    void setBusy(bool busy) { m_busy = busy; }

    // The device is gone: waiting reports are dropped unwritten; pauses and actions stay, so that a
    // sequence still reaches its final action.
    void dropReports();
    // Everything waiting is dropped (the link is closing).
    void clear();

    qsizetype pending() const { return qsizetype(m_steps.size()); }
    // Reports the device took since the queue was made; a removal drops the waiting ones, never sent.
    qint64 reportsWritten() const { return m_reportsWritten; }
    // Waiting for the pacing interval after a write or for a pause to end.
    bool waiting() const;

    // Writes, pauses and runs actions as far as the conditions allow.
    void drain();

private:
    qint64 now() const { return m_clock.nsecsElapsed(); }
    void waitUntil(qint64 readyAt);
    void waitTick();

    Writer m_writer;
    std::deque<SendStep> m_steps;
    QElapsedTimer m_clock;
    // Nothing is written and no action runs before this time (ns on m_clock).
    qint64 m_readyAt = 0;
    qint64 m_lastWriteAt = 0;
    QTimer m_wait;
    int m_pacingMs = DefaultPacingMs;
    bool m_busy = false;
    qint64 m_reportsWritten = 0;
    bool m_draining = false;
};

} // namespace qel
