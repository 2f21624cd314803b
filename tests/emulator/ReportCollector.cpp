/*
 * Collects, for tests, the input reports a module emulator pushes through its sinks, and drives
 * the emulator with framed output reports. The constructor installs two sinks that append each
 * report, record the calling thread and flag removal under one mutex, then wake a wait condition;
 * the destructor clears the sinks again. The waiting methods block on that condition until a test
 * over all reports so far holds or the deadline passes. exchange is a write plus such a wait, and
 * read is an exchange plus a sequence-number check.
 */
#include "ReportCollector.h"

#include "protocol/HidFraming.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QTest>

using namespace qel::protocol;

ReportCollector::ReportCollector(qel::emu::ModuleEmulator& emulator) : m_emulator(emulator)
{
    m_emulator.setSinks(
        [this](const QByteArray& body) {
            QMutexLocker lock(&m_mutex);
            m_reports.append(body);
            if (!m_threads.contains(QThread::currentThread()))
                m_threads.append(QThread::currentThread());
            m_arrived.wakeAll();
        },
        [this] {
            QMutexLocker lock(&m_mutex);
            m_removed = true;
            m_arrived.wakeAll();
        });
}

ReportCollector::~ReportCollector()
{
    m_emulator.setSinks({}, {});
}

QList<QByteArray> ReportCollector::reports() const
{
    QMutexLocker lock(&m_mutex);
    return m_reports;
}

int ReportCollector::count() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_reports.size());
}

bool ReportCollector::removalSeen() const
{
    QMutexLocker lock(&m_mutex);
    return m_removed;
}

QList<QThread*> ReportCollector::sinkThreads() const
{
    QMutexLocker lock(&m_mutex);
    return m_threads;
}

QByteArray ReportCollector::outputReport(const QByteArray& body)
{
    QByteArray report(OutputReportSize, '\0');
    // The body is cut to ReportBodySize and placed after the report ID bytes, so a 3-byte body
    // gives the zero ID, those three bytes, then zeros up to OutputReportSize.
    report.replace(ReportIdSize, qMin<int>(int(body.size()), ReportBodySize), body.left(ReportBodySize));
    return report;
}

bool ReportCollector::write(const QByteArray& body)
{
    return m_emulator.writeOutputReport(outputReport(body));
}

bool ReportCollector::waitUntil(const std::function<bool(const QList<QByteArray>&)>& done, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_mutex);
    while (!done(m_reports)) {
        // On timeout the test is run once more on the reports now held.
        if (!m_arrived.wait(&m_mutex, deadline))
            return done(m_reports);
    }
    return true;
}

bool ReportCollector::waitForCount(int n, int timeoutMs) const
{
    return waitUntil([n](const QList<QByteArray>& all) { return all.size() >= n; }, timeoutMs);
}

std::optional<QByteArray> ReportCollector::exchange(const QByteArray& body, int timeoutMs)
{
    // Taken before the write, so only reports that arrive after it are scanned and an older Busy
    // report cannot end this exchange.
    const qsizetype before = count();
    if (!write(body))
        return std::nullopt;
    std::optional<QByteArray> result;
    const bool arrived = waitUntil(
        [&](const QList<QByteArray>& all) {
            // The module shows Busy when it takes the report; reports before that (the first one after
            // plug-in, monitoring blocks) are not its end.
            bool taken = false;
            for (qsizetype i = before; i < all.size(); ++i) {
                const bool busy = quint8(all[i].at(0)) & Status::Busy;
                if (busy) {
                    taken = true;
                } else if (taken) {
                    result = all[i];
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return arrived ? result : std::nullopt;
}

std::optional<QByteArray> ReportCollector::read(quint8 code, quint8 firstIndex, quint8 secondIndex)
{
    const QList<QByteArray> before = reports();
    const quint8 lastSequence = before.isEmpty() ? 0xFF : quint8(before.last().at(0)) & Status::SequenceMask;
    const auto report = exchange(QByteArray(1, char(code)) + char(firstIndex) + char(secondIndex));
    // A sequence equal to the last one seen before the request means no new answer, so read
    // reports nothing.
    if (!report || (quint8(report->at(0)) & Status::SequenceMask) == lastSequence)
        return std::nullopt;
    return report;
}
