#include "EmulatorSocketServer.h"

#include "HidSocketMessage.h"
#include "ModuleEmulator.h"

#include <QLocalSocket>
#include <QMetaObject>

using qel::HidSocketMessage;

EmulatorSocketServer::EmulatorSocketServer(qel::emu::ModuleEmulator& emulator, QObject* parent)
    : QObject(parent), m_emulator(emulator)
{
    connect(&m_server, &QLocalServer::newConnection, this, &EmulatorSocketServer::acceptConnection);
}

EmulatorSocketServer::~EmulatorSocketServer()
{
    m_emulator.setSinks({}, {});
    // Sockets still connected are the server's children and close after this object's members are gone;
    // their disconnect must not reach dropClient then.
    for (QLocalSocket* socket : m_server.findChildren<QLocalSocket*>())
        socket->disconnect(this);
}

bool EmulatorSocketServer::listen(const QString& path, QString* error)
{
    QLocalServer::removeServer(path);
    if (m_server.listen(path))
        return true;
    if (error)
        *error = QStringLiteral("cannot listen at %1: %2").arg(path, m_server.errorString());
    return false;
}

QString EmulatorSocketServer::path() const
{
    return m_server.fullServerName();
}

void EmulatorSocketServer::acceptConnection()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, this, &EmulatorSocketServer::dropClient);
        if (m_client)
            m_waiting.append(socket);
        else
            serve(socket);
    }
}

void EmulatorSocketServer::serve(QLocalSocket* socket)
{
    m_client = socket;
    m_buffer.clear();
    connect(socket, &QLocalSocket::readyRead, this, &EmulatorSocketServer::readClient);
    if (m_emulator.isRemoved())
        return; // the module went away for good; the client sees no device

    qel::HidDeviceInfo device;
    device.vendorId = m_emulator.vendorId();
    device.productId = m_emulator.productId();
    device.productString = m_emulator.productString();
    device.serialString = m_emulator.serialString();
    sendToClient(socket, HidSocketMessage::arrive(device).encode());

    // The sinks run on the module's thread; the socket belongs to this one.
    QPointer<QLocalSocket> client = socket;
    m_emulator.setSinks(
        [this, client](const QByteArray& body) {
            QMetaObject::invokeMethod(
                this, [this, client, body] { sendToClient(client, HidSocketMessage::input(body).encode()); },
                Qt::QueuedConnection);
        },
        [this, client] {
            QMetaObject::invokeMethod(
                this, [this, client] { sendToClient(client, HidSocketMessage::remove().encode()); },
                Qt::QueuedConnection);
        });
    // Anything the client sent before it was served.
    if (socket->bytesAvailable() > 0)
        readClient();
}

void EmulatorSocketServer::readClient()
{
    if (!m_client)
        return;
    m_buffer += m_client->readAll();
    for (const HidSocketMessage& message : HidSocketMessage::takeAll(m_buffer))
        if (message.type() == HidSocketMessage::Type::Output)
            m_emulator.writeOutputReport(message.report());
}

void EmulatorSocketServer::dropClient()
{
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    if (!socket)
        return;
    m_waiting.removeAll(socket);
    if (socket == m_client) {
        // Unplugged: the next client plugs the module in again.
        m_emulator.setSinks({}, {});
        m_client = nullptr;
        m_buffer.clear();
        while (!m_waiting.isEmpty() && !m_client) {
            QPointer<QLocalSocket> next = m_waiting.takeFirst();
            if (next && next->state() == QLocalSocket::ConnectedState)
                serve(next);
        }
    }
    socket->deleteLater();
}

void EmulatorSocketServer::sendToClient(QLocalSocket* client, const QByteArray& bytes)
{
    // Reports queued for a client that has gone since are dropped.
    if (client && client == m_client && client->state() == QLocalSocket::ConnectedState)
        client->write(bytes);
}
