#include "ProvisionCommand.h"

#include "Counted.h"
#include "EventLoopWait.h"
#include "InterruptWatch.h"
#include "PrintableText.h"
#include "ProvisionLog.h"
#include "TQEL2.h"

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace qelctl {

namespace {

// How often the waits for a module and for its removal look whether an interrupt came.
constexpr int LookMs = 200;

const QCommandLineOption& logOption()
{
    static const QCommandLineOption option(
        QStringLiteral("log"),
        QStringLiteral("append one CSV line per module to FILE (time, product, serial, firmware, template SHA-256, "
                       "result, differences)"),
        QStringLiteral("FILE"));
    return option;
}

const QCommandLineOption& countOption()
{
    static const QCommandLineOption option(QStringLiteral("count"),
                                           QStringLiteral("stop after N modules (default: until interrupted)"),
                                           QStringLiteral("N"));
    return option;
}

} // namespace

ProvisionCommand::Hooks& ProvisionCommand::hooks()
{
    static Hooks h;
    return h;
}

void ProvisionCommand::addOptions(QCommandLineParser& parser) const
{
    parser.addPositionalArgument(
        QStringLiteral("TEMPLATE"),
        QStringLiteral("the template to write (.tpl). Ctrl+C lets the current write finish and then ends with "
                       "exit code 2; a second Ctrl+C ends at once, the module logged as incomplete. Exit codes: "
                       "0 all verified, 1 usage, 2 device or file error or interrupted, 3 a module differs."));
    parser.addOption(logOption());
    parser.addOption(countOption());
    addJobOptions(parser);
}

int ProvisionCommand::run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
                          QTextStream& err)
{
    if (!argumentsFit(arguments, {QStringLiteral("TEMPLATE")}, err))
        return UsageError;
    int count = 0;
    if (options.isSet(countOption())) {
        bool ok = false;
        count = options.value(countOption()).toInt(&ok);
        if (!ok || count < 1)
            return usageError(err, QStringLiteral("--count needs a whole number above 0"));
    }
    const QString templatePath = arguments.first();
    const QString logPath = options.value(logOption());
    const std::optional<QList<QByteArray>> lines = readTemplate(options, templatePath, err);
    if (!lines)
        return DeviceOrFileError;
    QString sha256;
    {
        QFile file(templatePath);
        if (!file.open(QIODevice::ReadOnly)) {
            err << label() << ": cannot read " << templatePath << ": " << file.errorString() << "\n";
            return DeviceOrFileError;
        }
        sha256 = QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
    }
    DeviceOptions device;
    if (auto problem = readDeviceOptions(options, device))
        return usageError(err, *problem);
    DeviceSession session(device);
    if (const std::optional<QString> problem = session.pathProblem()) {
        err << label() << ": " << *problem << "\n";
        return DeviceOrFileError;
    }
    const bool terminal = isatty(fileno(stderr));

    ProvisionRecord record;
    bool writing = false;
    bool logFailed = false;
    const auto log = [&](const QString& result, int differences) {
        record.time = QDateTime::currentDateTime();
        record.result = result;
        record.differences = differences;
        QString error;
        if (!logPath.isEmpty() && !ProvisionLog::append(logPath, record, &error)) {
            err << label() << ": " << error << "\n";
            logFailed = true;
        }
        err.flush();
    };
    InterruptWatch interrupts([&](int n) {
        if (n == 1) {
            err << "\n"
                << label() << (writing ? ": interrupted; the write in progress finishes first\n" : ": interrupted\n");
        } else if (writing) {
            err << "\n" << label() << ": interrupted again; ending now, module " << record.serial << " is incomplete\n";
            log(QStringLiteral("incomplete"), 0);
            session.link().setClosing(true); // nothing more goes to the module
            out.flush();
            if (hooks().endAtOnce)
                hooks().endAtOnce();
            else
                ::_exit(DeviceOrFileError);
        }
        err.flush();
    });

    int done = 0;
    bool mismatch = false;
    while ((count == 0 || done < count) && interrupts.count() == 0) {
        int exitCode = Success;
        std::unique_ptr<Job> job = prepare(options, err, &exitCode, &session);
        if (!job)
            return exitCode;
        out << "waiting for module " << done + 1 << (count ? QStringLiteral(" of %1").arg(count) : QString())
            << "...\n";
        out.flush();
        while (!session.link().isConnected() && interrupts.count() == 0)
            qel::runEventLoopUntil([&] { return session.link().isConnected() || interrupts.count() > 0; }, LookMs);
        if (interrupts.count() > 0)
            break;
        QString error;
        if (!job->loader->connectAndRead(device.connectTimeoutMs, &error)) {
            err << label() << ": " << error << "\n";
        } else {
            qel::TQEL2& link = session.link();
            record = {};
            record.product = qel::text::printable(link.productString());
            record.serial = qel::text::printable(link.serialString());
            record.firmware = link.firmwareVersion();
            record.templateSha256 = sha256;
            if (terminal) {
                err << "\rmodule " << done + 1 << (count ? QStringLiteral(" of %1").arg(count) : QString()) << ": "
                    << record.serial << "   \n";
                err.flush();
            }
            if (!applyTemplate(*job, *lines, err)) {
                log(QStringLiteral("failed"), 0);
            } else {
                if (hooks().writing)
                    hooks().writing();
                writing = true;
                const Outcome outcome = writeAndVerify(*job, templateKeys(*lines), false, err);
                writing = false;
                if (interrupts.count() > 1)
                    return DeviceOrFileError; // logged as incomplete when the second interrupt came
                const qel::loader::Verification& v = outcome.verification;
                const bool ok = outcome.error.isEmpty() && v.ok() && v.staleUsers.isEmpty();
                const int differences = int(v.differences.size() + v.staleUsers.size());
                const QString result = !outcome.error.isEmpty() ? QStringLiteral("failed")
                                       : ok                     ? QStringLiteral("verified")
                                                                : QStringLiteral("mismatch");
                mismatch = mismatch || !ok;
                log(result, differences);
                out << record.serial << ": " << result << ", " << differences << " differences\n";
                historyOutcome(*job, options, err, Success);
            }
        }
        ++done;
        job.reset();
        if (!session.link().isConnected())
            continue;
        out << "unplug the module\n";
        out.flush();
        if (hooks().unplug)
            hooks().unplug();
        // After the last module nothing waits for its removal; an interrupt while waiting ends here.
        while ((count == 0 || done < count) && session.link().isConnected() && interrupts.count() == 0)
            qel::runEventLoopUntil([&] { return !session.link().isConnected() || interrupts.count() > 0; }, LookMs);
    }
    out << "provisioned " << counted(done, "module", "modules") << "\n";
    out.flush();
    if (interrupts.count() > 0)
        return DeviceOrFileError;
    return mismatch || logFailed ? (logFailed ? DeviceOrFileError : VerificationMismatch) : Success;
}

} // namespace qelctl
