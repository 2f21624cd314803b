#include "FlagWordMapping.h"

namespace qel::config::FlagWordMapping {

using I = ConfigItem;

TcpcrFields tcpcrFields(const ConfigModel& m)
{
    TcpcrFields f;
    f.channel1Used = m.number(I::Channel1Used);
    f.channel1Protocol = m.number(I::Channel1Protocol);
    f.channel1Transport = m.number(I::Channel1Transport);
    f.channel1Encryption = m.flag(I::Channel1Encryption);
    f.channel1PutSameToPstn = m.flag(I::Channel1PutSameToPstn);
    f.channel2Mode = m.number(I::Channel2Mode);
    f.channel2Protocol = m.number(I::Channel2Protocol);
    f.channel2Transport = m.number(I::Channel2Transport);
    f.channel2Encryption = m.flag(I::Channel2Encryption);
    f.channel2PutSameToPstn = m.flag(I::Channel2PutSameToPstn);
    return f;
}

quint32 encodeTcpcr(const ConfigModel& m)
{
    return FlagWords::encodeTcpcr(tcpcrFields(m), m.context().pstnOptionVisible(), m.context().firmwareVersion());
}

void applyTcpcr(ConfigModel& m, quint32 word, bool applyEncryptionBits)
{
    const TcpcrFields f = FlagWords::decodeTcpcr(word, m.context().protocolCount());
    m.setNumber(I::Channel1Used, f.channel1Used);
    m.setNumber(I::Channel1Protocol, f.channel1Protocol);
    m.setNumber(I::Channel1Transport, f.channel1Transport);
    m.setNumber(I::Channel2Mode, f.channel2Mode);
    m.setNumber(I::Channel2Protocol, f.channel2Protocol);
    m.setNumber(I::Channel2Transport, f.channel2Transport);
    if (m.context().pstnOptionVisible()) {
        m.setFlag(I::Channel1PutSameToPstn, f.channel1PutSameToPstn);
        m.setFlag(I::Channel2PutSameToPstn, f.channel2PutSameToPstn);
    }
    if (applyEncryptionBits) {
        m.setFlag(I::Channel1Encryption, f.channel1Encryption);
        m.setFlag(I::Channel2Encryption, f.channel2Encryption);
    }
}

Qel2crFields qel2crFields(const ConfigModel& m)
{
    Qel2crFields f;
    f.usbPasswordOn = m.flag(I::UsbPasswordOn);
    f.heartbeatCheck = m.flag(I::HeartbeatCheck);
    f.modemRestartPeriod = m.number(I::ModemRestartPeriod);
    f.simPinOn = m.flag(I::SimPinOn);
    f.simPinWrong = m.flag(I::SimPinWrong);
    f.heartbeatPeriod = m.number(I::HeartbeatPeriod);
    f.tcpStatistics = m.flag(I::TcpStatistics);
    f.protectGprsSettings = m.flag(I::ProtectGprsSettings);
    f.workMode = m.number(I::WorkMode);
    return f;
}

quint32 encodeQel2cr(const ConfigModel& m)
{
    return FlagWords::encodeQel2cr(qel2crFields(m));
}

void applyTemplateQel2cr(ConfigModel& m, quint32 word)
{
    const Qel2crFields f = FlagWords::decodeQel2cr(word);
    m.setFlag(I::UsbPasswordOn, f.usbPasswordOn);
    m.setFlag(I::HeartbeatCheck, f.heartbeatCheck);
    m.setNumber(I::HeartbeatPeriod, f.heartbeatPeriod);
    m.setNumber(I::ModemRestartPeriod, f.modemRestartPeriod);
    m.setFlag(I::TcpStatistics, f.tcpStatistics);
}

void applyQel2cr(ConfigModel& m, quint32 word)
{
    applyTemplateQel2cr(m, word);
    const Qel2crFields f = FlagWords::decodeQel2cr(word);
    m.setFlag(I::SimPinOn, f.simPinOn);
    m.setFlag(I::ProtectGprsSettings, f.protectGprsSettings);
    m.setFlag(I::SimPinWrong, f.simPinWrong);
    m.setNumber(I::WorkMode, f.workMode);
}

quint32 encodeSmsPstn(const ConfigModel& m)
{
    SmsPstnFields f;
    f.shortCallDuration = m.number(I::ShortCallDuration);
    f.periodicSmsTestInterval = m.number(I::PeriodicSmsTestInterval);
    f.answerOnlyRegistered = m.flag(I::AnswerOnlyRegistered);
    f.limitedTroubleSms = m.flag(I::LimitedTroubleSms);
    return FlagWords::encodeSmsPstn(f);
}

void applySmsPstn(ConfigModel& m, quint32 word, bool includeLimitedTrouble)
{
    const SmsPstnFields f = FlagWords::decodeSmsPstn(word);
    m.setNumber(I::ShortCallDuration, f.shortCallDuration);
    m.setNumber(I::PeriodicSmsTestInterval, f.periodicSmsTestInterval);
    m.setFlag(I::AnswerOnlyRegistered, f.answerOnlyRegistered);
    if (includeLimitedTrouble)
        m.setFlag(I::LimitedTroubleSms, f.limitedTroubleSms);
}

} // namespace qel::config::FlagWordMapping
