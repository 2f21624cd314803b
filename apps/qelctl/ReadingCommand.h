#pragma once
// Base of the commands that do the loader's jobs on a module (read, write, reset): the device and
// configuration options, the module opened and identified by the loader's control, the first full
// read-out into a configuration model, a progress line on a terminal, and the configuration printed as
// its template lines (secrets masked).

#include "Command.h"
#include "ConfigCommandContext.h"
#include "ConfigModel.h"
#include "DeviceOptions.h"
#include "DeviceSession.h"
#include "HeadlessSession.h"

#include <memory>

namespace qelctl {

class ReadingCommand : public Command
{
protected:
    struct Job
    {
        explicit Job(const QCommandLineParser& options) : context(options) {}
        ConfigCommandContext context;
        DeviceOptions device;
        std::unique_ptr<DeviceSession> session;
        qel::config::ConfigModel model;
        std::unique_ptr<qel::loader::HeadlessSession> loader;
        ~Job() { loader.reset(); }
    };

    // Declares the options every reading command has: the device options and the loader's files.
    static void addJobOptions(QCommandLineParser& parser);

    // Reads the common options, opens the module and reads it out. On failure returns null and sets
    // *exitCode after writing the reason to err.
    std::unique_ptr<Job> start(const QCommandLineParser& options, QTextStream& err, int* exitCode);

    // "key=value" lines of the configuration as a template holds them.
    static QList<QByteArray> configurationLines(Job& job);
    // A line for printing: the value masked when it is secret, converted from the language's code page.
    static QString printable(Job& job, const QByteArray& line, bool showSecrets);
    // Keys whose values differ between two line lists of the same configuration, in order; lines whose key
    // is not in `keys` are skipped (empty keys: every key).
    static QList<QByteArray> differences(const QList<QByteArray>& expected, const QList<QByteArray>& actual,
                                         const QList<QByteArray>& keys = {});
    static QByteArray keyOf(const QByteArray& line);
    static QByteArray valueOf(const QList<QByteArray>& lines, const QByteArray& key);
};

} // namespace qelctl
