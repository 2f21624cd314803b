#pragma once
// The module's three 32-bit option words: TCPCR (reporting channels), QEL2CR (module options) and SMSPSTNCR
// (SMS and call options). Each field holds the value of its editing control.

#include <QtGlobal>

namespace qel::config {

struct TcpcrFields
{
    int channel1Used = 0;      // 0 not used, 1 used
    int channel1Protocol = 0;  // protocol combo index (0 E2, 1 CSV IP, 2 Fibro)
    int channel1Transport = 0; // 0 TCP, 1 UDP
    bool channel1Encryption = false;
    bool channel1PutSameToPstn = false;
    int channel2Mode = 0; // 0 not used, 1 used, 2 reserve
    int channel2Protocol = 0;
    int channel2Transport = 0;
    bool channel2Encryption = false;
    bool channel2PutSameToPstn = false;
    bool operator==(const TcpcrFields&) const = default;
};

struct Qel2crFields
{
    bool usbPasswordOn = false;
    bool heartbeatCheck = false;
    int modemRestartPeriod = 1; // hours, 1 to 8
    bool simPinOn = false;
    bool simPinWrong = false;  // received only
    int heartbeatPeriod = 600; // seconds
    bool tcpStatistics = false;
    bool protectGprsSettings = false;
    int workMode = 0; // 0 communicator, 1 alarm system (no bit), 2 advanced, 3 Magellan
    bool operator==(const Qel2crFields&) const = default;
};

struct SmsPstnFields
{
    int shortCallDuration = 1;       // 1 to 8
    int periodicSmsTestInterval = 1; // days, 1 to 4
    bool answerOnlyRegistered = false;
    bool limitedTroubleSms = true;
    bool operator==(const SmsPstnFields&) const = default;
};

namespace FlagWords {

// Bits 12 and 13 are 1 while the "Put same to PSTN" boxes are hidden; bits 25 and 29 only with
// the firmware feature EncryptionReadBack.
quint32 encodeTcpcr(const TcpcrFields& fields, bool pstnBoxesVisible, int firmwareVersion);
// Every field as the word says; a protocol field of 0 or beyond protocolCount gives the first protocol,
// a channel 2 mode of 2 or 3 gives "Reserve". Which fields apply is the caller's choice.
TcpcrFields decodeTcpcr(quint32 word, int protocolCount);

// Bit 7 (SIM PIN rejected) is never written.
quint32 encodeQel2cr(const Qel2crFields& fields);
Qel2crFields decodeQel2cr(quint32 word);
// The bits that templates carry: 0, 2, 3 to 5, 8 to 23 and 24.
inline constexpr quint32 Qel2crTemplateMask = 0x01FFFF3Du;

quint32 encodeSmsPstn(const SmsPstnFields& fields);
SmsPstnFields decodeSmsPstn(quint32 word);
// The bits that templates carry: 16 to 20 and 30.
inline constexpr quint32 SmsPstnTemplateMask = 0x401F0000u;

} // namespace FlagWords
} // namespace qel::config
