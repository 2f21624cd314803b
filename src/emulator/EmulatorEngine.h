#pragma once
// The simulated module's own activity, run on the module's thread: it takes output reports one at a time,
// stays Busy for the turnaround, answers, and sends monitoring blocks on its own timer.

#include <QByteArray>
#include <QObject>
#include <QQueue>
#include <QTimer>

namespace qel::emu {

struct EmulatorShared;

class EmulatorEngine : public QObject
{
    Q_OBJECT

public:
    EmulatorEngine(EmulatorShared& shared, int turnaroundMs, int monitoringPeriodMs);

    // All of these run on the engine's thread (queued calls from the public face).
    // A plug-in: drops whatever an earlier connection left taken or waiting, then sends a first report.
    void attach();
    void take(const QByteArray& body);
    void announceRemoval();
    void plugBackIn();
    void busyStuckChanged(bool stuck);
    void setTurnaround(int ms);
    void setMonitoringPeriod(int ms);

private:
    void sendStatus();
    void startNext();
    void finishTaken();
    void sendMonitoring();
    void emitReport(const QByteArray& body);

    EmulatorShared& m_shared;
    QQueue<QByteArray> m_pending; // front: the report being taken while m_busy
    bool m_busy = false;
    QTimer m_turnaround;
    QTimer m_monitoring;
    int m_monitoringPeriodMs = 0;
};

} // namespace qel::emu
