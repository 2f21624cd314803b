// The atomic writer on real files: the mode a saved file ends up with, asked for or not, and a failed save
// that leaves the previous file with its content and mode.

#include "AtomicFile.h"
#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>
#include <sys/stat.h>

using qel::files::AtomicFile;

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The file's mode bits as the system holds them.
mode_t modeOf(const QString& path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return mode_t(-1);
    return info.st_mode & 07777;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file with content and exactly this mode.
void makeFile(const QString& path, const QByteArray& content, mode_t mode)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(content), content.size());
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// The process's umask for the lifetime of the object.
class Umask
{
public:
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t m_old;
};

} // namespace

TEST(AtomicFile, ModeOfTheSavedFile)
{
    struct Case
    {
        const char* what;
        std::optional<mode_t> before; // the mode of the file being replaced; none: a new file
        AtomicFile::Permissions permissions;
        mode_t after;
    };
    const Case cases[] = {
        {"a new file, owner only", std::nullopt, OwnerOnly, 0600},
        {"a readable file made owner only", 0644, OwnerOnly, 0600},
        {"an owner-only file stays so", 0600, OwnerOnly, 0600},
        // Without permissions: a new file as the umask allows, a replaced one keeps its own mode.
        {"a new file, no permissions given", std::nullopt, std::nullopt, 0644},
        {"a replaced file keeps its mode", 0640, std::nullopt, 0640},
        {"a replaced owner-only file keeps its mode", 0600, std::nullopt, 0600},
    };
    const Umask mask(022);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("History/a.tpl"));
        if (c.before) {
            ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("History"))));
            makeFile(path, "the previous file", *c.before);
        }
        QString error;
        ASSERT_TRUE(AtomicFile::write(path, "the new file", &error, c.permissions)) << error.toStdString();
        EXPECT_EQ(readAll(path), QByteArray("the new file"));
        EXPECT_EQ(modeOf(path), c.after) << std::oct << modeOf(path);
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("History"))).entryList(QDir::Files), QStringList{"a.tpl"})
            << "no leftovers";
    }
}

TEST(AtomicFile, AFailedSaveWithPermissionsKeepsTheOldFileAndItsMode)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.tpl"));
    const QByteArray old = "the previous file\r\n";
    makeFile(path, old, 0644);
    const QByteArray content(8192, 'x');

    QString error;
    bool saved = true;
    {
        const FileSizeLimit limit(4096);
        saved = AtomicFile::write(path, content, &error, OwnerOnly);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, QStringLiteral("cannot save %1: the file would be too large (file size limit)").arg(path));
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(modeOf(path), mode_t(0644)) << std::oct << modeOf(path);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.tpl"}) << "no leftovers";

    // Without the limit the same save goes through, so the failure above was the limit's.
    ASSERT_TRUE(AtomicFile::write(path, content, &error, OwnerOnly)) << error.toStdString();
    EXPECT_EQ(readAll(path), content);
    EXPECT_EQ(modeOf(path), mode_t(0600)) << std::oct << modeOf(path);
}
