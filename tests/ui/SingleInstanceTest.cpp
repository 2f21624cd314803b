// One loader per user: a later start reaches the running one and asks for its window; what a dead loader
// left behind does not stand in the way.
#include "SingleInstance.h"
#include "SpinUntil.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using qel::ui::SingleInstance;

namespace {

// A socket file such as a loader that was killed leaves: bound once, nobody listening.
bool leaveDeadSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::min<size_t>(name.size(), sizeof(address.sun_path) - 1));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound && QFile::exists(path);
}

} // namespace

TEST(SingleInstance, ALaterStartAsksTheRunningOneForItsWindow)
{
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    ASSERT_EQ(first.start(), SingleInstance::Role::First);
    QSignalSpy asked(&first, &SingleInstance::activationRequested);

    for (int start = 1; start <= 2; ++start) {
        SingleInstance later(dir.path());
        EXPECT_EQ(later.start(), SingleInstance::Role::Other);
        EXPECT_TRUE(spinUntil([&] { return asked.count() == start; }, 5000)) << "start " << start;
    }
}

// A template opened from the file manager while a loader runs: the running loader shows itself and gets the
// file, its path intact (spaces, non-ASCII letters).
TEST(SingleInstance, ALaterStartHandsItsTemplateToTheRunningOne)
{
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    ASSERT_EQ(first.start(), SingleInstance::Role::First);
    QSignalSpy asked(&first, &SingleInstance::activationRequested);
    QSignalSpy opened(&first, &SingleInstance::templateRequested);

    const QString path = dir.filePath(QStringLiteral("Šablonai ir kita/объект 7.tpl"));
    SingleInstance later(dir.path());
    EXPECT_EQ(later.start(path), SingleInstance::Role::Other);
    ASSERT_TRUE(spinUntil([&] { return opened.count() == 1; }, 5000));
    EXPECT_EQ(opened.at(0).at(0).toString(), path);
    EXPECT_EQ(asked.count(), 1);
}

TEST(SingleInstance, ASocketLeftByADeadLoaderDoesNotBlockTheStart)
{
    QTemporaryDir dir;
    {
        SingleInstance probe(dir.path());
        ASSERT_TRUE(leaveDeadSocket(probe.socketPath()));
    }
    SingleInstance first(dir.path());
    ASSERT_EQ(first.start(), SingleInstance::Role::First);
    QSignalSpy asked(&first, &SingleInstance::activationRequested);
    SingleInstance later(dir.path());
    EXPECT_EQ(later.start(), SingleInstance::Role::Other);
    EXPECT_TRUE(spinUntil([&] { return asked.count() == 1; }, 5000));
}

TEST(SingleInstance, TheNextStartAfterTheFirstEndedIsFirstAgain)
{
    QTemporaryDir dir;
    {
        SingleInstance first(dir.path());
        ASSERT_EQ(first.start(), SingleInstance::Role::First);
    }
    SingleInstance next(dir.path());
    EXPECT_EQ(next.start(), SingleInstance::Role::First);
}
