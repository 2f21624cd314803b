#pragma once
// The GSM and TCP traffic a simulated module reports in its monitoring blocks: a fixed cycle of states,
// most of them with a piece of the GSM engine's serial traffic.

#include <QByteArray>

namespace qel::emu {

class MonitoringScript
{
public:
    // The next block as a report body: body[0] (status) is left 0 for the caller; the text sequence number
    // advances with every block that carries text and stays for a block without text.
    QByteArray nextBlock();

    int framesPerCycle() const;

private:
    int m_frame = 0;
    quint8 m_textSequence = 0;
    quint8 m_sentCounter = 0;
};

} // namespace qel::emu
