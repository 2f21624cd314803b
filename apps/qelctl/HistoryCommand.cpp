/*
 * Implements history for one serial. It loads settings and languages, then opens the history under
 * the writable folder with the template pass phrase and lists its entries. Without --show, each
 * entry is read and summed up as a count of changed fields, marked incomplete or refused as
 * damaged. With --show N, only entry N is read: it is printed field by field or, if incomplete, as
 * every value held before it. Values are masked for secret keys unless --show-secrets is given.
 */
#include "HistoryCommand.h"

#include "ConfigCommandContext.h"
#include "Counted.h"
#include "ModuleHistory.h"
#include "ModuleSettings.h"
#include "ShowSecretsOption.h"
#include "TemplateFile.h"
#include "TemplateLines.h"
#include "WritableDirOption.h"
#include "WriteVerification.h"

#include <QCommandLineParser>

namespace qelctl {

namespace {

const QCommandLineOption& showOption()
{
    // N is the 1-based number printed in the list, not an index.
    static const QCommandLineOption option(QStringLiteral("show"),
                                           QStringLiteral("print what entry N of the list changed, field by field"),
                                           QStringLiteral("N"));
    return option;
}

using qel::loader::ModuleHistory;

} // namespace

void HistoryCommand::addOptions(QCommandLineParser& parser) const
{
    parser.addPositionalArgument(QStringLiteral("SERIAL"), QStringLiteral("the module's serial number"));
    parser.addOption(showOption());
    parser.addOption(showSecretsOption());
    parser.addOption(writableDirOption());
    ConfigCommandContext::addOptions(parser);
}

int HistoryCommand::run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
                        QTextStream& err)
{
    if (!argumentsFit(arguments, {QStringLiteral("SERIAL")}, err))
        return UsageError;
    const QByteArray serial = arguments.first().toLatin1();
    ConfigCommandContext context(options);
    if (const std::optional<QString> problem = context.settingsProblem()) {
        err << label() << ": " << *problem << "\n";
        return DeviceOrFileError;
    }
    QString error;
    if (!context.loadLanguages(&error)) {
        err << label() << ": " << error << "\n";
        return DeviceOrFileError;
    }
    // The history's files are opened with the template pass phrase.
    const ModuleHistory history(writableDir(options), context.passPhrase(qel::config::Setting::TemplatePassPhrase));
    const QList<ModuleHistory::Entry> entries = history.entries(serial, &error);
    // Failure is judged by error, not by the list: an empty list with no error is a valid answer,
    // handled below as no changes recorded.
    if (!error.isEmpty()) {
        err << label() << ": " << error << "\n";
        return DeviceOrFileError;
    }
    int shown = 0;
    if (options.isSet(showOption())) {
        bool ok = false;
        shown = options.value(showOption()).toInt(&ok);
        // A value of 0, a negative one or a word such as "x" is a usage error.
        if (!ok || shown < 1)
            return usageError(err, QStringLiteral("--show needs an entry number from the list"));
        // This runs before the empty check, so --show 1 for a serial with no entries reports "has
        // 0 entries, no entry 1" as a device error.
        if (shown > entries.size()) {
            err << label() << ": " << serial << " has " << entries.size() << " entries, no entry " << shown << "\n";
            return DeviceOrFileError;
        }
    }
    if (entries.isEmpty()) {
        out << "no changes recorded for " << serial << " in " << history.folder(serial) << "\n";
        out.flush();
        return Success;
    }
    const auto when = [](const ModuleHistory::Entry& e) {
        return e.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    };
    // A damaged entry is refused by name: read as it is, it would list hundreds of changes never made.
    const auto refuse = [&](int i) {
        // error holds the message of the latest history.read, so refuse must be called right after
        // the read that failed.
        err << label() << ": entry " << i + 1 << " (" << when(entries.at(i)) << ", " << entries.at(i).kind
            << ") is damaged and not shown: " << error << "\n";
        err.flush();
    };
    // shown stays 0 only when --show is absent, since any given value below 1 was rejected above.
    if (shown == 0) {
        bool damaged = false;
        for (int i = 0; i < entries.size(); ++i) {
            const std::optional<ModuleHistory::Contents> contents = history.read(entries.at(i), &error);
            out << QString::number(i + 1).rightJustified(3) << "  " << when(entries.at(i)) << "  " << entries.at(i).kind
                << "  ";
            // The complete flag is checked first, so an incomplete entry is never summed up as a
            // change count.
            if (contents && !entries.at(i).complete) {
                out << "incomplete: the " << entries.at(i).kind
                    << " did not finish; what the module held before it is kept\n";
            } else if (contents) {
                out << counted(ModuleHistory::changes(contents->before, contents->after).size(), "field changed",
                               "fields changed")
                    << "\n";
            } else {
                out << "damaged\n";
                // Flushing out before refuse writes to err keeps the "damaged" line ahead of its
                // message when both streams reach one terminal.
                out.flush();
                refuse(i);
                damaged = true;
            }
        }
        out.flush();
        // The listing goes on past a damaged entry, but any damaged entry makes the whole command
        // a device error.
        return damaged ? DeviceOrFileError : Success;
    }
    // The number is 1-based, so entry 3 is at index 2.
    const ModuleHistory::Entry& entry = entries.at(shown - 1);
    const std::optional<ModuleHistory::Contents> contents = history.read(entry, &error);
    if (!contents) {
        refuse(shown - 1);
        return DeviceOrFileError;
    }
    const bool showSecrets = options.isSet(showSecretsOption());
    const auto printable = [&](const QByteArray& key, const QByteArray& value) {
        // Only non-empty values are masked, so an empty secret still shows as "(empty)".
        if (!showSecrets && !value.isEmpty() && qel::config::TemplateFile::isSecretKey(key))
            return QString::fromLatin1(qel::config::SecretMask);
        return value.isEmpty() ? QStringLiteral("(empty)") : context.toUnicode(value);
    };
    const auto nameOf = [&](const QByteArray& key) {
        const QString name = qel::loader::WriteVerification::itemName(key);
        // A name is added only when it differs from the key itself; otherwise the key prints bare.
        return name.isEmpty() || name == context.toUnicode(key) ? QString() : QStringLiteral(" (%1)").arg(name);
    };
    if (!entry.complete) {
        // The only copy of what the cut write overwrote: every value, for putting the module back by hand.
        out << "entry " << shown << ": " << entry.kind << " on " << when(entry)
            << " did not finish; the module's settings are partly old, partly new. Before it, the module held:\n";
        for (const QByteArray& line : contents->before) {
            const QByteArray key = qel::config::TemplateLines::keyOf(line);
            out << "  " << context.toUnicode(key) << nameOf(key) << ": "
                << printable(key, qel::config::TemplateLines::valueOf(line)) << "\n";
        }
        out.flush();
        return Success;
    }
    // A complete entry prints only the fields whose value changed, unlike the incomplete case,
    // which prints every line.
    const QList<ModuleHistory::Change> changes = ModuleHistory::changes(contents->before, contents->after);
    out << "entry " << shown << ": " << entry.kind << " on " << when(entry) << ", "
        << counted(changes.size(), "field changed", "fields changed") << "\n";
    for (const ModuleHistory::Change& c : changes) {
        out << "  " << context.toUnicode(c.key) << nameOf(c.key) << ": " << printable(c.key, c.before) << " -> "
            << printable(c.key, c.after) << "\n";
    }
    out.flush();
    return Success;
}

} // namespace qelctl
