#include "FlagWords.h"

#include "protocol/FirmwareFeatures.h"

namespace qel::config::FlagWords {

namespace {

constexpr quint32 bit(int n)
{
    return quint32(1) << n;
}

bool has(quint32 word, int n)
{
    return (word & bit(n)) != 0;
}

quint32 field(quint32 word, int first, int width)
{
    return (word >> first) & ((quint32(1) << width) - 1);
}

int decodeProtocol(quint32 value, int protocolCount)
{
    return value == 0 || int(value) > protocolCount ? 0 : int(value) - 1;
}

} // namespace

quint32 encodeTcpcr(const TcpcrFields& f, bool pstnBoxesVisible, int firmwareVersion)
{
    quint32 w = 0;
    w |= quint32(f.channel1Protocol + 1) & 0xF;
    w |= (quint32(f.channel2Protocol + 1) & 0xF) << 4;
    const quint32 mode2 = f.channel2Mode == 2 ? 3 : quint32(f.channel2Mode) & 3;
    w |= mode2 << 8;
    if (f.channel1Used == 1)
        w |= bit(11);
    if (!pstnBoxesVisible || f.channel1PutSameToPstn)
        w |= bit(12);
    if (!pstnBoxesVisible || f.channel2PutSameToPstn)
        w |= bit(13);
    if (f.channel1Transport == 1)
        w |= bit(24);
    if (f.channel2Transport == 1)
        w |= bit(28);
    if (protocol::hasFeature(firmwareVersion, protocol::Feature::EncryptionReadBack)) {
        if (f.channel1Encryption)
            w |= bit(25);
        if (f.channel2Encryption)
            w |= bit(29);
    }
    return w;
}

TcpcrFields decodeTcpcr(quint32 w, int protocolCount)
{
    TcpcrFields f;
    f.channel1Protocol = decodeProtocol(field(w, 0, 4), protocolCount);
    f.channel2Protocol = decodeProtocol(field(w, 4, 4), protocolCount);
    const quint32 mode2 = field(w, 8, 2);
    f.channel2Mode = mode2 >= 2 ? 2 : int(mode2);
    f.channel1Used = has(w, 11) ? 1 : 0;
    f.channel1PutSameToPstn = has(w, 12);
    f.channel2PutSameToPstn = has(w, 13);
    f.channel1Transport = has(w, 24) ? 1 : 0;
    f.channel1Encryption = has(w, 25);
    f.channel2Transport = has(w, 28) ? 1 : 0;
    f.channel2Encryption = has(w, 29);
    return f;
}

quint32 encodeQel2cr(const Qel2crFields& f)
{
    quint32 w = 0;
    if (f.usbPasswordOn)
        w |= bit(0);
    if (f.heartbeatCheck)
        w |= bit(2);
    w |= (quint32(f.modemRestartPeriod - 1) & 7) << 3;
    if (f.simPinOn)
        w |= bit(6);
    w |= (quint32(f.heartbeatPeriod) & 0xFFFF) << 8;
    if (f.tcpStatistics)
        w |= bit(24);
    if (f.protectGprsSettings)
        w |= bit(25);
    if (f.workMode == 2)
        w |= bit(26);
    if (f.workMode == 3)
        w |= bit(27);
    return w;
}

Qel2crFields decodeQel2cr(quint32 w)
{
    Qel2crFields f;
    f.usbPasswordOn = has(w, 0);
    f.heartbeatCheck = has(w, 2);
    f.modemRestartPeriod = int(field(w, 3, 3)) + 1;
    f.simPinOn = has(w, 6);
    f.simPinWrong = has(w, 7);
    f.heartbeatPeriod = int(field(w, 8, 16));
    f.tcpStatistics = has(w, 24);
    f.protectGprsSettings = has(w, 25);
    f.workMode = has(w, 27) ? 3 : has(w, 26) ? 2 : 0;
    return f;
}

quint32 encodeSmsPstn(const SmsPstnFields& f)
{
    quint32 w = 0;
    w |= (quint32(f.shortCallDuration - 1) & 7) << 16;
    w |= (quint32(f.periodicSmsTestInterval - 1) & 3) << 19;
    if (f.answerOnlyRegistered)
        w |= bit(30);
    if (f.limitedTroubleSms)
        w |= bit(31);
    return w;
}

SmsPstnFields decodeSmsPstn(quint32 w)
{
    SmsPstnFields f;
    f.shortCallDuration = int(field(w, 16, 3)) + 1;
    f.periodicSmsTestInterval = int(field(w, 19, 2)) + 1;
    f.answerOnlyRegistered = has(w, 30);
    f.limitedTroubleSms = has(w, 31);
    return f;
}

} // namespace qel::config::FlagWords
