/*
 * Runs the read command: it checks the arguments and any output files, starts a job that reads the
 * module into a configuration model, then produces exactly one kind of output. The order of
 * precedence is a saved template, then the summary as text and/or PDF, then a JSON document, then
 * plain key=value lines. Each output path that got as far as the read-out ends by finishing the
 * exchange, and a failure there makes the exit code DeviceOrFileError. The options are
 * function-local statics, so addOptions registers the same objects that run later queries with
 * isSet and value.
 */
#include "ReadCommand.h"

#include "JsonOption.h"
#include "LoaderSettings.h"
#include "OutputPath.h"
#include "PrintableText.h"
#include "ShowSecretsOption.h"
#include "TQEL2.h"
#include "TemplateFile.h"
#include "TemplateLines.h"

#include "LanguageFileCaptions.h"
#include "SummaryBuilder.h"
#include "SummaryPdf.h"
#include "SummaryPlainText.h"

#include <QCommandLineParser>
#include <QGuiApplication>

namespace qelctl {

namespace {

// A single static instance is used, so the option registered in addOptions is the same object that
// run tests with isSet.
const QCommandLineOption& summaryOption()
{
    static const QCommandLineOption option(
        QStringLiteral("summary"),
        QStringLiteral("print the configuration as the loader's summary (secrets masked unless --show-secrets)"));
    return option;
}

const QCommandLineOption& summaryPdfOption()
{
    static const QCommandLineOption option(QStringLiteral("summary-pdf"),
                                           QStringLiteral("write the loader's summary as an A4 PDF file"),
                                           QStringLiteral("FILE"));
    return option;
}

const QCommandLineOption& templateOption()
{
    static const QCommandLineOption option(
        QStringLiteral("template"), QStringLiteral("save the configuration as this template instead of printing it"),
        QStringLiteral("OUT.tpl"));
    return option;
}

} // namespace

// Registers the read-only options together with the device, configuration and writable-directory
// options that start and prepare read.
void ReadCommand::addOptions(QCommandLineParser& parser) const
{
    parser.addOption(templateOption());
    parser.addOption(summaryOption());
    parser.addOption(summaryPdfOption());
    parser.addOption(showSecretsOption());
    parser.addOption(jsonOption());
    addJobOptions(parser);
}

int ReadCommand::run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
                     QTextStream& err)
{
    // The read command takes no positional arguments.
    if (!argumentsFit(arguments, {}, err))
        return UsageError;
    // Checked before the module is read: a read-out is not spent on a file that cannot be saved.
    for (const QCommandLineOption* output : {&templateOption(), &summaryPdfOption()}) {
        if (!options.isSet(*output))
            continue;
        // The first unusable path ends the command, so a second bad path is not reported in the
        // same run.
        if (const std::optional<QString> problem = outputPathProblem(options.value(*output))) {
            err << label() << ": " << *problem << "\n";
            return DeviceOrFileError;
        }
    }
    // The path is captured up front so the template branch below can test and use one optional.
    const std::optional<QString> templatePath =
        options.isSet(templateOption()) ? std::optional(options.value(templateOption())) : std::nullopt;
    const bool showSecrets = options.isSet(showSecretsOption());
    // qobject_cast gives null when the application object is only a QCoreApplication, and PDF
    // output needs the graphical one. This is checked before start, so the module is never opened
    // for a run that cannot succeed.
    if (options.isSet(summaryPdfOption()) && !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        err << label() << ": --summary-pdf needs the program's graphical application object\n";
        return UsageError;
    }
    int exitCode = Success;
    // On failure, start has already written the reason to err and set exitCode.
    std::unique_ptr<Job> job = start(options, err, &exitCode);
    if (!job)
        return exitCode;

    // --template wins over --summary and --json: with --json, the document then holds only the
    // module and the template path, not the configuration.
    if (templatePath) {
        const qel::lang::Language* language = job->context.languages().current();
        QString error;
        // The flag panel is stored into its selected user before saving, as configurationLines
        // does, so the file matches what the other outputs would show.
        job->loader->controller().userPanel().storeSelected();
        // An empty language name is passed when no language is current.
        if (!qel::config::TemplateFile::save(*templatePath, job->model, language ? language->name : QByteArray(),
                                             job->context.passPhrase(qel::config::Setting::TemplatePassPhrase), '.',
                                             &error)) {
            err << label() << ": cannot save the template: " << error << "\n";
            return DeviceOrFileError;
        }
        // The file is already on disk at this point, but an exchange that does not end still makes
        // the command fail.
        if (!finishExchange(*job, err))
            return DeviceOrFileError;
        if (options.isSet(jsonOption())) {
            QJsonObject document = jsonDocument(QStringLiteral("read"), Success);
            document.insert(QStringLiteral("module"), moduleJson(*job));
            document.insert(QStringLiteral("template"), *templatePath);
            writeJson(out, document);
        } else {
            out << "saved " << *templatePath << "\n";
        }
        return Success;
    }
    // --summary and --summary-pdf can be given together; writeSummary handles both and finishes
    // the exchange itself.
    if (options.isSet(summaryOption()) || options.isSet(summaryPdfOption()))
        return writeSummary(*job, options, out, err);
    if (options.isSet(jsonOption())) {
        QJsonObject configuration;
        // File-only keys are left out. The value is the line after "key=": for "Volume=7" the key
        // has 6 bytes, so mid(7) gives "7". printableValue masks that value when it is secret.
        for (const QByteArray& line : configurationLines(*job)) {
            const QByteArray key = qel::config::TemplateLines::keyOf(line);
            if (!qel::loader::WriteVerification::fileOnlyKey(key))
                configuration.insert(
                    QString::fromLatin1(key),
                    jsonSettingValue(key, printableValue(*job, key, line.mid(key.size() + 1), showSecrets)));
        }
        // The read-out is complete; an exchange that does not end is an error with the message on err.
        if (!finishExchange(*job, err))
            return DeviceOrFileError;
        QJsonObject document = jsonDocument(QStringLiteral("read"), Success);
        document.insert(QStringLiteral("module"), moduleJson(*job));
        document.insert(QStringLiteral("configuration"), configuration);
        writeJson(out, document);
        return Success;
    }
    // Plain output: one header line for the module, then every configuration line except
    // Loader_Version, with secret values masked.
    qel::TQEL2& link = job->session->link();
    out << "module: " << qel::text::printable(link.productString())
        << " SN:" << qel::text::printable(link.serialString()) << ", firmware " << link.firmwareVersion()
        << (link.settingsLocked() ? ", settings locked" : "") << "\n";
    for (const QByteArray& line : configurationLines(*job)) {
        if (qel::config::TemplateLines::keyOf(line) != "Loader_Version")
            out << printable(*job, line, showSecrets) << "\n";
    }
    // The printed lines are flushed before finishing the exchange, so they come out ahead of any
    // error it writes to err.
    out.flush();
    return finishExchange(*job, err) ? Success : DeviceOrFileError;
}

// Builds the summary from the model with captions in the current language and code page. It writes
// the PDF first, then the text. A PDF failure is remembered but the text is still printed and the
// exchange still finished. A failed finish outranks the PDF's exit code.
int ReadCommand::writeSummary(Job& job, const QCommandLineParser& options, QTextStream& out, QTextStream& err)
{
    // Stores the flag panel into the selected user so the summary reflects it, as the template and
    // JSON paths do.
    job.loader->controller().userPanel().storeSelected();
    const qel::lang::LanguageContext& languages = job.context.languages();
    const qel::config::LanguageFileCaptions captions(languages.current(), languages.currentCodePage());
    qel::config::SummaryOptions summaryOptions;
    summaryOptions.showSecrets = options.isSet(showSecretsOption());
    summaryOptions.codePage = languages.currentCodePage();
    const qel::config::SummaryDocument summary = qel::config::buildSummary(job.model, captions, summaryOptions);

    qel::TQEL2& link = job.session->link();
    qel::config::SummaryModule module{qel::text::printable(link.productString()),
                                      qel::text::printable(link.serialString()), link.firmwareVersion(),
                                      QDate::currentDate()};
    int exitCode = Success;
    if (options.isSet(summaryPdfOption())) {
        const QString path = options.value(summaryPdfOption());
        QString error;
        if (qel::config::writeSummaryPdf(summary, path, module, &error)) {
            // The confirmation goes to err so that out holds only the summary text when --summary
            // is also given.
            err << label() << ": summary saved as " << path << "\n";
        } else {
            err << label() << ": cannot write the summary " << path << ": " << error << "\n";
            exitCode = DeviceOrFileError;
        }
    }
    if (options.isSet(summaryOption())) {
        out << qel::config::summaryTitle(module.product) << "\n"
            << qel::config::summaryHeaderLine(module) << "\n\n"
            << qel::config::summaryPlainText(summary);
        out.flush();
    }
    // This is reached even after a PDF failure, so the exchange ends in every case.
    if (!finishExchange(job, err))
        return DeviceOrFileError;
    return exitCode;
}

} // namespace qelctl
