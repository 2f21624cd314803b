#pragma once
// Test side of a simulated module: installs the sinks, keeps every input report in arrival order and
// writes output reports the way the link frames them.

#include "ModuleEmulator.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <functional>
#include <optional>

class ReportCollector
{
public:
    explicit ReportCollector(qel::emu::ModuleEmulator& emulator);
    ~ReportCollector();

    QList<QByteArray> reports() const;
    int count() const;
    bool removalSeen() const;
    // The threads the sinks were called on.
    QList<QThread*> sinkThreads() const;

    // Report ID 0 + body zero-filled to 63 bytes.
    static QByteArray outputReport(const QByteArray& body);
    bool write(const QByteArray& body);

    // Waits until at least n reports arrived.
    bool waitForCount(int n, int timeoutMs = 5000) const;
    // Writes `body` and waits until the module has taken it (Busy) and ended Busy again; the report that
    // ended it, or nothing when that did not happen within the time.
    std::optional<QByteArray> exchange(const QByteArray& body, int timeoutMs = 5000);
    // A read request; the answer when the report ending Busy carried a new sequence number.
    std::optional<QByteArray> read(quint8 code, quint8 firstIndex = 0, quint8 secondIndex = 0);

private:
    // Blocks until `done` holds for the reports so far; the sinks run on the module's thread, so no event
    // processing is needed here.
    bool waitUntil(const std::function<bool(const QList<QByteArray>&)>& done, int timeoutMs) const;

    qel::emu::ModuleEmulator& m_emulator;
    mutable QMutex m_mutex;
    mutable QWaitCondition m_arrived;
    QList<QByteArray> m_reports;
    QList<QThread*> m_threads;
    bool m_removed = false;
};
