// What qelctl says when the module cannot be reached, leaves, or answers out of turn: at once, naming the
// cause, and never a file written from a read-out that is not whole.
#include "CommandRun.h"
#include "EmulatorSocketServer.h"
#include "HidSocketMessage.h"
#include "ModuleEmulator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace qel;

namespace {

const QString DataOption = QStringLiteral("--data=" QEL_DATA_SOURCE_DIR);
// Far below the five seconds qelctl gives a module to appear, and the link's six-second watchdog.
constexpr int AtOnceMs = 2000;

struct Timed
{
    CommandRun run;
    qint64 ms = 0;
};

// The device options, the command and, for a command that reads the configuration, the data folder.
QStringList commandLine(const QStringList& deviceOptions, const QString& command)
{
    QStringList args = deviceOptions;
    args << command;
    if (command == QLatin1String("read"))
        args << DataOption;
    return args;
}

Timed timedQelctl(const QStringList& args)
{
    QElapsedTimer clock;
    clock.start();
    Timed t;
    t.run = runQelctl(args);
    t.ms = clock.elapsed();
    return t;
}

// A socket file as a peer that ended without removing it leaves it: bound once, listened at by no one.
bool leaveStaleSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

// A peer that announces a module and takes it away in the same breath, on every connection.
class FleetingPeer : public QObject
{
public:
    explicit FleetingPeer(const QString& path)
    {
        QLocalServer::removeServer(path);
        EXPECT_TRUE(m_server.listen(path));
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = m_server.nextPendingConnection()) {
                HidDeviceInfo module;
                module.vendorId = 0x6B72;
                module.productId = 0x4756;
                module.productString = QStringLiteral("QEL4M v.4005");
                module.serialString = QStringLiteral("QEL000001");
                socket->write(HidSocketMessage::arrive(module).encode() + HidSocketMessage::remove().encode());
                socket->flush();
            }
        });
    }

private:
    QLocalServer m_server;
};

} // namespace

TEST(DeviceMessages, HidSocketPathThatCanCarryNoModuleIsNamedAtOnce)
{
    QTemporaryDir dir;
    QFile regular(dir.filePath("module.txt"));
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    regular.close();
    const QString fifo = dir.filePath("module.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString stale = dir.filePath("stale.sock");
    ASSERT_TRUE(leaveStaleSocket(stale));
    const struct
    {
        QString path;
        const char* said;
    } cases[] = {
        {dir.filePath("nobody.sock"), "no socket at"},
        {regular.fileName(), "is a regular file, not a socket"},
        {dir.path(), "is a folder, not a socket"},
        {fifo, "is a named pipe, not a socket"},
        {QStringLiteral("/dev/null"), "is a device file, not a socket"},
        // A socket file whose peer has ended: nobody will ever answer there.
        {stale, "no one listens at"},
    };
    for (const auto& c : cases) {
        for (const char* command : {"info", "readout", "read"}) {
            SCOPED_TRACE(c.path.toStdString() + " " + command);
            const Timed t = timedQelctl(commandLine({"--hid-socket", c.path}, command));
            EXPECT_EQ(t.run.code, 2);
            EXPECT_TRUE(t.run.err.contains(QLatin1String(c.said))) << t.run.err.toStdString();
            EXPECT_TRUE(t.run.err.contains(c.path)) << t.run.err.toStdString();
            EXPECT_FALSE(t.run.err.contains(QLatin1String("either"))) << t.run.err.toStdString();
            EXPECT_LT(t.ms, AtOnceMs);
        }
    }
}

TEST(DeviceMessages, EmptyHidSocketIsAUsageError)
{
    for (const char* command : {"info", "read"}) {
        SCOPED_TRACE(command);
        const CommandRun r = runQelctl(commandLine({"--hid-socket="}, command));
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.err.contains(QLatin1String("--hid-socket needs"))) << r.err.toStdString();
    }
}

TEST(DeviceMessages, ModuleThatAppearsAndLeavesAtOnceIsReportedAsRemoved)
{
    QTemporaryDir dir;
    const QString socket = dir.filePath("module.sock");
    FleetingPeer peer(socket);
    for (const char* command : {"info", "read"}) {
        SCOPED_TRACE(command);
        const Timed t = timedQelctl(commandLine({"--hid-socket", socket}, command));
        EXPECT_EQ(t.run.code, 2);
        EXPECT_TRUE(t.run.err.contains(QLatin1String("went away right after"))) << t.run.err.toStdString();
        EXPECT_LT(t.ms, AtOnceMs);
    }
}

// Across the socket: a removal in the middle of the read-out ends the command at once.
TEST(DeviceMessages, RemovalDuringTheReadOutEndsReadAtOnce)
{
    QTemporaryDir dir;
    emu::ModuleEmulator module;
    EmulatorSocketServer server(module);
    QString error;
    const QString socket = dir.filePath("module.sock");
    ASSERT_TRUE(server.listen(socket, &error)) << error.toStdString();
    module.removeAfterReports(100);
    const Timed t = timedQelctl({"read", "--hid-socket", socket, DataOption});
    EXPECT_EQ(t.run.code, 2);
    EXPECT_TRUE(t.run.err.contains(QLatin1String("(the module went away)"))) << t.run.err.toStdString();
    EXPECT_LT(t.ms, AtOnceMs);
}

// A module that answers an item as another one skips the items in between; the template that was there
// stays as it was.
TEST(DeviceMessages, ReadTemplateIsNeverWrittenFromAnIncompleteReadOut)
{
    QTemporaryDir dir;
    emu::ModuleEmulator module;
    module.setWrongItem(emu::ItemRedirect{emu::ItemMatch{0x90}, 0x92});
    EmulatorSocketServer server(module);
    QString error;
    const QString socket = dir.filePath("module.sock");
    ASSERT_TRUE(server.listen(socket, &error)) << error.toStdString();
    const QString path = dir.filePath("good.tpl");
    QFile good(path);
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write("a good template");
    good.close();

    const CommandRun r = runQelctl({"read", "--hid-socket", socket, "--template", path, DataOption,
                                    QStringLiteral("--settings=") + dir.filePath("Settings.ini")});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QLatin1String("the read-out is incomplete"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String("OnItemName"))) << r.err.toStdString();
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    EXPECT_EQ(good.readAll(), "a good template");
}
