#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace qel::ui {

namespace {

constexpr char LockName[] = "qel4m-loader.lock";
constexpr char SocketName[] = "qel4m-loader.socket";
// One line per request: "show", or "open " and a template's path in UTF-8 (the window shows itself too).
constexpr QByteArrayView ShowRequest = "show\n";
constexpr QByteArrayView OpenRequest = "open ";
// The first loader may hold the lock a moment before it listens: a later start keeps trying this long.
constexpr int ReachMs = 3000;
constexpr int ConnectMs = 500;
constexpr int RetryMs = 50;

} // namespace

SingleInstance::SingleInstance(const QString& directory, QObject* parent) : QObject(parent), m_directory(directory) {}

SingleInstance::~SingleInstance()
{
    // The socket goes before the lock, so that a start that takes the lock never finds this socket.
    if (m_server)
        m_server->close();
}

QString SingleInstance::userDirectory()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

QString SingleInstance::socketPath() const
{
    return QDir(m_directory).filePath(QLatin1String(SocketName));
}

SingleInstance::Role SingleInstance::start(const QString& templateFile)
{
    m_lock = std::make_unique<QLockFile>(QDir(m_directory).filePath(QLatin1String(LockName)));
    // Never stale by age: the lock of a dead process is found by its process id instead.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return askRunningToShow(templateFile) ? Role::Other : Role::Unreachable;
    }
    // A socket left by a loader that died is in the way of listening; the lock says no loader uses it.
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (!peer->canReadLine())
                    return;
                const QByteArray line = peer->readLine();
                if (line == ShowRequest) {
                    emit activationRequested();
                } else if (line.startsWith(OpenRequest) && line.endsWith('\n')) {
                    emit activationRequested();
                    emit templateRequested(QString::fromUtf8(line.mid(OpenRequest.size()).chopped(1)));
                }
            });
        }
    });
    if (!m_server->listen(socketPath()))
        qWarning("qel4m-loader: a later start cannot reach this one: %s", qPrintable(m_server->errorString()));
    return Role::First;
}

bool SingleInstance::askRunningToShow(const QString& templateFile)
{
    const QByteArray request =
        templateFile.isEmpty() ? ShowRequest.toByteArray() : OpenRequest.toByteArray() + templateFile.toUtf8() + '\n';
    const QDeadlineTimer deadline(ReachMs);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(ConnectMs)) {
            socket.write(request);
            const bool sent = socket.waitForBytesWritten(ConnectMs);
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(ConnectMs);
            return sent;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(RetryMs);
    }
}

} // namespace qel::ui
