#include "Command.h"

#include "SecretOption.h"

#include <QCommandLineParser>

namespace qelctl {

QString Command::label() const
{
    return QStringLiteral("qelctl ") + name().join(QLatin1Char(' '));
}

const QCommandLineOption& Command::helpOption()
{
    // Not QCommandLineParser::addHelpOption(): its --help-all offers Qt's own options, which qelctl has not.
    static const QCommandLineOption option({QStringLiteral("h"), QStringLiteral("help")},
                                           QStringLiteral("show the options and exit"));
    return option;
}

int Command::execute(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(summary());
    parser.addOption(helpOption());
    addOptions(parser);
    if (!parser.parse(QStringList{QStringLiteral("qelctl")} + args))
        return usageError(err, parser.errorText());
    if (parser.isSet(helpOption())) {
        out << helpText(parser);
        out.flush();
        return Success;
    }
    if (const std::optional<QString> conflict = standardInputConflict(parser))
        return usageError(err, *conflict);
    // The command's words are the first positional arguments: the command was chosen by them.
    return run(parser, parser.positionalArguments().mid(name().size()), out, err);
}

int Command::usageError(QTextStream& err, const QString& problem) const
{
    err << label() << ": " << problem << "\n"
        << "see " << label() << " --help\n";
    err.flush();
    return UsageError;
}

bool Command::argumentsFit(const QStringList& arguments, const QStringList& names, QTextStream& err) const
{
    if (arguments.size() > names.size())
        usageError(err, QStringLiteral("unexpected argument %1").arg(arguments.at(names.size())));
    else if (arguments.size() < names.size())
        usageError(err, QStringLiteral("%1 is missing").arg(names.at(arguments.size())));
    return arguments.size() == names.size();
}

QString Command::helpText(const QCommandLineParser& parser) const
{
    // Qt names the executable in the first line ("Usage: PROGRAM [options] ARGS"); ours names the command.
    QString text = parser.helpText();
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    const qsizetype options = text.indexOf(QLatin1String(" [options]"));
    if (options >= 0 && options < lineEnd)
        text.replace(0, options, QStringLiteral("Usage: ") + label());
    return text;
}

} // namespace qelctl
