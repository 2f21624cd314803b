#include "BusOptions.h"

#include "HidSocketBus.h"
#include "HidapiBus.h"
#include "VirtualHidBus.h"

namespace qel {

std::optional<QString> BusOptions::conflict() const
{
    if (!emulate.isEmpty() && !socketPath.isEmpty())
        return QStringLiteral("--emulate and --hid-socket exclude each other");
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
        opened.emulator = std::make_unique<emu::ModuleEmulator>(e);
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
