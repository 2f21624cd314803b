/*
 * Implements the scripted test device: writeOutputReport records each report with its elapsed time
 * under m_mutex and, while answering is on, passes it to respond, which builds the answer with
 * answerFor and hands it to the input sink through sendInput. Answers run on the writer's thread
 * unless answerReads created the worker, in which case a single-shot timer on the worker's thread
 * delivers them after the turnaround. Sinks are copied out under the lock and called outside it.
 */
#include "ScriptedDevice.h"

#include <QTimer>

ScriptedDevice::ScriptedDevice(QString product, QString serial, quint16 vendorId, quint16 productId)
    : m_product(std::move(product)), m_serial(std::move(serial)), m_vendorId(vendorId), m_productId(productId)
{
    // Write times are nanoseconds since the device was constructed.
    m_clock.start();
}

ScriptedDevice::~ScriptedDevice()
{
    // The worker thread is stopped and joined before the worker is deleted, so the worker is never
    // deleted while its thread still runs it.
    if (m_thread.isRunning()) {
        m_thread.quit();
        m_thread.wait();
    }
    delete m_worker;
}

void ScriptedDevice::setSinks(InputSink input, RemovalSink removal)
{
    QMutexLocker lock(&m_mutex);
    m_input = std::move(input);
    m_removal = std::move(removal);
}

bool ScriptedDevice::writeOutputReport(const QByteArray& report)
{
    bool answer;
    {
        QMutexLocker lock(&m_mutex);
        m_written.append(report);
        m_times.append(m_clock.nsecsElapsed());
        answer = m_answer;
    }
    if (!answer)
        return true;
    if (m_worker) {
        const int delay = m_turnaroundMs;
        // The lambda is queued to the worker's thread, so the timer is created and fires there
        // rather than on the writer's thread.
        QMetaObject::invokeMethod(m_worker, [this, report, delay] {
            QTimer::singleShot(delay, Qt::PreciseTimer, m_worker, [this, report] { respond(report); });
        });
    } else {
        respond(report);
    }
    return true;
}

QByteArray ScriptedDevice::answerFor(const QByteArray& report)
{
    const quint8 code = quint8(report[1]);
    // The sequence number cycles 1, 2, 3, 0 across answers, counting every answered report, read
    // or not.
    m_seq = (m_seq + 1) & 3;
    QByteArray body(63, '\0');
    body[0] = char(m_seq);
    // Reports outside the read codes get only the sequence byte followed by zeros.
    if (code >= 0x80 && code <= 0xA0) {
        body[1] = char(code);
        body[2] = report[2];
        // Only item names echo the second index from the request.
        if (code == 0x90) {
            body[3] = report[3];
        }
    }
    return body;
}

void ScriptedDevice::respond(const QByteArray& report)
{
    const quint8 code = quint8(report[1]);
    {
        QMutexLocker lock(&m_mutex);
        // A silent code is still recorded by writeOutputReport; only its answer is withheld.
        if (m_silent.contains(code))
            return;
    }
    sendInput(answerFor(report));
}

void ScriptedDevice::sendInput(const QByteArray& body)
{
    InputSink sink;
    {
        QMutexLocker lock(&m_mutex);
        sink = m_input;
    }
    if (sink)
        sink(body);
}

void ScriptedDevice::removeItself()
{
    RemovalSink sink;
    {
        QMutexLocker lock(&m_mutex);
        sink = m_removal;
    }
    if (sink)
        sink();
}

void ScriptedDevice::answerReads(bool on, int turnaroundMs, bool ownThread)
{
    {
        QMutexLocker lock(&m_mutex);
        m_answer = on;
        m_turnaroundMs = turnaroundMs;
    }
    // The worker is created once; after that, answers keep coming from its thread even when later
    // calls pass ownThread false.
    if (ownThread && !m_worker) {
        m_worker = new QObject;
        m_worker->moveToThread(&m_thread);
        m_thread.start();
    }
}

void ScriptedDevice::setSilentCodes(QSet<quint8> codes)
{
    QMutexLocker lock(&m_mutex);
    m_silent = std::move(codes);
}

QList<QByteArray> ScriptedDevice::written() const
{
    QMutexLocker lock(&m_mutex);
    return m_written;
}

QList<qint64> ScriptedDevice::writeTimesNs() const
{
    QMutexLocker lock(&m_mutex);
    return m_times;
}

int ScriptedDevice::writeCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_written.size());
}

void ScriptedDevice::clearWritten()
{
    QMutexLocker lock(&m_mutex);
    m_written.clear();
    m_times.clear();
}
