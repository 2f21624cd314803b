/*
 * Holds the machinery shared by the read, write and reset commands. prepare builds a Job by
 * reading the device options, settings, languages and CID descriptions and turning the settings
 * into loader options. It then binds a HeadlessSession to either its own DeviceSession or a shared
 * one. start adds the wait for the module, a connection check and the first connectAndRead. The
 * remaining helpers turn the Job's model into template lines, masked printable text, JSON and the
 * form used for write verification. The Job's destructor ends the exchange before its loader is
 * destroyed.
 */
#include "ReadingCommand.h"

#include "CidDescriptionFile.h"
#include "DataPaths.h"
#include "EncryptedLineFile.h"
#include "LanguageFileCaptions.h"
#include "LoaderOptionsFromSettings.h"
#include "LoaderSettings.h"
#include "ModuleScan.h"
#include "ModuleSettings.h"
#include "PrintableText.h"
#include "TQEL2.h"
#include "TemplateFile.h"
#include "TemplateLines.h"
#include "WritableDirOption.h"

#include <QCommandLineParser>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace qelctl {

// A Job without a loader, as left by a failed prepare, skips this entirely. The loader is reset
// explicitly here, so it goes while the session and model it points to still exist.
ReadingCommand::Job::~Job()
{
    if (loader && !loader->finishExchange(nullptr)) {
        // What the module did not take would run the control's actions after it is gone: dropped.
        session->link().setClosing(true);
        session->link().setClosing(false);
    }
    loader.reset();
}

// These are the options prepare and start read, so every subclass that calls start must register
// them.
void ReadingCommand::addJobOptions(QCommandLineParser& parser)
{
    addDeviceOptions(parser);
    ConfigCommandContext::addOptions(parser);
    parser.addOption(writableDirOption());
}

// The order of steps is prepare, wait for the module, confirm it is still connected, then
// connectAndRead within the device's connect timeout. Each failure writes one line to err, sets
// DeviceOrFileError and drops the Job.
std::unique_ptr<ReadingCommand::Job> ReadingCommand::start(const QCommandLineParser& parsed, QTextStream& err,
                                                           int* exitCode)
{
    std::unique_ptr<Job> job = prepare(parsed, err, exitCode);
    if (!job)
        return nullptr;
    QString error;
    // The same wait and messages as every command (the loader's control reads the module once it is there).
    if (!job->session->waitForModule(&error, DeviceSession::terminal(err))) {
        err << label() << ": " << error << "\n";
        *exitCode = DeviceOrFileError;
        return nullptr;
    }
    // The wait can succeed and the module can still vanish just after it; connectAndRead is not
    // tried on a closed link.
    if (!job->session->link().isConnected()) {
        err << label() << ": the module went away right after it appeared\n";
        *exitCode = DeviceOrFileError;
        return nullptr;
    }
    if (!job->loader->connectAndRead(job->device.connectTimeoutMs, &error)) {
        err << label() << ": " << error << "\n";
        *exitCode = DeviceOrFileError;
        return nullptr;
    }
    return job;
}

// The steps run in this order: the device options (a usage error), then the settings, the
// languages and the CID description file (each a DeviceOrFileError). Next come the loader options,
// the session and the loader. On the first failure the half-built Job is destroyed, and with no
// loader yet its destructor does nothing.
std::unique_ptr<ReadingCommand::Job> ReadingCommand::prepare(const QCommandLineParser& parsed, QTextStream& err,
                                                             int* exitCode, DeviceSession* shared)
{
    auto job = std::make_unique<Job>(parsed);
    if (auto problem = readDeviceOptions(parsed, job->device)) {
        *exitCode = usageError(err, *problem);
        return nullptr;
    }
    if (const std::optional<QString> problem = job->context.settingsProblem()) {
        err << label() << ": " << *problem << "\n";
        *exitCode = DeviceOrFileError;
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
    // The PSTN option is shown only when the setting is exactly "1".
    job->model.context().setPstnOptionVisible(settings.value(qel::config::Setting::Pstn) == "1");

    qel::loader::LoaderOptions options = qel::loader::loaderOptionsFromSettings(settings);
    options.writableDir = writableDir(parsed);
    // The history's pass phrase: --pass-phrase, else the setting.
    options.templatePassPhrase = job->context.passPhrase(qel::config::Setting::TemplatePassPhrase);
    // The lambda keeps a pointer to the Job's context, so each call sees the language current at
    // that moment. It must not outlive the Job.
    options.languageName = [context = &job->context] {
        const qel::lang::Language* language = context->languages().current();
        return language ? language->name : QByteArray();
    };
    options.text = qel::loader::LoaderText::fromContext(job->context.languages());

    // The loader's control is bound to the link before the link looks for the module.
    // A shared link was checked by its owner: between two modules its peer may be away for a while.
    if (!shared) {
        // chooseModule returns an exit code only when the command must stop; nullopt means go on.
        if (const std::optional<int> code = chooseModule(job->device, label(), err)) {
            *exitCode = *code;
            return nullptr;
        }
        job->ownSession = std::make_unique<DeviceSession>(job->device);
        if (const std::optional<QString> problem = job->ownSession->pathProblem()) {
            err << label() << ": " << *problem << "\n";
            *exitCode = DeviceOrFileError;
            return nullptr;
        }
        // From here on, own and shared sessions are handled the same way through job->session.
        shared = job->ownSession.get();
    }
    job->session = shared;
    job->loader = std::make_unique<qel::loader::HeadlessSession>(&job->session->link(), &job->model, options,
                                                                 job->device.password);
    // Progress is shown only when stderr is a terminal. The lambda holds err by reference, so err
    // must outlive the loader. For example, ("reading", 12, 340) redraws the line as "reading: 12
    // of 340"; a total of 0 blanks 40 columns and returns the cursor.
    if (isatty(fileno(stderr))) {
        job->loader->setProgress([&err](const QString& what, int done, int total) {
            if (total > 0)
                err << "\r" << what << ": " << done << " of " << total << "   ";
            else
                err << "\r" << QString(40, QLatin1Char(' ')) << "\r";
            err.flush();
        });
    }
    return job;
}

const QCommandLineOption& ReadingCommand::requireHistoryOption()
{
    static const QCommandLineOption option(
        QStringLiteral("require-history"),
        QStringLiteral("fail (exit 2) when the change history of the write cannot be kept; without it that is a "
                       "warning"));
    return option;
}

// An empty history failure leaves exitCode as it is. Otherwise a warning is written, and
// --require-history changes only a Success into DeviceOrFileError. A VerificationMismatch, for
// example, is kept so the more specific result is not hidden.
int ReadingCommand::historyOutcome(Job& job, const QCommandLineParser& options, QTextStream& err, int exitCode) const
{
    const QString failure = job.loader->controller().historyFailure();
    if (failure.isEmpty())
        return exitCode;
    err << label() << ": warning: " << failure << "\n";
    err.flush();
    return options.isSet(requireHistoryOption()) && exitCode == Success ? DeviceOrFileError : exitCode;
}

// Only the loader's message is written, prefixed with the command's label; callers choose the exit
// code.
bool ReadingCommand::finishExchange(Job& job, QTextStream& err) const
{
    QString error;
    if (job.loader->finishExchange(&error))
        return true;
    err << label() << ": " << error << "\n";
    err.flush();
    return false;
}

// Template lines in the current language, or with an empty language name when none is current.
QList<QByteArray> ReadingCommand::configurationLines(Job& job)
{
    // As the window's "Save New Template": the flag panel is stored into the user it shows first.
    job.loader->controller().userPanel().storeSelected();
    const qel::lang::Language* language = job.context.languages().current();
    return qel::config::TemplateFile::buildLines(job.model, language ? language->name : QByteArray());
}

// Builds its own ConfigCommandContext from the options, so a template can be read and rejected
// before any Job or module exists.
std::optional<QList<QByteArray>> ReadingCommand::readTemplate(const QCommandLineParser& options, const QString& path,
                                                              QTextStream& err) const
{
    const ConfigCommandContext context(options);
    if (const std::optional<QString> problem = context.settingsProblem()) {
        err << label() << ": " << *problem << "\n";
        return std::nullopt;
    }
    const qel::config::EncryptedLineFile::ReadResult file =
        qel::config::EncryptedLineFile::read(path, context.passPhrase(qel::config::Setting::TemplatePassPhrase));
    if (!file.ok) {
        err << label() << ": " << file.error << "\n";
        return std::nullopt;
    }
    return file.lines;
}

// The language names are collected in table order, and switchTo indexes the same table, so index i
// names the same language in both. On failure the message is converted from the local 8-bit
// encoding; the explanation follows it, or the raw detail when the explanation is empty.
bool ReadingCommand::applyTemplate(Job& job, const QList<QByteArray>& lines, QTextStream& err) const
{
    qel::config::TemplateLanguages languages;
    for (const qel::lang::Language& language : job.context.languages().table())
        languages.names << language.name;
    languages.switchTo = [&job](int i) {
        job.context.languages().selectLanguage(job.context.languages().table().at(i).name);
    };
    const qel::config::TemplateLoadResult loaded =
        qel::config::TemplateFile::apply(lines, job.model, languages, &job.loader->controller().userPanel());
    if (!loaded.ok()) {
        const QString why = loaded.explanation(job.context.widePhrases());
        err << label() << ": " << QString::fromLocal8Bit(loaded.message(job.context.phrases())) << " "
            << (why.isEmpty() ? loaded.detail : why) << "\n";
        return false;
    }
    job.loader->controller().markTemplateLoaded();
    return true;
}

// File-only keys are dropped, the same filter read --json uses, so only keys the module stores
// remain.
QList<QByteArray> ReadingCommand::templateKeys(const QList<QByteArray>& lines)
{
    QList<QByteArray> keys;
    for (const QByteArray& line : lines) {
        const QByteArray key = qel::config::TemplateLines::keyOf(line);
        if (!qel::loader::WriteVerification::fileOnlyKey(key))
            keys << key;
    }
    return keys;
}

// configurationLines stores the flag panel first, so both forms reflect the model after that
// store.
qel::loader::ConfigForm ReadingCommand::heldForm(Job& job)
{
    return {configurationLines(job),
            qel::loader::WriteVerification::moduleForm(job.model, job.loader->controller().options().text)};
}

// Builds a whole line so the masking rule in printable applies, then strips "key=" using the key's
// length after conversion. For example, key "PIN" with value "1234" becomes "PIN=" plus the mask,
// and mid(4) leaves only the mask.
QString ReadingCommand::printableValue(Job& job, const QByteArray& key, const QByteArray& value, bool showSecrets)
{
    return printable(job, key + '=' + value, showSecrets).mid(job.context.toUnicode(key).size() + 1);
}

// The captions sit in a shared_ptr owned by the returned function, so they stay alive as long as
// any copy of it.
qel::config::ControlCaption ReadingCommand::controlCaptions(Job& job)
{
    const qel::lang::LanguageContext& languages = job.context.languages();
    const auto captions =
        std::make_shared<qel::config::LanguageFileCaptions>(languages.current(), languages.currentCodePage());
    return [captions](const QString& objectName) { return captions->caption(objectName); };
}

QJsonObject ReadingCommand::moduleJson(Job& job)
{
    qel::TQEL2& link = job.session->link();
    return {{QStringLiteral("product"), qel::text::printable(link.productString())},
            {QStringLiteral("serial"), qel::text::printable(link.serialString())},
            {QStringLiteral("firmware"), link.firmwareVersion()},
            {QStringLiteral("settingsLocked"), link.settingsLocked()}};
}

// A secret key with an empty value is not masked, so an unset secret prints as "key=". Otherwise
// the whole line is converted through the context's code page.
QString ReadingCommand::printable(Job& job, const QByteArray& line, bool showSecrets)
{
    const QByteArray key = qel::config::TemplateLines::keyOf(line);
    const QByteArray value = line.mid(key.size() + 1);
    if (!showSecrets && !value.isEmpty() && qel::config::TemplateFile::isSecretKey(key))
        return job.context.toUnicode(key) + QLatin1Char('=') + QLatin1String(qel::config::SecretMask);
    return job.context.toUnicode(line);
}

} // namespace qelctl
