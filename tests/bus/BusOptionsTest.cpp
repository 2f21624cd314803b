// Which bus the window's and qelctl's options make: the emulated module before a peer, a peer's path from
// the option before the environment's, USB when neither is asked for.

#include "BusOptions.h"
#include "HidSocketBus.h"
#include "HidapiBus.h"
#include "VirtualHidBus.h"

#include <QtGlobal>

#include <memory>

#include <gtest/gtest.h>

using qel::BusOptions;

namespace {

// The three kinds of bus the options can open; each case in the table names the one it expects.
enum class Kind { Emulated, Peer, Usb };

// Tells the kind from the bus's concrete class. qobject_cast gives null for any other class, so
// the emulated and peer checks come first and anything left over is taken for USB.
Kind kindOf(qel::HidBus* bus)
{
    if (qobject_cast<qel::VirtualHidBus*>(bus))
        return Kind::Emulated;
    if (qobject_cast<qel::HidSocketBus*>(bus))
        return Kind::Peer;
    // A bus of some fourth class fails here but is still reported as Usb, so one wrong bus gives a
    // single failure rather than two.
    EXPECT_NE(qobject_cast<qel::HidapiBus*>(bus), nullptr);
    return Kind::Usb;
}

// QEL_HID_SOCKET set (or unset, for an empty value) for the lifetime of the object.
class SocketVariable
{
public:
    // The old value is captured in the initializer before the body changes the variable, so the
    // destructor can put it back.
    explicit SocketVariable(const QByteArray& value) : m_old(qgetenv(qel::HidSocketBus::PathVariable))
    {
        // Kept apart from m_old because qgetenv returns an empty array both for an unset variable
        // and for one set to an empty value.
        m_wasSet = qEnvironmentVariableIsSet(qel::HidSocketBus::PathVariable);
        if (value.isEmpty())
            qunsetenv(qel::HidSocketBus::PathVariable);
        else
            qputenv(qel::HidSocketBus::PathVariable, value);
    }
    // Restores the variable so that no case and no later test in the process sees another case's
    // environment.
    ~SocketVariable()
    {
        if (m_wasSet)
            qputenv(qel::HidSocketBus::PathVariable, m_old);
        else
            qunsetenv(qel::HidSocketBus::PathVariable);
    }
    // Copying is forbidden because two copies would each restore the variable, and the later one
    // could undo the earlier.
    SocketVariable(const SocketVariable&) = delete;
    SocketVariable& operator=(const SocketVariable&) = delete;

private:
    QByteArray m_old;
    bool m_wasSet = false;
};

} // namespace

TEST(BusOptions, TheOptionsChooseTheBus)
{
    struct Case
    {
        const char* what;
        QString emulate;
        QString socketPath;
        QByteArray environment; // QEL_HID_SOCKET; empty: unset
        Kind kind;
        QString usedPath;
    };
    const QString product = QStringLiteral("QEL4M v.4005");
    const Case cases[] = {
        {"nothing asked for", {}, {}, {}, Kind::Usb, {}},
        {"an emulated module", product, {}, {}, Kind::Emulated, {}},
        {"an emulated module before the environment's peer", product, {}, "/tmp/env.sock", Kind::Emulated, {}},
        {"the option's peer", {}, QStringLiteral("/tmp/option.sock"), {}, Kind::Peer, "/tmp/option.sock"},
        {"the option's peer before the environment's",
         {},
         QStringLiteral("/tmp/option.sock"),
         "/tmp/env.sock",
         Kind::Peer,
         "/tmp/option.sock"},
        {"the environment's peer", {}, {}, "/tmp/env.sock", Kind::Peer, "/tmp/env.sock"},
        // The ports of a bench, separated by colons: one bus takes the first.
        {"the first of the environment's peers",
         {},
         {},
         "/tmp/port1.sock:/tmp/port2.sock",
         Kind::Peer,
         "/tmp/port1.sock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SocketVariable variable(c.environment);
        BusOptions options;
        options.emulate = c.emulate;
        options.socketPath = c.socketPath;
        qel::OpenedBus opened = options.open();
        // The test takes ownership of the opened bus, so it is deleted at the end of each
        // iteration and before that iteration's SocketVariable restores the environment.
        const std::unique_ptr<qel::HidBus> bus(opened.bus);
        ASSERT_NE(bus, nullptr);
        EXPECT_EQ(kindOf(bus.get()), c.kind);
        EXPECT_EQ(opened.socketPath, c.usedPath);
        // The emulator is reported only when the bus is emulated; a peer or USB bus comes with a
        // null emulator.
        EXPECT_EQ(opened.emulator != nullptr, c.kind == Kind::Emulated);
        if (opened.emulator) {
            EXPECT_EQ(opened.emulator->productString(), product);
        }
    }
}

TEST(BusOptions, AnEmulatedModuleAndAPeerExcludeEachOther)
{
    BusOptions options;
    // With neither option set there is nothing to conflict, and emulate alone is also accepted.
    EXPECT_EQ(options.conflict(), std::nullopt);
    options.emulate = QStringLiteral("QEL4M v.4005");
    EXPECT_EQ(options.conflict(), std::nullopt);
    options.socketPath = QStringLiteral("/tmp/option.sock");
    EXPECT_EQ(options.conflict(), QStringLiteral("--emulate and --hid-socket exclude each other"));
    options.emulate.clear();
    EXPECT_EQ(options.conflict(), std::nullopt);
}
