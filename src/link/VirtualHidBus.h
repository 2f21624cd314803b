#pragma once
// A bus with one device simulated in this process (the module emulator behind
// protocol::VirtualHidDevice). The device answers from its own thread; its reports are posted to the
// GUI thread in the order it sends them. The device is present from construction; plugIn()/unplug()
// simulate the cable. The device's sinks are installed while it is taken (that starts its reports) and
// removed when it is given back; a device that removes itself is noticed while it is taken.

#include "HidBus.h"

#include <memory>

namespace qel {
namespace protocol {
class VirtualHidDevice;
}

class VirtualHidBus : public HidBus
{
    Q_OBJECT
public:
    static inline const QString DeviceId = QStringLiteral("virtual");

    // The device must outlive the bus.
    explicit VirtualHidBus(protocol::VirtualHidDevice* device, QObject* parent = nullptr);
    ~VirtualHidBus() override;

    QList<HidDeviceInfo> devices() const override;
    bool takeDevice(const QString& id) override;
    void releaseDevice() override;
    bool hasTakenDevice() const override { return m_taken; }
    bool writeReport(const QByteArray& report) override;

    void plugIn();
    void unplug();

private:
    struct Relay;
    HidDeviceInfo info() const;
    void deliver(const QByteArray& body);

    protocol::VirtualHidDevice* m_device;
    std::shared_ptr<Relay> m_relay;
    bool m_plugged = true;
    bool m_taken = false;
};

} // namespace qel
