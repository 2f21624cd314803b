#include "Command.h"

#include "JsonOption.h"
#include "SecretOption.h"

#include <QCommandLineParser>
#include <QIODevice>
#include <QJsonDocument>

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

namespace {

// Standard error as it is, with a copy of everything written: the message of a failure for its JSON frame.
class RecordingDevice : public QIODevice
{
public:
    explicit RecordingDevice(QTextStream& target) : m_target(target) { open(QIODevice::WriteOnly); }
    QString recorded() const { return QString::fromUtf8(m_recorded); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        m_recorded.append(data, size);
        m_target << QString::fromUtf8(data, size);
        m_target.flush();
        return size;
    }

private:
    QTextStream& m_target;
    QByteArray m_recorded;
};

// The lines of the messages without the command's prefix, the pointer to --help and progress lines.
QString errorMessage(const QString& recorded, const QString& label)
{
    QStringList lines;
    for (QString line : recorded.split(QLatin1Char('\n'))) {
        line = line.mid(line.lastIndexOf(QLatin1Char('\r')) + 1).trimmed();
        if (line.isEmpty() || line == QStringLiteral("see ") + label + QStringLiteral(" --help"))
            continue;
        if (line.startsWith(label + QStringLiteral(": ")))
            line = line.mid(label.size() + 2);
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

bool Command::takesJson() const
{
    QCommandLineParser parser;
    addOptions(parser);
    // The option's names are all a parser tells before parsing; a fresh parser answers for the declared ones.
    return parser.parse({QStringLiteral("qelctl"), QStringLiteral("--json")}) &&
           parser.isSet(jsonOption().names().first());
}

int Command::execute(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (!args.contains(QStringLiteral("--json")) || !takesJson() || writesJsonLines())
        return parseAndRun(args, out, err);
    QString output;
    QTextStream capturedOut(&output);
    RecordingDevice errors(err);
    QTextStream recordedErr(&errors);
    const int exitCode = parseAndRun(args, capturedOut, recordedErr);
    capturedOut.flush();
    recordedErr.flush();
    QJsonObject document = QJsonDocument::fromJson(output.toUtf8()).object();
    if (document.isEmpty()) {
        if (exitCode == Success) {
            out << output;
            out.flush();
            return exitCode;
        }
        document = jsonDocument(name().join(QLatin1Char(' ')), exitCode);
        document.insert(QStringLiteral("error"), errorMessage(errors.recorded(), label()));
    }
    // What happened after the document was made (an interrupt, a history that could not be kept) decides
    // the exit code; the document says the same.
    document.insert(QStringLiteral("result"), jsonResult(exitCode));
    document.insert(QStringLiteral("exitCode"), exitCode);
    writeJson(out, document);
    return exitCode;
}

int Command::parseAndRun(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(summary());
    parser.addOption(helpOption());
    addOptions(parser);
    if (!parser.parse(QStringList{QStringLiteral("qelctl")} + args))
        return usageError(err, parseErrorText(parser, args));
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

QString Command::parseErrorText(const QCommandLineParser& parser, const QStringList& args)
{
    QString text = parser.errorText();
    for (const QString& name : parser.unknownOptionNames()) {
        // "--bogus" or "--bogus=value" as typed; a single letter came as "-x".
        QString typed = QStringLiteral("-") + name;
        for (const QString& arg : args) {
            if (arg == QStringLiteral("--") + name || arg.startsWith(QStringLiteral("--") + name + QLatin1Char('=')))
                typed = QStringLiteral("--") + name;
        }
        text.replace(QStringLiteral("'%1'").arg(name), QStringLiteral("'%1'").arg(typed));
    }
    return text;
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
