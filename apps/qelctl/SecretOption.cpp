/*
 * Turns one secret option name into two parser options (--NAME and --NAME-stdin) and an
 * environment variable name. It reads the value from the first of these that is present. Standard
 * input is read at most once per process and then cached, so several SecretOption objects, or
 * several reads of one, get the same text. standardInputConflict looks at the whole parsed command
 * line and reports a value given both ways, or standard input claimed by more than one option.
 */
#include "SecretOption.h"

#include <QCommandLineParser>
#include <QFile>

#include <cstdio>

namespace qelctl {

namespace {

// Appended to an option's name to make its standard-input form; standardInputConflict also spots
// those forms by this suffix.
const QString StdinSuffix = QStringLiteral("-stdin");

// Several objects of one run read the same option (a command reads its template's pass phrase before its
// job reads the settings' one); standard input can be read only once, so its text is kept.
QByteArray standardInput()
{
    // A function-local static is initialised only once, so the read happens on the first call;
    // every later call returns the same bytes, even when they are empty.
    static const QByteArray text = [] {
        QFile in;
        QByteArray all;
        if (in.open(stdin, QIODevice::ReadOnly))
            all = in.readAll();
        // At most one line ending is dropped: "pw\r\n" becomes "pw", while "pw\n\n" keeps one
        // "\n".
        if (all.endsWith('\n'))
            all.chop(1);
        if (all.endsWith('\r'))
            all.chop(1);
        return all;
    }();
    return text;
}

QString environmentName(const QString& option)
{
    // For example, "unlock" gives QEL_UNLOCK and "template-pass" gives QEL_TEMPLATE_PASS.
    return QStringLiteral("QEL_") + option.toUpper().replace(QLatin1Char('-'), QLatin1Char('_'));
}

} // namespace

SecretOption::SecretOption(const QString& name, const QString& description, const QString& valueName)
    : m_value(name,
              QStringLiteral("%1 (also $%2, or --%3%4; unlike a command line, neither is seen by other users)")
                  .arg(description, environmentName(name), name, StdinSuffix),
              valueName),
      m_stdin(name + StdinSuffix, QStringLiteral("read the value of --%1 from standard input").arg(name)),
      m_environment(environmentName(name))
{
}

void SecretOption::addTo(QCommandLineParser& parser) const
{
    parser.addOptions({m_value, m_stdin});
}

std::optional<QString> SecretOption::read(const QCommandLineParser& parser) const
{
    // An explicit value beats --NAME-stdin, and both beat the environment.
    if (parser.isSet(m_value))
        return parser.value(m_value);
    if (parser.isSet(m_stdin))
        return QString::fromLocal8Bit(standardInput());
    // A variable that is set but empty counts as absent, so an empty QEL_UNLOCK yields nullopt
    // rather than an empty secret.
    if (!qEnvironmentVariableIsEmpty(m_environment.toLatin1().constData()))
        return qEnvironmentVariable(m_environment.toLatin1().constData());
    return std::nullopt;
}

bool SecretOption::onCommandLine(const QCommandLineParser& parser) const
{
    // Unlike read, the environment is not looked at here.
    return parser.isSet(m_value) || parser.isSet(m_stdin);
}

std::optional<QString> standardInputConflict(const QCommandLineParser& parser)
{
    QStringList readers;
    // optionNames lists the names as they were given, so a repeated --x-stdin shows up twice; the
    // readers check makes the repeat count only once.
    for (const QString& name : parser.optionNames()) {
        if (!name.endsWith(StdinSuffix) || readers.contains(QStringLiteral("--") + name))
            continue;
        // For example, "unlock-stdin" gives "unlock". Giving both forms of one option is reported
        // before several readers are.
        const QString plain = name.chopped(StdinSuffix.size());
        if (parser.isSet(plain))
            return QStringLiteral("--%1 and --%2 exclude each other").arg(plain, name);
        readers << QStringLiteral("--") + name;
    }
    if (readers.size() > 1)
        return QStringLiteral("only one option can read standard input: %1").arg(readers.join(QStringLiteral(", ")));
    return std::nullopt;
}

} // namespace qelctl
