/*
 * Runs the readout command. It talks to the link directly, without a Job or a loader: it opens a
 * session, counts and prints each decoded answer as it arrives, and starts the read-out walk. It
 * then runs the event loop until the walk ends, fails or the link drops, within a computed bound.
 * A walk still running or a lost link is reported with the reason, and otherwise the send queue is
 * drained before the item count and time are printed.
 */
#include "ReadoutCommand.h"

#include "AnswerBinding.h"
#include "DeviceSession.h"
#include "EventLoopWait.h"
#include "ModuleScan.h"
#include "ModuleSettings.h"
#include "ReadOutCoverage.h"
#include "ResponseDecoder.h"
#include "SendQueueDrain.h"
#include "ShowSecretsOption.h"
#include "TQEL2.h"

#include <QCommandLineParser>
#include <QElapsedTimer>

namespace qelctl {

void ReadoutCommand::addOptions(QCommandLineParser& parser) const
{
    addDeviceOptions(parser);
    parser.addOption(showSecretsOption());
}

int ReadoutCommand::run(const QCommandLineParser& parsed, const QStringList& arguments, QTextStream& out,
                        QTextStream& err)
{
    // Device options are checked before the argument count, so a bad option is reported first.
    DeviceOptions options;
    if (auto problem = readDeviceOptions(parsed, options))
        return usageError(err, *problem);
    if (!argumentsFit(arguments, {}, err))
        return UsageError;
    if (const std::optional<int> code = chooseModule(options, label(), err))
        return *code;
    DeviceSession session(options);
    QString error;
    if (!session.openReady(&error, DeviceSession::terminal(err))) {
        err << "qelctl readout: " << error << "\n";
        return DeviceOrFileError;
    }
    qel::TQEL2& link = session.link();
    // The sink owns the answer connections. Being declared after the session, it is destroyed
    // first, so the lambda holding references to items and out cannot fire after run returns.
    QObject sink;
    qel::bindEveryAnswer(link, &sink);
    int items = 0;
    // With --show-secrets the mask is an empty string, so secret answers get the same argument as
    // any other answer.
    const QString mask = parsed.isSet(showSecretsOption()) ? QString() : QLatin1String(qel::config::SecretMask);
    QObject::connect(&link, &qel::TQEL2::answerDecoded, &sink, [&](const qel::DecodedResponse& answer) {
        ++items;
        const bool secret = qel::config::ModuleSettings::isSecretAnswer(answer.code);
        out << answer.describe(secret ? mask : QString()) << "\n";
    });

    QElapsedTimer clock;
    clock.start();
    link.startReadOut();
    // The watchdog decides when a walk has failed; a little more than its longest time bounds the wait.
    const int bound =
        link.watchdogInterval() + link.firstAnswerInterval() * qel::ReadOutWalker::FirstAnswerTicks + 2000;
    qel::runEventLoopUntil([&] { return !link.readOutActive() || link.readOutFailed() || !link.isConnected(); }, bound);
    const double seconds = clock.nsecsElapsed() / 1e9;
    out.flush();
    // This branch covers a walk still running when the bound passed, or a link that dropped.
    if (link.readOutActive() || !link.isConnected()) {
        // The reason is chosen in this order: the lost link, then a repeated answer the walker
        // recorded, else silence.
        const std::optional<qel::ReadOutWalker::RepeatedAnswer> repeated = link.readOutRepeatedAnswer();
        const QString why = !link.isConnected() ? QStringLiteral("the module went away")
                            : repeated
                                ? qel::loader::ReadOutCoverage::describeRepeat(repeated->answered, repeated->asked)
                                : QStringLiteral("the module stopped answering");
        err << "qelctl readout: the read-out failed after " << items << " items (" << why << ")\n";
        return DeviceOrFileError;
    }
    // Queued requests must be taken before success is reported.
    if (!qel::loader::drainSendQueue(link, &error)) {
        err << "qelctl readout: " << error << "\n";
        return DeviceOrFileError;
    }
    // The time covers the walk only, not the drain, and is printed with three decimals.
    out << "items: " << items << ", time: " << QString::number(seconds, 'f', 3) << " s\n";
    return Success;
}

} // namespace qelctl
