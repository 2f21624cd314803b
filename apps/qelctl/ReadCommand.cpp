#include "ReadCommand.h"

#include "LoaderSettings.h"
#include "TQEL2.h"
#include "TemplateFile.h"

namespace qelctl {

int ReadCommand::execute(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QStringList args = arguments;
    bool missing = false;
    const std::optional<QString> templatePath = takeValueOption(args, QStringLiteral("--template"), &missing);
    const bool showSecrets = takeFlag(args, QStringLiteral("--show-secrets"));
    if (missing) {
        err << label() << ": --template needs a file name\n";
        return UsageError;
    }
    int exitCode = Success;
    std::unique_ptr<Job> job = start(args, err, &exitCode);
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
        return Success;
    }
    qel::TQEL2& link = job->session->link();
    out << "module: " << QString::fromLatin1(link.ProductString()) << " SN:" << QString::fromLatin1(link.SerialString())
        << ", firmware " << link.FirmwareVersion() << (link.SettingsLocked() ? ", settings locked" : "") << "\n";
    for (const QByteArray& line : configurationLines(*job)) {
        if (keyOf(line) != "Loader_Version")
            out << printable(*job, line, showSecrets) << "\n";
    }
    out.flush();
    return Success;
}

} // namespace qelctl
