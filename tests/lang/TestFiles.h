#pragma once
// Writes byte-exact language files into a temporary folder for the reader and writer tests.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class TestFiles
{
public:
    // Writes bytes as comps.txt (or name) and returns its path.
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("comps.txt"))
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }

    QByteArray read(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
