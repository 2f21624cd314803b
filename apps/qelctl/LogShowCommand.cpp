/*
 * Runs log show: it checks the FILE argument, loads the settings that hold the log pass phrase,
 * and decrypts the module log. Each decrypted line is printed through printable. A settings
 * problem or a failed read goes to standard error as a device or file error.
 */
#include "LogShowCommand.h"

#include "ConfigCommandContext.h"
#include "EncryptedLineFile.h"
#include "PrintableText.h"

#include <QCommandLineParser>

namespace qelctl {

QString LogShowCommand::summary() const
{
    return QStringLiteral("print a module log");
}

void LogShowCommand::addOptions(QCommandLineParser& parser) const
{
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("the module log (.gsl)"));
    ConfigCommandContext::addOptions(parser);
}

int LogShowCommand::run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
                        QTextStream& err)
{
    if (!argumentsFit(arguments, {QStringLiteral("FILE")}, err))
        return UsageError;
    // The settings are checked before the file is opened, since the pass phrase comes from them.
    const ConfigCommandContext context(options);
    if (const std::optional<QString> problem = context.settingsProblem()) {
        err << label() << ": " << *problem << "\n";
        return DeviceOrFileError;
    }
    const auto read = qel::config::EncryptedLineFile::read(arguments.first(),
                                                           context.passPhrase(qel::config::Setting::LogPassPhrase));
    // On a failed read nothing is printed on standard output; only the reader's error message
    // appears.
    if (!read.ok) {
        err << label() << ": " << read.error << "\n";
        return DeviceOrFileError;
    }
    // Module traffic is 8-bit, and a terminal must not take its control bytes: other than printable ASCII shows
    // as \xNN.
    for (const QByteArray& line : read.lines)
        out << qel::text::printable(line) << "\n";
    out.flush();
    return Success;
}

} // namespace qelctl
