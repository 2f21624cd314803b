#include "LanguageFileLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace qel::editor {

namespace {
const QString FileName = QStringLiteral("comps.txt");
} // namespace

LanguageFileLocation LanguageFileLocation::forApplication()
{
    LanguageFileLocation location;
    location.programDir = QCoreApplication::applicationDirPath();
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        location.installedDataDirs << QDir(dir).filePath(QStringLiteral("qel4m"));
    location.userDataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return location;
}

QString LanguageFileLocation::languageFile(QString* error) const
{
    const QFileInfo program(programDir);
    const QString beside = QDir(programDir).filePath(FileName);
    if (program.isDir() && program.isWritable())
        return beside;

    const QString own = QDir(userDataDir).filePath(FileName);
    if (QFileInfo::exists(own))
        return own;
    QStringList candidates{beside};
    for (const QString& dir : installedDataDirs)
        candidates << QDir(dir).filePath(FileName);
    for (const QString& candidate : candidates) {
        if (!QFileInfo(candidate).isFile())
            continue;
        QFile copy(candidate);
        if (!QDir().mkpath(userDataDir) || !copy.copy(own)) {
            if (error)
                *error = QStringLiteral("Cannot copy %1 to %2: %3").arg(candidate, own, copy.errorString());
            return own;
        }
        QFile::setPermissions(own, QFile::permissions(own) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
        return own;
    }
    return own;
}

} // namespace qel::editor
