#include "ReadingCommand.h"

#include "CidDescriptionFile.h"
#include "DataPaths.h"
#include "LoaderSettings.h"
#include "TQEL2.h"
#include "TemplateFile.h"

#include <QCommandLineParser>

#include <cstdio>
#include <unistd.h>

namespace qelctl {

namespace {

constexpr char Mask[] = "********";

} // namespace

void ReadingCommand::addJobOptions(QCommandLineParser& parser)
{
    addDeviceOptions(parser);
    ConfigCommandContext::addOptions(parser);
}

std::unique_ptr<ReadingCommand::Job> ReadingCommand::start(const QCommandLineParser& parsed, QTextStream& err,
                                                           int* exitCode)
{
    auto job = std::make_unique<Job>(parsed);
    if (auto problem = readDeviceOptions(parsed, job->device)) {
        *exitCode = usageError(err, *problem);
        return nullptr;
    }
    QString error;
    if (!job->context.loadLanguages(&error)) {
        err << label() << ": " << error << "\n";
        *exitCode = DeviceOrFileError;
        return nullptr;
    }
    const qel::config::LoaderSettings settings = job->context.settings();
    const qel::config::CidLoadResult cid =
        qel::config::CidDescriptionFile::load(job->context.dataFile(QStringLiteral("CID_Descriptions.txt")));
    if (!cid.ok()) {
        err << label() << ": " << cid.error << "\n";
        *exitCode = DeviceOrFileError;
        return nullptr;
    }
    job->model.setCidDescriptions(cid.descriptions);
    job->model.context().setPstnOptionVisible(settings.value(qel::config::Setting::Pstn) == "1");

    qel::loader::LoaderOptions options;
    options.writableDir = qel::config::DataPaths::forApplication().writableDir();
    options.settingsFile = settings.file().path();
    options.logPassPhrase = settings.value(qel::config::Setting::LogPassPhrase);
    options.factoryAccessPin = settings.value(qel::config::Setting::FactoryAccessPin);
    options.text = qel::loader::LoaderText::fromContext(job->context.languages());

    // The loader's control is bound to the link before the link looks for the module.
    job->session = std::make_unique<DeviceSession>(job->device);
    if (const std::optional<QString> problem = job->session->pathProblem()) {
        err << label() << ": " << *problem << "\n";
        *exitCode = DeviceOrFileError;
        return nullptr;
    }
    job->loader = std::make_unique<qel::loader::HeadlessSession>(&job->session->link(), &job->model, options,
                                                                 job->device.password);
    if (isatty(fileno(stderr))) {
        job->loader->setProgress([&err](const QString& what, int done, int total) {
            if (total > 0)
                err << "\r" << what << ": " << done << " of " << total << "   ";
            else
                err << "\r" << QString(40, QLatin1Char(' ')) << "\r";
            err.flush();
        });
    }
    if (!job->loader->connectAndRead(job->device.connectTimeoutMs, &error)) {
        err << label() << ": " << error << "\n";
        *exitCode = DeviceOrFileError;
        return nullptr;
    }
    return job;
}

QList<QByteArray> ReadingCommand::configurationLines(Job& job)
{
    // As the window's "Save New Template": the flag panel is stored into the user it shows first.
    job.loader->controller().userPanel().storeSelected();
    const qel::lang::tkalba* language = job.context.languages().current();
    return qel::config::TemplateFile::buildLines(job.model, language ? language->Name : QByteArray());
}

QByteArray ReadingCommand::keyOf(const QByteArray& line)
{
    const qsizetype eq = line.indexOf('=');
    return eq < 0 ? line : line.left(eq);
}

QByteArray ReadingCommand::valueOf(const QList<QByteArray>& lines, const QByteArray& key)
{
    for (const QByteArray& line : lines) {
        if (keyOf(line) == key)
            return line.mid(key.size() + 1);
    }
    return {};
}

QString ReadingCommand::printable(Job& job, const QByteArray& line, bool showSecrets)
{
    const QByteArray key = keyOf(line);
    const QByteArray value = line.mid(key.size() + 1);
    if (!showSecrets && !value.isEmpty() && qel::config::TemplateFile::isSecretKey(key))
        return job.context.toUnicode(key) + QLatin1Char('=') + QLatin1String(Mask);
    return job.context.toUnicode(line);
}

QList<QByteArray> ReadingCommand::differences(const QList<QByteArray>& expected, const QList<QByteArray>& actual,
                                              const QList<QByteArray>& keys)
{
    QList<QByteArray> out;
    for (const QByteArray& line : expected) {
        const QByteArray key = keyOf(line);
        if (!keys.isEmpty() && !keys.contains(key))
            continue;
        if (valueOf(actual, key) != line.mid(key.size() + 1))
            out << key;
    }
    return out;
}

} // namespace qelctl
