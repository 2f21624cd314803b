#pragma once
// Where the loader's own files live. Read-only data (CID_Descriptions.txt, APN.txt, voice phrases/, comps.txt,
// Manuals/) is looked up beside the executable first, then in the installed data folders. Writable files
// (Settings.ini, Logs/, Debug/) go beside the executable when that folder is writable (portable use) and
// otherwise into the user's application data folder.

#include <QString>
#include <QStringList>

namespace qel::config {

class DataPaths
{
public:
    // Folders of the running program (QCoreApplication must exist).
    static DataPaths forApplication();
    // Explicit folders, for tests and tools.
    DataPaths(QString programDir, QStringList installedDataDirs, QString userDataDir);

    QString programDir() const { return m_programDir; }
    // First existing file or folder named relativePath; the path beside the executable when none exists.
    QString dataFile(const QString& relativePath) const;
    // Folder for writable files.
    QString writableDir() const;
    QString writableFile(const QString& relativePath) const;
    QString settingsFile() const { return writableFile(QStringLiteral("Settings.ini")); }

private:
    QString m_programDir;
    QStringList m_installedDataDirs;
    QString m_userDataDir;
};

} // namespace qel::config
