// qelctl's command line: each command's --help, the version, the usage, and options that do not fit.

#include "CommandRun.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Options that open a module, kept together so a case can expect or forbid the whole group at
// once.
const QStringList DeviceOptions = {
    "--emulate",    "--emulate-password", "--emulate-password-stdin", "--emulate-lock", "--emulate-lock-stdin",
    "--hid-socket", "--password",         "--password-stdin",         "--timeout",      "--verbose"};
// Options for the settings file, the data folder and the pass phrase, expected or forbidden as a
// group like DeviceOptions.
const QStringList FileOptions = {"--settings", "--data", "--pass-phrase", "--pass-phrase-stdin"};
// Each command the top-level usage must list, written as the words typed;
// EveryOptionInAHelpHasADescription splits each on spaces to run it.
const QStringList Commands = {"info",     "readout", "template show", "template check",
                              "log show", "read",    "write",         "reset"};

struct HelpCase
{
    QStringList args;
    QString usage; // the first line of the help
    // Each word here must appear with a space on both sides; each notNamed word must not appear
    // anywhere in the help.
    QStringList named;
    QStringList notNamed;
};

} // namespace

TEST(CommandLine, EachCommandsHelpNamesItsOwnOptions)
{
    // One case per command, plus two where --help or -h comes before the command's words or among
    // other options.
    const HelpCase cases[] = {
        {{"info", "--help"}, "Usage: qelctl info [options]\n", DeviceOptions + QStringList{"--json"}, FileOptions},
        {{"readout", "-h"},
         "Usage: qelctl readout [options]\n",
         DeviceOptions + QStringList{"--show-secrets"},
         FileOptions + QStringList{"--yes"}},
        {{"template", "show", "--help"},
         "Usage: qelctl template show [options] FILE\n",
         FileOptions + QStringList{"--show-secrets", "FILE"},
         DeviceOptions + QStringList{"--firmware"}},
        {{"template", "check", "--help"},
         "Usage: qelctl template check [options] FILE\n",
         FileOptions + QStringList{"--firmware", "FILE"},
         DeviceOptions + QStringList{"--show-secrets"}},
        {{"log", "show", "--help"},
         "Usage: qelctl log show [options] FILE\n",
         FileOptions + QStringList{"FILE"},
         DeviceOptions + QStringList{"--show-secrets", "--firmware"}},
        {{"read", "--help"},
         "Usage: qelctl read [options]\n",
         DeviceOptions + FileOptions + QStringList{"--template", "--show-secrets", "--json"},
         {"--unlock", "--yes", "--firmware"}},
        {{"write", "--help"},
         "Usage: qelctl write [options] TEMPLATE\n",
         DeviceOptions + FileOptions +
             QStringList{"--unlock", "--unlock-stdin", "--clear-unused-numbers", "--show-secrets", "--json",
                         "TEMPLATE"},
         {"--template", "--yes"}},
        {{"reset", "--help"},
         "Usage: qelctl reset [options]\n",
         DeviceOptions + FileOptions + QStringList{"--yes", "--show-secrets", "--json"},
         {"--template", "--unlock", "--clear-unused-numbers"}},
        {{"diff", "--help"},
         "Usage: qelctl diff [options] TEMPLATE\n",
         DeviceOptions + FileOptions + QStringList{"--show-secrets", "--json", "TEMPLATE"},
         {"--template", "--unlock", "--yes", "--clear-unused-numbers"}},
        // Help before the command's words, and among other options, is the command's help.
        {{"--help", "write"}, "Usage: qelctl write [options] TEMPLATE\n", {"--unlock"}, {}},
        {{"--emulate", "QEL4M v.4005", "reset", "-h"}, "Usage: qelctl reset [options]\n", {"--yes"}, {}},
    };
    for (const auto& c : cases) {
        // All cases share one test, so each failure is labelled with its arguments.
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CommandRun r = runQelctl(c.args);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        // Help goes to stdout only; anything on stderr fails the case.
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(c.usage)) << r.out.toStdString();
        for (const QString& option : c.named)
            EXPECT_TRUE(r.out.contains(QLatin1Char(' ') + option + QLatin1Char(' '))) << option.toStdString();
        for (const QString& option : c.notNamed)
            EXPECT_FALSE(r.out.contains(option)) << option.toStdString();
    }
}

TEST(CommandLine, EveryOptionInAHelpHasADescription)
{
    for (const QString& command : Commands) {
        SCOPED_TRACE(command.toStdString());
        const CommandRun r = runQelctl(command.split(' ') + QStringList{"--help"});
        ASSERT_EQ(r.code, 0);
        // Takes the text between "Options:\n" and the next blank line; an empty result means the
        // help has no options block and stops this command's checks.
        const QString options = r.out.section(QStringLiteral("Options:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
        ASSERT_FALSE(options.isEmpty()) << r.out.toStdString();
        for (const QString& line : options.split('\n')) {
            // "  --name <VALUE>   what it does"; continuation lines of a description are indented further (and
            // may begin with another option's name).
            if (!line.startsWith(QLatin1String("  -")))
                continue;
            // The name and its description are split at the first run of two spaces. For example,
            // "--timeout <MS>   wait" gives " wait", trimmed to "wait"; a name with nothing after
            // it fails.
            const QString description = line.trimmed().section(QStringLiteral("  "), 1).trimmed();
            EXPECT_FALSE(description.isEmpty()) << line.toStdString();
        }
    }
}

// Each option that takes a password says where else it can come from, so that no one has to put it on a
// command line that every local user sees.
TEST(CommandLine, EveryPasswordOptionNamesItsOtherSources)
{
    // Each option paired with the environment variable its help must name as another source.
    const struct
    {
        QStringList command;
        const char* option;
        const char* variable;
    } cases[] = {
        {{"info"}, "--password", "$QEL_PASSWORD"},
        {{"info"}, "--emulate-password", "$QEL_EMULATE_PASSWORD"},
        {{"info"}, "--emulate-lock", "$QEL_EMULATE_LOCK"},
        {{"write"}, "--unlock", "$QEL_UNLOCK"},
        {{"template", "show"}, "--pass-phrase", "$QEL_PASS_PHRASE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // Each case reads the help of a command that takes the option.
        const CommandRun r = runQelctl(c.command + QStringList{"--help"});
        ASSERT_EQ(r.code, 0);
        // The option's entry runs from its line to the next option's.
        const QString entry = r.out.section(QStringLiteral("  ") + c.option + QStringLiteral(" <"), 1)
                                  .section(QRegularExpression(QStringLiteral("\n  -")), 0, 0)
                                  .simplified();
        // The entry ends at the next line beginning with two spaces and a dash, so only this
        // option's text is checked. simplified() has folded its wrapped lines into one, so the
        // checks do not depend on where the help wraps.
        EXPECT_TRUE(entry.contains(QLatin1String(c.variable))) << entry.toStdString();
        EXPECT_TRUE(entry.contains(QLatin1String(c.option) + QStringLiteral("-stdin"))) << entry.toStdString();
    }
}

TEST(CommandLine, VersionIsTheProjectVersion)
{
    const CommandRun r = runQelctl({"--version"});
    EXPECT_EQ(r.code, 0);
    // QEL_PROJECT_VERSION is joined to the literal at compile time, so the output must be exactly
    // the name, one space, the version and a newline.
    EXPECT_EQ(r.out, QStringLiteral("qelctl " QEL_PROJECT_VERSION "\n"));
    EXPECT_TRUE(r.err.isEmpty());
}

TEST(CommandLine, UsageListsTheCommandsOnStderrWithoutACommandAndOnStdoutWhenAsked)
{
    // No arguments is a usage error: exit code 1, the usage on stderr and nothing on stdout.
    const CommandRun bare = runQelctl({});
    EXPECT_EQ(bare.code, 1);
    EXPECT_TRUE(bare.out.isEmpty());
    const CommandRun asked = runQelctl({"--help"});
    EXPECT_EQ(asked.code, 0);
    EXPECT_TRUE(asked.err.isEmpty());
    for (const CommandRun* r : {&bare, &asked}) {
        // The same checks run on each stream: stderr for the bare run, stdout for --help.
        const QString usage = r == &bare ? bare.err : asked.out;
        EXPECT_TRUE(usage.startsWith(QStringLiteral("usage: qelctl "))) << usage.toStdString();
        EXPECT_TRUE(usage.contains(QStringLiteral("qelctl COMMAND --help")));
        for (const QString& command : Commands)
            EXPECT_TRUE(usage.contains(QStringLiteral("\n  ") + command + QLatin1Char(' '))) << command.toStdString();
    }
    // An unknown command word is named and followed by the usage, all on stderr, with exit code 1.
    const CommandRun unknown = runQelctl({"frobnicate"});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_TRUE(unknown.err.startsWith(QStringLiteral("qelctl: unknown command frobnicate\nusage: qelctl ")))
        << unknown.err.toStdString();
}

// An argument list with the start of the error message it must produce.
struct BadOptionCase
{
    QStringList args;
    const char* message;
};

TEST(CommandLine, UnknownOptionsAndMissingValuesAreUsageErrorsNamingTheOption)
{
    // The prefix shows who rejected the option: the command when the option follows its words,
    // qelctl alone when it comes before them. --show-secrets, which read takes after its words, is
    // unknown before them. An option written with "=value" is named without its value.
    const BadOptionCase cases[] = {
        {{"info", "--bogus"}, "qelctl info: Unknown option '--bogus'."},
        {{"--bogus", "info"}, "qelctl: Unknown option '--bogus'."},
        // An option of another command, and a device option where no module is opened.
        {{"readout", "--unlock", "x"}, "qelctl readout: Unknown option '--unlock'."},
        {{"read", "--firmware=4005"}, "qelctl read: Unknown option '--firmware'."},
        {{"template", "show", "a.tpl", "--emulate", "QEL4M v.4005"},
         "qelctl template show: Unknown option '--emulate'."},
        {{"--show-secrets", "read"}, "qelctl: Unknown option '--show-secrets'."},
        {{"info", "--emulate"}, "qelctl info: Missing value after '--emulate'."},
        {{"read", "--template"}, "qelctl read: Missing value after '--template'."},
        {{"write", "a.tpl", "--unlock"}, "qelctl write: Missing value after '--unlock'."},
        {{"template", "check", "a.tpl", "--pass-phrase"},
         "qelctl template check: Missing value after '--pass-phrase'."},
        {{"--timeout"}, "qelctl: Missing value after '--timeout'."},
        {{"write"}, "qelctl write: TEMPLATE is missing"},
        {{"log", "show", "a.gsl", "b.gsl"}, "qelctl log show: unexpected argument b.gsl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CommandRun r = runQelctl(c.args);
        EXPECT_EQ(r.code, 1);
        // Only the start is compared, so the message may be followed by more text such as the
        // usage.
        EXPECT_TRUE(r.err.startsWith(QString::fromLatin1(c.message))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
}

// "--option value" and "--option=value", before and after the command's words.
TEST(CommandLine, DeviceOptionsTakeEitherFormOnEitherSideOfTheCommand)
{
    // Each form must reach the emulated module for info to print its product line.
    const QStringList cases[] = {
        {"--emulate", "QEL3M v.2030", "info"},
        {"--emulate=QEL3M v.2030", "info"},
        {"info", "--emulate", "QEL3M v.2030"},
        {"info", "--emulate=QEL3M v.2030", "--timeout=2000"},
        {"--timeout", "2000", "info", "--emulate=QEL3M v.2030"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CommandRun r = runQelctl(args);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        // The product line echoes the model given to --emulate, showing that the option reached
        // the module in every form.
        EXPECT_TRUE(r.out.contains("product:  QEL3M v.2030")) << r.out.toStdString();
    }
}

// "qelctl template" and "qelctl log" alone list the commands of their group, as "git remote" does.
TEST(CommandLine, AGroupAloneListsItsCommands)
{
    // Each group with the commands its listing must hold; "log record" is checked here though
    // Commands leaves it out.
    const QPair<QString, QStringList> groups[] = {{"template", {"template show", "template check"}},
                                                  {"log", {"log show", "log record"}}};
    for (const auto& [group, commands] : groups) {
        SCOPED_TRACE(group.toStdString());
        const CommandRun r = runQelctl({group});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith("usage: qelctl " + group + " COMMAND")) << r.out.toStdString();
        for (const QString& command : commands)
            EXPECT_TRUE(r.out.contains("\n  " + command + ' ')) << command.toStdString();
        // A top-level command in the listing would mean the full usage was printed instead of the
        // group's own.
        EXPECT_FALSE(r.out.contains("\n  info ")) << "only the group's commands";
    }
}
