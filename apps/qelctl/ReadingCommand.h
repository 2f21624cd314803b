#pragma once
// Base of the commands that do the loader's jobs on a module (read, write, reset): the device and
// configuration options, the module opened and identified by the loader's control, the first full
// read-out into a configuration model, a progress line on a terminal, and the configuration printed as
// its template lines (secrets masked).

#include "Command.h"
#include "ConfigCommandContext.h"
#include "ConfigModel.h"
#include "DeviceOptions.h"
#include "DeviceSession.h"
#include "FlagBitNames.h"
#include "HeadlessSession.h"
#include "WriteVerification.h"

#include <QJsonObject>

#include <memory>

namespace qelctl {

class ReadingCommand : public Command
{
protected:
    struct Job
    {
        explicit Job(const QCommandLineParser& options) : context(options) {}
        ConfigCommandContext context;
        DeviceOptions device;
        std::unique_ptr<DeviceSession> ownSession;
        DeviceSession* session = nullptr; // its own, or one shared by several modules in turn
        qel::config::ConfigModel model;
        std::unique_ptr<qel::loader::HeadlessSession> loader;
        // Ends the exchange while the loader's control, whose actions may still be queued, exists.
        ~Job();
    };

    // Declares the options every reading command has: the device options and the loader's files.
    static void addJobOptions(QCommandLineParser& parser);

    // Reads the common options, opens the module and reads it out. On failure returns null and sets
    // *exitCode after writing the reason to err.
    std::unique_ptr<Job> start(const QCommandLineParser& options, QTextStream& err, int* exitCode);
    // The same up to the read-out: the loader's control is bound to the link (the given one, or its own)
    // and waits for the module.
    std::unique_ptr<Job> prepare(const QCommandLineParser& options, QTextStream& err, int* exitCode,
                                 DeviceSession* shared = nullptr);

    // Reads a template file with the pass phrase of the options; nullopt after writing why to err.
    std::optional<QList<QByteArray>> readTemplate(const QCommandLineParser& options, const QString& path,
                                                  QTextStream& err) const;
    // Applies template lines to the read configuration as the window's "Load Template" does, and marks the
    // template loaded for the next full write; false after writing why to err.
    bool applyTemplate(Job& job, const QList<QByteArray>& lines, QTextStream& err) const;
    // The template's keys that the module holds.
    static QList<QByteArray> templateKeys(const QList<QByteArray>& lines);
    // The read configuration in its template lines and its module form.
    static qel::loader::ConfigForm heldForm(Job& job);
    // A value for printing (masked when its key is secret and secrets are not shown).
    static QString printableValue(Job& job, const QByteArray& key, const QByteArray& value, bool showSecrets);
    // Captions of controls in the language of the settings, for naming the bits of flag words.
    static qel::config::ControlCaption controlCaptions(Job& job);
    // {"product", "serial", "firmware", "settingsLocked"} of the module.
    static QJsonObject moduleJson(Job& job);

    // --require-history: a write or reset whose change history could not be kept ends with DeviceOrFileError.
    static const QCommandLineOption& requireHistoryOption();
    // After a write or reset: a history that could not be kept is a warning on err, and with
    // --require-history turns the exit code into DeviceOrFileError.
    int historyOutcome(Job& job, const QCommandLineParser& options, QTextStream& err, int exitCode) const;

    // Waits until the module has taken everything queued; false, after writing why to err, when it has not.
    bool finishExchange(Job& job, QTextStream& err) const;

    // "key=value" lines of the configuration as a template holds them.
    static QList<QByteArray> configurationLines(Job& job);
    // A line for printing: the value masked when it is secret, converted from the language's code page.
    static QString printable(Job& job, const QByteArray& line, bool showSecrets);
};

} // namespace qelctl
