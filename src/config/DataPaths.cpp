#include "DataPaths.h"

#include <QDir>

namespace qel::config {

DataPaths::DataPaths(files::ProgramFolders folders) : m_folders(std::move(folders)) {}

DataPaths DataPaths::forApplication()
{
    const files::ProgramFolders folders = files::ProgramFolders::forApplication();
    // A failed move leaves the settings where they were, and they are used there.
    folders.moveSettings();
    return DataPaths(folders);
}

QString DataPaths::writableFile(const QString& relativePath) const
{
    return QDir(writableDir()).filePath(relativePath);
}

} // namespace qel::config
