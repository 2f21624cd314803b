/*
 * Finds the modules plugged into each port and, when more than one could answer, picks the one the
 * command will use. scanModules opens a bus per socket port, or one default bus, and runs the
 * event loop until every port is settled or the wait ends. It then collects the matching devices
 * and closes the buses. chooseModule scans only when a choice is needed, filters by --device, and
 * writes the chosen port back into the options.
 */
#include "ModuleScan.h"

#include "BusOptions.h"
#include "Command.h"
#include "EventLoopWait.h"
#include "HidBus.h"
#include "HidSocketBus.h"
#include "protocol/FirmwareVersion.h"
#include "protocol/HidFraming.h"

#include <vector>

namespace qelctl {

namespace {

// A module announced with a port's bus takes this long at most; a port without one is not waited for longer.
constexpr int ChoiceWaitMs = 1000;

// A device counts as a module only when both its vendor and product ids match the protocol's.
QList<qel::HidDeviceInfo> modulesOn(const qel::HidBus& bus)
{
    QList<qel::HidDeviceInfo> modules;
    for (const qel::HidDeviceInfo& d : bus.devices()) {
        if (d.vendorId == qel::protocol::VendorId && d.productId == qel::protocol::ProductId)
            modules << d;
    }
    return modules;
}

QString describe(const QList<PluggedModule>& modules)
{
    QStringList names;
    for (const PluggedModule& m : modules)
        names << QStringLiteral("%1 at %2").arg(m.serial, m.port);
    return names.join(QStringLiteral(", "));
}

} // namespace

QList<PluggedModule> scanModules(const DeviceOptions& options, int waitMs)
{
    struct Port
    {
        QString socket;
        qel::OpenedBus opened;
    };
    std::vector<Port> ports;
    // With no socket ports, one entry with an empty socket stands for the default bus.
    for (const QString& socket : options.socketPorts.isEmpty() ? QStringList{QString()} : options.socketPorts) {
        qel::BusOptions bus = options.bus;
        bus.socketPath = socket;
        ports.push_back({socket, bus.open()});
    }
    // A port is settled when it shows a module, or cannot show one.
    const auto settled = [&] {
        for (const Port& p : ports) {
            // A socket whose path has a problem can never show a module, so it is not waited for.
            const bool hopeless = !p.socket.isEmpty() && qel::HidSocketBus::pathProblem(p.socket);
            // A port keeps the wait going only while its path is usable, it shows no module yet
            // and its bus is still reachable.
            if (!hopeless && modulesOn(*p.opened.bus).isEmpty() && !p.opened.bus->unreachable())
                return false;
        }
        return true;
    };
    qel::runEventLoopUntil(settled, waitMs);
    QList<PluggedModule> found;
    for (Port& p : ports) {
        for (const qel::HidDeviceInfo& d : modulesOn(*p.opened.bus)) {
            // The port name is the socket path, else "emulated" for an emulator, else the device's
            // own id.
            const QString port = !p.socket.isEmpty() ? p.socket : p.opened.emulator ? QStringLiteral("emulated") : d.id;
            found << PluggedModule{port, d.productString, d.serialString,
                                   qel::protocol::parseFirmwareVersion(d.productString.toLatin1())};
        }
        delete p.opened.bus; // before the emulator it may serve
        p.opened.emulator.reset();
    }
    return found;
}

std::optional<int> chooseModule(DeviceOptions& options, const QString& label, QTextStream& err)
{
    const bool usb = options.socketPorts.isEmpty() && options.bus.emulate.isEmpty();
    // No scan is needed without --device when there is one socket port or an emulator; USB, or
    // several socket ports, always scan.
    if (options.device.isEmpty() && !usb && options.socketPorts.size() <= 1)
        return std::nullopt;
    // The wait is capped: with a 5000 ms connect timeout the scan waits at most 1000 ms.
    const QList<PluggedModule> plugged = scanModules(options, qMin(options.connectTimeoutMs, ChoiceWaitMs));
    QList<PluggedModule> chosen;
    for (const PluggedModule& m : plugged) {
        // --device matches either a serial or a port, so one value can name the module in both
        // ways.
        if (options.device.isEmpty() || m.serial == options.device || m.port == options.device)
            chosen << m;
    }
    if (!options.device.isEmpty() && chosen.isEmpty()) {
        err << label << ": no module " << options.device << " is plugged"
            << (plugged.isEmpty() ? QString() : QStringLiteral(" (plugged: %1)").arg(describe(plugged))) << "\n";
        return DeviceOrFileError;
    }
    if (chosen.size() > 1) {
        err << label << ": " << chosen.size() << " modules are plugged (" << describe(chosen)
            << "); name one with --device SERIAL|PORT\n";
        return UsageError;
    }
    // Only one chosen module narrows the options; an emulated one sets neither path.
    if (chosen.size() == 1) {
        if (!options.socketPorts.isEmpty())
            options.bus.socketPath = chosen.first().port;
        else if (usb)
            options.bus.usbPath = chosen.first().port;
    }
    // Finding no module without --device also returns nullopt, and the options stay as given.
    return std::nullopt;
}

} // namespace qelctl
