#include "LogShowCommand.h"

#include "ConfigCommandContext.h"
#include "EncryptedLineFile.h"

namespace qelctl {

QString LogShowCommand::summary() const
{
    return QStringLiteral("print a module log (FILE.gsl [--pass-phrase=TEXT])");
}

int LogShowCommand::execute(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QStringList args = arguments;
    ConfigCommandContext context(args);
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--")) || context.badOption()) {
        err << "usage: qelctl log show FILE.gsl [--pass-phrase=TEXT] [--settings=PATH]\n";
        return UsageError;
    }
    const auto read =
        qel::config::EncryptedLineFile::read(args.first(), context.passPhrase(qel::config::Setting::LogPassPhrase));
    if (!read.ok) {
        err << "log show: " << read.error << "\n";
        return DeviceOrFileError;
    }
    // Module traffic is 8-bit; each byte shows as the character with its number.
    for (const QByteArray& line : read.lines)
        out << QString::fromLatin1(line) << "\n";
    out.flush();
    return Success;
}

} // namespace qelctl
