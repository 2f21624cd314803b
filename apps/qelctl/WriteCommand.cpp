#include "WriteCommand.h"

#include "EncryptedLineFile.h"
#include "LoaderSettings.h"
#include "TemplateFile.h"

namespace qelctl {

namespace {

// Lines that name the file, not the module.
const QList<QByteArray> FileOnlyKeys = {"Language", "Loader_Version"};

} // namespace

int WriteCommand::execute(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QStringList args = arguments;
    bool missing = false;
    const std::optional<QString> unlockPassword = takeValueOption(args, QStringLiteral("--unlock"), &missing);
    if (missing) {
        err << label() << ": --unlock needs the password\n";
        return UsageError;
    }
    // The template is the one argument that is not an option.
    QString templatePath;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (isValueOption(args[i])) {
            ++i;
        } else if (!args[i].startsWith(QLatin1String("--"))) {
            templatePath = args.takeAt(i);
            break;
        }
    }
    if (templatePath.isEmpty()) {
        err << "usage: qelctl write TEMPLATE [--password P] [--unlock P] [--emulate PRODUCT | --hid-socket PATH]\n";
        return UsageError;
    }
    // The template is read before the module is touched; it is applied after the read-out.
    QStringList contextArgs = args;
    const ConfigCommandContext fileContext(contextArgs);
    const qel::config::EncryptedLineFile::ReadResult file = qel::config::EncryptedLineFile::read(
        templatePath, fileContext.passPhrase(qel::config::Setting::TemplatePassPhrase));
    if (!file.ok) {
        err << label() << ": " << file.error << "\n";
        return DeviceOrFileError;
    }
    int exitCode = Success;
    std::unique_ptr<Job> job = start(args, err, &exitCode);
    if (!job)
        return exitCode;
    QString error;
    if (unlockPassword && !job->loader->unlock(unlockPassword->toLatin1(), &error)) {
        err << label() << ": " << error << "\n";
        return DeviceOrFileError;
    }

    // The keys the template carries are the ones verified.
    QList<QByteArray> keys;
    for (const QByteArray& line : file.lines) {
        const QByteArray key = keyOf(line);
        if (!FileOnlyKeys.contains(key))
            keys << key;
    }
    qel::config::TemplateLanguages languages;
    for (const qel::lang::tkalba& language : job->context.languages().table())
        languages.names << language.Name;
    languages.switchTo = [&job](int i) {
        job->context.languages().selectLanguage(job->context.languages().table().at(i).Name);
    };
    const qel::config::TemplateLoadResult loaded =
        qel::config::TemplateFile::apply(file.lines, job->model, languages, &job->loader->controller().userPanel());
    if (!loaded.ok()) {
        err << label() << ": " << QString::fromLocal8Bit(loaded.message(job->context.phrases())) << " " << loaded.detail
            << "\n";
        return DeviceOrFileError;
    }
    job->loader->controller().markTemplateLoaded();

    bool checkFailed = false;
    QList<QByteArray> written;
    QObject::connect(&job->loader->controller(), &qel::loader::LoaderController::readOutStarted,
                     &job->loader->controller(), [&] {
                         // The read-back starts once everything was written: this is what was sent.
                         if (written.isEmpty())
                             written = configurationLines(*job);
                     });
    if (!job->loader->fullWrite(&error, &checkFailed)) {
        err << label() << ": " << error << "\n";
        return checkFailed ? UsageError : DeviceOrFileError;
    }
    const QList<QByteArray> now = configurationLines(*job);
    const QList<QByteArray> different = differences(written, now, keys);
    for (const QByteArray& key : different) {
        out << "differs: " << printable(*job, key + '=' + valueOf(written, key), false) << " (template), "
            << printable(*job, key + '=' + valueOf(now, key), false) << " (module)\n";
    }
    out << "written " << templatePath << ": " << keys.size() << " items verified, " << different.size() << " differ\n";
    out.flush();
    return different.isEmpty() ? Success : VerificationMismatch;
}

} // namespace qelctl
