// qel-emulator: a simulated QEL module served over hid-socket, for demos and for running the loader or
// qelctl against a module on a machine without one.

#include "EmulatedState.h"
#include "EmulatorSocketServer.h"
#include "FileSizeSignal.h"
#include "ModuleEmulator.h"
#include "QelVersion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMap>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The two ends of a Unix socket pair: the signal handler writes to end 1 and the notifier watches
// end 0; -1 means the pair was never made.
int signalPipe[2] = {-1, -1};

// Does only one write of one byte, since it runs inside a signal; the quit itself happens later in
// the event loop, when the notifier sees the byte. The write's result is dropped on purpose.
void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &c, 1);
}

// SIGINT and SIGTERM end the event loop, so that the socket file is removed on the way out.
void quitOnSignals(QCoreApplication& app)
{
    // Without the pair, no handler is installed and SIGINT and SIGTERM keep their default action,
    // which ends the process without leaving the event loop.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    // Parented to the application, so it lives until the application object goes.
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] { app.quit(); });
    // Handlers are installed only after the notifier exists, so any byte the handler writes
    // already has a reader.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
}

// A count of 0 or more (milliseconds, requests).
bool readCount(const QCommandLineParser& parser, const QString& name, int& value)
{
    // An absent option counts as valid and leaves `value` at the caller's default, e.g.
    // monitoringPeriodMs stays 1000.
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const int v = parser.value(name).toInt(&ok);
    // "12ms" fails toInt and "-5" fails the range check; in both cases `value` is left untouched.
    if (!ok || v < 0)
        return false;
    value = v;
    return true;
}

} // namespace

// Exits with 1 for a bad option, with 2 when the state cannot be read or the path cannot be
// listened at, else with the event loop's code.
int main(int argc, char* argv[])
{
    // Its output may go to a file under a size limit: the module keeps answering.
    qel::files::ignoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qel-emulator"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QEL_VERSION));
    QTextStream err(stderr);
    QTextStream out(stdout);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated QEL module served over hid-socket."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {QStringLiteral("listen"), QStringLiteral("Unix socket path to listen at (required)."), QStringLiteral("PATH")},
        {QStringLiteral("product"), QStringLiteral("USB product string (default \"QEL4M v.4005\")."),
         QStringLiteral("TEXT")},
        {QStringLiteral("serial"), QStringLiteral("USB serial string (default \"QEL000001\")."),
         QStringLiteral("TEXT")},
        {QStringLiteral("password"), QStringLiteral("Demand this USB password on connect."), QStringLiteral("P")},
        {QStringLiteral("lock"), QStringLiteral("Lock the GPRS settings with this password."), QStringLiteral("P")},
        {QStringLiteral("work-mode"),
         QStringLiteral("Work mode to start in: communicator (default), advanced or magellan."),
         QStringLiteral("MODE")},
        {QStringLiteral("state"),
         QStringLiteral("Switch on with an installation already in the module: \"demo\" (the demo installation) "
                        "or a template (.tpl)."),
         QStringLiteral("demo|TEMPLATE")},
        {QStringLiteral("turnaround"), QStringLiteral("Busy time per report in ms (default 1)."), QStringLiteral("MS")},
        {QStringLiteral("monitoring"), QStringLiteral("Monitoring block period in ms, 0 for none (default 1000)."),
         QStringLiteral("MS")},
        {QStringLiteral("answer-twice"),
         QStringLiteral("Fault: send every answer twice, under consecutive sequence numbers.")},
        {QStringLiteral("repeat-previous-answer"),
         QStringLiteral("Fault: answer every N-th read request with the answer before it, under a new sequence "
                        "number."),
         QStringLiteral("N")},
    });
    // Handles --help and --version itself, and ends the process on an unknown option.
    parser.process(app);

    // A leftover positional word is refused like a missing --listen, with the help text.
    if (!parser.isSet(QStringLiteral("listen")) || !parser.positionalArguments().isEmpty()) {
        err << "qel-emulator: --listen PATH is required\n" << parser.helpText();
        return 1;
    }

    qel::emu::EmulatorOptions options;
    // The help text's default of 1000 ms; readCount overwrites it only when --monitoring is given.
    options.monitoringPeriodMs = 1000;
    if (parser.isSet(QStringLiteral("product")))
        options.product = parser.value(QStringLiteral("product"));
    if (parser.isSet(QStringLiteral("serial")))
        options.serial = parser.value(QStringLiteral("serial"));
    options.usbPassword = parser.value(QStringLiteral("password")).toUtf8();
    options.lockPassword = parser.value(QStringLiteral("lock")).toUtf8();
    // Names match exactly, case included, so "Advanced" is refused.
    static const QMap<QString, qel::emu::EmulatedWorkMode> workModes{
        {QStringLiteral("communicator"), qel::emu::EmulatedWorkMode::Communicator},
        {QStringLiteral("advanced"), qel::emu::EmulatedWorkMode::AdvancedCommunicator},
        {QStringLiteral("magellan"), qel::emu::EmulatedWorkMode::Magellan},
    };
    if (parser.isSet(QStringLiteral("work-mode"))) {
        const auto mode = workModes.constFind(parser.value(QStringLiteral("work-mode")));
        if (mode == workModes.cend()) {
            err << "qel-emulator: --work-mode takes communicator, advanced or magellan\n";
            return 1;
        }
        options.workMode = *mode;
    }
    // Short-circuits: a bad --turnaround stops --monitoring from being read, and one message
    // covers both options.
    if (!readCount(parser, QStringLiteral("turnaround"), options.turnaroundMs) ||
        !readCount(parser, QStringLiteral("monitoring"), options.monitoringPeriodMs)) {
        err << "qel-emulator: --turnaround and --monitoring take a number of milliseconds (0 or more)\n";
        return 1;
    }

    if (parser.isSet(QStringLiteral("state"))) {
        QString error;
        // Reads options.product after --product was applied, so the state is made for the product
        // being emulated.
        const auto commands = qel::EmulatedState::setCommands(parser.value(QStringLiteral("state")), options.product,
                                                              qel::EmulatedStateFiles::forApplication(), &error);
        if (!commands) {
            err << "qel-emulator: --state: " << error << '\n';
            // A state that cannot be read exits with 2, like a listen failure, not with the usage
            // code 1.
            return 2;
        }
        options.installedSetCommands = *commands;
    }

    int repeatPreviousEvery = 0;
    if (!readCount(parser, QStringLiteral("repeat-previous-answer"), repeatPreviousEvery)) {
        err << "qel-emulator: --repeat-previous-answer takes a number of read requests (0 for never)\n";
        return 1;
    }

    // The faults are set before the server listens, so every client meets them from its first
    // request.
    qel::emu::ModuleEmulator emulator(options);
    emulator.setAnswerTwice(parser.isSet(QStringLiteral("answer-twice")));
    emulator.setRepeatPreviousAnswer(repeatPreviousEvery);
    // Holds a reference to the emulator and clears its sinks on destruction; declared after the
    // emulator, it is destroyed first, while the emulator still exists.
    EmulatorSocketServer server(emulator);
    QString error;
    const QString path = parser.value(QStringLiteral("listen"));
    if (!server.listen(path, &error)) {
        err << "qel-emulator: " << error << '\n';
        return 2;
    }
    // Hooked only after a successful listen; app.quit() makes exec return 0 and lets the server,
    // then the emulator, be destroyed.
    quitOnSignals(app);
    // Qt::endl flushes, so the line appears at once even when stdout is a pipe or file.
    out << "qel-emulator: listening at " << path << " as \"" << options.product << "\" (firmware "
        << emulator.firmwareVersion() << ", serial " << options.serial << ")" << Qt::endl;
    return app.exec();
}
