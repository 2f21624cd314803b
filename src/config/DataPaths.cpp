#include "DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qel::config {

DataPaths::DataPaths(QString programDir, QStringList installedDataDirs, QString userDataDir)
    : m_programDir(std::move(programDir)), m_installedDataDirs(std::move(installedDataDirs)),
      m_userDataDir(std::move(userDataDir))
{
}

DataPaths DataPaths::forApplication()
{
    QStringList installed;
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        installed << QDir(dir).filePath(QStringLiteral("qel4m"));
    return DataPaths(QCoreApplication::applicationDirPath(), installed,
                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString DataPaths::dataFile(const QString& relativePath) const
{
    const QString beside = QDir(m_programDir).filePath(relativePath);
    if (QFileInfo::exists(beside))
        return beside;
    for (const QString& dir : m_installedDataDirs) {
        const QString candidate = QDir(dir).filePath(relativePath);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return beside;
}

QString DataPaths::writableDir() const
{
    const QFileInfo program(m_programDir);
    if (program.isDir() && program.isWritable())
        return m_programDir;
    return m_userDataDir;
}

QString DataPaths::writableFile(const QString& relativePath) const
{
    return QDir(writableDir()).filePath(relativePath);
}

} // namespace qel::config
