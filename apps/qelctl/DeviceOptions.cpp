/*
 * Declares and reads the options that choose the module a command talks to. The option objects
 * live in one function-local static set, so addDeviceOptions() and readDeviceOptions() refer to
 * the same definitions. readDeviceOptions() fills the BusOptions and the rest of DeviceOptions
 * step by step and returns the first error text it meets. Its last step has the bus options read
 * the emulated installation. --verbose switches on debug logging for the qel.* categories for the
 * whole process.
 */
#include "DeviceOptions.h"

#include "HidSocketBus.h"
#include "SecretOption.h"

#include <QCommandLineParser>
#include <QLoggingCategory>

namespace qelctl {

namespace {

struct DeviceOptionSet
{
    QCommandLineOption emulate{QStringLiteral("emulate"),
                               QStringLiteral("use the in-process emulated module, e.g. \"QEL4M v.4005\""),
                               QStringLiteral("PRODUCT")};
    QCommandLineOption emulateState{QStringLiteral("emulate-state"),
                                    QStringLiteral("switch the emulated module on with an installation already in "
                                                   "it: \"demo\" (the demo installation) or a template (.tpl)"),
                                    QStringLiteral("demo|TEMPLATE")};
    SecretOption emulatePassword{QStringLiteral("emulate-password"),
                                 QStringLiteral("the emulated module demands this USB password"), QStringLiteral("P")};
    SecretOption emulateLock{QStringLiteral("emulate-lock"),
                             QStringLiteral("the emulated module's GPRS settings are locked with this password"),
                             QStringLiteral("P")};
    QCommandLineOption socket{QStringLiteral("hid-socket"),
                              QStringLiteral("use a module carried by a peer process over hid-socket; given "
                                             "several times, each path is one port of the bench (also "
                                             "QEL_HID_SOCKET, paths separated by colons)"),
                              QStringLiteral("PATH")};
    QCommandLineOption device{QStringLiteral("device"),
                              QStringLiteral("the module to work on while several are plugged: its serial, or its "
                                             "port as qelctl devices lists it"),
                              QStringLiteral("SERIAL|PORT")};
    SecretOption password{QStringLiteral("password"),
                          QStringLiteral("the USB password to give when the module demands one"), QStringLiteral("P")};
    QCommandLineOption timeout{QStringLiteral("timeout"),
                               QStringLiteral("how long to wait for the module to appear, in ms (default %1)")
                                   .arg(DeviceOptions().connectTimeoutMs),
                               QStringLiteral("MS")};
    QCommandLineOption verbose{QStringLiteral("verbose"),
                               QStringLiteral("print the link's log on standard error: each command sent, each "
                                              "answer's status (the qel.* logging categories)")};
};

const DeviceOptionSet& deviceOptionSet()
{
    static const DeviceOptionSet set;
    return set;
}

} // namespace

void addDeviceOptions(QCommandLineParser& parser)
{
    const DeviceOptionSet& o = deviceOptionSet();
    parser.addOption(o.emulate);
    parser.addOption(o.emulateState);
    o.emulatePassword.addTo(parser);
    o.emulateLock.addTo(parser);
    parser.addOption(o.socket);
    parser.addOption(o.device);
    o.password.addTo(parser);
    parser.addOption(o.timeout);
    parser.addOption(o.verbose);
}

std::optional<QString> readDeviceOptions(const QCommandLineParser& parser, DeviceOptions& options)
{
    const DeviceOptionSet& o = deviceOptionSet();
    qel::BusOptions& bus = options.bus;
    bus.emulate = parser.value(o.emulate);
    bus.emulateState = parser.value(o.emulateState);
    // An empty value given explicitly is an error. An absent option simply leaves emulateState
    // empty.
    if (parser.isSet(o.emulateState) && bus.emulateState.isEmpty())
        return QStringLiteral("--emulate-state needs \"demo\" or a template");
    // The environment's emulation passwords serve --emulate only: set for a run against a real module they
    // must not make it a usage error.
    const auto emulation = [&](const SecretOption& option) {
        // A secret typed on the command line is kept even without --emulate, so that the check
        // further down reports it as a usage error.
        if (bus.emulate.isEmpty() && !option.onCommandLine(parser))
            return QByteArray();
        return option.read(parser).value_or(QString()).toUtf8();
    };
    bus.emulatePassword = emulation(o.emulatePassword);
    bus.emulateLock = emulation(o.emulateLock);
    options.socketPorts = parser.values(o.socket);
    // "--hid-socket=" yields an empty string in the list. Qt treats that as equal to a null
    // QString, so it is caught here.
    if (options.socketPorts.contains(QString()))
        return QStringLiteral("--hid-socket needs the path of the peer's socket");
    // QEL_HID_SOCKET is consulted only when no --hid-socket was given and no module is emulated.
    // SkipEmptyParts drops empty pieces: "a::b" gives {"a", "b"}.
    if (options.socketPorts.isEmpty() && bus.emulate.isEmpty())
        options.socketPorts =
            qEnvironmentVariable(qel::HidSocketBus::PathVariable).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // removeDuplicates() returns how many entries it removed. This check therefore also rejects a
    // path repeated in the environment variable.
    if (options.socketPorts.removeDuplicates() > 0)
        return QStringLiteral("--hid-socket names the same path twice");
    // The first port until a command chooses among them.
    bus.socketPath = parser.isSet(o.socket) ? options.socketPorts.value(0) : QString();
    options.device = parser.value(o.device);
    if (parser.isSet(o.device) && options.device.isEmpty())
        return QStringLiteral("--device needs a serial or a port");
    if (const std::optional<QString> password = o.password.read(parser))
        options.password = password->toLocal8Bit();
    if (parser.isSet(o.timeout)) {
        bool ok = false;
        // toInt fails on text such as "5s" or on a value beyond int. Zero and negative numbers are
        // rejected as well, so connectTimeoutMs is always positive after this step.
        options.connectTimeoutMs = parser.value(o.timeout).toInt(&ok);
        if (!ok || options.connectTimeoutMs <= 0)
            return QStringLiteral("--timeout takes a positive number of milliseconds");
    }
    if (parser.isSet(o.verbose))
        QLoggingCategory::setFilterRules(QStringLiteral("qel.*.debug=true"));
    // The conflict check runs only after every bus field has been filled, because it looks at
    // their combination.
    if (std::optional<QString> conflict = bus.conflict())
        return conflict;
    if (bus.emulate.isEmpty() && (!bus.emulatePassword.isEmpty() || !bus.emulateLock.isEmpty()))
        return QStringLiteral("--emulate-password and --emulate-lock need --emulate");
    // The installation is read with the settings and data files the command reads, where it names others.
    const auto named = [&parser](const QString& option) {
        // optionNames() lists only the options actually present on the command line. Absent ones
        // give an empty string, meaning the default files. This also keeps value() from being
        // asked for an option that a command's parser never declared.
        return parser.optionNames().contains(option) ? parser.value(option) : QString();
    };
    return bus.readEmulatedState(
        qel::EmulatedStateFiles::forApplication(named(QStringLiteral("settings")), named(QStringLiteral("data"))));
}

} // namespace qelctl
