#pragma once
// A HID device simulated in this process (the module emulator). The in-process HID bus talks to it
// through this interface, so that the link never depends on the emulator.

#include <QByteArray>
#include <QString>
#include <functional>

namespace qel::protocol {

class VirtualHidDevice
{
public:
    // Receives one input report body (63 bytes, status byte first). May be called from any thread.
    using InputSink = std::function<void(const QByteArray& body)>;
    // Called when the device goes away by itself (e.g. an injected removal). May be called from any thread.
    using RemovalSink = std::function<void()>;

    virtual ~VirtualHidDevice() = default;

    virtual quint16 vendorId() const = 0;
    virtual quint16 productId() const = 0;
    virtual QString productString() const = 0;
    virtual QString serialString() const = 0;

    // Installs the receivers; an empty function detaches.
    virtual void setSinks(InputSink input, RemovalSink removal) = 0;
    // One output report of OutputReportSize bytes, report ID first. Returns false when the write fails.
    virtual bool writeOutputReport(const QByteArray& report) = 0;
};

} // namespace qel::protocol
