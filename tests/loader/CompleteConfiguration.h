#pragma once
// A complete configuration with every item away from its default.

#include "ConfigModel.h"
#include "UserFlagPanel.h"

// As a user would enter it on the pages; the users page's flag panel, if given, shows user 0.
inline void fillModel(qel::config::ConfigModel& m, qel::config::UserFlagPanel* panel = nullptr)
{
    using I = qel::config::ConfigItem;
    m.setText(I::AccessPin, "12345");
    m.setNumber(I::Channel1Used, 1);
    m.setText(I::Channel1Address, "10.20.30.40");
    m.setText(I::Channel1Port, "7001");
    m.setNumber(I::Channel1Protocol, 1);
    m.setNumber(I::Channel1Transport, 1);
    m.setText(I::Channel1Account, "1234");
    m.setFlag(I::Channel1Encryption, true);
    m.setText(I::Channel1Key, "0123456789ABCDEF0123456789ABCDEF");
    m.setNumber(I::Channel2Mode, 2);
    m.setText(I::Channel2Address, "backup.host");
    m.setText(I::Channel2Port, "7002");
    m.setText(I::Channel2Account, "BC12");
    m.setFlag(I::Channel2Encryption, true);
    m.setText(I::Channel2Key, "FEDCBA9876543210FEDCBA9876543210");
    m.setText(I::Apn, "internet");
    m.setText(I::ApnUserName, "user");
    m.setText(I::ApnPassword, "pass");
    m.setFlag(I::HeartbeatCheck, true);
    m.setNumber(I::HeartbeatPeriod, 900);
    m.setFlag(I::HeartbeatEventIdOn, true);
    m.setText(I::HeartbeatEventId, "603");
    m.setText(I::OwnerName, "Owner Name");
    m.setText(I::UsbPassword, "usbsecret");
    m.setFlag(I::SimPinOn, true);
    m.setText(I::SimPin, "4321");
    m.setNumber(I::ModemRestartPeriod, 4);
    m.setFlag(I::TcpStatistics, true);
    m.setNumber(I::WorkMode, 2);
    m.setFlag(I::AnswerOnlyRegistered, true);
    m.setNumber(I::PeriodicSmsTestInterval, 2);
    m.setNumber(I::ShortCallDuration, 5);
    m.setReal(I::KissOff, 1.2);
    m.setText(I::AdditionalSms0, "Extra text zero");
    m.setText(I::AdditionalSms1, "Extra text one");
    m.setText(I::HelpText, QByteArray("Help: ").append(QByteArray(130, 'h')).append("end"));
    m.setFlag(I::AlarmReportZoneNames, true);
    m.setNumber(I::AlarmEventLogPeriod, 2);
    // No "Call on Alarm" (a compact module has none) and no "Change arm state on short call" (the Alarm
    // System mode's only): flags the users page's rules leave as they are.
    for (int i = 0; i < qel::config::ConfigModel::UserNumberCount; ++i) {
        const quint8 cr = quint8((0x41 + i) & ~0x04);
        const quint8 addCr = quint8(i * 2 & ~0x08);
        m.setPhoneEntry(i, i == 7 ? qel::config::PhoneEntry{}
                                  : qel::config::PhoneEntry{"3706100000" + QByteArray::number(i), cr, addCr});
    }
    for (int p = 0; p < qel::config::ConfigModel::PgmNumbersUsed; ++p)
        m.setPhoneEntry(10 + p, {"8612" + QByteArray::number(p), quint8(0x10 << (p % 4)), 0});
    if (panel)
        panel->showUser(0);
    for (int i = 0; i < qel::config::ConfigModel::InputCount; ++i) {
        qel::config::InputRecord r = m.inputRecord(i);
        r.smsText = "Zone text " + QByteArray::number(i);
        r.cid = QByteArray::fromHex("0611300102");
        m.setInputRecord(i, r);
        qel::config::InputState s = m.inputState(i);
        s.flags.function = i < 4 ? 1 + i % 2 : 0; // inputs 5 and 6 belong to the Advanced communicator mode
        s.flags.normallyClosed = i % 2;
        s.flags.restore = true;
        s.sensitivityMs = 500 + 100 * i;
        s.noReactionSeconds = 60 * i;
        m.setInputState(i, s);
    }
    for (int o = 0; o < qel::config::ConfigModel::OutputCount; ++o) {
        qel::config::OutputState s = m.outputState(o);
        s.flags.mode = o == 1 ? 0 : o; // "OC 2" belongs to the Advanced communicator mode
        s.flags.pulse = o != 0;        // only "Manual" may switch ("Biswitch")
        s.flags.inversion = o == 3;
        s.durationSeconds = 5 + o;
        m.setOutputState(o, s);
    }
    for (int list = 1; list <= 5; ++list)
        for (int slot = 0; slot < qel::config::ConfigModel::NameSlots; ++slot)
            m.setName(qel::config::NameList(list), slot,
                      "Name" + QByteArray::number(list) + "-" + QByteArray::number(slot));
    for (int i = 0; i < qel::config::ConfigModel::SmsPhraseCount; ++i)
        m.setSmsPhrase(i, "Sms phrase " + QByteArray::number(i));
    for (int z = 0; z < qel::config::ZoneCount; ++z)
        m.setZoneVoiceIndex(z, 0, 701 + z);
}
