#pragma once
// State of one simulated module shared between its public face (any thread) and its engine (the module's
// own thread). Every member is guarded by `mutex`; `sinkCall` is held while a sink runs, so that
// detaching the sinks waits for a call in progress.

#include "FaultSettings.h"
#include "ModuleFirmware.h"
#include "protocol/VirtualHidDevice.h"

#include <QList>
#include <QMutex>
#include <QRecursiveMutex>

namespace qel::emu {

struct EmulatorShared
{
    explicit EmulatorShared(const EmulatorOptions& options) : firmware(options) {}

    mutable QMutex mutex;
    QRecursiveMutex sinkCall;
    ModuleFirmware firmware;
    FaultSettings faults;
    protocol::VirtualHidDevice::InputSink input;
    protocol::VirtualHidDevice::RemovalSink removal;
    bool removed = false;
    QList<QByteArray> outputLog;
};

} // namespace qel::emu
