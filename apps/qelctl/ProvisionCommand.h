#pragma once

#include "ProvisionLog.h"
#include "WriteCommand.h"

#include <QJsonObject>

#include <functional>

namespace qelctl {

// Batch programming at the bench: every port (each --hid-socket path; each module on USB) has a thread of
// its own with its own link, so the modules plugged are programmed at once. A port waits for a module,
// writes and verifies the template, logs the attempt (verified, mismatch, incomplete when the module was
// pulled, failed), asks for the module's removal, waits for it and goes on with the next, until --count
// modules were programmed or an interrupt. An interrupt lets the writes in progress finish; a second one ends
// at once, the modules being written logged as incomplete.
class ProvisionCommand : public WriteCommand
{
public:
    QStringList name() const override { return {QStringLiteral("provision")}; }
    QString summary() const override
    {
        return QStringLiteral("write a template to every module plugged, each as it arrives");
    }
    void addOptions(QCommandLineParser& parser) const override;

    // Points where tests act as the person at the bench does; empty in the program.
    struct Hooks
    {
        std::function<void()> writing;                            // a module's write is about to start
        std::function<void()> unplug;                             // the user was told to remove the module
        std::function<void()> endAtOnce;                          // instead of ending the process on a second interrupt
        std::function<void(const ProvisionRecord&)> attemptEnded; // an attempt was logged
    };
    static Hooks& hooks();

protected:
    struct Run;
    struct Port;
    // The loop of one port, in its own thread: waits for a module, programs it, waits for its removal.
    void provisionPort(Run& run, Port& port);
    // Ends the port's attempt: its log line, its line on the terminal (or JSON line), the tally.
    void finish(Run& run, Port& port, int result, int differences, const QString& detail, QJsonObject document) const;

    bool writesJsonLines() const override { return true; }
    int run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
            QTextStream& err) override;
};

} // namespace qelctl
