#include "ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qel::files {

const QString ProgramFolders::DataFolderName = QStringLiteral("qel4m");
const QString ProgramFolders::PortableMarker = QStringLiteral("comps.txt");

ProgramFolders ProgramFolders::forApplication()
{
    return forProgramDir(QCoreApplication::applicationDirPath());
}

ProgramFolders ProgramFolders::forProgramDir(const QString& programDir)
{
    ProgramFolders folders;
    folders.programDir = programDir;
    folders.installedDataDirs << QDir::cleanPath(
        QDir(programDir).filePath(QStringLiteral("../share/") + DataFolderName));
    // The user's own data folder comes first in the system's list; it is looked at last, as the user's folder.
    const QString userShare = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString candidate = QDir(dir).filePath(DataFolderName);
        if (dir != userShare && !folders.installedDataDirs.contains(candidate))
            folders.installedDataDirs << candidate;
    }
    folders.userDataDir = QDir(userShare).filePath(DataFolderName);
    return folders;
}

bool ProgramFolders::portable() const
{
    const QFileInfo program(programDir);
    return program.isDir() && program.isWritable() && QFileInfo::exists(QDir(programDir).filePath(PortableMarker));
}

QString ProgramFolders::dataFile(const QString& relativePath) const
{
    const QString beside = QDir(programDir).filePath(relativePath);
    if (QFileInfo::exists(beside))
        return beside;
    for (const QString& dir : installedDataDirs + QStringList{userDataDir}) {
        const QString candidate = QDir(dir).filePath(relativePath);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return beside;
}

QString ProgramFolders::writableDir() const
{
    return portable() ? programDir : userDataDir;
}

} // namespace qel::files
