#include "WriteCommand.h"

#include "EncryptedLineFile.h"
#include "LoaderSettings.h"
#include "TemplateFile.h"

#include <QCommandLineParser>

namespace qelctl {

namespace {

// Lines that name the file, not the module.
const QList<QByteArray> FileOnlyKeys = {"Language", "Loader_Version"};

const QCommandLineOption& unlockOption()
{
    static const QCommandLineOption option(
        QStringLiteral("unlock"), QStringLiteral("unlock the module's locked GPRS settings with this password first"),
        QStringLiteral("P"));
    return option;
}

} // namespace

void WriteCommand::addOptions(QCommandLineParser& parser) const
{
    parser.addPositionalArgument(QStringLiteral("TEMPLATE"), QStringLiteral("the template to write (.tpl)"));
    parser.addOption(unlockOption());
    addJobOptions(parser);
}

int WriteCommand::run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
                      QTextStream& err)
{
    if (!argumentsFit(arguments, {QStringLiteral("TEMPLATE")}, err))
        return UsageError;
    const QString templatePath = arguments.first();
    const std::optional<QString> unlockPassword =
        options.isSet(unlockOption()) ? std::optional(options.value(unlockOption())) : std::nullopt;
    // The template is read before the module is touched; it is applied after the read-out.
    const ConfigCommandContext fileContext(options);
    const qel::config::EncryptedLineFile::ReadResult file = qel::config::EncryptedLineFile::read(
        templatePath, fileContext.passPhrase(qel::config::Setting::TemplatePassPhrase));
    if (!file.ok) {
        err << label() << ": " << file.error << "\n";
        return DeviceOrFileError;
    }
    int exitCode = Success;
    std::unique_ptr<Job> job = start(options, err, &exitCode);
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
