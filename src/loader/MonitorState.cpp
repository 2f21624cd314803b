/*
 * Keeps the module's status lights as one on/off value per row of a fixed table, where each row
 * names a register field and a bit in it. The table's order is the order of m_on, so an index into
 * lights() is also an index for light(int). applyState and applyLinkFlags decode incoming register
 * words through setLights, keep the raw values for the log line and emit the signals afterwards.
 * applyState also adds the signal level to the history, timed by the clock started in the
 * constructor.
 */
#include "MonitorState.h"

namespace qel::loader {

namespace {

using F = MonitorField;

// Rows are in display order, not bit order. Example: a Flags value of 0x48 has bits 6 and 3 set,
// so "Powered Up" and "Connected" go on and the other five Flags rows go off.
const QList<LightInfo> LightTable = {
    {F::Flags, 6, "Powered Up", "MC55i Flags"},
    {F::Flags, 0, "Present", "MC55i Flags"},
    {F::Flags, 2, "Setted Up", "MC55i Flags", "Set up"},
    {F::Flags, 1, "GSM Attached", "MC55i Flags"},
    {F::Flags, 4, "Opening connection", "MC55i Flags"},
    {F::Flags, 3, "Connected", "MC55i Flags"},
    {F::Flags, 5, "TCP Sending", "MC55i Flags"},
    {F::Request, 6, "CheckPresent", "MC55i Control Request", "Check presence"},
    {F::Request, 0, "Setup", "MC55i Control Request"},
    {F::Request, 1, "GetFlags", "MC55i Control Request", "Get flags"},
    {F::Request, 5, "Reset", "MC55i Control Request"},
    {F::Request, 2, "Connect", "MC55i Control Request"},
    {F::Request, 4, "TCP send", "MC55i Control Request"},
    {F::Request, 7, "Read Data", "MC55i Control Request"},
    {F::Request, 3, "Disconnect", "MC55i Control Request"},
    {F::Process, 6, "CheckPresent", "MC55i Control Process", "Check presence"},
    {F::Process, 0, "Setup", "MC55i Control Process"},
    {F::Process, 1, "GetFlags", "MC55i Control Process", "Get flags"},
    {F::Process, 5, "Reset", "MC55i Control Process"},
    {F::Process, 2, "Connect", "MC55i Control Process"},
    {F::Process, 4, "TCP send", "MC55i Control Process"},
    {F::Process, 7, "Read Data", "MC55i Control Process"},
    {F::Process, 3, "Disconnect", "MC55i Control Process"},
    {F::TcpStatus, 0, "Connecting", "TCP Engine"},
    {F::TcpStatus, 1, "Connected", "TCP Engine"},
    {F::TcpStatus, 9, "Sending", "TCP Engine"},
    {F::TcpStatus, 5, "MessageSent", "TCP Engine", "Message sent"},
    {F::LinkFlags, 0, "Busy", "QEL2 Flags"},
    {F::LinkFlags, 1, "Monitoring", "QEL2 Flags"},
    {F::LinkFlags, 2, "Error", "QEL2 Flags"},
};

} // namespace

MonitorState::MonitorState(QObject* parent) : QObject(parent)
{
    // The history's sample times count from here; the elapsed timer is monotonic, so the times
    // never run backwards.
    m_clock.start();
}

const QList<LightInfo>& MonitorState::lights()
{
    return LightTable;
}

void MonitorState::setLights(MonitorField field, quint32 value)
{
    // Only rows of the given field are rewritten; lights of other fields keep their state.
    // Example: TcpStatus 0x1202 has bits 1 and 9 set, so Connected and Sending go on while
    // Connecting and MessageSent go off; its top four bits (here 1) are what signalLevel()
    // returns.
    for (qsizetype i = 0; i < LightTable.size(); ++i) {
        if (LightTable.at(i).field == field)
            m_on[i] = (value >> LightTable.at(i).bit) & 1;
    }
}

void MonitorState::applyState(quint8 mc55iFlags, quint8 mc55iCR, quint8 mc55iSR, quint16 tcpsr, quint8 outBufMessCount,
                              quint8 sentCounter)
{
    // The fields are stored before the signals fire, so slots read the new values; the history
    // sample below uses signalLevel(), so m_tcpsr must already be set.
    setLights(F::TcpStatus, tcpsr);
    m_tcpsr = tcpsr;
    setLights(F::Request, mc55iCR);
    m_cr = mc55iCR;
    setLights(F::Process, mc55iSR);
    m_sr = mc55iSR;
    m_outBuf = outBufMessCount;
    m_sent = sentCounter;
    setLights(F::Flags, mc55iFlags);
    m_flags = mc55iFlags;
    m_history.add(clockMs(), signalLevel());
    emit changed();
    emit stateApplied();
}

void MonitorState::applyLinkFlags(bool connected, bool busy, bool monitoring, bool error)
{
    // The history is emptied only when the link goes from not connected to connected, so repeated
    // refreshes while connected keep it.
    if (connected && !m_connected)
        m_history.clear();
    m_connected = connected;
    // Kept so that changed() fires only when a light actually differs; repeated refreshes with the
    // same flags stay silent, unlike applyState, which always emits.
    const QList<bool> before = m_on;
    // Busy goes to bit 0, Monitoring to bit 1 and Error to bit 2, matching the LinkFlags rows.
    setLights(F::LinkFlags, quint32(busy) | quint32(monitoring) << 1 | quint32(error) << 2);
    if (!connected)
        m_on.fill(false);
    if (m_on != before)
        emit changed();
}

bool MonitorState::light(const QString& group, const QString& caption) const
{
    // Captions repeat across groups ("CheckPresent" is both a Request and a Process light), so
    // both must match; the first matching row wins.
    for (qsizetype i = 0; i < LightTable.size(); ++i) {
        if (group == QLatin1String(LightTable.at(i).group) && caption == QLatin1String(LightTable.at(i).caption))
            return m_on.at(i);
    }
    return false;
}

} // namespace qel::loader
