/*
 * Implements the hidapi C functions over a process-wide registry of simulated devices. plug,
 * unplug and denyOpen change that registry under its mutex. hid_enumerate lists the plugged
 * devices that match. hid_open_path registers one handle per path and gives the device two sinks:
 * input reports go into the handle's queue, and a removal marks the handle gone. hid_read_timeout
 * waits on that queue. hid_close takes the handle out of the registry and clears the sinks before
 * freeing it.
 */
#include "HidapiStandIn.h"

#include "protocol/VirtualHidDevice.h"

#include <QByteArray>
#include <QMap>
#include <QSet>

#include <hidapi.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <memory>
#include <mutex>

// An open device: its input reports wait in a queue for hid_read_timeout.
struct hid_device_
{
    QString path;
    qel::protocol::VirtualHidDevice* device = nullptr;
    std::mutex mutex;
    std::condition_variable arrived;
    // Input reports in arrival order; each read takes the oldest one.
    std::deque<QByteArray> reports;
    // Once set, writes fail, and reads return -1 after the queue is drained.
    bool gone = false;
};

namespace {

struct Devices
{
    std::mutex mutex;
    QMap<QString, qel::protocol::VirtualHidDevice*> plugged; // by path, in enumeration order
    QSet<QString> denied;
    // At most one handle per path: a second open of the same path fails with ENOENT.
    QMap<QString, hid_device*> open;
};

Devices& devices()
{
    // A function-local static, built on first use.
    static Devices d;
    return d;
}

void markGone(hid_device* handle)
{
    std::lock_guard lock(handle->mutex);
    handle->gone = true;
    // Wakes a reader blocked in hid_read_timeout at once, instead of after its timeout.
    handle->arrived.notify_all();
}

wchar_t* wideCopy(const QString& text)
{
    // calloc with one extra element leaves a zero terminator; the memory comes from calloc so
    // hid_free_enumeration can release it with free.
    auto* copy = static_cast<wchar_t*>(std::calloc(size_t(text.size()) + 1, sizeof(wchar_t)));
    text.toWCharArray(copy);
    return copy;
}

} // namespace

namespace hidapistandin {

void plug(const QString& path, qel::protocol::VirtualHidDevice* device)
{
    std::lock_guard lock(devices().mutex);
    devices().plugged.insert(path, device);
}

void unplug(const QString& path)
{
    hid_device* handle = nullptr;
    {
        std::lock_guard lock(devices().mutex);
        devices().plugged.remove(path);
        // The registry lock is released before the handle's own mutex is taken. The handle stays
        // in open until hid_close.
        handle = devices().open.value(path);
    }
    if (handle) {
        handle->device->setSinks({}, {});
        markGone(handle);
    }
}

void denyOpen(const QString& path)
{
    std::lock_guard lock(devices().mutex);
    devices().denied.insert(path);
}

void reset()
{
    // The keys are copied first because unplug takes the registry mutex itself, and std::mutex
    // cannot be locked twice.
    const QStringList paths = [] {
        std::lock_guard lock(devices().mutex);
        return devices().plugged.keys();
    }();
    for (const QString& path : paths)
        unplug(path);
    std::lock_guard lock(devices().mutex);
    devices().denied.clear();
}

int openHandles()
{
    std::lock_guard lock(devices().mutex);
    return int(devices().open.size());
}

} // namespace hidapistandin

extern "C" {

int hid_init()
{
    return 0;
}

int hid_exit()
{
    return 0;
}

hid_device_info* hid_enumerate(unsigned short vendorId, unsigned short productId)
{
    std::lock_guard lock(devices().mutex);
    hid_device_info* first = nullptr;
    // next points at the link still to be filled, so the list keeps the map's order, which is
    // sorted by path.
    hid_device_info** next = &first;
    for (auto it = devices().plugged.cbegin(); it != devices().plugged.cend(); ++it) {
        qel::protocol::VirtualHidDevice* d = it.value();
        // A zero id matches anything: hid_enumerate(0, 0) lists every plugged device.
        if ((vendorId && d->vendorId() != vendorId) || (productId && d->productId() != productId))
            continue;
        auto* info = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
        info->path = strdup(it.key().toLocal8Bit().constData());
        info->vendor_id = d->vendorId();
        info->product_id = d->productId();
        info->serial_number = wideCopy(d->serialString());
        // The manufacturer string is allocated even when empty, so callers get an empty string
        // rather than null.
        info->manufacturer_string = wideCopy(QString());
        info->product_string = wideCopy(d->productString());
        *next = info;
        next = &info->next;
    }
    return first;
}

void hid_free_enumeration(hid_device_info* devs)
{
    while (devs) {
        hid_device_info* next = devs->next;
        std::free(devs->path);
        std::free(devs->serial_number);
        std::free(devs->manufacturer_string);
        std::free(devs->product_string);
        std::free(devs);
        devs = next;
    }
}

hid_device* hid_open_path(const char* path)
{
    const QString key = QString::fromLocal8Bit(path);
    // Made before the lock; on an early return the unique_ptr frees it.
    auto handle = std::make_unique<hid_device>();
    {
        std::lock_guard lock(devices().mutex);
        if (devices().denied.contains(key)) {
            errno = EACCES;
            return nullptr;
        }
        if (!devices().plugged.contains(key) || devices().open.contains(key)) {
            errno = ENOENT;
            return nullptr;
        }
        handle->path = key;
        handle->device = devices().plugged.value(key);
        devices().open.insert(key, handle.get());
    }
    hid_device* h = handle.get();
    // The sinks are set after the registry lock is released. The first sink queues a report and
    // wakes readers.
    h->device->setSinks(
        [h](const QByteArray& body) {
            std::lock_guard lock(h->mutex);
            h->reports.push_back(body);
            h->arrived.notify_all();
        },
        [h] { markGone(h); });
    // The caller owns the handle until hid_close.
    return handle.release();
}

void hid_close(hid_device* dev)
{
    if (!dev)
        return;
    {
        std::lock_guard lock(devices().mutex);
        // Removes the entry only if it is still this handle.
        if (devices().open.value(dev->path) == dev)
            devices().open.remove(dev->path);
    }
    // Cleared before delete, so the device no longer calls into the freed handle.
    dev->device->setSinks({}, {});
    delete dev;
}

int hid_write(hid_device* dev, const unsigned char* data, size_t length)
{
    {
        std::lock_guard lock(dev->mutex);
        if (dev->gone)
            return -1;
    }
    // Returns the full length on success, -1 on refusal.
    return dev->device->writeOutputReport(QByteArray(reinterpret_cast<const char*>(data), qsizetype(length)))
               ? int(length)
               : -1;
}

int hid_read_timeout(hid_device* dev, unsigned char* data, size_t length, int milliseconds)
{
    std::unique_lock lock(dev->mutex);
    // Returns early when a report is queued or the device is gone; the predicate also covers
    // spurious wakeups.
    dev->arrived.wait_for(lock, std::chrono::milliseconds(milliseconds),
                          [dev] { return dev->gone || !dev->reports.empty(); });
    // Reports queued before an unplug are still delivered.
    if (!dev->reports.empty()) {
        const QByteArray report = dev->reports.front();
        dev->reports.pop_front();
        // A longer report is cut to fit: a 64-byte report read into a 32-byte buffer returns 32,
        // and the rest is dropped.
        const size_t n = std::min(length, size_t(report.size()));
        std::memcpy(data, report.constData(), n);
        return int(n);
    }
    // 0 means the timeout passed with nothing queued.
    return dev->gone ? -1 : 0;
}

} // extern "C"
