#pragma once
// Waiting in tests: a real event loop runs (no sleeping between rounds, unlike QTest::qWaitFor), so
// timers, queued reports and device threads all make progress.

#include <QEventLoop>
#include <QTimer>

// Runs the event loop until pred holds or timeoutMs passes; returns pred().
template <typename Pred> bool spinUntil(Pred pred, int timeoutMs)
{
    if (pred())
        return true;
    QEventLoop loop;
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (pred())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    check.start(1);
    loop.exec();
    return pred();
}

// Runs the event loop for ms milliseconds.
inline void spinFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
