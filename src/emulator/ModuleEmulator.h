#pragma once
// A simulated QEL module behind the HID interface. It runs on its own thread with its own timers, like a
// device: output reports are taken there, Busy is shown for the turnaround, answers and monitoring blocks
// go out through the input sink from that thread. Every public method is thread-safe.

#include "EmulatorCounters.h"
#include "EmulatorOptions.h"
#include "FaultSettings.h"
#include "protocol/VirtualHidDevice.h"

#include <QByteArray>
#include <QList>
#include <QThread>
#include <memory>
#include <optional>

namespace qel::emu {

class EmulatorEngine;
struct EmulatorShared;

class ModuleEmulator : public protocol::VirtualHidDevice
{
public:
    explicit ModuleEmulator(const EmulatorOptions& options = {});
    ~ModuleEmulator() override;

    ModuleEmulator(const ModuleEmulator&) = delete;
    ModuleEmulator& operator=(const ModuleEmulator&) = delete;

    // VirtualHidDevice. Installing an input sink where there was none is a plug-in: the password is
    // demanded and the settings locked again (when configured), and a first report with the current
    // sequence number goes out. Sinks are called from the module's thread; after setSinks returns, the
    // previous ones are not running and never called again.
    quint16 vendorId() const override;
    quint16 productId() const override;
    QString productString() const override;
    QString serialString() const override;
    void setSinks(InputSink input, RemovalSink removal) override;
    bool writeOutputReport(const QByteArray& report) override;

    int firmwareVersion() const;

    // Timing, changeable at any time.
    void setTurnaroundMs(int ms);
    void setMonitoringPeriodMs(int ms); // 0: no monitoring blocks

    // Fault injection; each stays until changed or cleared.
    void setMute(bool mute);                                    // no input report at all
    void setBusyStuck(bool stuck);                              // Busy never clears
    void setSilentItem(std::optional<ItemMatch> item);          // read requests not answered
    void setWrongItem(std::optional<ItemRedirect> redirect);    // answered as another item
    void setIndexOverride(std::optional<IndexOverride> change); // answered with other index bytes
    void setAnswerTwice(bool twice);                            // FaultSettings::answerTwice
    void setRepeatPreviousAnswer(int every);                    // FaultSettings::repeatPreviousEvery; 0: off
    // The n-th output report from now on is the last one taken: it is not answered, the module goes away
    // (the removal sink is called from the module's thread) and later writes fail. 0 cancels.
    void removeAfterReports(int n);
    // Undoes a removal: the module is plugged in again (a new session with a first report, when sinks are
    // installed). The bus side announces the arrival on its own (e.g. VirtualHidBus::plugIn).
    void plugBackIn();
    void clearFaults();

    // Inspection.
    QByteArray payload(quint8 code, quint8 firstIndex = 0, quint8 secondIndex = 0) const;
    bool setPayload(quint8 code, quint8 firstIndex, quint8 secondIndex, const QByteArray& payload);
    EmulatorCounters counters() const;
    QList<QByteArray> outputLog() const; // the output reports as written (64 bytes, report ID first)
    void clearOutputLog();
    std::optional<int> lastHour() const;
    bool endExchangeSeen() const;
    bool passwordRequired() const;
    bool settingsLocked() const;
    bool errorFlag() const;
    quint8 responseSequence() const;
    bool isRemoved() const;

private:
    const EmulatorOptions m_options;
    std::unique_ptr<EmulatorShared> m_shared;
    QThread m_thread;
    EmulatorEngine* m_engine = nullptr; // lives on m_thread
};

} // namespace qel::emu
