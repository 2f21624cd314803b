#pragma once
// Real modules through hidapi (hidraw on Linux). hidapi has no hot-plug notice, so the device list is
// polled (every 500 ms) and differences are raised as arrival and removal. A taken device is read by its
// own HidapiReader thread; each report is posted to this bus's thread in the order read.

#include "HidBus.h"

#include <QTimer>
#include <memory>

struct hid_device_;

namespace qel {

class HidapiReader;

class HidapiBus : public HidBus
{
    Q_OBJECT
public:
    static constexpr int DefaultPollMs = 500;
    // The rule (packaging/) that gives the logged-in user access to the modules' hidraw nodes.
    static constexpr const char* UdevRule = "60-qel-module.rules";

    explicit HidapiBus(QObject* parent = nullptr);
    ~HidapiBus() override;

    QList<HidDeviceInfo> devices() const override { return m_devices; }
    bool takeDevice(const QString& id) override;
    void releaseDevice() override;
    bool hasTakenDevice() const override { return m_handle != nullptr; }
    bool writeReport(const QByteArray& report) override;
    // A module that is plugged in but cannot be opened (no permission: the udev rule is missing), while none
    // is taken.
    std::optional<QString> unreachable() const override;

    void setPollInterval(int ms) { m_poll.setInterval(ms); }
    // Only the device at this path is seen (one module of several at a bench); empty: every device.
    void setDevicePath(const QString& path) { m_devicePath = path; }

private:
    void poll();
    void deliver(quint64 generation, const QByteArray& body);
    void readFailed(quint64 generation);

    QTimer m_poll;
    QString m_devicePath;
    QList<HidDeviceInfo> m_devices;
    hid_device_* m_handle = nullptr;
    QString m_takenId;
    QString m_unopenedId;
    QString m_openProblem;
    std::unique_ptr<HidapiReader> m_reader;
    // Reports posted for an earlier taken device are dropped by their generation.
    quint64 m_generation = 0;
};

} // namespace qel
