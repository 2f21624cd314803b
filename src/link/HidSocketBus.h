#pragma once
// A module carried over a Unix domain socket by a peer process (hid-socket framing, HidSocketMessage).
// The bus is the client: it connects to the peer's path and retries every 500 ms while no peer listens
// or after the connection ends. One connection carries at most one device; a closed connection, or a
// message that runs past the end of the stream, counts as the device's removal.

#include "HidBus.h"

#include <QTimer>
#include <optional>

class QLocalSocket;

namespace qel {

class HidSocketBus : public HidBus
{
    Q_OBJECT
public:
    static constexpr int DefaultRetryMs = 500;
    static constexpr const char* PathVariable = "QEL_HID_SOCKET";

    // An empty path takes the path from the environment variable QEL_HID_SOCKET.
    explicit HidSocketBus(const QString& path = {}, QObject* parent = nullptr);
    ~HidSocketBus() override;

    // The first path of QEL_HID_SOCKET (it may hold several, separated by colons).
    static QString pathFromEnvironment();
    // Why no peer can ever listen at `path` (nothing there, a folder, a regular file), or nothing when a
    // socket is there. A peer makes its socket when it starts listening.
    static std::optional<QString> pathProblem(const QString& path);
    QString path() const { return m_path; }

    QList<HidDeviceInfo> devices() const override;
    bool takeDevice(const QString& id) override;
    void releaseDevice() override;
    bool hasTakenDevice() const override { return m_taken; }
    bool writeReport(const QByteArray& report) override;
    // The last attempt to connect was refused: a socket file is there, its peer is not.
    std::optional<QString> unreachable() const override;

    void setRetryInterval(int ms) { m_retry.setInterval(ms); }

private:
    bool isConnectedToPeer() const;
    void connectToPeer();
    void readMessages();
    void connectionEnded();
    void deviceGone();

    QString m_path;
    QLocalSocket* m_socket;
    QTimer m_retry;
    QByteArray m_buffer;
    std::optional<HidDeviceInfo> m_device;
    bool m_taken = false;
    bool m_refused = false;
};

} // namespace qel
