#include "LogShowCommand.h"

#include "ConfigCommandContext.h"
#include "EncryptedLineFile.h"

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
    const ConfigCommandContext context(options);
    const auto read = qel::config::EncryptedLineFile::read(arguments.first(),
                                                           context.passPhrase(qel::config::Setting::LogPassPhrase));
    if (!read.ok) {
        err << label() << ": " << read.error << "\n";
        return DeviceOrFileError;
    }
    // Module traffic is 8-bit; each byte shows as the character with its number.
    for (const QByteArray& line : read.lines)
        out << QString::fromLatin1(line) << "\n";
    out.flush();
    return Success;
}

} // namespace qelctl
