#pragma once
// The read thread of one taken hidapi device. It only reads input reports and hands each one, in the
// order read, to the callback (which posts it to the GUI thread). It ends on stop() or a read error; a read
// error is reported through the failure callback, because the device may be back at the same path before
// the next enumeration notices that it was gone.

#include <QByteArray>
#include <QThread>
#include <atomic>
#include <functional>

struct hid_device_;

namespace qel {

class HidapiReader : public QThread
{
    Q_OBJECT
public:
    using Sink = std::function<void(const QByteArray& body)>;
    using Failure = std::function<void()>;

    HidapiReader(hid_device_* device, Sink sink, Failure failure, QObject* parent = nullptr);
    ~HidapiReader() override;

    // Asks the thread to end and waits for it.
    void stop();

protected:
    void run() override;

private:
    hid_device_* m_device;
    Sink m_sink;
    Failure m_failure;
    std::atomic_bool m_stop{false};
};

} // namespace qel
