#pragma once
// Where the editor keeps comps.txt: beside the executable in portable use (files::ProgramFolders), otherwise
// in the user's folder, seeded on the first start from the read-only copy beside the executable or in the
// installed data folders.

#include "ProgramFolders.h"

#include <QString>

namespace qel::editor {

struct LanguageFileLocation
{
    files::ProgramFolders folders;

    // Folders of the running program (QCoreApplication must exist).
    static LanguageFileLocation forApplication();

    // The path to read and write. When the user's copy is used and does not exist yet, it is created as a
    // copy of the first read-only copy found; error tells when that copy failed (the path is still
    // returned, so that the editor reports the missing file as usual).
    QString languageFile(QString* error = nullptr) const;
};

} // namespace qel::editor
