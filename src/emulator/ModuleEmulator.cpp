/*
 * Forms the thread-safe public face of the emulator. Calls that only change state lock the shared
 * mutex and return. Calls that need the engine post a queued call onto `m_thread`, so the engine
 * sees them in the order they were posted. Fault setters write `FaultSettings`, which the firmware
 * reads at the next body it handles. Inspection methods return copies taken under the mutex.
 */
#include "ModuleEmulator.h"

#include "EmulatorEngine.h"
#include "EmulatorShared.h"
#include "protocol/HidFraming.h"

#include <QMetaObject>
#include <QMutexLocker>

namespace qel::emu {

using namespace qel::protocol;

ModuleEmulator::ModuleEmulator(const EmulatorOptions& options)
    : m_options(options), m_shared(std::make_unique<EmulatorShared>(options))
{
    m_thread.setObjectName(QStringLiteral("qel-module-emulator"));
    // Created with no monitoring period. The real period is posted after the thread starts, so the
    // timer is started on the engine's own thread.
    m_engine = new EmulatorEngine(*m_shared, options.turnaroundMs, 0);
    m_engine->moveToThread(&m_thread);
    m_thread.start();
    setMonitoringPeriodMs(options.monitoringPeriodMs);
}

ModuleEmulator::~ModuleEmulator()
{
    // Detaches the sinks first, so no sink runs while the engine is torn down.
    setSinks({}, {});
    // The engine's timers belong to its thread: delete it there before the thread ends.
    QMetaObject::invokeMethod(
        m_engine, [engine = m_engine] { delete engine; }, Qt::BlockingQueuedConnection);
    // Quit only after the blocking delete has returned, so the thread still runs its event loop
    // for it.
    m_thread.quit();
    m_thread.wait();
}

quint16 ModuleEmulator::vendorId() const
{
    return VendorId;
}

quint16 ModuleEmulator::productId() const
{
    return ProductId;
}

QString ModuleEmulator::productString() const
{
    return m_options.product;
}

QString ModuleEmulator::serialString() const
{
    return m_options.serial;
}

int ModuleEmulator::firmwareVersion() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->firmware.firmwareVersion();
}

void ModuleEmulator::setSinks(InputSink input, RemovalSink removal)
{
    // Waits for a sink call in progress: once this returns, the old sinks are never called again.
    QMutexLocker call(&m_shared->sinkCall);
    QMutexLocker lock(&m_shared->mutex);
    // Only going from no input sink to one is a plug-in. Replacing one sink by another, or
    // clearing them, leaves the session as it is.
    const bool plugIn = !m_shared->input && input;
    m_shared->input = std::move(input);
    m_shared->removal = std::move(removal);
    if (!plugIn)
        return;
    // Resets the password demand and lock under the mutex before the engine's `attach` sends the
    // first report, so that report shows the reset flags.
    m_shared->firmware.attach();
    lock.unlock();
    QMetaObject::invokeMethod(
        m_engine, [engine = m_engine] { engine->attach(); }, Qt::QueuedConnection);
}

bool ModuleEmulator::writeOutputReport(const QByteArray& report)
{
    QMutexLocker lock(&m_shared->mutex);
    // Refuses a removed module, a wrong report size and a non-zero report ID.
    if (m_shared->removed || report.size() != OutputReportSize || report.at(0) != 0)
        return false;
    m_shared->outputLog.append(report);
    ++m_shared->firmware.counters().outputReports;
    FaultSettings& faults = m_shared->faults;
    // A countdown of 3 reaches 0 on the third write. That report is logged and counted but not
    // taken, and the engine announces the removal instead.
    if (faults.removeAfterReports > 0 && --faults.removeAfterReports == 0) {
        m_shared->removed = true;
        lock.unlock();
        QMetaObject::invokeMethod(
            m_engine, [engine = m_engine] { engine->announceRemoval(); }, Qt::QueuedConnection);
        return true;
    }
    lock.unlock();
    // The engine gets the body without the report ID.
    const QByteArray body = report.mid(ReportIdSize);
    QMetaObject::invokeMethod(
        m_engine, [engine = m_engine, body] { engine->take(body); }, Qt::QueuedConnection);
    return true;
}

void ModuleEmulator::setTurnaroundMs(int ms)
{
    QMetaObject::invokeMethod(
        m_engine, [engine = m_engine, ms] { engine->setTurnaround(ms); }, Qt::QueuedConnection);
}

void ModuleEmulator::setMonitoringPeriodMs(int ms)
{
    QMetaObject::invokeMethod(
        m_engine, [engine = m_engine, ms] { engine->setMonitoringPeriod(ms); }, Qt::QueuedConnection);
}

void ModuleEmulator::setMute(bool mute)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->faults.mute = mute;
}

void ModuleEmulator::setBusyStuck(bool stuck)
{
    QMutexLocker lock(&m_shared->mutex);
    // An unchanged value posts nothing, so the engine only sees real transitions.
    if (m_shared->faults.busyStuck == stuck)
        return;
    m_shared->faults.busyStuck = stuck;
    lock.unlock();
    QMetaObject::invokeMethod(
        m_engine, [engine = m_engine, stuck] { engine->busyStuckChanged(stuck); }, Qt::QueuedConnection);
}

void ModuleEmulator::setSilentItem(std::optional<ItemMatch> item)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->faults.silentItem = item;
}

void ModuleEmulator::setWrongItem(std::optional<ItemRedirect> redirect)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->faults.wrongItem = redirect;
}

void ModuleEmulator::setIndexOverride(std::optional<IndexOverride> change)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->faults.indexOverride = change;
}

void ModuleEmulator::setAnswerTwice(bool twice)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->faults.answerTwice = twice;
}

void ModuleEmulator::setRepeatPreviousAnswer(int every)
{
    QMutexLocker lock(&m_shared->mutex);
    // Negative values are clamped to 0, which is off.
    m_shared->faults.repeatPreviousEvery = qMax(0, every);
}

void ModuleEmulator::removeAfterReports(int n)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->faults.removeAfterReports = qMax(0, n);
}

void ModuleEmulator::plugBackIn()
{
    QMutexLocker lock(&m_shared->mutex);
    if (!m_shared->removed)
        return;
    m_shared->removed = false;
    // Cancels any countdown still pending, so the module is not removed again by an old setting.
    m_shared->faults.removeAfterReports = 0;
    // A new session: the password demand and lock return as at a plug-in.
    m_shared->firmware.attach();
    lock.unlock();
    QMetaObject::invokeMethod(
        m_engine, [engine = m_engine] { engine->plugBackIn(); }, Qt::QueuedConnection);
}

void ModuleEmulator::clearFaults()
{
    // Posts the engine's un-stick first, so a body held by the stuck fault gets finished; the
    // other faults are reset afterwards.
    setBusyStuck(false);
    QMutexLocker lock(&m_shared->mutex);
    m_shared->faults = FaultSettings{};
}

QByteArray ModuleEmulator::payload(quint8 code, quint8 firstIndex, quint8 secondIndex) const
{
    QMutexLocker lock(&m_shared->mutex);
    // Reads the store directly, without the password or lock checks that set commands go through.
    return m_shared->firmware.store().payload(code, firstIndex, secondIndex);
}

bool ModuleEmulator::setPayload(quint8 code, quint8 firstIndex, quint8 secondIndex, const QByteArray& payload)
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->firmware.store().setPayload(code, firstIndex, secondIndex, payload);
}

EmulatorCounters ModuleEmulator::counters() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->firmware.counters();
}

QList<QByteArray> ModuleEmulator::outputLog() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->outputLog;
}

void ModuleEmulator::clearOutputLog()
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->outputLog.clear();
}

std::optional<int> ModuleEmulator::lastHour() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->firmware.lastHour();
}

bool ModuleEmulator::endExchangeSeen() const
{
    QMutexLocker lock(&m_shared->mutex);
    // True once any 0x41 or 0x40 was handled, counted since the emulator was created.
    return m_shared->firmware.counters().endExchanges > 0;
}

bool ModuleEmulator::passwordRequired() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->firmware.passwordRequired();
}

bool ModuleEmulator::settingsLocked() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->firmware.settingsLocked();
}

bool ModuleEmulator::errorFlag() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->firmware.errorFlag();
}

quint8 ModuleEmulator::responseSequence() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->firmware.responseSequence();
}

bool ModuleEmulator::isRemoved() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->removed;
}

} // namespace qel::emu
