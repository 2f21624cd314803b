/*
 * Turns the parsed options into one HID bus. conflict() rejects --emulate combined with
 * --hid-socket, and --emulate-state without --emulate. readEmulatedState() turns the installation
 * into set commands stored in m_installation, and open() passes them to the emulator. open()
 * builds the emulator first if one is requested, otherwise a socket bus when a path is given or
 * the environment has one, otherwise hidapi on USB.
 */
#include "BusOptions.h"

#include "HidSocketBus.h"
#include "HidapiBus.h"
#include "VirtualHidBus.h"

namespace qel {

std::optional<QString> BusOptions::conflict() const
{
    if (!emulate.isEmpty() && !socketPath.isEmpty())
        return QStringLiteral("--emulate and --hid-socket exclude each other");
    if (emulate.isEmpty() && !emulateState.isEmpty())
        return QStringLiteral("--emulate-state needs --emulate");
    return std::nullopt;
}

std::optional<QString> BusOptions::readEmulatedState(const EmulatedStateFiles& files)
{
    // Cleared first, so commands from an earlier call never survive a call that has no state or
    // that fails.
    m_installation.clear();
    if (emulateState.isEmpty())
        return std::nullopt;
    QString error;
    std::optional<QList<QByteArray>> commands = EmulatedState::setCommands(emulateState, emulate, files, &error);
    if (!commands)
        return QStringLiteral("--emulate-state: ") + error;
    m_installation = std::move(*commands);
    return std::nullopt;
}

OpenedBus BusOptions::open() const
{
    OpenedBus opened;
    if (!emulate.isEmpty()) {
        emu::EmulatorOptions e;
        e.product = emulate;
        e.usbPassword = emulatePassword;
        e.lockPassword = emulateLock;
        e.installedSetCommands = m_installation;
        // An installed module is on the network: its GSM engine's traffic shows in the monitoring view.
        if (!m_installation.isEmpty())
            e.monitoringPeriodMs = EmulatedState::MonitoringPeriodMs;
        opened.emulator = std::make_unique<emu::ModuleEmulator>(e);
        // The bus receives a raw pointer to the emulator that OpenedBus owns, so OpenedBus must be
        // kept for as long as the bus is used.
        opened.bus = new VirtualHidBus(opened.emulator.get());
    } else if (!socketPath.isEmpty() || !HidSocketBus::pathFromEnvironment().isEmpty()) {
        auto* socketBus = new HidSocketBus(socketPath);
        opened.socketPath = socketBus->path();
        opened.bus = socketBus;
    } else {
        auto* usb = new HidapiBus;
        usb->setDevicePath(usbPath);
        opened.bus = usb;
    }
    return opened;
}

} // namespace qel
