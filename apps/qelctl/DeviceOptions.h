#pragma once
// The options that choose and open the module, shared by every command that talks to one. They may stand
// before the command's words as well as after them. Without --emulate or --hid-socket the real module on
// USB is used.

#include "BusOptions.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QCommandLineParser;

namespace qelctl {

struct DeviceOptions
{
    qel::BusOptions bus;
    std::optional<QByteArray> password;
    int connectTimeoutMs = 5000;
};

// Declares the device options (--emulate, --emulate-password, --emulate-lock, --hid-socket, --password,
// --timeout, --verbose; each password also from standard input or the environment, SecretOption.h) on a
// command's parser.
void addDeviceOptions(QCommandLineParser& parser);

// Reads the device options from a parsed command line. Returns an error text for a bad value or a
// combination that does not fit.
std::optional<QString> readDeviceOptions(const QCommandLineParser& parser, DeviceOptions& options);

} // namespace qelctl
