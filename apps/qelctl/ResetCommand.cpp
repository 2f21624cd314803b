#include "ResetCommand.h"

namespace qelctl {

namespace {

constexpr int InputTextPhrase = 23;

} // namespace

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
    QList<QByteArray> written;
    QObject::connect(&job->loader->controller(), &qel::loader::LoaderController::readOutStarted,
                     &job->loader->controller(), [&] {
                         if (written.isEmpty())
                             written = configurationLines(*job);
                     });
    QString error;
    if (!job->loader->factoryReset(&error)) {
        err << label() << ": " << error << "\n";
        return DeviceOrFileError;
    }
    // What the reset sent: the configuration's factory values, and input texts that it sends without
    // storing them. The encryption keys are not part of the reset; the module keeps its own.
    QList<QByteArray> keys;
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QByteArray key = keyOf(written[i]);
        if (key.startsWith("InputSMSPhrase"))
            written[i] =
                key + '=' + job->context.languages().phrase(InputTextPhrase) + QByteArray::number(key.back() - '0' + 1);
        if (!key.startsWith("EncryptionKey"))
            keys << key;
    }
    const QList<QByteArray> now = configurationLines(*job);
    const QList<QByteArray> different = differences(written, now, keys);
    for (const QByteArray& key : different) {
        out << "differs: " << printable(*job, key + '=' + valueOf(written, key), false) << " (reset), "
            << printable(*job, key + '=' + valueOf(now, key), false) << " (module)\n";
    }
    out << "factory settings written" << (job->model.settingsLocked() ? " (channel settings locked, kept)" : "") << ", "
        << different.size() << " items differ\n";
    out.flush();
    return different.isEmpty() ? Success : VerificationMismatch;
}

} // namespace qelctl
