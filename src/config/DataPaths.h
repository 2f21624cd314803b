#pragma once
// Where the loader's own files live (the rule is files::ProgramFolders): read-only data (CID_Descriptions.txt,
// APN.txt, voice phrases/, comps.txt, Manuals/) in the user's folder, beside the executable or in the installed
// data folders; writable files (Logs/, Debug/, History/) beside the executable in portable use, otherwise in
// the user's data folder, Settings.ini then in the user's configuration folder.

#include "ProgramFolders.h"

#include <QString>
#include <QStringList>

namespace qel::config {

class DataPaths
{
public:
    // Folders of the running program (QCoreApplication must exist); Settings.ini of an older version is moved
    // into the configuration folder on the way.
    static DataPaths forApplication();
    explicit DataPaths(files::ProgramFolders folders);

    QString programDir() const { return m_folders.programDir; }
    // First existing file or folder named relativePath; the path beside the executable when none exists.
    QString dataFile(const QString& relativePath) const { return m_folders.dataFile(relativePath); }
    // The copies of relativePath after the first: what completes an older user's copy of comps.txt.
    QStringList otherCopies(const QString& relativePath) const { return m_folders.dataFiles(relativePath).mid(1); }
    // Folder for writable files.
    QString writableDir() const { return m_folders.writableDir(); }
    QString writableFile(const QString& relativePath) const;
    QString settingsFile() const { return m_folders.settingsFile(); }

private:
    files::ProgramFolders m_folders;
};

} // namespace qel::config
