/*
 * Implements "write". It reads the template before anything else, starts a job on the module,
 * optionally unlocks it, applies the template, writes it in full and compares the read-back.
 * writeAndVerify arms a WriteCheck with the template's keys before the write, optionally clears
 * user numbers that the module kept but the template lacks, and finishes the exchange. report then
 * prints the verification as text or JSON. The exit code passes through the history step and the
 * WriteInterrupts guard, whose callback marks the session's link as closing.
 */
#include "WriteCommand.h"

#include "Counted.h"
#include "JsonOption.h"
#include "SecretOption.h"
#include "ShowSecretsOption.h"
#include "TQEL2.h"
#include "VerificationReport.h"
#include "WriteCheck.h"
#include "WriteInterrupts.h"
#include "WriteSequences.h"

#include <QCommandLineParser>
#include <QJsonArray>

namespace qelctl {

namespace {

// Being a SecretOption, the password can also come from --unlock-stdin or QEL_UNLOCK.
const SecretOption& unlockOption()
{
    static const SecretOption option(
        QStringLiteral("unlock"), QStringLiteral("unlock the module's locked GPRS settings with this password first"),
        QStringLiteral("P"));
    return option;
}

} // namespace

const QCommandLineOption& WriteCommand::clearUnusedOption()
{
    static const QCommandLineOption option(
        QStringLiteral("clear-unused-numbers"),
        QStringLiteral("afterwards empty each user number the module keeps that the template has not (as \"Clear "
                       "selected number\")"));
    return option;
}

void WriteCommand::addOptions(QCommandLineParser& parser) const
{
    parser.addPositionalArgument(QStringLiteral("TEMPLATE"), QStringLiteral("the template to write (.tpl)"));
    unlockOption().addTo(parser);
    parser.addOption(clearUnusedOption());
    parser.addOption(showSecretsOption());
    parser.addOption(jsonOption());
    parser.addOption(requireHistoryOption());
    addJobOptions(parser);
}

int WriteCommand::run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
                      QTextStream& err)
{
    if (!argumentsFit(arguments, {QStringLiteral("TEMPLATE")}, err))
        return UsageError;
    const QString templatePath = arguments.first();
    // nullopt means there is no unlock step. An empty --unlock= still counts as set, so the module
    // is unlocked with an empty password.
    const std::optional<QString> unlockPassword = unlockOption().read(options);
    // The template is read before the module is touched; it is applied after the read-out.
    const std::optional<QList<QByteArray>> lines = readTemplate(options, templatePath, err);
    if (!lines)
        return DeviceOrFileError;
    int exitCode = Success;
    std::unique_ptr<Job> job = start(options, err, &exitCode);
    // start stores its own failure code in exitCode, and that code is returned unchanged.
    if (!job)
        return exitCode;
    QString error;
    // toLatin1 turns characters outside Latin-1 into '?'.
    if (unlockPassword && !job->loader->unlock(unlockPassword->toLatin1(), &error)) {
        err << label() << ": " << error << "\n";
        return DeviceOrFileError;
    }
    if (!applyTemplate(*job, *lines, err))
        return DeviceOrFileError;
    const WriteInterrupts interrupts(label(), QStringLiteral("the write"), err,
                                     [&job] { job->session->link().setClosing(true); });
    const Outcome outcome = writeAndVerify(*job, templateKeys(*lines), options.isSet(clearUnusedOption()), err);
    // When the write or the check fails, the outcome's exit code goes to the history step and no
    // report is printed.
    if (!outcome.error.isEmpty())
        return interrupts.outcome(historyOutcome(*job, options, err, outcome.exitCode));
    return interrupts.outcome(historyOutcome(*job, options, err, report(*job, outcome, templatePath, options, out)));
}

WriteCommand::Outcome WriteCommand::writeAndVerify(Job& job, const QList<QByteArray>& keys, bool clearUnused,
                                                   QTextStream& err) const
{
    Outcome outcome;
    qel::loader::LoaderController& controller = job.loader->controller();
    // The same check as the window's: what the model held when the read-back started, against what it read.
    qel::loader::WriteCheck check(controller, [&job] { return configurationLines(job); });
    // Armed with the template's keys before fullWrite begins, so the comparison covers this
    // write's read-back.
    check.arm(keys);
    bool checkFailed = false;
    if (!job.loader->fullWrite(&outcome.error, &checkFailed)) {
        err << label() << ": " << outcome.error << "\n";
        // A failed check during the write is counted as a usage error; any other failure is
        // counted as a device or file error.
        outcome.exitCode = checkFailed ? UsageError : DeviceOrFileError;
        return outcome;
    }
    // No result means the read-back never reached the comparison; this is treated as a device
    // failure, not as a pass.
    if (!check.result()) {
        outcome.error = QStringLiteral("the read-back was not compared");
        err << label() << ": " << outcome.error << "\n";
        outcome.exitCode = DeviceOrFileError;
        return outcome;
    }
    outcome.verification = *check.result();
    if (clearUnused) {
        // Users are cleared one at a time, each exchange finished before the next. The first
        // failure stops the loop, and outcome.cleared keeps the users cleared so far.
        for (int user : outcome.verification.staleUsers) {
            if (!controller.clearSelectedNumber(user) || !job.loader->finishExchange(&outcome.error)) {
                // Keeps finishExchange's message if it gave one; otherwise the user is named
                // 1-based.
                if (outcome.error.isEmpty())
                    outcome.error = QStringLiteral("user %1's number could not be cleared").arg(user + 1);
                err << label() << ": " << outcome.error << "\n";
                outcome.exitCode = DeviceOrFileError;
                return outcome;
            }
            outcome.cleared << user;
        }
    }
    // Even when everything matched, an unfinished exchange sets an error, so run skips the report.
    if (!finishExchange(job, err)) {
        outcome.error = QStringLiteral("exchange not finished");
        outcome.exitCode = DeviceOrFileError;
    }
    return outcome;
}

int WriteCommand::report(Job& job, const Outcome& outcome, const QString& templatePath,
                         const QCommandLineParser& options, QTextStream& out) const
{
    const bool showSecrets = options.isSet(showSecretsOption());
    const qel::loader::Verification& v = outcome.verification;
    const VerificationReport report{
        v, [&](const QByteArray& key, const QByteArray& value) { return printableValue(job, key, value, showSecrets); },
        QStringLiteral("template"), controlCaptions(job)};
    // Numbers the previous owner left are a mismatch until they are cleared.
    const bool stale = v.staleUsers.size() > outcome.cleared.size();
    const bool ok = v.ok() && !stale;
    if (options.isSet(jsonOption())) {
        QJsonObject document = jsonDocument(QStringLiteral("write"), ok ? Success : VerificationMismatch);
        QJsonArray cleared;
        for (int user : outcome.cleared)
            cleared.append(user + 1);
        document.insert(QStringLiteral("template"), templatePath);
        document.insert(QStringLiteral("module"), moduleJson(job));
        report.insertInto(document);
        document.insert(QStringLiteral("clearedUsers"), cleared);
        writeJson(out, document);
    } else {
        report.writeText(out);
        for (int user : outcome.cleared)
            out << "cleared: user " << user + 1 << " number\n";
        // counted picks the singular or plural text to match the count.
        out << "written " << templatePath << ": " << counted(v.compared, "item verified", "items verified") << ", "
            << counted(v.differences.size(), "differs", "differ") << ", " << v.kept.size() << " kept by the module";
        if (!v.staleUsers.isEmpty())
            out << ", " << counted(v.staleUsers.size(), "user number", "user numbers") << " not in the template"
                << (outcome.cleared.isEmpty() ? "" : " (cleared)");
        out << "\n";
        out.flush();
    }
    // This is the same code that the JSON document carries as its status.
    return ok ? Success : VerificationMismatch;
}

} // namespace qelctl
