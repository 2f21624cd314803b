/*
 * Acts as the client of a peer process over a local socket, turning the peer's ARRIVE, REMOVE and
 * INPUT frames into the bus's signals and sending output reports as OUTPUT frames. Bytes read wait
 * in a buffer until whole frames can be decoded. m_device says whether the peer has announced a
 * device and m_taken whether it was taken; taking and releasing only flip that flag. A single-shot
 * timer reconnects after each failed attempt or closed connection, and a refused attempt is
 * remembered for unreachable.
 */
#include "HidSocketBus.h"

#include "HidSocketMessage.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QLoggingCategory>

#include <sys/stat.h>

namespace qel {

Q_LOGGING_CATEGORY(lcHidSocket, "qel.link.hidsocket", QtInfoMsg)

HidSocketBus::HidSocketBus(const QString& path, QObject* parent)
    : HidBus(parent), m_path(path.isEmpty() ? pathFromEnvironment() : path), m_socket(new QLocalSocket(this))
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(DefaultRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &HidSocketBus::connectToPeer);
    connect(m_socket, &QLocalSocket::readyRead, this, &HidSocketBus::readMessages);
    connect(m_socket, &QLocalSocket::connected, this, [this] { m_refused = false; });
    // m_refused holds only the last error's kind: any other error clears it, as does a successful
    // connection.
    connect(m_socket, &QLocalSocket::errorOccurred, this, [this](QLocalSocket::LocalSocketError error) {
        m_refused = error == QLocalSocket::ConnectionRefusedError;
    });
    // Both a closed connection and a failed attempt end in the unconnected state: try again later.
    connect(m_socket, &QLocalSocket::stateChanged, this, [this](QLocalSocket::LocalSocketState state) {
        if (state == QLocalSocket::UnconnectedState)
            connectionEnded();
    });
    // The first attempt runs from the event loop, after the constructor has returned.
    QTimer::singleShot(0, this, &HidSocketBus::connectToPeer);
}

HidSocketBus::~HidSocketBus()
{
    // The signals are cut off first so that abort's change to the unconnected state does not run
    // connectionEnded, which would emit deviceRemoved and start the timer while the bus is being
    // destroyed.
    m_socket->disconnect(this);
    m_socket->abort();
}

// For example "a:b" gives "a"; an unset variable gives an empty path, for which connectToPeer
// never tries.
QString HidSocketBus::pathFromEnvironment()
{
    // The variable may name several ports of a bench, separated by colons: a bus takes the first.
    return qEnvironmentVariable(PathVariable).section(QLatin1Char(':'), 0, 0);
}

std::optional<QString> HidSocketBus::pathProblem(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("no socket at %1 (is the module's peer, e.g. qel-emulator --listen, running?)").arg(path);
    if (info.isDir())
        return QStringLiteral("%1 is a folder, not a socket").arg(path);
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISSOCK(st.st_mode))
        return std::nullopt;
    const QString kind = S_ISREG(st.st_mode)                          ? QStringLiteral("a regular file")
                         : S_ISFIFO(st.st_mode)                       ? QStringLiteral("a named pipe")
                         : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? QStringLiteral("a device file")
                                                                      : QStringLiteral("a special file");
    return QStringLiteral("%1 is %2, not a socket").arg(path, kind);
}

std::optional<QString> HidSocketBus::unreachable() const
{
    if (!m_refused)
        return std::nullopt;
    return QStringLiteral("no one listens at %1 (a socket left by a peer that has ended? start it again, e.g. "
                          "qel-emulator --listen)")
        .arg(m_path);
}

bool HidSocketBus::isConnectedToPeer() const
{
    return m_socket->state() == QLocalSocket::ConnectedState;
}

void HidSocketBus::connectToPeer()
{
    // Nothing happens while connecting or connected, so a timer firing then does no harm.
    if (m_path.isEmpty() || m_socket->state() != QLocalSocket::UnconnectedState)
        return;
    // Bytes of an earlier connection must not be joined to the new stream.
    m_buffer.clear();
    m_socket->connectToServer(m_path);
}

void HidSocketBus::connectionEnded()
{
    // Leftover bytes are a frame that never completed.
    if (!m_buffer.isEmpty())
        qCWarning(lcHidSocket) << "hid-socket" << m_path << ": last message ran past the end of the stream ("
                               << m_buffer.size() << "bytes dropped)";
    m_buffer.clear();
    deviceGone();
    if (!m_retry.isActive())
        m_retry.start();
}

void HidSocketBus::deviceGone()
{
    if (!m_device)
        return;
    // The device is copied and cleared before the signal, so slots already see no device and no
    // taken device.
    const HidDeviceInfo gone = *m_device;
    m_device.reset();
    m_taken = false;
    emit deviceRemoved(gone);
}

void HidSocketBus::readMessages()
{
    m_buffer += m_socket->readAll();
    int skipped = 0;
    const QList<HidSocketMessage> messages = HidSocketMessage::takeAll(m_buffer, &skipped);
    if (skipped > 0)
        qCDebug(lcHidSocket) << "hid-socket" << m_path << ": skipped" << skipped << "message(s)";
    for (const HidSocketMessage& m : messages) {
        switch (m.type()) {
        case HidSocketMessage::Type::Arrive: {
            deviceGone(); // a second ARRIVE replaces the device
            HidDeviceInfo d = m.device();
            // The id becomes the socket's path, the one id takeDevice accepts.
            d.id = m_path;
            m_device = d;
            emit deviceArrived(d);
            break;
        }
        case HidSocketMessage::Type::Remove:
            deviceGone();
            break;
        case HidSocketMessage::Type::Input:
            // Reports of a device that is present but not taken are dropped.
            if (m_device && m_taken)
                emit inputReport(m.report());
            break;
        case HidSocketMessage::Type::Output: // loader-to-peer only
            break;
        }
    }
}

QList<HidDeviceInfo> HidSocketBus::devices() const
{
    return m_device ? QList<HidDeviceInfo>{*m_device} : QList<HidDeviceInfo>{};
}

bool HidSocketBus::takeDevice(const QString& id)
{
    // Only the announced device's id is accepted; nothing is sent to the peer.
    if (!m_device || m_device->id != id)
        return false;
    m_taken = true;
    return true;
}

void HidSocketBus::releaseDevice()
{
    // The device stays in devices(); only its input reports stop.
    m_taken = false;
}

bool HidSocketBus::writeReport(const QByteArray& report)
{
    if (!m_device || !m_taken || !isConnectedToPeer())
        return false;
    const QByteArray bytes = HidSocketMessage::output(report).encode();
    // True only when the whole frame went into the socket's buffer.
    const bool written = m_socket->write(bytes) == bytes.size();
    m_socket->flush(); // one report per exchange: hand it to the peer now, not on the next event loop turn
    return written;
}

} // namespace qel
