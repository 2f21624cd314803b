#pragma once
// The icon of a program's windows, the one its desktop entry shows, carried inside the program.

#include <QIcon>
#include <QString>

namespace qel::start {

// program: "qel4m-loader" or "tolkar". Every size the desktop's icon theme has; a null icon for another name.
QIcon programIcon(const QString& program);

} // namespace qel::start
