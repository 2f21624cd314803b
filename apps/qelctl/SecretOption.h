#pragma once
// Options that take a password or a pass phrase. A command line is visible to every local user (ps,
// /proc/PID/cmdline), so each such option --NAME also takes its value from standard input (--NAME-stdin, as
// docker login --password-stdin) or from the environment variable QEL_NAME. The command line wins, then
// standard input, then the environment.

#include <QCommandLineOption>
#include <QString>

#include <optional>

class QCommandLineParser;

namespace qelctl {

class SecretOption
{
public:
    // name "unlock", description "unlock the module's ... with this password first": the help lines name the
    // other two sources.
    SecretOption(const QString& name, const QString& description, const QString& valueName);

    void addTo(QCommandLineParser& parser) const;
    // The secret from the first source that gives one; nullopt when none does. Standard input is read to its
    // end, one trailing line break dropped.
    std::optional<QString> read(const QCommandLineParser& parser) const;

    // Whether the command line asks for it (its value, or --NAME-stdin), the environment aside.
    bool onCommandLine(const QCommandLineParser& parser) const;

private:
    QCommandLineOption m_value;
    QCommandLineOption m_stdin;
    QString m_environment;
};

// A usage problem among the options that read standard input: an option given both on the command line and
// from standard input, or more than one option reading it (there is only one). nullopt when none.
std::optional<QString> standardInputConflict(const QCommandLineParser& parser);

} // namespace qelctl
