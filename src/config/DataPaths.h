#pragma once
// Where the loader's own files live (the rule is files::ProgramFolders): read-only data (CID_Descriptions.txt,
// APN.txt, voice phrases/, comps.txt, Manuals/) beside the executable, in the installed data folders or in the
// user's folder; writable files (Settings.ini, Logs/, Debug/, History/) beside the executable in portable use,
// otherwise in the user's folder.

#include "ProgramFolders.h"

#include <QString>
#include <QStringList>

namespace qel::config {

class DataPaths
{
public:
    // Folders of the running program (QCoreApplication must exist).
    static DataPaths forApplication();
    explicit DataPaths(files::ProgramFolders folders);
    // Explicit folders, for tests and tools.
    DataPaths(QString programDir, QStringList installedDataDirs, QString userDataDir);

    QString programDir() const { return m_folders.programDir; }
    // First existing file or folder named relativePath; the path beside the executable when none exists.
    QString dataFile(const QString& relativePath) const { return m_folders.dataFile(relativePath); }
    // Folder for writable files.
    QString writableDir() const { return m_folders.writableDir(); }
    QString writableFile(const QString& relativePath) const;
    QString settingsFile() const { return writableFile(QStringLiteral("Settings.ini")); }

private:
    files::ProgramFolders m_folders;
};

} // namespace qel::config
