#pragma once
// The module's HID bus as the programs' options choose it: the in-process emulated module
// (--emulate PRODUCT), a module carried by a peer process (--hid-socket PATH, or QEL_HID_SOCKET), else the
// real module on USB through hidapi. The window and qelctl both make their bus here. An emulated module may be
// switched on with an installation already in it (--emulate-state, EmulatedState).

#include "EmulatedState.h"
#include "ModuleEmulator.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace qel {

class HidBus;

// A bus made from the options, for a link to take over.
struct OpenedBus
{
    // The emulated module, when there is one; it must outlive the bus.
    std::unique_ptr<emu::ModuleEmulator> emulator;
    HidBus* bus = nullptr;
    // The peer's path in use (the option's, else the environment's); empty on the other buses.
    QString socketPath;
};

struct BusOptions
{
    QString emulate;            // product string of an emulated module
    QByteArray emulatePassword; // the emulated module demands this USB password
    QByteArray emulateLock;     // the emulated module's GPRS settings are locked with this password
    QString emulateState;       // the emulated module's installation: EmulatedState::Demo or a template
    QString socketPath;         // a peer's socket; empty: QEL_HID_SOCKET, when set
    QString usbPath;            // on USB, the HID device path of one module; empty: the first module found

    // Why these options choose no single bus, or nothing.
    std::optional<QString> conflict() const;
    // Reads emulateState, when given, into the set commands the emulated module is switched on with; the
    // reason when it cannot.
    std::optional<QString> readEmulatedState(const EmulatedStateFiles& files);
    OpenedBus open() const;

private:
    QList<QByteArray> m_installation;
};

} // namespace qel
