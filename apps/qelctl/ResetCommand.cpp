#include "ResetCommand.h"

#include "WriteSequences.h"

namespace qelctl {

int ResetCommand::execute(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QStringList args = arguments;
    // The command line's form of the loader's confirmation question.
    if (!takeFlag(args, QStringLiteral("--yes"))) {
        err << label() << ": this sets every setting of the module to its factory value; confirm with --yes\n";
        return UsageError;
    }
    int exitCode = Success;
    std::unique_ptr<Job> job = start(args, err, &exitCode);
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
