#pragma once
// The modules plugged into the bench's ports, as qelctl devices lists them and as the single-module commands
// choose one: each hid-socket path is a port; on USB each module is a HID device path of its own.

#include "DeviceOptions.h"

#include <QList>
#include <QString>
#include <QTextStream>

#include <optional>

namespace qelctl {

struct PluggedModule
{
    QString port; // the socket path, the HID device path, or "emulated"
    QString product;
    QString serial;
    int firmware = 0;
};

// Looks at every port of the options and lists the modules plugged there, waiting at most waitMs for the
// peers to announce theirs.
QList<PluggedModule> scanModules(const DeviceOptions& options, int waitMs);

// Narrows the options to one module: the one --device names, else the only one plugged. While several are
// plugged and none is named it says so on err (exit code UsageError); a named one that is not plugged is a
// DeviceOrFileError. Nothing to choose (one port, no --device) needs no look at the ports.
std::optional<int> chooseModule(DeviceOptions& options, const QString& label, QTextStream& err);

} // namespace qelctl
