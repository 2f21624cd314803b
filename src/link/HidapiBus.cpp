#include "HidapiBus.h"

#include "HidapiReader.h"

#include <QLoggingCategory>
#include <hidapi.h>

namespace qel {

Q_LOGGING_CATEGORY(lcHidapi, "qel.link.hidapi", QtInfoMsg)

namespace {

// hid_init/hid_exit once for all buses of the process.
int hidapiUsers = 0;

QString fromWide(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

QList<HidDeviceInfo> enumerate()
{
    QList<HidDeviceInfo> list;
    hid_device_info* all = hid_enumerate(0, 0);
    for (hid_device_info* d = all; d; d = d->next) {
        HidDeviceInfo info;
        info.id = QString::fromLocal8Bit(d->path);
        info.vendorId = d->vendor_id;
        info.productId = d->product_id;
        info.productString = fromWide(d->product_string);
        info.serialString = fromWide(d->serial_number);
        list.append(info);
    }
    hid_free_enumeration(all);
    return list;
}

const HidDeviceInfo* findById(const QList<HidDeviceInfo>& list, const QString& id)
{
    for (const HidDeviceInfo& d : list)
        if (d.id == id)
            return &d;
    return nullptr;
}

} // namespace

HidapiBus::HidapiBus(QObject* parent) : HidBus(parent)
{
    if (hidapiUsers++ == 0 && hid_init() != 0)
        qCWarning(lcHidapi) << "hidapi initialisation failed";
    m_poll.setInterval(DefaultPollMs);
    connect(&m_poll, &QTimer::timeout, this, &HidapiBus::poll);
    m_poll.start();
    // The first scan runs once the event loop does, so that a module already plugged in arrives then.
    QTimer::singleShot(0, this, &HidapiBus::poll);
}

HidapiBus::~HidapiBus()
{
    releaseDevice();
    if (--hidapiUsers == 0)
        hid_exit();
}

void HidapiBus::poll()
{
    const QList<HidDeviceInfo> now = enumerate();
    const QList<HidDeviceInfo> before = m_devices;
    m_devices = now;
    for (const HidDeviceInfo& d : before) {
        if (findById(now, d.id))
            continue;
        if (d.id == m_takenId)
            releaseDevice();
        emit deviceRemoved(d);
    }
    for (const HidDeviceInfo& d : now)
        if (!findById(before, d.id))
            emit deviceArrived(d);
}

bool HidapiBus::takeDevice(const QString& id)
{
    releaseDevice();
    hid_device* handle = hid_open_path(id.toLocal8Bit().constData());
    if (!handle) {
        qCWarning(lcHidapi) << "cannot open HID device" << id << "(permission? see the udev rule)";
        return false;
    }
    m_handle = handle;
    m_takenId = id;
    const quint64 generation = ++m_generation;
    // Both callbacks run on the read thread; the bus stops the reader before it goes away.
    m_reader = std::make_unique<HidapiReader>(
        handle,
        [this, generation](const QByteArray& body) {
            QMetaObject::invokeMethod(
                this, [this, generation, body] { deliver(generation, body); }, Qt::QueuedConnection);
        },
        [this, generation] {
            QMetaObject::invokeMethod(
                this, [this, generation] { readFailed(generation); }, Qt::QueuedConnection);
        });
    m_reader->start();
    return true;
}

void HidapiBus::releaseDevice()
{
    if (!m_handle)
        return;
    m_reader.reset(); // stops and joins the read thread before the handle is closed
    hid_close(m_handle);
    m_handle = nullptr;
    m_takenId.clear();
    ++m_generation;
}

bool HidapiBus::writeReport(const QByteArray& report)
{
    if (!m_handle)
        return false;
    return hid_write(m_handle, reinterpret_cast<const unsigned char*>(report.constData()), size_t(report.size())) >= 0;
}

void HidapiBus::readFailed(quint64 generation)
{
    if (generation != m_generation || !m_handle)
        return;
    // The taken device is gone, even if the next enumeration finds a device at the same path again:
    // forget it here so that such a device counts as a new arrival.
    const QString id = m_takenId;
    HidDeviceInfo gone;
    if (const HidDeviceInfo* d = findById(m_devices, id))
        gone = *d;
    else
        gone.id = id;
    m_devices.removeIf([&](const HidDeviceInfo& d) { return d.id == id; });
    qCWarning(lcHidapi) << "reading HID device" << id << "failed; taken as removed";
    releaseDevice();
    emit deviceRemoved(gone);
}

void HidapiBus::deliver(quint64 generation, const QByteArray& body)
{
    if (generation == m_generation && m_handle)
        emit inputReport(body);
}

} // namespace qel
