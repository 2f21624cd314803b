#include "ReadCommand.h"

#include "JsonOption.h"
#include "LoaderSettings.h"
#include "ShowSecretsOption.h"
#include "TQEL2.h"
#include "TemplateFile.h"

#include <QCommandLineParser>

namespace qelctl {

namespace {

const QCommandLineOption& templateOption()
{
    static const QCommandLineOption option(
        QStringLiteral("template"), QStringLiteral("save the configuration as this template instead of printing it"),
        QStringLiteral("OUT.tpl"));
    return option;
}

} // namespace

void ReadCommand::addOptions(QCommandLineParser& parser) const
{
    parser.addOption(templateOption());
    parser.addOption(showSecretsOption());
    parser.addOption(jsonOption());
    addJobOptions(parser);
}

int ReadCommand::run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
                     QTextStream& err)
{
    if (!argumentsFit(arguments, {}, err))
        return UsageError;
    const std::optional<QString> templatePath =
        options.isSet(templateOption()) ? std::optional(options.value(templateOption())) : std::nullopt;
    const bool showSecrets = options.isSet(showSecretsOption());
    int exitCode = Success;
    std::unique_ptr<Job> job = start(options, err, &exitCode);
    if (!job)
        return exitCode;

    if (templatePath) {
        const qel::lang::tkalba* language = job->context.languages().current();
        QString error;
        job->loader->controller().userPanel().storeSelected();
        if (!qel::config::TemplateFile::save(*templatePath, job->model, language ? language->Name : QByteArray(),
                                             job->context.passPhrase(qel::config::Setting::TemplatePassPhrase), '.',
                                             &error)) {
            err << label() << ": cannot save the template: " << error << "\n";
            return DeviceOrFileError;
        }
        out << "saved " << *templatePath << "\n";
        return finishExchange(*job, err) ? Success : DeviceOrFileError;
    }
    if (options.isSet(jsonOption())) {
        QJsonObject configuration;
        for (const QByteArray& line : configurationLines(*job)) {
            const QByteArray key = keyOf(line);
            if (!qel::loader::WriteVerification::fileOnlyKey(key))
                configuration.insert(QString::fromLatin1(key),
                                     printableValue(*job, key, line.mid(key.size() + 1), showSecrets));
        }
        const bool done = finishExchange(*job, err);
        writeJson(out, {{QStringLiteral("command"), QStringLiteral("read")},
                        {QStringLiteral("module"), moduleJson(*job)},
                        {QStringLiteral("result"), done ? QStringLiteral("read") : QStringLiteral("incomplete")},
                        {QStringLiteral("configuration"), configuration}});
        return done ? Success : DeviceOrFileError;
    }
    qel::TQEL2& link = job->session->link();
    out << "module: " << QString::fromLatin1(link.ProductString()) << " SN:" << QString::fromLatin1(link.SerialString())
        << ", firmware " << link.FirmwareVersion() << (link.SettingsLocked() ? ", settings locked" : "") << "\n";
    for (const QByteArray& line : configurationLines(*job)) {
        if (keyOf(line) != "Loader_Version")
            out << printable(*job, line, showSecrets) << "\n";
    }
    out.flush();
    return finishExchange(*job, err) ? Success : DeviceOrFileError;
}

} // namespace qelctl
