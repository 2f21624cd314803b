/*
 * Chooses the path of the editor's language file: the program folder in portable use, otherwise a
 * user copy, which is created from the first read-only copy found when it does not exist yet.
 */
#include "LanguageFileLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qel::editor {

namespace {
const QString FileName = QStringLiteral("comps.txt");
} // namespace

LanguageFileLocation LanguageFileLocation::forApplication()
{
    return {files::ProgramFolders::forApplication()};
}

QString LanguageFileLocation::languageFile(QString* error) const
{
    const QString beside = QDir(folders.programDir).filePath(FileName);
    // Portable use returns the path beside the executable without checking that the file exists.
    if (folders.portable())
        return beside;

    const QString own = QDir(folders.userDataDir).filePath(FileName);
    if (QFileInfo::exists(own))
        return own;
    QStringList candidates{beside};
    for (const QString& dir : folders.installedDataDirs)
        candidates << QDir(dir).filePath(FileName);
    for (const QString& candidate : candidates) {
        if (!QFileInfo(candidate).isFile())
            continue;
        QFile copy(candidate);
        if (!QDir().mkpath(folders.userDataDir) || !copy.copy(own)) {
            if (error)
                *error = QStringLiteral("Cannot copy %1 to %2: %3").arg(candidate, own, copy.errorString());
            return own;
        }
        // The installed copy is read-only; the user's copy is for editing.
        QFile::setPermissions(own, QFile::permissions(own) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
        return own;
    }
    // When no candidate file exists, the user path is returned with no error set, so the caller
    // reports the missing file.
    return own;
}

} // namespace qel::editor
