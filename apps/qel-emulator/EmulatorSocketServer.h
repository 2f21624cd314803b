#pragma once
// Serves one simulated module over hid-socket: a local server at a path; the client that connects gets
// ARRIVE, then every input report as INPUT, and its OUTPUT messages are written to the module. One client
// at a time: a further connection waits, silent, until the served one leaves (so a quick reconnect is not
// lost to a disconnect not yet seen).

#include <QByteArray>
#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>

class QLocalSocket;

namespace qel::emu {
class ModuleEmulator;
}

class EmulatorSocketServer : public QObject
{
    Q_OBJECT

public:
    explicit EmulatorSocketServer(qel::emu::ModuleEmulator& emulator, QObject* parent = nullptr);
    ~EmulatorSocketServer() override;

    // Listens at `path`, replacing a stale socket file. On failure, `error` says why.
    bool listen(const QString& path, QString* error);
    QString path() const;

private:
    void acceptConnection();
    void serve(QLocalSocket* socket);
    void readClient();
    void dropClient();
    void sendToClient(QLocalSocket* client, const QByteArray& bytes);

    qel::emu::ModuleEmulator& m_emulator;
    QLocalServer m_server;
    QPointer<QLocalSocket> m_client;
    QList<QPointer<QLocalSocket>> m_waiting;
    QByteArray m_buffer;
};
