#pragma once
// The module's behaviour as a function from output report to input report over its stored settings:
// status bits, response sequence, passwords and lock, the items it answers. Not thread-safe; the
// emulator serialises every call.

#include "EmulatorCounters.h"
#include "EmulatorOptions.h"
#include "FaultSettings.h"
#include "ItemStore.h"
#include "MonitoringScript.h"

#include <QByteArray>
#include <optional>

namespace qel::emu {

class ModuleFirmware
{
public:
    explicit ModuleFirmware(const EmulatorOptions& options);

    int firmwareVersion() const { return m_firmwareVersion; }

    // A new USB session (plug-in): the password is demanded and the settings are locked again when the
    // module has them; the error bit clears. Settings and the sequence number are kept.
    void attach();

    // A report without a new response: the current status (with Busy as given) and the last response's
    // bytes, as a device repeats its input buffer.
    QByteArray statusReport(bool busy) const;
    // Takes one output report body (command first, 63 bytes) and returns the report that ends the Busy
    // time: Busy clear, with the answer and a new sequence number when the command is answered.
    QByteArray handle(const QByteArray& body, const FaultSettings& faults);
    // The last answer once more under the next sequence number (a module that sends its answers twice).
    QByteArray answerAgain();
    // The next monitoring block (status bit 5), the response sequence unchanged.
    QByteArray monitoringReport(bool busy);

    ItemStore& store() { return m_store; }
    const ItemStore& store() const { return m_store; }

    bool passwordRequired() const { return m_passwordRequired; }
    bool settingsLocked() const { return m_locked; }
    bool errorFlag() const { return m_error; }
    quint8 responseSequence() const { return m_sequence; }
    std::optional<int> lastHour() const { return m_lastHour; }
    EmulatorCounters& counters() { return m_counters; }
    const EmulatorCounters& counters() const { return m_counters; }

private:
    quint8 statusByte(bool busy) const;
    void handleSet(const QByteArray& body);
    void handlePassword(const QByteArray& body);
    std::optional<QByteArray> answer(const QByteArray& body, const FaultSettings& faults);

    int m_firmwareVersion;
    QByteArray m_usbPassword;  // padded to the field width; empty when none
    QByteArray m_lockPassword; // padded to the field width; empty when none
    ItemStore m_store;
    MonitoringScript m_monitoring;
    bool m_passwordRequired = false;
    bool m_locked = false;
    bool m_error = false;
    quint8 m_sequence = 0;
    int m_readRequests = 0;    // read requests taken, for repeatPreviousEvery
    QByteArray m_lastResponse; // body[1..] of the last answer
    std::optional<int> m_lastHour;
    EmulatorCounters m_counters;
};

} // namespace qel::emu
