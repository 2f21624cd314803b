#include "DataPaths.h"

#include <QDir>

namespace qel::config {

DataPaths::DataPaths(files::ProgramFolders folders) : m_folders(std::move(folders)) {}

DataPaths::DataPaths(QString programDir, QStringList installedDataDirs, QString userDataDir)
    : m_folders{std::move(programDir), std::move(installedDataDirs), std::move(userDataDir)}
{
}

DataPaths DataPaths::forApplication()
{
    return DataPaths(files::ProgramFolders::forApplication());
}

QString DataPaths::writableFile(const QString& relativePath) const
{
    return QDir(writableDir()).filePath(relativePath);
}

} // namespace qel::config
