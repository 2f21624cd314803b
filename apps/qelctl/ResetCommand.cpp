/*
 * Runs the factory reset. It refuses to run without --yes, then starts a job that reads the
 * module. It hooks the loader's readOutStarted signal to capture what the reset sent, taken at the
 * start of the read-back. After the reset it compares that with what was read back and finishes
 * the exchange. It reports the differences as text or JSON, and the history and interrupt handling
 * decide the final exit code.
 */
#include "ResetCommand.h"

#include "Counted.h"
#include "JsonOption.h"
#include "ShowSecretsOption.h"
#include "TQEL2.h"
#include "VerificationReport.h"
#include "WriteInterrupts.h"
#include "WriteSequences.h"

#include <QCommandLineParser>

namespace qelctl {

namespace {

// The command line's form of the loader's confirmation question.
const QCommandLineOption& yesOption()
{
    // Without this flag, run stops with a usage error.
    static const QCommandLineOption option(QStringLiteral("yes"),
                                           QStringLiteral("confirm that every setting goes back to its factory value"));
    return option;
}

} // namespace

// requireHistoryOption is included because the reset passes its result through historyOutcome.
void ResetCommand::addOptions(QCommandLineParser& parser) const
{
    parser.addOption(yesOption());
    parser.addOption(showSecretsOption());
    parser.addOption(jsonOption());
    parser.addOption(requireHistoryOption());
    addJobOptions(parser);
}

int ResetCommand::run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
                      QTextStream& err)
{
    if (!argumentsFit(arguments, {}, err))
        return UsageError;
    // Checked before start, so no module is opened or read without the confirmation.
    if (!options.isSet(yesOption()))
        return usageError(err, QStringLiteral("this sets every setting of the module to its factory value; confirm "
                                              "with --yes"));
    int exitCode = Success;
    std::unique_ptr<Job> job = start(options, err, &exitCode);
    if (!job)
        return exitCode;
    // The read-back starts once everything was sent: the configuration, with the records that the reset
    // sends without storing them, is what the module should now hold.
    qel::loader::ConfigForm sent;
    qel::loader::LoaderController& controller = job->loader->controller();
    // The guard scopes the connection to this run; the lambda holds references to locals that end
    // here.
    QObject guard;
    QObject::connect(&controller, &qel::loader::LoaderController::readOutStarted, &guard, [&] {
        // Only the first readOutStarted fills sent; any later read-out leaves it unchanged.
        if (!sent.lines.isEmpty())
            return;
        qel::loader::WriteContext context;
        context.text = controller.options().text;
        // The reports come first, then the reset records are stored into the model, and only then
        // are the lines taken, so they include those records.
        sent.reports =
            qel::loader::WriteSequences::factoryReset(job->model, context, true, controller.options().factoryAccessPin);
        qel::loader::WriteSequences::storeResetRecords(job->model, controller.options().text);
        sent.lines = configurationLines(*job);
    });
    // Every return after this point goes through interrupts.outcome; the callback puts the link
    // into closing.
    const WriteInterrupts interrupts(label(), QStringLiteral("the factory reset"), err,
                                     [&job] { job->session->link().setClosing(true); });
    QString error;
    if (!job->loader->factoryReset(&error)) {
        err << label() << ": " << error << "\n";
        return interrupts.outcome(DeviceOrFileError);
    }
    // The comparison uses the model as the read-back left it.
    const qel::loader::Verification v = qel::loader::WriteVerification::compare(sent, heldForm(*job));
    // If the exchange does not end, the history warning is still written before DeviceOrFileError
    // is returned.
    if (!finishExchange(*job, err))
        return interrupts.outcome(historyOutcome(*job, options, err, DeviceOrFileError));
    const bool showSecrets = options.isSet(showSecretsOption());
    const VerificationReport report{
        v,
        [&](const QByteArray& key, const QByteArray& value) { return printableValue(*job, key, value, showSecrets); },
        QStringLiteral("reset"), controlCaptions(*job)};
    if (options.isSet(jsonOption())) {
        // The JSON status is Success or VerificationMismatch, matching the exit code returned
        // below.
        QJsonObject document = jsonDocument(QStringLiteral("reset"), v.ok() ? Success : VerificationMismatch);
        document.insert(QStringLiteral("module"), moduleJson(*job));
        report.insertInto(document);
        writeJson(out, document);
    } else {
        report.writeText(out);
        // The closing line notes when channel settings were locked, then gives the number of
        // differing items.
        out << "factory settings written"
            << (job->model.context().settingsLocked() ? " (channel settings locked, kept)" : "") << ", "
            << counted(v.differences.size(), "item differs", "items differ") << "\n";
        out.flush();
    }
    // A history failure with --require-history can turn Success into DeviceOrFileError, but a
    // mismatch is kept.
    return interrupts.outcome(historyOutcome(*job, options, err, v.ok() ? Success : VerificationMismatch));
}

} // namespace qelctl
