/*
 * Works out a program's folders from its executable's directory and the XDG locations
 * QStandardPaths reports, and answers where data is read from and where writable files go. The
 * lookup order, the writable folder and the settings path all depend on portable(), which checks
 * the disk on every call, so moving the marker or changing the folder's permissions changes the
 * answers. dataFiles builds the one ordered, de-duplicated search list that dataFile also uses.
 * moveSettings relies on settingsFile to tell whether the old settings location is still in use.
 */
#include "ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
    // The relative ../share path is cleaned so that the comparison below can recognise it among
    // the system's folders and it is not added twice.
    folders.installedDataDirs << QDir::cleanPath(
        QDir(programDir).filePath(QStringLiteral("../share/") + DataFolderName));
    // The user's own data folder comes first in the system's list; it is looked at last, as the user's folder.
    const QString userShare = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString candidate = QDir(dir).filePath(DataFolderName);
        // This skips the user's writable data folder, which becomes userDataDir and is searched
        // last, and also any folder that is already listed.
        if (dir != userShare && !folders.installedDataDirs.contains(candidate))
            folders.installedDataDirs << candidate;
    }
    folders.userDataDir = QDir(userShare).filePath(DataFolderName);
    folders.userConfigDir =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(DataFolderName);
    return folders;
}

bool ProgramFolders::portable() const
{
    const QFileInfo program(programDir);
    // All three conditions must hold, so a program folder that is not writable is not portable
    // even with the marker beside it.
    return program.isDir() && program.isWritable() && QFileInfo::exists(QDir(programDir).filePath(PortableMarker));
}

QString ProgramFolders::dataFile(const QString& relativePath) const
{
    const QStringList found = dataFiles(relativePath);
    // With no match the result is still a non-empty path beside the executable, one that does not
    // exist.
    return found.isEmpty() ? QDir(programDir).filePath(relativePath) : found.first();
}

QStringList ProgramFolders::dataFiles(const QString& relativePath) const
{
    // writableDir comes first so that a user's copy wins. Since it equals programDir or
    // userDataDir, removeDuplicates drops the later repeat and keeps the earlier position.
    QStringList order{writableDir(), programDir};
    order << installedDataDirs << userDataDir;
    order.removeDuplicates();
    QStringList found;
    for (const QString& dir : order) {
        const QString candidate = QDir(dir).filePath(relativePath);
        if (QFileInfo::exists(candidate))
            found << candidate;
    }
    return found;
}

QString ProgramFolders::writableDir() const
{
    return portable() ? programDir : userDataDir;
}

namespace {
const QString SettingsName = QStringLiteral("Settings.ini");
} // namespace

QString ProgramFolders::settingsFile() const
{
    if (portable())
        return QDir(programDir).filePath(SettingsName);
    const QString current = QDir(userConfigDir).filePath(SettingsName);
    const QString old = QDir(userDataDir).filePath(SettingsName);
    // The old data-folder file is used only while the configuration folder has none, so once both
    // exist the new one wins.
    return !QFileInfo::exists(current) && QFileInfo::exists(old) ? old : current;
}

QString ProgramFolders::moveSettings() const
{
    const QString old = QDir(userDataDir).filePath(SettingsName);
    // settingsFile returns the old path only when the configuration copy is missing and the old
    // one exists, so this single test covers both conditions of the move.
    if (portable() || settingsFile() != old)
        return {};
    const QString target = QDir(userConfigDir).filePath(SettingsName);
    if (!QDir().mkpath(userConfigDir))
        return QStringLiteral("cannot create folder %1").arg(userConfigDir);
    QFile file(old);
    // Before the move, so that the file is never readable by others in its new place.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // rename() fails across file systems; copy() then keeps the old file until the copy is complete.
    if (!file.rename(target)) {
        if (!QFile::copy(old, target))
            return QStringLiteral("cannot move %1 to %2: %3").arg(old, target, file.errorString());
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The old file is removed only after a successful copy. If the removal fails, settingsFile
        // still prefers the new copy.
        QFile::remove(old);
    }
    return {};
}

} // namespace qel::files
