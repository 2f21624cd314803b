#include "DeviceOptions.h"

#include <QCommandLineParser>

namespace qelctl {

namespace {

struct DeviceOptionSet
{
    QCommandLineOption emulate{QStringLiteral("emulate"),
                               QStringLiteral("use the in-process emulated module, e.g. \"QEL4M v.4005\""),
                               QStringLiteral("PRODUCT")};
    QCommandLineOption emulatePassword{QStringLiteral("emulate-password"),
                                       QStringLiteral("the emulated module demands this USB password"),
                                       QStringLiteral("P")};
    QCommandLineOption emulateLock{QStringLiteral("emulate-lock"),
                                   QStringLiteral("the emulated module's GPRS settings are locked with this password"),
                                   QStringLiteral("P")};
    QCommandLineOption socket{QStringLiteral("hid-socket"),
                              QStringLiteral("use a module carried by a peer process over hid-socket (also "
                                             "QEL_HID_SOCKET)"),
                              QStringLiteral("PATH")};
    QCommandLineOption password{QStringLiteral("password"),
                                QStringLiteral("the USB password to give when the module demands one"),
                                QStringLiteral("P")};
    QCommandLineOption timeout{
        QStringLiteral("timeout"),
        QStringLiteral("how long to wait for the module to appear (default %1)").arg(DeviceOptions().connectTimeoutMs),
        QStringLiteral("MS")};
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
    parser.addOptions({o.emulate, o.emulatePassword, o.emulateLock, o.socket, o.password, o.timeout});
}

std::optional<QString> readDeviceOptions(const QCommandLineParser& parser, DeviceOptions& options)
{
    const DeviceOptionSet& o = deviceOptionSet();
    qel::BusOptions& bus = options.bus;
    bus.emulate = parser.value(o.emulate);
    bus.emulatePassword = parser.value(o.emulatePassword).toUtf8();
    bus.emulateLock = parser.value(o.emulateLock).toUtf8();
    bus.socketPath = parser.value(o.socket);
    if (parser.isSet(o.socket) && bus.socketPath.isEmpty())
        return QStringLiteral("--hid-socket needs the path of the peer's socket");
    if (parser.isSet(o.password))
        options.password = parser.value(o.password).toLocal8Bit();
    if (parser.isSet(o.timeout)) {
        bool ok = false;
        options.connectTimeoutMs = parser.value(o.timeout).toInt(&ok);
        if (!ok || options.connectTimeoutMs <= 0)
            return QStringLiteral("--timeout takes a positive number of milliseconds");
    }
    if (std::optional<QString> conflict = bus.conflict())
        return conflict;
    if (bus.emulate.isEmpty() && (!bus.emulatePassword.isEmpty() || !bus.emulateLock.isEmpty()))
        return QStringLiteral("--emulate-password and --emulate-lock need --emulate");
    return std::nullopt;
}

} // namespace qelctl
