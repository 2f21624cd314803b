#include "FlagWordMapping.h"

#include "FieldItems.h"

namespace qel::config::FlagWordMapping {

namespace {

using I = ConfigItem;

// Groups of TCPCR rows: the "Put same to PSTN" bits apply only while their boxes are shown, the encryption
// bits only where the firmware reports them.
enum TcpcrGroup { Always = 0, PutSameToPstn = 1, Encryption = 2 };

using T = TcpcrFields;
const FieldItem<T> TcpcrItems[] = {
    {&T::channel1Used, I::Channel1Used},
    {&T::channel1Protocol, I::Channel1Protocol},
    {&T::channel1Transport, I::Channel1Transport},
    {&T::channel1Encryption, I::Channel1Encryption, Encryption},
    {&T::channel1PutSameToPstn, I::Channel1PutSameToPstn, PutSameToPstn},
    {&T::channel2Mode, I::Channel2Mode},
    {&T::channel2Protocol, I::Channel2Protocol},
    {&T::channel2Transport, I::Channel2Transport},
    {&T::channel2Encryption, I::Channel2Encryption, Encryption},
    {&T::channel2PutSameToPstn, I::Channel2PutSameToPstn, PutSameToPstn},
};

// Groups of QEL2CR rows: a template carries only some of them.
enum Qel2crGroup { CarriedByTemplates = 0, ReceivedOnly = 1 };

using Q = Qel2crFields;
const FieldItem<Q> Qel2crItems[] = {
    {&Q::usbPasswordOn, I::UsbPasswordOn},
    {&Q::heartbeatCheck, I::HeartbeatCheck},
    {&Q::heartbeatPeriod, I::HeartbeatPeriod},
    {&Q::modemRestartPeriod, I::ModemRestartPeriod},
    {&Q::tcpStatistics, I::TcpStatistics},
    {&Q::simPinOn, I::SimPinOn, ReceivedOnly},
    {&Q::protectGprsSettings, I::ProtectGprsSettings, ReceivedOnly},
    {&Q::simPinWrong, I::SimPinWrong, ReceivedOnly},
    {&Q::workMode, I::WorkMode, ReceivedOnly},
};

// The limited-trouble bit is carried by a template line of its own.
enum SmsPstnGroup { AlwaysApplied = 0, LimitedTrouble = 1 };

using S = SmsPstnFields;
const FieldItem<S> SmsPstnItems[] = {
    {&S::shortCallDuration, I::ShortCallDuration},
    {&S::periodicSmsTestInterval, I::PeriodicSmsTestInterval},
    {&S::answerOnlyRegistered, I::AnswerOnlyRegistered},
    {&S::limitedTroubleSms, I::LimitedTroubleSms, LimitedTrouble},
};

} // namespace

TcpcrFields tcpcrFields(const ConfigModel& m)
{
    return readFields<T>(m, TcpcrItems);
}

quint32 encodeTcpcr(const ConfigModel& m)
{
    return FlagWords::encodeTcpcr(tcpcrFields(m), m.context().pstnOptionVisible(), m.context().firmwareVersion());
}

void applyTcpcr(ConfigModel& m, quint32 word, bool applyEncryptionBits)
{
    const bool pstn = m.context().pstnOptionVisible();
    applyFields<T>(m, FlagWords::decodeTcpcr(word, m.context().protocolCount()), TcpcrItems, [&](int group) {
        return group == Always || (group == PutSameToPstn && pstn) || (group == Encryption && applyEncryptionBits);
    });
}

Qel2crFields qel2crFields(const ConfigModel& m)
{
    return readFields<Q>(m, Qel2crItems);
}

quint32 encodeQel2cr(const ConfigModel& m)
{
    return FlagWords::encodeQel2cr(qel2crFields(m));
}

void applyTemplateQel2cr(ConfigModel& m, quint32 word)
{
    applyFields<Q>(m, FlagWords::decodeQel2cr(word), Qel2crItems,
                   [](int group) { return group == CarriedByTemplates; });
}

void applyQel2cr(ConfigModel& m, quint32 word)
{
    applyFields<Q>(m, FlagWords::decodeQel2cr(word), Qel2crItems, [](int) { return true; });
}

quint32 encodeSmsPstn(const ConfigModel& m)
{
    return FlagWords::encodeSmsPstn(readFields<S>(m, SmsPstnItems));
}

void applySmsPstn(ConfigModel& m, quint32 word, bool includeLimitedTrouble)
{
    applyFields<S>(m, FlagWords::decodeSmsPstn(word), SmsPstnItems,
                   [&](int group) { return group == AlwaysApplied || includeLimitedTrouble; });
}

} // namespace qel::config::FlagWordMapping
