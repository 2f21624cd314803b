/*
 * The watch built in the constructor passes each interrupt's count to onInterrupt: the first only
 * warns, the second stops the link and ends the process, and outcome then swaps the exit code for
 * Interrupted.
 */
#include "WriteInterrupts.h"

#include "Command.h"

#include <unistd.h>

namespace qelctl {

WriteInterrupts::WriteInterrupts(QString label, QString what, QTextStream& err, std::function<void()> stop)
    : m_label(std::move(label)), m_what(std::move(what)), m_err(err), m_stop(std::move(stop)),
      m_watch([this](int count) { onInterrupt(count); })
{
    if (hooks().writing)
        hooks().writing();
}

WriteInterrupts::Hooks& WriteInterrupts::hooks()
{
    static Hooks hooks;
    return hooks;
}

int WriteInterrupts::outcome(int exitCode) const
{
    return interrupted() ? Interrupted : exitCode;
}

void WriteInterrupts::onInterrupt(int count)
{
    if (count == 1) {
        m_err << "\n"
              << m_label << ": interrupted; " << m_what
              << " in progress finishes first (interrupt again to stop at once)\n";
        m_err.flush();
        return;
    }
    // Past the second, nothing more is done; without the test hook the process already ended at
    // the second.
    if (count > 2)
        return;
    m_err << "\n"
          << m_label << ": interrupted again; ending now: the module's settings are incomplete (" << m_what
          << " was not finished; run it again)\n";
    m_err.flush();
    if (m_stop)
        m_stop(); // nothing more goes to the module
    if (hooks().endAtOnce)
        hooks().endAtOnce();
    else
        ::_exit(Interrupted);
}

} // namespace qelctl
