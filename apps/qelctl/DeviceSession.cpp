#include "DeviceSession.h"

#include "EventLoopWait.h"
#include "HidBus.h"
#include "HidSocketBus.h"
#include "ModuleEmulator.h"
#include "SendQueueDrain.h"
#include "TQEL2.h"

#include <QCoreApplication>

#include <unistd.h>

namespace qelctl {

DeviceSession::DeviceSession(const DeviceOptions& options) : m_options(options)
{
    qel::OpenedBus opened = options.bus.open();
    m_emulator = std::move(opened.emulator);
    m_socketPath = opened.socketPath;
    m_link = std::make_unique<qel::TQEL2>(opened.bus);
}

DeviceSession::~DeviceSession()
{
    // Whatever a command queued last (the 0x41 that ends an exchange) still goes out on every way out;
    // the commands wait here themselves first where a failure is theirs to report.
    if (m_link->isConnected())
        qel::loader::drainSendQueue(*m_link, nullptr);
    m_link->setClosing(true);
    m_link.reset(); // the bus (owned by the link) lets go of the emulator before it stops
    m_emulator.reset();
}

std::optional<QString> DeviceSession::pathProblem() const
{
    return m_socketPath.isEmpty() ? std::nullopt : qel::HidSocketBus::pathProblem(m_socketPath);
}

QTextStream* DeviceSession::terminal(QTextStream& err)
{
    return isatty(STDERR_FILENO) ? &err : nullptr;
}

bool DeviceSession::waitForModule(QString* error, QTextStream* terminal)
{
    if (const std::optional<QString> problem = pathProblem()) {
        if (error)
            *error = *problem;
        return false;
    }
    // A module may come and go between two looks at the link: that ends the wait too.
    bool left = false;
    QObject guard;
    QObject::connect(m_link.get(), &qel::TQEL2::OnDisconnect, &guard, [&left] { left = true; });
    const qel::HidBus* bus = m_link->bus();
    const auto there = [&] { return m_link->isConnected() || left || bus->unreachable(); };
    // A module that is there answers at once; the note is for one that is still to be plugged in.
    const int first = qMin(WaitNoteAfterMs, m_options.connectTimeoutMs);
    const int rest = m_options.connectTimeoutMs - first;
    bool appeared = qel::runEventLoopUntil(there, first);
    if (!appeared && rest > 0) {
        const QString note = QStringLiteral("waiting for the module (up to %1 ms)...").arg(m_options.connectTimeoutMs);
        if (terminal) {
            *terminal << note;
            terminal->flush();
        }
        appeared = qel::runEventLoopUntil(there, rest);
        if (terminal) {
            *terminal << "\r" << QString(note.size(), QLatin1Char(' ')) << "\r";
            terminal->flush();
        }
    }
    if (!m_link->isConnected() && !left && bus->unreachable()) {
        if (error)
            *error = *bus->unreachable();
        return false;
    }
    if (!appeared) {
        // One text for every command: where it looked and how long.
        if (error) {
            *error = m_options.bus.socketPath.isEmpty() && m_options.bus.emulate.isEmpty()
                         ? QStringLiteral("no module found on USB (vendor 6B72, product 4756) within %1 ms")
                               .arg(m_options.connectTimeoutMs)
                         : QStringLiteral("no module appeared within %1 ms").arg(m_options.connectTimeoutMs);
        }
        return false;
    }
    return true;
}

bool DeviceSession::open(QString* error, QTextStream* terminal)
{
    // A module may come and go between two looks at the link.
    bool left = false;
    QObject guard;
    QObject::connect(m_link.get(), &qel::TQEL2::OnDisconnect, &guard, [&left] { left = true; });
    if (!waitForModule(error, terminal))
        return false;
    if (!left)
        qel::runEventLoopFor(StatusSettleMs);
    if (left || !m_link->isConnected()) {
        if (error)
            *error = QStringLiteral("the module went away right after connecting");
        return false;
    }
    return true;
}

bool DeviceSession::givePassword(QString* error)
{
    if (!m_link->passwordRequired())
        return true;
    if (!m_options.password) {
        if (error)
            *error = QStringLiteral("the module demands its USB password: give it with --password");
        return false;
    }
    m_link->sendUsbPassword(*m_options.password);
    const bool taken = qel::runEventLoopUntil([this] { return !m_link->passwordRequired() || !m_link->isConnected(); },
                                              PasswordAnswerMs);
    if (!taken || !m_link->isConnected()) {
        if (error)
            *error = m_link->isConnected() ? QStringLiteral("the module refused the USB password")
                                           : QStringLiteral("the module went away while taking the password");
        return false;
    }
    return true;
}

bool DeviceSession::openReady(QString* error, QTextStream* terminal)
{
    return open(error, terminal) && givePassword(error);
}

} // namespace qelctl
