/*
 * Runs the diff command: it reads the template, starts a job on the module and records what the
 * module holds. It then loads the template into the job and builds the full write's steps without
 * sending them. The sent and held forms are compared by the write's verification rules. The
 * exchange is finished before any output, so a failure there ends with a device error instead of a
 * report, and the comparison decides both the text or JSON report and the exit code.
 */
#include "DiffCommand.h"

#include "Counted.h"
#include "JsonOption.h"
#include "ShowSecretsOption.h"
#include "VerificationReport.h"
#include "WriteSequences.h"

#include <QCommandLineParser>

namespace qelctl {

void DiffCommand::addOptions(QCommandLineParser& parser) const
{
    parser.addPositionalArgument(QStringLiteral("TEMPLATE"), QStringLiteral("the template to compare with (.tpl)"));
    parser.addOption(showSecretsOption());
    parser.addOption(jsonOption());
    addJobOptions(parser);
}

int DiffCommand::run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
                     QTextStream& err)
{
    if (!argumentsFit(arguments, {QStringLiteral("TEMPLATE")}, err))
        return UsageError;
    const QString templatePath = arguments.first();
    // The template is read before the job starts, so an unreadable file fails without opening the
    // module.
    const std::optional<QList<QByteArray>> lines = readTemplate(options, templatePath, err);
    if (!lines)
        return DeviceOrFileError;
    int exitCode = Success;
    // On failure start puts its reason's exit code into exitCode, which is returned unchanged.
    std::unique_ptr<Job> job = start(options, err, &exitCode);
    if (!job)
        return exitCode;
    // The held form must be taken before applyTemplate changes the job's model; taken after, it
    // would already carry the template's values.
    const qel::loader::ConfigForm held = heldForm(*job);
    if (!applyTemplate(*job, *lines, err))
        return DeviceOrFileError;
    // What the write would send: the same preparation and the same steps, built but not sent.
    qel::loader::LoaderController& controller = job->loader->controller();
    qel::loader::WriteSequences::prepareFullWrite(job->model, controller.userPanel());
    qel::loader::WriteContext context;
    context.templateLoaded = true;
    context.text = controller.options().text;
    const qel::loader::ConfigForm sent{configurationLines(*job),
                                       qel::loader::WriteSequences::fullWrite(job->model, context).steps};
    // The template's keys are passed alongside the two forms, so the comparison knows which keys
    // the template names.
    const qel::loader::Verification v = qel::loader::WriteVerification::compare(sent, held, templateKeys(*lines));
    if (!finishExchange(*job, err))
        return DeviceOrFileError;

    const bool showSecrets = options.isSet(showSecretsOption());
    const VerificationReport report{
        v,
        [&](const QByteArray& key, const QByteArray& value) { return printableValue(*job, key, value, showSecrets); },
        QStringLiteral("template"), controlCaptions(*job)};
    // Both conditions are needed: matching values with a stale user left still count as different
    // and exit with VerificationMismatch.
    const bool same = v.ok() && v.staleUsers.isEmpty();
    if (options.isSet(jsonOption())) {
        QJsonObject document = jsonDocument(QStringLiteral("diff"), same ? Success : VerificationMismatch);
        document.insert(QStringLiteral("template"), templatePath);
        document.insert(QStringLiteral("module"), moduleJson(*job));
        report.insertInto(document);
        writeJson(out, document);
    } else {
        report.writeText(out);
        out << (same ? "equal: " : "different: ") << counted(v.compared, "item compared", "items compared") << ", "
            << counted(v.differences.size(), "differs", "differ") << ", " << v.kept.size() << " kept by the module\n";
        out.flush();
    }
    return same ? Success : VerificationMismatch;
}

} // namespace qelctl
