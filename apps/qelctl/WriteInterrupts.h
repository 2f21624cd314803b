#pragma once
// Ctrl+C while a write or a factory reset is under way: a module left half-written keeps a mix of old and
// new settings, so the first interrupt lets the write (and its verifying read-out) finish and the command
// then ends with Interrupted; a second one ends at once and says that the module's settings are incomplete.

#include "InterruptWatch.h"

#include <QString>
#include <QTextStream>

#include <functional>

namespace qelctl {

class WriteInterrupts
{
public:
    // label: the command's message prefix; what: "the write", "the factory reset"; stop: silences the link
    // before the program ends on a second interrupt.
    WriteInterrupts(QString label, QString what, QTextStream& err, std::function<void()> stop);

    bool interrupted() const { return m_watch.count() > 0; }
    // exitCode, or Interrupted after an interrupt.
    int outcome(int exitCode) const;

    // Points where tests act; empty in the program.
    struct Hooks
    {
        std::function<void()> writing;   // the write is about to start
        std::function<void()> endAtOnce; // instead of ending the process on a second interrupt
    };
    static Hooks& hooks();

private:
    void onInterrupt(int count);

    QString m_label;
    QString m_what;
    QTextStream& m_err;
    std::function<void()> m_stop;
    InterruptWatch m_watch;
};

} // namespace qelctl
