#include "VirtualHidBus.h"

#include "protocol/VirtualHidDevice.h"

#include <QMutex>
#include <functional>

namespace qel {

// Shared with the device's sinks: the device's thread may still call them while the bus is destroyed,
// so the target is cleared under the lock first.
struct VirtualHidBus::Relay
{
    QMutex mutex;
    VirtualHidBus* target = nullptr;

    // Runs f(bus) on the bus's thread, in posting order.
    void post(std::function<void(VirtualHidBus*)> f)
    {
        QMutexLocker lock(&mutex);
        if (target)
            QMetaObject::invokeMethod(
                target, [bus = target, f = std::move(f)] { f(bus); }, Qt::QueuedConnection);
    }
};

VirtualHidBus::VirtualHidBus(protocol::VirtualHidDevice* device, QObject* parent)
    : HidBus(parent), m_device(device), m_relay(std::make_shared<Relay>())
{
    m_relay->target = this;
}

VirtualHidBus::~VirtualHidBus()
{
    {
        QMutexLocker lock(&m_relay->mutex);
        m_relay->target = nullptr;
    }
    releaseDevice();
}

HidDeviceInfo VirtualHidBus::info() const
{
    HidDeviceInfo d;
    d.id = DeviceId;
    d.vendorId = m_device->vendorId();
    d.productId = m_device->productId();
    d.productString = m_device->productString();
    d.serialString = m_device->serialString();
    return d;
}

QList<HidDeviceInfo> VirtualHidBus::devices() const
{
    return m_plugged ? QList<HidDeviceInfo>{info()} : QList<HidDeviceInfo>{};
}

bool VirtualHidBus::takeDevice(const QString& id)
{
    if (!m_plugged || id != DeviceId)
        return false;
    releaseDevice();
    m_taken = true;
    // Installing the sinks is what starts the device's reports (a simulated module sends its first
    // report then), so it happens only once the device is taken.
    auto relay = m_relay;
    m_device->setSinks(
        [relay](const QByteArray& body) { relay->post([body](VirtualHidBus* bus) { bus->deliver(body); }); },
        [relay] { relay->post([](VirtualHidBus* bus) { bus->unplug(); }); });
    return true;
}

void VirtualHidBus::releaseDevice()
{
    if (!m_taken)
        return;
    m_taken = false;
    m_device->setSinks({}, {});
}

bool VirtualHidBus::writeReport(const QByteArray& report)
{
    if (!m_taken)
        return false;
    return m_device->writeOutputReport(report);
}

void VirtualHidBus::plugIn()
{
    if (m_plugged)
        return;
    m_plugged = true;
    emit deviceArrived(info());
}

void VirtualHidBus::unplug()
{
    if (!m_plugged)
        return;
    m_plugged = false;
    releaseDevice();
    emit deviceRemoved(info());
}

void VirtualHidBus::deliver(const QByteArray& body)
{
    if (m_taken)
        emit inputReport(body);
}

} // namespace qel
