#pragma once
// The HID devices of the machine as the link needs them: arrival and removal with each device's IDs and
// strings, taking one device, writing its output reports, and its input reports delivered on the GUI
// thread in arrival order. Backends: HidapiBus (real modules), HidSocketBus (a peer process),
// VirtualHidBus (a device simulated in this process).
//
// A bus takes at most one device at a time. Input reports are delivered only for the taken device.
// When the taken device goes away the bus gives it back by itself before it emits deviceRemoved.

#include "HidDeviceInfo.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace qel {

class HidBus : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The devices present now.
    virtual QList<HidDeviceInfo> devices() const = 0;
    // Takes the device for exclusive use and starts delivering its input reports. False when it cannot
    // be opened (gone, no permission); a taken device is given back first.
    virtual bool takeDevice(const QString& id) = 0;
    // Stops the input reports and closes the device; nothing when none is taken.
    virtual void releaseDevice() = 0;
    virtual bool hasTakenDevice() const = 0;
    // Writes one output report (64 bytes, report ID 0x00 first) to the taken device.
    virtual bool writeReport(const QByteArray& report) = 0;
    // Why no device can arrive now (a peer's socket that no one listens at), or nothing: a program that waits
    // for a module says so at once instead of when its wait runs out.
    virtual std::optional<QString> unreachable() const { return std::nullopt; }

signals:
    void deviceArrived(const qel::HidDeviceInfo& device);
    void deviceRemoved(const qel::HidDeviceInfo& device);
    // One input report of the taken device: the body after the report ID, status byte first.
    void inputReport(const QByteArray& body);
};

} // namespace qel
