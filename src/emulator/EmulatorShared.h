#pragma once
// State of one simulated module shared between its public face (any thread) and its engine (the module's
// own thread). Every member is guarded by `mutex`.

#include "FaultSettings.h"
#include "ModuleFirmware.h"
#include "protocol/VirtualHidDevice.h"

#include <QList>
#include <QMutex>

namespace qel::emu {

struct EmulatorShared
{
    explicit EmulatorShared(const EmulatorOptions& options) : firmware(options) {}

    mutable QMutex mutex;
    ModuleFirmware firmware;
    FaultSettings faults;
    protocol::VirtualHidDevice::InputSink input;
    protocol::VirtualHidDevice::RemovalSink removal;
    bool removed = false;
    QList<QByteArray> outputLog;
};

} // namespace qel::emu
