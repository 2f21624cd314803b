/*
 * Adds each file in the program's resource folder to one icon, one file per size; a name without a
 * folder lists nothing and leaves the icon null.
 */
#include "ProgramIcon.h"

#include <QDir>

namespace qel::start {

QIcon programIcon(const QString& program)
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/program-icons/") + program);
    for (const QString& file : sizes.entryList(QDir::Files))
        icon.addFile(sizes.filePath(file));
    return icon;
}

} // namespace qel::start
