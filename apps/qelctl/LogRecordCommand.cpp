/*
 * Runs log record: it checks the FILE argument and --seconds, then starts a job. The event loop
 * runs for the given time while the loader's controller collects the module's modem traffic. The
 * log is then saved encrypted with the log pass phrase, and the exchange is finished. An empty log
 * is an error, and no file is written.
 */
#include "LogRecordCommand.h"

#include "EventLoopWait.h"

#include <QCommandLineParser>

namespace qelctl {

namespace {

const QCommandLineOption& secondsOption()
{
    // The help text takes its default from DefaultSeconds.
    static const QCommandLineOption option(
        QStringLiteral("seconds"),
        QStringLiteral("how long to record, in seconds (default %1)").arg(LogRecordCommand::DefaultSeconds),
        QStringLiteral("N"));
    return option;
}

} // namespace

QString LogRecordCommand::summary() const
{
    return QStringLiteral("record the module's modem traffic into a module log");
}

void LogRecordCommand::addOptions(QCommandLineParser& parser) const
{
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("the module log to write (.gsl)"));
    parser.addOption(secondsOption());
    addJobOptions(parser);
}

int LogRecordCommand::run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
                          QTextStream& err)
{
    if (!argumentsFit(arguments, {QStringLiteral("FILE")}, err))
        return UsageError;
    int seconds = DefaultSeconds;
    if (options.isSet(secondsOption())) {
        bool ok = false;
        seconds = options.value(secondsOption()).toInt(&ok);
        // The range is 1 to 86400, one day; "0", "-5" or "90000" are usage errors. The top value
        // keeps seconds * 1000 well inside int.
        if (!ok || seconds <= 0 || seconds > 24 * 3600)
            return usageError(err, QStringLiteral("--seconds takes a number of seconds from 1 to 86400"));
    }
    int exitCode = Success;
    std::unique_ptr<Job> job = start(options, err, &exitCode);
    if (!job)
        return exitCode;
    // The module reports its modem's traffic in monitoring blocks on its own; the loader's control keeps it.
    qel::runEventLoopFor(seconds * 1000);
    const qel::loader::ModuleLog& log = job->loader->controller().moduleLog();
    // No traffic at all is an error, and no file is written.
    if (log.isEmpty()) {
        err << label() << ": the module reported no modem traffic in " << seconds << " s\n";
        return DeviceOrFileError;
    }
    const QString path = arguments.first();
    QString error;
    // The file is saved before the exchange is finished, so a failing finishExchange returns an
    // error after the file already exists.
    if (!log.save(path, job->context.passPhrase(qel::config::Setting::LogPassPhrase), &error)) {
        err << label() << ": " << error << "\n";
        return DeviceOrFileError;
    }
    if (!finishExchange(*job, err))
        return DeviceOrFileError;
    out << "written " << path << ": " << log.items().size() << " items of modem traffic in " << seconds << " s\n";
    out.flush();
    return Success;
}

} // namespace qelctl
