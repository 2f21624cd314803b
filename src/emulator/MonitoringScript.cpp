/*
 * Builds the monitoring blocks a simulated module sends. nextBlock walks a fixed table of frames
 * in a loop and writes each frame's engine flags, CR and SR registers, TCP status and buffer count
 * into a zeroed report body at the Monitor offsets. Frames with text also carry a piece of serial
 * traffic, cut to Monitor::MaxText, and advance a text sequence number. The frame index, the text
 * sequence and the sent counter persist in the object between calls.
 */
#include "MonitoringScript.h"

#include "protocol/HidFraming.h"

#include <array>

namespace qel::emu {

using namespace qel::protocol;

namespace {

// GSM engine flags: 0 present, 1 GSM attached, 2 set up, 3 connected, 4 opening connection, 5 TCP sending,
// 6 powered up. CR/SR: 1 get flags, 2 connect, 4 TCP send. TCPSR: 0 connecting, 1 connected, 5 message sent,
// 9 sending, 12-15 signal level.
struct MonitorFrame
{
    quint8 flags;
    quint8 cr;
    quint8 sr;
    quint16 tcpStatus;
    quint8 outBufCount;
    // On a frame that marks a message as sent, each emission raises the block's sent counter by
    // one, which wraps at 256 as a quint8.
    bool countsSent;
    // Text coming from the GSM engine rather than going to it; this sets Monitor::TextIncoming in
    // the text flags byte.
    bool incoming;
    const char* text; // nullptr: a state block without text
};

constexpr std::array<MonitorFrame, 7> Frames{{
    {0x47, 0x02, 0x02, 0xB000, 0, false, false, "AT+CSQ\r"},
    {0x47, 0x02, 0x02, 0xB000, 0, false, true, "+CSQ: 22,0\r\n\r\nOK\r\n"},
    {0x57, 0x04, 0x04, 0xB001, 1, false, false, "AT^SISO=0\r"},
    {0x4F, 0x04, 0x04, 0xB002, 1, false, true, "^SISW: 0,1\r\n"},
    {0x6F, 0x10, 0x10, 0xB202, 1, false, false, nullptr},
    {0x6F, 0x10, 0x10, 0xB202, 1, false, false, "AT^SISW=0,20\r"},
    {0x4F, 0x02, 0x02, 0xB022, 0, true, true, "^SISW: 0,20,20\r\n\r\nOK\r\n"},
}};

} // namespace

int MonitoringScript::framesPerCycle() const
{
    return int(Frames.size());
}

QByteArray MonitoringScript::nextBlock()
{
    const MonitorFrame& f = Frames[m_frame];
    // The index advances before the block is built, so the call after the last frame starts again
    // at the first; framesPerCycle reports this length.
    m_frame = (m_frame + 1) % int(Frames.size());
    if (f.countsSent)
        ++m_sentCounter;

    QByteArray body(ReportBodySize, '\0');
    body[Monitor::Flags] = char(f.flags);
    body[Monitor::CR] = char(f.cr);
    body[Monitor::SR] = char(f.sr);
    // High byte first: 0xB202 goes out as 0xB2 and then 0x02.
    body[Monitor::TcpStatusHigh] = char(f.tcpStatus >> 8);
    body[Monitor::TcpStatusLow] = char(f.tcpStatus & 0xFF);
    body[Monitor::OutBufMessCount] = char(f.outBufCount);
    body[Monitor::SentCounter] = char(m_sentCounter);
    if (f.text) {
        // The number is kept within TextSequenceMask before the incoming flag is ORed into the
        // same byte.
        m_textSequence = (m_textSequence + 1) & Monitor::TextSequenceMask;
        const QByteArray text = QByteArray(f.text).left(Monitor::MaxText);
        body[Monitor::TextFlags] = char(m_textSequence | (f.incoming ? Monitor::TextIncoming : 0));
        body[Monitor::TextLength] = char(text.size());
        body.replace(Monitor::Text, text.size(), text);
    } else {
        // A block without text repeats the current sequence number with length 0 and leaves the
        // text area zeroed.
        body[Monitor::TextFlags] = char(m_textSequence);
        body[Monitor::TextLength] = 0;
    }
    return body;
}

} // namespace qel::emu
