#include "ResetCommand.h"

#include "WriteSequences.h"

#include <QCommandLineParser>

namespace qelctl {

namespace {

// The command line's form of the loader's confirmation question.
const QCommandLineOption& yesOption()
{
    static const QCommandLineOption option(QStringLiteral("yes"),
                                           QStringLiteral("confirm that every setting goes back to its factory value"));
    return option;
}

} // namespace

void ResetCommand::addOptions(QCommandLineParser& parser) const
{
    parser.addOption(yesOption());
    addJobOptions(parser);
}

int ResetCommand::run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
                      QTextStream& err)
{
    if (!argumentsFit(arguments, {}, err))
        return UsageError;
    if (!options.isSet(yesOption()))
        return usageError(err, QStringLiteral("this sets every setting of the module to its factory value; confirm "
                                              "with --yes"));
    int exitCode = Success;
    std::unique_ptr<Job> job = start(options, err, &exitCode);
    if (!job)
        return exitCode;
    // The read-back starts once everything was sent: the configuration, with the records that the reset
    // sends without storing them, is what the module should now hold.
    QList<QByteArray> written;
    qel::loader::LoaderController& controller = job->loader->controller();
    QObject::connect(&controller, &qel::loader::LoaderController::readOutStarted, &controller, [&] {
        if (!written.isEmpty())
            return;
        qel::loader::WriteSequences::storeResetRecords(job->model, controller.options().text);
        written = configurationLines(*job);
    });
    QString error;
    if (!job->loader->factoryReset(&error)) {
        err << label() << ": " << error << "\n";
        return DeviceOrFileError;
    }
    // The encryption keys are not part of the reset; the module keeps its own.
    QList<QByteArray> keys;
    for (const QByteArray& line : written) {
        const QByteArray key = keyOf(line);
        if (!key.startsWith("EncryptionKey"))
            keys << key;
    }
    const QList<QByteArray> now = configurationLines(*job);
    const QList<QByteArray> different = differences(written, now, keys);
    for (const QByteArray& key : different) {
        out << "differs: " << printable(*job, key + '=' + valueOf(written, key), false) << " (reset), "
            << printable(*job, key + '=' + valueOf(now, key), false) << " (module)\n";
    }
    out << "factory settings written"
        << (job->model.context().settingsLocked() ? " (channel settings locked, kept)" : "") << ", " << different.size()
        << " items differ\n";
    out.flush();
    return different.isEmpty() ? Success : VerificationMismatch;
}

} // namespace qelctl
