/*
 * Drives real modules through hidapi. A repeating timer, plus one scan as soon as the event loop
 * runs, enumerates devices, filters them to the configured path, and compares the result with the
 * previous list to emit arrivals and removals. takeDevice opens one path and starts a
 * HidapiReader, whose callbacks post each report or read failure back to this object's thread
 * tagged with a generation number. deliver and readFailed drop anything from an older generation,
 * so nothing from a released or replaced device surfaces. A failed open is remembered and shown by
 * unreachable() until that device leaves the list.
 */
#include "HidapiBus.h"

#include "HidapiReader.h"

#include <QLoggingCategory>
#include <hidapi.h>

#include <cerrno>
#include <cstring>

namespace qel {

Q_LOGGING_CATEGORY(lcHidapi, "qel.link.hidapi", QtInfoMsg)

namespace {

// hid_init/hid_exit once for all buses of the process.
int hidapiUsers = 0;

// hidapi may leave the product or serial string null; that becomes an empty QString instead of
// being read.
QString fromWide(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

// hid_enumerate(0, 0) lists every HID device whatever its vendor and product, and each device's
// path becomes its id. Everything is copied out before the list is freed, so no pointer into it
// outlives the call.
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

// The pointer points into `list` and stays valid only while that list is unchanged.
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
    // Only the first bus of the process calls hid_init. A failed init is only logged, and the bus
    // keeps polling.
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

// Example: before {A, B}, now {B, C} gives deviceRemoved(A) and then deviceArrived(C), and nothing
// for B. Every removal is emitted before any arrival.
void HidapiBus::poll()
{
    QList<HidDeviceInfo> now = enumerate();
    if (!m_devicePath.isEmpty())
        now.removeIf([this](const HidDeviceInfo& d) { return d.id != m_devicePath; });
    const QList<HidDeviceInfo> before = m_devices;
    m_devices = now;
    // A remembered open failure holds only while its device is still listed. Once it leaves,
    // unreachable() reports nothing.
    if (!m_unopenedId.isEmpty() && !findById(now, m_unopenedId)) {
        m_unopenedId.clear();
        m_openProblem.clear();
    }
    for (const HidDeviceInfo& d : before) {
        if (findById(now, d.id))
            continue;
        // The taken device is released before deviceRemoved is emitted, so handlers already see no
        // taken device.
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
    // Any earlier device is released first, so at most one handle is held.
    releaseDevice();
    errno = 0;
    hid_device* handle = hid_open_path(id.toLocal8Bit().constData());
    if (!handle) {
        const int error = errno;
        m_unopenedId = id;
        // EACCES and EPERM get the udev-rule hint. Other errors show strerror's text and mention
        // the rule only as a possibility.
        m_openProblem = error == EACCES || error == EPERM
                            ? QStringLiteral("cannot open the module at %1: no permission; the udev rule %2 gives the "
                                             "logged-in user access (the package installs it; else copy it from "
                                             "packaging/ to /etc/udev/rules.d/)")
                                  .arg(id, QLatin1String(UdevRule))
                            : QStringLiteral("cannot open the module at %1: %2 (if it is a permission problem, see "
                                             "the udev rule %3)")
                                  .arg(id, QString::fromLocal8Bit(std::strerror(error)), QLatin1String(UdevRule));
        qCWarning(lcHidapi).noquote() << m_openProblem;
        return false;
    }
    m_unopenedId.clear();
    m_openProblem.clear();
    m_handle = handle;
    m_takenId = id;
    // Each take gets a fresh generation, which both callbacks capture.
    const quint64 generation = ++m_generation;
    // Both callbacks run on the read thread; the bus stops the reader before it goes away.
    m_reader = std::make_unique<HidapiReader>(
        handle,
        [this, generation](const QByteArray& body) {
            // This lambda runs on the reader thread. The queued invoke moves the delivery onto
            // this object's thread in posting order.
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
    // Incrementing the generation afterwards makes reports already queued for this device fail the
    // check in deliver.
    m_reader.reset(); // stops and joins the read thread before the handle is closed
    hid_close(m_handle);
    m_handle = nullptr;
    m_takenId.clear();
    ++m_generation;
}

std::optional<QString> HidapiBus::unreachable() const
{
    // The open problem is reported only while no device is taken.
    if (m_handle || m_openProblem.isEmpty())
        return std::nullopt;
    return m_openProblem;
}

bool HidapiBus::writeReport(const QByteArray& report)
{
    if (!m_handle)
        return false;
    // The report goes to hid_write unchanged, so its first byte is taken as the report ID. Any
    // non-negative result counts as success.
    return hid_write(m_handle, reinterpret_cast<const unsigned char*>(report.constData()), size_t(report.size())) >= 0;
}

void HidapiBus::readFailed(quint64 generation)
{
    // A failure posted for an earlier device, or arriving after release, is ignored.
    if (generation != m_generation || !m_handle)
        return;
    // The taken device is gone, even if the next enumeration finds a device at the same path again:
    // forget it here so that such a device counts as a new arrival.
    const QString id = m_takenId;
    HidDeviceInfo gone;
    // If the device is no longer listed, for example because it was filtered out, the removal
    // carries only its id.
    if (const HidDeviceInfo* d = findById(m_devices, id))
        gone = *d;
    else
        gone.id = id;
    // Because it is dropped from m_devices here, the next poll does not emit a second removal, and
    // a device found at that path again arrives anew.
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
