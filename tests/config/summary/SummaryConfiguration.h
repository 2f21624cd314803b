#pragma once
// What the summary tests share: captions that are the English defaults alone (so that the expected texts do
// not follow other controls' language lines), phrases from the shipped language file, and a fixed
// configuration with something in every section.

#include "CidDescriptionFile.h"
#include "ConfigModel.h"
#include "InputEditing.h"
#include "LanguageContext.h"
#include "OutputEditing.h"
#include "SummaryCaptions.h"

namespace summarytest {

class DefaultCaptions : public qel::config::SummaryCaptions
{
public:
    QString caption(const QString&) const override { return {}; }
    QStringList items(const QString&) const override { return {}; }
    QString phrase(int n) const override { return qel::lang::widePhrase(n); }
};

inline qel::config::PhraseSource shippedPhrases()
{
    return [](int n) { return qel::lang::phraseBytes(n); };
}

// The model as the loader has it after start-up: default names and phrases, the shipped event list.
inline void startUp(qel::config::ConfigModel& model)
{
    model.resetToStartupDefaults(shippedPhrases());
    model.setCidDescriptions(
        qel::config::CidDescriptionFile::load(QStringLiteral(QEL_DATA_SOURCE_DIR "/CID_Descriptions.txt"))
            .descriptions);
}

inline int eventIndex(const qel::config::ConfigModel& model, const QByteArray& code)
{
    const auto& events = model.cidDescriptions();
    for (int i = 0; i < events.size(); ++i) {
        if (events[i].code == code)
            return i;
    }
    return -1;
}

inline void setInputFunction(qel::config::ConfigModel& model, int input, int function)
{
    qel::config::InputState state = model.inputState(input);
    state.flags.function = function;
    model.setInputState(input, state);
}

// A QEL4M (no relays) in the Communicator mode with two users, both channels, two inputs, output-control
// numbers, the security options and a SIM PIN; the secrets are the strings of Secrets.
inline constexpr const char* Secrets[] = {"73519", "apnSecret77", "usbSecret88", "9182"};

inline void fixedConfiguration(qel::config::ConfigModel& m)
{
    using I = qel::config::ConfigItem;
    startUp(m);
    m.context().setModule("QEL4M v.4005", 4005);
    m.setNumber(I::WorkMode, qel::config::Communicator);
    m.setPhoneEntry(0, {"37061234567", 0x41, 0x10}); // arming SMS, alarm SMS; SMS backup
    m.setPhoneEntry(3, {"37069876543", 0xA8, 0x80}); // Android, periodic test, trouble SMS; push
    m.setNumber(I::PeriodicSmsTestInterval, 2);
    m.setText(I::AccessPin, Secrets[0]);
    m.setNumber(I::Channel1Used, 1);
    m.setText(I::Channel1Address, "receiver.example.net");
    m.setText(I::Channel1Port, "7001");
    m.setNumber(I::Channel1Protocol, 1);
    m.setText(I::Channel1Account, "1234");
    m.setNumber(I::Channel2Mode, 2);
    m.setText(I::Channel2Address, "10.0.0.2");
    m.setText(I::Channel2Port, "7002");
    m.setText(I::Channel2Account, "BC12");
    m.setText(I::Apn, "internet");
    m.setText(I::ApnUserName, "gprs");
    m.setText(I::ApnPassword, Secrets[1]);
    m.setFlag(I::HeartbeatCheck, true);
    m.setNumber(I::HeartbeatPeriod, 900);
    m.setFlag(I::HeartbeatEventIdOn, true);
    m.setText(I::HeartbeatEventId, "603");
    m.setText(I::OwnerName, "Petras");
    m.setFlag(I::UsbPasswordOn, true);
    m.setText(I::UsbPassword, Secrets[2]);
    m.setFlag(I::SimPinOn, true);
    m.setText(I::SimPin, Secrets[3]);
    m.setNumber(I::ModemRestartPeriod, 6);
    m.setFlag(I::AlarmReportUserNames, true);
    m.setNumber(I::AlarmEventLogPeriod, 2);

    setInputFunction(m, 0, 1);
    qel::config::InputEditing::selectInputEvent(m, 0, eventIndex(m, "1100")); // Medical: an SMS preview
    qel::config::InputState state = m.inputState(0);
    state.flags.restore = true;
    state.noReactionSeconds = 3725;
    m.setInputState(0, state);
    setInputFunction(m, 1, 2);
    qel::config::InputRecord record = m.inputRecord(1);
    record.smsText = "Garage door";
    m.setInputRecord(1, record);
    state = m.inputState(1);
    state.flags.normallyClosed = true;
    state.sensitivityMs = 800;
    m.setInputState(1, state);

    qel::config::OutputState output = m.outputState(0);
    output.flags.mode = 1;
    output.durationSeconds = 90;
    m.setOutputState(0, output);
    output = m.outputState(1);
    output.flags.pulse = false;
    output.flags.inversion = true;
    m.setOutputState(1, output);

    m.setPhoneEntry(10, {"37060000001", 0xC0, 0});      // OC1, OC2
    m.setPhoneEntry(10 + 45, {"37060000046", 0x20, 0}); // Relay 1, beyond the 32 the grid shows
}

} // namespace summarytest
