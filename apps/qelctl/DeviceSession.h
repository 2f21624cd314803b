#pragma once
// One module opened for a command: the HID bus chosen by the device options, the link on it, and the
// emulator when the module is emulated in this process. The command line has no window, so waiting
// here runs the event loop at the top level of a command (never inside a link handler).

#include "DeviceOptions.h"

#include <QString>
#include <QTextStream>
#include <memory>
#include <optional>

namespace qel {
class TQEL2;
namespace emu {
class ModuleEmulator;
}
} // namespace qel

namespace qelctl {

class DeviceSession
{
public:
    // Time the module is given after connecting to show its status, and after a password to take it.
    static constexpr int StatusSettleMs = 150;
    static constexpr int PasswordAnswerMs = 1000;
    // How long a module may take to appear before a terminal is told that the command waits for one.
    static constexpr int WaitNoteAfterMs = 300;

    explicit DeviceSession(const DeviceOptions& options);
    ~DeviceSession();

    // Why the chosen hid-socket path can carry no module, or nothing (also for the other buses).
    std::optional<QString> pathProblem() const;
    // Waits for the module to connect and show its status. False, with a message, on timeout, when the
    // socket path can carry no module, or when the module left again. terminal: where a waiting note is
    // shown while no module is there (standard error on a terminal), or nullptr.
    bool open(QString* error, QTextStream* terminal = nullptr);
    // The first part of open(): waits for the module to connect, with the same messages.
    bool waitForModule(QString* error, QTextStream* terminal = nullptr);
    // Standard error when it is a terminal, for the waiting note; else nullptr.
    static QTextStream* terminal(QTextStream& err);
    // Gives the USB password when the module demands one. False, with a message, when none was given on
    // the command line or the module still demands it afterwards.
    bool givePassword(QString* error);
    // open() then givePassword().
    bool openReady(QString* error, QTextStream* terminal = nullptr);

    qel::TQEL2& link() { return *m_link; }
    qel::emu::ModuleEmulator* emulator() { return m_emulator.get(); }
    const DeviceOptions& options() const { return m_options; }

private:
    DeviceOptions m_options;
    std::unique_ptr<qel::emu::ModuleEmulator> m_emulator;
    std::unique_ptr<qel::TQEL2> m_link;
    QString m_socketPath;
};

} // namespace qelctl
