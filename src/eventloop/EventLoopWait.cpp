/*
 * Spins a local QEventLoop while a 1 ms precise timer polls the condition and the deadline and
 * quits on either. An optional second timer runs the tick. runEventLoopFor waits the full time
 * with a condition that never holds.
 */
#include "EventLoopWait.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace qel {

bool runEventLoopUntil(const std::function<bool()>& done, int timeoutMs, const std::function<void()>& tick,
                       int tickIntervalMs)
{
    // The condition is checked before any loop starts, so one already met returns at once without
    // processing events.
    if (done())
        return true;
    QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    QTimer progress;
    if (tick) {
        QObject::connect(&progress, &QTimer::timeout, &loop, tick);
        progress.start(tickIntervalMs);
    }
    check.start(1);
    loop.exec();
    return done();
}

void runEventLoopFor(int ms)
{
    runEventLoopUntil([] { return false; }, ms);
}

} // namespace qel
