#pragma once
// The folders of one of the programs: where its read-only data (comps.txt, CID_Descriptions.txt, APN.txt,
// voice phrases/, Manuals/) is found and where its writable files (Settings.ini, Logs/, Debug/, History/,
// Tolkar's comps.txt) go.
//
// Read-only data is looked up beside the executable first, then in the installed data folders (../share/qel4m
// relative to the executable, so that an unpacked or moved package works, then the system's data folders),
// then in the user's folder. Writable files go beside the executable only in portable use: the language file
// sits beside the executable and that folder is writable. An installed program (its data under share/) never
// writes beside itself, even from a package unpacked into a folder the user may write to.

#include <QString>
#include <QStringList>

namespace qel::files {

struct ProgramFolders
{
    // Name of the installed data folder under share/ and of the user's folder under ~/.local/share.
    static const QString DataFolderName;
    // The file whose presence beside the executable marks a portable copy.
    static const QString PortableMarker;

    QString programDir;
    QStringList installedDataDirs;
    QString userDataDir;

    // Folders of the running program (QCoreApplication must exist).
    static ProgramFolders forApplication();
    // Folders of a program living in programDir: ../share/qel4m first, then the system's data folders.
    static ProgramFolders forProgramDir(const QString& programDir);

    bool portable() const;
    // First existing file or folder named relativePath; the path beside the executable when none exists.
    QString dataFile(const QString& relativePath) const;
    // Folder for writable files: the program's folder in portable use, otherwise the user's.
    QString writableDir() const;
};

} // namespace qel::files
