#pragma once
// The module link: owns the HID connection to one module, frames, paces and flow-controls every output
// report, turns input reports into status flags and typed events, and runs the read-out walk.
//
// Events are Qt signals named as the module's events. An answer whose event has no connection ("not
// bound") raises nothing and is not acknowledged, so a walk stops at that item and its watchdog expires;
// "bound" is QObject::isSignalConnected, so any connection (a slot, a lambda, a QSignalSpy) binds.
// Connect with direct connections: a handler that throws ends the processing of that input report (the
// answer is then not acknowledged); the failure is caught per report and logged.
//
// Sends never wait: SendReport and every request operation append to a FIFO (SendQueue) that writes one
// report at a time, each only after the module showed Busy clear and at least 4 ms after the previous
// write. Pauses and actions can be queued between reports (SendPause, SendAction, SendSteps), so a write
// sequence is a list of steps whose last action runs when everything before it is written.
// Sends are dropped while disconnected or closing; a removal drops the reports still waiting.
//
// Everything runs on the thread that owns the link (the GUI thread); HID buses post their reports there.

#include "HidBus.h"
#include "ResponseDecoder.h"
#include "SendStep.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>
#include <optional>

namespace qel {

class SendQueue;

class TQEL2 : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultWatchdogMs = 6000;
    static constexpr int DefaultFirstAnswerMs = 4000;
    static constexpr int FirstAnswerTicks = 4;

    // The link takes ownership of the bus (it becomes the bus's parent). The first look for a module
    // runs once the event loop does.
    explicit TQEL2(HidBus* bus, QObject* parent = nullptr);
    ~TQEL2() override;

    HidBus* bus() const { return m_bus; }

    // State reads.
    bool Connected() const { return m_connected; }
    bool Busy() const;
    bool ErrorFlag() const { return m_errorFlag; }
    bool Monitoring() const { return m_monitoring; }
    bool PasswordRequired() const { return m_passwordRequired; }
    bool SettingsLocked() const { return m_settingsLocked; }
    QByteArray ProductString() const { return m_productString; }
    QByteArray SerialString() const { return m_serialString; }
    int FirmwareVersion() const { return m_firmwareVersion; }
    bool ReadOutActive() const { return m_readOutActive; }
    bool ReadOutFailed() const { return m_readOutFailed; }
    bool Closing() const { return m_closing; }
    // From closing on every send is dropped, and everything still waiting is dropped too.
    void setClosing(bool closing = true);

    // Flow control. SendReport takes a 63-byte body (shorter ones are filled with 0x00). Pauses and
    // actions are queued also while disconnected (a sequence cut by a removal still ends with its action);
    // an action whose predecessors are all written already runs before SendAction returns. Actions must
    // not delete the link (use deleteLater).
    void SendReport(const QByteArray& body);
    void SendPause(int ms);
    void SendAction(std::function<void()> action, const QString& name = {});
    void SendSteps(const QList<SendStep>& steps);
    qsizetype PendingSends() const;

    // Set commands; texts are 8-bit. Each does nothing while disconnected.
    void SetConnectionString(const QByteArray& text);
    void SetAPN(const QByteArray& text);
    void SetUserName(const QByteArray& text);
    void SetPassword(const QByteArray& text);
    void SetTCPCR(quint32 value);
    void SetConnectionString2(const QByteArray& text);
    void SetUSBPassword(const QByteArray& text);
    void SetReserveAccount(quint8 idx, const QByteArray& text);
    void SetQELOwnerName(const QByteArray& text);
    void SetQEL2CR(quint32 value);
    void SetPhoneNumber(quint8 idx, quint8 CR, const QByteArray& number);
    void SetSMSPSTNCR(quint32 value);
    void SetSMSPhrase(quint8 idx, const QByteArray& text);
    void SetHelpText(quint8 idx, const QByteArray& text);
    // False (and *error set, nothing sent) when CID has fewer than 5 bytes.
    bool SetInputSetting(quint8 idx, quint8 CR, quint8 Violations, quint8 Sensivity, quint16 NoSenseInterval,
                         const QByteArray& CID, QString* error = nullptr);
    void SetItemName(quint8 FDNr, quint8 idx, const QByteArray& name);
    void SetPGMPhoneNumber(quint8 idx, quint8 CR, const QByteArray& number);
    void SetOutputSetting(quint8 idx, quint8 CR, quint16 ImpLength);
    void SetInputSMSText(quint8 idx, const QByteArray& text);
    // False (and *error set, nothing sent) for a non-digit or more than 8 digits, also while disconnected.
    bool SetAccessPIN(const QByteArray& digits, QString* error = nullptr);
    void SetSMSBackupPhoneNumber(quint8 idx, const QByteArray& number);
    void SetAdditionalSMSText(quint8 idx, const QByteArray& text);
    void SetSIMpin(const QByteArray& text);
    void SetHeartBeatEventId(bool enabled, quint16 id);
    void SetPhoneNumberAdditionalCR(quint8 idx, quint8 CR);
    void SetCPCR(quint32 value);
    void SetAES128Key(quint8 idx, const QByteArray& key);
    // False when the block has fewer than 9 bytes.
    bool SetZoneVoiceIndex(const QByteArray& block, QString* error = nullptr);
    void SetPSTNKissOff(quint16 value);
    // False when the block has more than 62 bytes.
    bool SetAlarmSettings(const QByteArray& block, QString* error = nullptr);

    // Exchange commands.
    void EndExchange(bool end = true);
    void SendUSBPassword(const QByteArray& text);
    void SetHour(quint8 hour);
    void SetHour(); // the local clock's current hour

    // Reads and the read-out walk.
    void RequestItem(quint8 code, quint8 firstIndex, quint8 secondIndex);
    void ReadConnectionString();
    void ReadUSBPassword();
    void StartReadOut();
    void Acknowledge(quint8 code, quint8 firstIndex, quint8 secondIndex);

    // Decoding of one input report body (status byte first); called for every input report.
    virtual void DecodeResponse(const QByteArray& body);
    virtual void DecodeMonitoring(const QByteArray& body);

    // Version after the first "v." of a product string: up to 4 digits, other characters skipped;
    // 1133 when there is none.
    static int ParseFirmwareVersion(const QByteArray& text);

    // The event signal that an answer with this read code raises; invalid for a code without one.
    static QMetaMethod answerSignal(quint8 code);

    // Timer intervals (tests shorten them).
    void setPacingInterval(int ms);
    int pacingInterval() const;
    void setWatchdogInterval(int ms) { m_watchdog.setInterval(ms); }
    int watchdogInterval() const { return m_watchdog.interval(); }
    void setFirstAnswerInterval(int ms) { m_firstAnswer.setInterval(ms); }
    int firstAnswerInterval() const { return m_firstAnswer.interval(); }

signals:
    void OnConnect();
    void OnDisconnect();

    void OnConnectionString(const QByteArray& Output);
    void OnAPN(const QByteArray& Output);
    void OnUserName(const QByteArray& Output);
    void OnPassword(const QByteArray& Output);
    void OnTCPCR(quint32 Data);
    void OnConnectionString2(const QByteArray& Output);
    void OnConnectionString3(const QByteArray& Output);
    void OnUSBPassword(const QByteArray& Output);
    void OnReserveAccount(int Idx, const QByteArray& s);
    void OnQELOwnerName(const QByteArray& Output);
    void OnQEL2CR(quint32 Data);
    void OnPhoneNumber(quint8 Idx, quint8 CR, const QByteArray& Number);
    void OnSMSPSTNCR(quint32 Data);
    void OnSMSPhrase(quint8 Idx, const QByteArray& Phrase);
    void OnHelpText(quint8 Idx, const QByteArray& Phrase);
    void OnInputSetting(quint8 Idx, quint8 CR, quint8 Violations, quint8 Sensivity, quint16 NoSenseInterval,
                        const QByteArray& CID);
    void OnItemName(quint8 FDNr, quint8 Idx, const QByteArray& Name);
    void OnPGMPhoneNumber(quint8 Idx, quint8 CR, const QByteArray& Number);
    void OnOutputSetting(quint8 Idx, quint8 CR, quint16 ImpLength);
    void OnInputSMSText(int Idx, const QByteArray& s);
    void OnAccessPIN(quint32 Data);
    void OnSMSBackupPhoneNumber(quint8 Idx, quint8 CR, const QByteArray& Number);
    void OnAdditionalSMSText(int Idx, const QByteArray& s);
    void OnModemData(const QByteArray& Output);
    void OnSIMpin(const QByteArray& Output);
    void OnHeartBeatEventId(quint16 Data);
    void OnPhoneNumberAdditionalCR(quint8 Idx, quint8 CR, const QByteArray& Number);
    void OnCPCR(quint32 Data);
    void OnAES128Key(quint8 Idx, const QByteArray& Phrase);
    void OnZoneVoiceIndex(const QByteArray& Data);
    void OnPSTNKissOff(quint16 Data);
    void OnAlarmSettings(const QByteArray& Data);
    void OnVoiceLanguageName(const QByteArray& Output);

    void OnState(quint8 MC55iFlags, quint8 MC55iCR, quint8 MC55iSR, quint16 TCPSR, quint8 OutBufMessCount,
                 quint8 SentCounter);
    void OnUsart(const QByteArray& Output, bool OutGoing);

    // Not one of the module's events: every answer whose event was raised, decoded, just before it is
    // acknowledged. For logs and the command line; connecting here binds nothing.
    void answerDecoded(const qel::DecodedResponse& response);

protected:
    virtual void DoConnect();
    virtual void DoDisconnect();

private:
    void onDeviceChange();
    void onDeviceRemoved(const HidDeviceInfo& device);
    void onInputReport(const QByteArray& report);
    void writeBody(const QByteArray& body);
    bool sendBuilt(const QByteArray& body, const QString& error, QString* errorOut);
    void walkRequest(quint8 code, quint8 firstIndex, quint8 secondIndex);
    template <typename F> void guarded(const char* what, F&& f);
    void onFirstAnswerTick();
    void onWatchdogTick();

    HidBus* m_bus;
    SendQueue* m_queue;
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

    QTimer m_watchdog;
    QTimer m_firstAnswer;
    int m_firstAnswerTicks = 0;
    bool m_readOutActive = false;
    bool m_readOutFailed = false;
};

} // namespace qel
