#pragma once
// SIGINT turned into an event of the event loop: the handler only writes a byte into a pipe (all a signal
// handler may safely do), and a socket notifier on the pipe's other end counts the interrupts. Tests call
// inject(), which goes the same way as the signal without sending one to the process.

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace qelctl {

class InterruptWatch
{
public:
    // Takes SIGINT over until destroyed; onInterrupt runs in the event loop with the count so far.
    explicit InterruptWatch(std::function<void(int count)> onInterrupt);
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    int count() const { return m_count; }
    // As if SIGINT arrived (for tests); does nothing while no watch exists.
    static void inject();

private:
    void drain();

    std::function<void(int)> m_onInterrupt;
    std::unique_ptr<QSocketNotifier> m_notifier;
    int m_count = 0;
};

} // namespace qelctl
