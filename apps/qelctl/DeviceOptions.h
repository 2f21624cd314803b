#pragma once
// The options that choose and open the module, shared by every command that talks to one:
//   --emulate PRODUCT        the in-process emulated module (e.g. "QEL4M v.4005")
//   --emulate-password P     the emulated module demands this USB password
//   --emulate-lock P         the emulated module's GPRS settings are locked with this password
//   --hid-socket PATH        a module carried by a peer process over hid-socket (also QEL_HID_SOCKET)
//   --password P             the USB password to give when the module demands one
//   --timeout MS             how long to wait for the module to appear (default 5000)
// Without --emulate or --hid-socket the real module on USB is used.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace qelctl {

struct DeviceOptions
{
    QString emulate;
    QByteArray emulatePassword;
    QByteArray emulateLock;
    QString socketPath;
    std::optional<QByteArray> password;
    int connectTimeoutMs = 5000;
};

// The global options that take a value; the command finder skips their values.
bool isValueOption(const QString& option);

// Takes the device options out of args. Returns an error text for a bad or incomplete option.
std::optional<QString> takeDeviceOptions(QStringList& args, DeviceOptions& options);

// Takes "--name VALUE" (or "--name=VALUE") out of args; nullopt when absent. Sets *missing when the value
// is missing.
std::optional<QString> takeValueOption(QStringList& args, const QString& name, bool* missing = nullptr);
// Takes "--name" out of args; true when it was there.
bool takeFlag(QStringList& args, const QString& name);

} // namespace qelctl
