#pragma once
// touchDebugFile: "Debug/Debug.txt" marks that a read-out failed. The folder and an empty file are created
// when missing; an existing file keeps its content.

#include <QString>

namespace qel::config {

class DebugMarker
{
public:
    // writableDir: the folder for writable files (DataPaths::writableDir()). Returns false with a reason when
    // the folder or the file cannot be created.
    static bool touch(const QString& writableDir, QString* error = nullptr);
    static QString path(const QString& writableDir);
};

inline bool touchDebugFile(const QString& writableDir, QString* error = nullptr)
{
    return DebugMarker::touch(writableDir, error);
}

} // namespace qel::config
