// Where the programs find their read-only data and keep their writable files, on real folders laid out as a
// build tree, a portable copy, an installed or unpacked package and the user's folder.

#include "DataPaths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace qel::config;
using qel::files::ProgramFolders;

namespace {

// One folder layout: files are "folder/name" under the root, with the folder's name as their content so
// that a lookup tells where it found a file.
struct Layout
{
    const char* name;
    const char* programDir;                              // under the root
    QList<const char*> files;                            // "folder/file" under the root
    bool readOnlyProgramDir;                             // chmod 0555
    const char* expectedWritableDir;                     // under the root
    const char* expectedSettingsDir;                     // under the root
    QList<QPair<const char*, const char*>> expectedData; // file name -> folder it is found in
};

const Layout Layouts[] = {
    {"build tree: data beside the program, the program's folder is written to",
     "build/bin",
     {"build/bin/comps.txt", "build/bin/CID_Descriptions.txt", "home/qel4m/APN.txt"},
     false,
     "build/bin",
     "build/bin",
     {{"comps.txt", "build/bin"}, {"CID_Descriptions.txt", "build/bin"}, {"APN.txt", "home/qel4m"}}},
    {"package unpacked where the user may write: data from ../share/qel4m unless the user has their own, writes "
     "into the user's folders",
     "pkg/usr/bin",
     {"pkg/usr/share/qel4m/comps.txt", "pkg/usr/share/qel4m/APN.txt", "home/qel4m/APN.txt"},
     false,
     "home/qel4m",
     "home/.config/qel4m",
     {{"comps.txt", "pkg/usr/share/qel4m"}, {"APN.txt", "home/qel4m"}}},
    {"installed read-only: the same; the user's comps.txt (Tolkar's) before the installed one",
     "usr/bin",
     {"usr/share/qel4m/comps.txt", "usr/share/qel4m/voice phrases/1.wav", "home/qel4m/comps.txt"},
     true,
     "home/qel4m",
     "home/.config/qel4m",
     {{"comps.txt", "home/qel4m"}, {"voice phrases", "usr/share/qel4m"}}},
    {"data beside a program in a read-only folder: read there unless the user has their own, written into the "
     "user's folders",
     "opt/qel",
     {"opt/qel/comps.txt", "opt/qel/CID_Descriptions.txt", "home/qel4m/CID_Descriptions.txt"},
     true,
     "home/qel4m",
     "home/.config/qel4m",
     {{"comps.txt", "opt/qel"}, {"CID_Descriptions.txt", "home/qel4m"}}},
    {"a lone program in a writable folder without its data: nothing is written beside it",
     "home/bin",
     {"home/qel4m/comps.txt"},
     false,
     "home/qel4m",
     "home/.config/qel4m",
     {{"comps.txt", "home/qel4m"}, {"APN.txt", "home/bin"}}},
};

constexpr QFile::Permissions ReadOnlyFolder =
    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

void touch(const QString& path, const QByteArray& content)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void checkLayout(const Layout& layout)
{
    SCOPED_TRACE(layout.name);
    QTemporaryDir root;
    const QDir r(root.path());
    const QString programDir = r.filePath(QString::fromUtf8(layout.programDir));
    ASSERT_TRUE(QDir().mkpath(programDir));
    for (const char* file : layout.files) {
        const QString path = r.filePath(QString::fromUtf8(file));
        touch(path, r.relativeFilePath(QFileInfo(path).absolutePath()).toUtf8());
    }
    if (layout.readOnlyProgramDir)
        QFile::setPermissions(programDir, ReadOnlyFolder);
    ProgramFolders folders = ProgramFolders::forProgramDir(programDir);
    folders.userDataDir = r.filePath(QStringLiteral("home/qel4m"));
    folders.userConfigDir = r.filePath(QStringLiteral("home/.config/qel4m"));
    // Only the folders of this layout: the machine's own share/qel4m must not answer.
    folders.installedDataDirs.removeIf([&](const QString& dir) { return !dir.startsWith(root.path()); });
    const DataPaths paths(folders);

    EXPECT_EQ(paths.writableDir(), r.filePath(QString::fromUtf8(layout.expectedWritableDir)));
    EXPECT_EQ(paths.settingsFile(),
              r.filePath(QString::fromUtf8(layout.expectedSettingsDir) + QStringLiteral("/Settings.ini")));
    for (const auto& [file, folder] : layout.expectedData) {
        SCOPED_TRACE(file);
        EXPECT_EQ(paths.dataFile(QString::fromUtf8(file)),
                  r.filePath(QString::fromUtf8(folder) + u'/' + QString::fromUtf8(file)));
    }
    QFile::setPermissions(programDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Whether a folder with its write bits removed is still writable to this user (root).
bool writesIntoReadOnlyFolders()
{
    QTemporaryDir probe;
    QFile::setPermissions(probe.path(), ReadOnlyFolder);
    const bool writable = QFileInfo(probe.path()).isWritable();
    QFile::setPermissions(probe.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return writable;
}

} // namespace

TEST(DataPaths, LayoutsWithAWritableProgramFolder)
{
    for (const Layout& layout : Layouts) {
        if (!layout.readOnlyProgramDir)
            checkLayout(layout);
    }
}

TEST(DataPaths, LayoutsWithAReadOnlyProgramFolder)
{
    if (writesIntoReadOnlyFolders())
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    for (const Layout& layout : Layouts) {
        if (layout.readOnlyProgramDir)
            checkLayout(layout);
    }
}

TEST(DataPaths, InstalledFoldersStartBesideTheProgramAndLeaveTheUsersFolderLast)
{
    const ProgramFolders folders = ProgramFolders::forProgramDir(QStringLiteral("/opt/root/usr/bin"));
    ASSERT_FALSE(folders.installedDataDirs.isEmpty());
    EXPECT_EQ(folders.installedDataDirs.first(), QStringLiteral("/opt/root/usr/share/qel4m"));
    const QString userShare = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    EXPECT_EQ(folders.userDataDir, userShare + QStringLiteral("/qel4m"));
    EXPECT_FALSE(folders.installedDataDirs.contains(folders.userDataDir));
    const QString userConfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_EQ(folders.userConfigDir, userConfig + QStringLiteral("/qel4m"));
    // The system's data folders follow, so that a program in /usr/local/bin still finds /usr/share/qel4m.
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        if (dir != userShare) {
            EXPECT_TRUE(folders.installedDataDirs.contains(dir + QStringLiteral("/qel4m"))) << dir.toStdString();
        }
    }
}

// Settings.ini of an older version, kept in the user's data folder, is moved once into the configuration
// folder and is then readable by its owner alone; a file already there wins and the old one stays untouched.
TEST(DataPaths, SettingsMoveOnceIntoTheConfigurationFolderOwnerOnly)
{
    QTemporaryDir root;
    const QDir r(root.path());
    ProgramFolders folders;
    folders.programDir = r.filePath(QStringLiteral("usr/bin"));
    folders.userDataDir = r.filePath(QStringLiteral("home/.local/share/qel4m"));
    folders.userConfigDir = r.filePath(QStringLiteral("home/.config/qel4m"));
    const QString old = QDir(folders.userDataDir).filePath(QStringLiteral("Settings.ini"));
    const QString moved = QDir(folders.userConfigDir).filePath(QStringLiteral("Settings.ini"));

    EXPECT_EQ(folders.settingsFile(), moved); // nothing anywhere: the new place
    touch(old, "[Language]\r\nLanguage=Russian\r\n");
    QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(folders.settingsFile(), old); // not moved yet: still read where it is

    EXPECT_EQ(folders.moveSettings(), QString());
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_EQ(folders.settingsFile(), moved);
    QFile file(moved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "[Language]\r\nLanguage=Russian\r\n");
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(moved).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);

    touch(old, "[Language]\r\nLanguage=English\r\n");
    EXPECT_EQ(folders.moveSettings(), QString());
    EXPECT_TRUE(QFile::exists(old));
    EXPECT_EQ(folders.settingsFile(), moved);
}

// The user's comps.txt (Tolkar's) is read first; the copies behind it, in lookup order, complete it.
TEST(DataPaths, TheCopiesBehindTheUsersFileInLookupOrder)
{
    QTemporaryDir root;
    const QDir r(root.path());
    for (const char* file : {"home/qel4m/comps.txt", "usr/share/qel4m/comps.txt", "share/qel4m/comps.txt"})
        touch(r.filePath(QString::fromLatin1(file)), "x");
    ProgramFolders folders;
    folders.programDir = r.filePath(QStringLiteral("usr/bin"));
    folders.installedDataDirs = {r.filePath(QStringLiteral("usr/share/qel4m")),
                                 r.filePath(QStringLiteral("share/qel4m"))};
    folders.userDataDir = r.filePath(QStringLiteral("home/qel4m"));
    const DataPaths paths(folders);
    EXPECT_EQ(paths.dataFile(QStringLiteral("comps.txt")), r.filePath(QStringLiteral("home/qel4m/comps.txt")));
    EXPECT_EQ(paths.otherCopies(QStringLiteral("comps.txt")),
              (QStringList{r.filePath(QStringLiteral("usr/share/qel4m/comps.txt")),
                           r.filePath(QStringLiteral("share/qel4m/comps.txt"))}));
    EXPECT_TRUE(paths.otherCopies(QStringLiteral("APN.txt")).isEmpty());
}
