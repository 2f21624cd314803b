#pragma once
// The options that choose and open the module, shared by every command that talks to one. They may stand
// before the command's words as well as after them. Without --emulate or --hid-socket the real module on
// USB is used.

#include "BusOptions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class QCommandLineParser;

namespace qelctl {

struct DeviceOptions
{
    qel::BusOptions bus;
    std::optional<QByteArray> password;
    int connectTimeoutMs = 5000;
    // The bench's ports: each --hid-socket path, else those of QEL_HID_SOCKET (separated by colons); empty
    // on USB, where each module is a HID device path of its own, and with --emulate.
    QStringList socketPorts;
    // --device: the serial or port of the one module a command works on while several are plugged.
    QString device;
};

// Declares the device options (--emulate, --emulate-state, --emulate-password, --emulate-lock, --hid-socket, --device,
// --password, --timeout, --verbose; each password also from standard input or the environment,
// SecretOption.h) on a command's parser.
void addDeviceOptions(QCommandLineParser& parser);

// Reads the device options from a parsed command line, and the emulated module's installation. Returns an
// error text for a bad value, a combination that does not fit or an installation that cannot be read.
std::optional<QString> readDeviceOptions(const QCommandLineParser& parser, DeviceOptions& options);

} // namespace qelctl
