/*
 * Turns SIGINT into event-loop work through file-scope state shared by the signal handler and the
 * one live watch. The handler writes a byte per signal into a non-blocking pipe, and the
 * notifier's drain counts each byte as one interrupt.
 */
#include "InterruptWatch.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace qelctl {

namespace {

// The pipe of the one watch that exists; -1 while none does.
volatile sig_atomic_t writeEnd = -1;
int readEnd = -1;
struct sigaction previous;

void onSignal(int)
{
    // writeEnd is read once; -1 means no watch exists, and nothing is written.
    const int fd = writeEnd;
    if (fd >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
}

} // namespace

InterruptWatch::InterruptWatch(std::function<void(int)> onInterrupt) : m_onInterrupt(std::move(onInterrupt))
{
    int fds[2];
    if (::pipe(fds) != 0)
        return; // no pipe: SIGINT keeps its default and ends the program
    // Non-blocking, so a full pipe makes the handler's write fail instead of blocking, and drain
    // stops when the pipe is empty.
    for (int fd : fds)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    readEnd = fds[0];
    writeEnd = fds[1];
    m_notifier = std::make_unique<QSocketNotifier>(readEnd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { drain(); });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, &previous);
}

InterruptWatch::~InterruptWatch()
{
    if (!m_notifier)
        return;
    ::sigaction(SIGINT, &previous, nullptr);
    m_notifier.reset();
    const int fd = writeEnd;
    // Cleared before closing, so a later signal or inject writes nothing rather than using a
    // closed descriptor.
    writeEnd = -1;
    ::close(fd);
    ::close(readEnd);
    readEnd = -1;
}

void InterruptWatch::inject()
{
    onSignal(SIGINT);
}

void InterruptWatch::drain()
{
    char bytes[16];
    ssize_t n = 0;
    while ((n = ::read(readEnd, bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            // One call per byte: three bytes read together call onInterrupt with 1, 2, then 3.
            ++m_count;
            if (m_onInterrupt)
                m_onInterrupt(m_count);
        }
    }
}

} // namespace qelctl
