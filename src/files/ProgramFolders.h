#pragma once
// The folders of one of the programs: where its read-only data (comps.txt, CID_Descriptions.txt, APN.txt,
// voice phrases/, Manuals/) is found and where its writable files (Settings.ini, Logs/, Debug/, History/,
// Tolkar's comps.txt) go.
//
// Writable files go beside the executable only in portable use: the language file sits beside the executable
// and that folder is writable. An installed program (its data under share/) never writes beside itself, even
// from a package unpacked into a folder the user may write to; it writes into the user's data folder
// (~/.local/share/qel4m), and its settings into the user's configuration folder (~/.config/qel4m).
//
// Data files are looked up in the folder the programs write to first, so that the user's own copy (Tolkar's
// comps.txt) wins over the installed one, as the XDG order has it; then beside the executable, then in the
// installed data folders (../share/qel4m relative to the executable, so that an unpacked or moved package
// works, then the system's data folders).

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
    QString userConfigDir;

    // Folders of the running program (QCoreApplication must exist).
    static ProgramFolders forApplication();
    // Folders of a program living in programDir: ../share/qel4m first, then the system's data folders.
    static ProgramFolders forProgramDir(const QString& programDir);

    bool portable() const;
    // First existing file or folder named relativePath; the path beside the executable when none exists.
    QString dataFile(const QString& relativePath) const;
    // Every existing file or folder named relativePath, in the order of the lookup.
    QStringList dataFiles(const QString& relativePath) const;
    // Folder for writable files: the program's folder in portable use, otherwise the user's.
    QString writableDir() const;
    // Settings.ini: beside the executable in portable use, otherwise in the user's configuration folder, or
    // still in the user's data folder (where older versions kept it) until moveSettings() has moved it.
    QString settingsFile() const;
    // Moves Settings.ini once from the user's data folder into the configuration folder, readable by its
    // owner alone. Nothing happens in portable use or when the configuration folder holds one already.
    // Returns why the move failed (the old file is then still used), or an empty text.
    QString moveSettings() const;
};

} // namespace qel::files
