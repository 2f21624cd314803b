#pragma once
// The module link: owns the HID connection to one module, frames, paces and flow-controls every output
// report, turns input reports into status flags and typed events, and runs the read-out walk
// (ReadOutWalker).
//
// Events are Qt signals named as the module's events. An answer whose event has no connection ("not
// bound") raises nothing and is not acknowledged, so a walk stops at that item and its watchdog expires;
// "bound" is QObject::isSignalConnected, so any connection (a slot, a lambda, a QSignalSpy) binds.
// Connect with direct connections: a handler that throws ends the processing of that input report (the
// answer is then not acknowledged); the failure is caught per report and logged.
//
// Sends never wait: sendReport and every request operation append to a FIFO (SendQueue) that writes one
// report at a time, each only after the module showed Busy clear and at least 4 ms after the previous
// write. Pauses and actions can be queued between reports (sendPause, sendAction, sendSteps), so a write
// sequence is a list of steps whose last action runs when everything before it is written. Request bodies
// come from ModuleRequests.
// Sends are dropped while disconnected or closing; a removal drops the reports still waiting.
//
// Everything runs on the thread that owns the link (the GUI thread); HID buses post their reports there.

#include "HidBus.h"
#include "ReadOutWalker.h"
#include "ResponseDecoder.h"
#include "SendStep.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <optional>

namespace qel {

class SendQueue;

class TQEL2 : public QObject
{
    Q_OBJECT
public:
    // The link takes ownership of the bus (it becomes the bus's parent). The first look for a module
    // runs once the event loop does.
    explicit TQEL2(HidBus* bus, QObject* parent = nullptr);
    ~TQEL2() override;

    HidBus* bus() const { return m_bus; }

    // State reads.
    bool isConnected() const { return m_connected; }
    bool isBusy() const;
    bool errorFlag() const { return m_errorFlag; }
    bool isMonitoring() const { return m_monitoring; }
    bool passwordRequired() const { return m_passwordRequired; }
    bool settingsLocked() const { return m_settingsLocked; }
    QByteArray productString() const { return m_productString; }
    QByteArray serialString() const { return m_serialString; }
    int firmwareVersion() const { return m_firmwareVersion; }
    bool readOutActive() const { return m_readOut.isActive(); }
    bool readOutFailed() const { return m_readOut.hasFailed(); }
    // Set when the read-out failed because the module gave an answer again (ReadOutWalker).
    std::optional<ReadOutWalker::RepeatedAnswer> readOutRepeatedAnswer() const { return m_readOut.repeatedAnswer(); }
    // From closing on every send is dropped, and everything still waiting is dropped too.
    void setClosing(bool closing = true);

    // Flow control. sendReport takes a 63-byte body (shorter ones are filled with 0x00). Pauses and
    // actions are queued also while disconnected (a sequence cut by a removal still ends with its action);
    // an action whose predecessors are all written already runs before sendAction returns. Actions must
    // not delete the link (use deleteLater).
    void sendReport(const QByteArray& body);
    void sendPause(int ms);
    void sendAction(std::function<void()> action, const QString& name = {});
    void sendSteps(const QList<SendStep>& steps);
    qsizetype pendingSends() const;
    // Reports the device took since the link was made.
    qint64 reportsWritten() const;

    // Exchange commands.
    void sendUsbPassword(const QByteArray& text);
    void readUsbPassword();
    // Tells the module the local clock's current hour.
    void sendCurrentHour();

    // The read-out walk; ReadOutWalker has the rules.
    void startReadOut();

    // The monitoring part of one input report body (status byte first); called for every input report
    // while the module monitors.
    void decodeMonitoring(const QByteArray& body);

    // The event signal that an answer with this read code raises; invalid for a code without one.
    static QMetaMethod answerSignal(quint8 code);

    // Timer intervals (tests shorten them).
    void setPacingInterval(int ms);
    void setWatchdogInterval(int ms) { m_readOut.setWatchdogInterval(ms); }
    int watchdogInterval() const { return m_readOut.watchdogInterval(); }
    void setFirstAnswerInterval(int ms) { m_readOut.setFirstAnswerInterval(ms); }
    int firstAnswerInterval() const { return m_readOut.firstAnswerInterval(); }

signals:
    void OnConnect();
    void OnDisconnect();

    void OnConnectionString(const QByteArray& text);
    void OnAPN(const QByteArray& text);
    void OnUserName(const QByteArray& text);
    void OnPassword(const QByteArray& text);
    void OnTCPCR(quint32 value);
    void OnConnectionString2(const QByteArray& text);
    void OnConnectionString3(const QByteArray& text);
    void OnUSBPassword(const QByteArray& text);
    void OnReserveAccount(int index, const QByteArray& text);
    void OnQELOwnerName(const QByteArray& text);
    void OnQEL2CR(quint32 value);
    void OnPhoneNumber(quint8 index, quint8 cr, const QByteArray& number);
    void OnSMSPSTNCR(quint32 value);
    void OnSMSPhrase(quint8 index, const QByteArray& phrase);
    void OnHelpText(quint8 index, const QByteArray& phrase);
    void OnInputSetting(quint8 index, quint8 cr, quint8 violations, quint8 sensitivity, quint16 noSenseInterval,
                        const QByteArray& cid);
    void OnItemName(quint8 listNumber, quint8 index, const QByteArray& name);
    void OnPGMPhoneNumber(quint8 index, quint8 cr, const QByteArray& number);
    void OnOutputSetting(quint8 index, quint8 cr, quint16 pulseLength);
    void OnInputSMSText(int index, const QByteArray& text);
    void OnAccessPIN(quint32 value);
    void OnSMSBackupPhoneNumber(quint8 index, quint8 cr, const QByteArray& number);
    void OnAdditionalSMSText(int index, const QByteArray& text);
    void OnModemData(const QByteArray& text);
    void OnSIMpin(const QByteArray& text);
    void OnHeartBeatEventId(quint16 value);
    void OnPhoneNumberAdditionalCR(quint8 index, quint8 cr, const QByteArray& number);
    void OnCPCR(quint32 value);
    void OnAES128Key(quint8 index, const QByteArray& key);
    void OnZoneVoiceIndex(const QByteArray& block);
    void OnPSTNKissOff(quint16 value);
    void OnAlarmSettings(const QByteArray& block);
    void OnVoiceLanguageName(const QByteArray& text);

    void OnState(quint8 modemFlags, quint8 modemControl, quint8 modemStatus, quint16 tcpStatus, quint8 queuedMessages,
                 quint8 sentCount);
    void OnUsart(const QByteArray& text, bool outgoing);

    // Not one of the module's events: every answer whose event was raised, decoded, just before it is
    // acknowledged. For logs and the command line; connecting here binds nothing.
    void answerDecoded(const qel::DecodedResponse& response);

private:
    void onDeviceChange();
    void onDeviceRemoved(const HidDeviceInfo& device);
    void onInputReport(const QByteArray& report);
    // The answer part of one input report body: raises its event and acknowledges it.
    void decodeResponse(const QByteArray& body);
    void takeModule();
    void dropModule();
    bool writeBody(const QByteArray& body);
    template <typename F> void guarded(const char* what, F&& f);

    HidBus* m_bus;
    SendQueue* m_queue;
    ReadOutWalker m_readOut;
    std::optional<HidDeviceInfo> m_device;

    bool m_connected = false;
    bool m_closing = false;
    bool m_errorFlag = false;
    bool m_monitoring = false;
    bool m_passwordRequired = false;
    bool m_settingsLocked = false;
    int m_lastResponseSeq = 0;
    int m_lastUsartSeq = 0;
    bool m_skipFirstResponse = false;
    QByteArray m_productString;
    QByteArray m_serialString;
    int m_firmwareVersion = 0;
};

} // namespace qel
