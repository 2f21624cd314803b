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
#include <fcntl.h>
#include <stdlib.h>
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

// A bench socket whose module is not plugged in yet: it takes connections and announces nothing.
class EmptyBench
{
public:
    explicit EmptyBench(const QString& path)
    {
        QLocalServer::removeServer(path);
        EXPECT_TRUE(m_server.listen(path));
    }

private:
    QLocalServer m_server;
};

// Points this process's standard error at a terminal (a pseudo-terminal's far end) or at a pipe, as a
// person at a shell or a script would run qelctl, for as long as it lives.
class StandardError
{
public:
    explicit StandardError(bool terminal) : m_saved(::dup(STDERR_FILENO))
    {
        int target = -1;
        if (terminal) {
            m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
            if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
                target = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY);
        } else if (::pipe(m_pipe) == 0) {
            target = m_pipe[1];
        }
        m_ok = target >= 0 && ::dup2(target, STDERR_FILENO) >= 0;
        if (target >= 0 && target != m_pipe[1])
            ::close(target);
    }
    ~StandardError()
    {
        ::dup2(m_saved, STDERR_FILENO);
        for (int fd : {m_saved, m_master, m_pipe[0], m_pipe[1]}) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    bool ok() const { return m_ok; }

private:
    int m_saved;
    int m_master = -1;
    int m_pipe[2] = {-1, -1};
    bool m_ok = false;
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

// While qelctl waits for a module to be plugged in, a person at a terminal sees what it waits for; the note is
// wiped before the outcome is printed. A script, whose standard error is no terminal, gets the outcome alone.
TEST(DeviceMessages, WaitingForTheModuleIsShownOnATerminalOnly)
{
    QTemporaryDir dir;
    const QString socket = dir.filePath("bench.sock");
    EmptyBench bench(socket);
    const QString note = QStringLiteral("waiting for the module (up to 1000 ms)...");
    for (const bool terminal : {true, false}) {
        SCOPED_TRACE(terminal ? "terminal" : "pipe");
        CommandRun r;
        {
            StandardError err(terminal);
            ASSERT_TRUE(err.ok());
            r = runQelctl({"--hid-socket", socket, "--timeout", "1000", "info"});
        }
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.contains(QLatin1String("no module appeared within 1000 ms"))) << r.err.toStdString();
        if (terminal) {
            const qsizetype at = r.err.indexOf(note);
            ASSERT_GE(at, 0) << r.err.toStdString();
            const QString wiped = QLatin1Char('\r') + QString(note.size(), QLatin1Char(' ')) + QLatin1Char('\r');
            EXPECT_EQ(r.err.indexOf(wiped), at + note.size()) << r.err.toStdString();
            EXPECT_LT(at, r.err.indexOf(QLatin1String("no module appeared")));
        } else {
            EXPECT_FALSE(r.err.contains(QLatin1String("waiting"))) << r.err.toStdString();
        }
    }
}
