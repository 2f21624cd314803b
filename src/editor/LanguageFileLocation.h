#pragma once
// Where the editor keeps comps.txt: beside the executable when that folder is writable (portable use),
// otherwise in the user's application data folder, seeded from the read-only copy beside the executable
// or in the installed data folders.

#include <QString>
#include <QStringList>

namespace qel::editor {

struct LanguageFileLocation
{
    QString programDir;
    QStringList installedDataDirs;
    QString userDataDir;

    // Folders of the running program (QCoreApplication must exist).
    static LanguageFileLocation forApplication();

    // The path to read and write. When the user's copy is used and does not exist yet, it is created as a
    // copy of the first read-only copy found; error tells when that copy failed (the path is still
    // returned, so that the editor reports the missing file as usual).
    QString languageFile(QString* error = nullptr) const;
};

} // namespace qel::editor
