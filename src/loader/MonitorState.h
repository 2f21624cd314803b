#pragma once
// The module's live state as the windows show it: the lights of the GSM engine, the TCP engine and the
// link's own flags, the GSM signal level and the two message counters. Set from monitoring blocks and
// from the link's flags; the windows read it as data.

#include "SignalHistory.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

namespace qel::loader {

enum class MonitorField { Flags, Request, Process, TcpStatus, LinkFlags };

struct LightInfo
{
    MonitorField field;
    int bit;             // for LinkFlags: 0 Busy, 1 Monitoring, 2 Error
    const char* caption; // the light's name in its group: its object name and look-up key
    const char* group;
    const char* text = nullptr; // the English text it shows, where it differs from the name
};

class MonitorState : public QObject
{
    Q_OBJECT
public:
    // The 30 lights of the "Log" tab, group by group.
    static const QList<LightInfo>& lights();

    explicit MonitorState(QObject* parent = nullptr);

    // OnState.
    void applyState(quint8 mc55iFlags, quint8 mc55iCR, quint8 mc55iSR, quint16 tcpsr, quint8 outBufMessCount,
                    quint8 sentCounter);
    // The status-light refresh: the link's flags; while not connected every light goes off (the level bar
    // and counters keep their values).
    void applyLinkFlags(bool connected, bool busy, bool monitoring, bool error);

    bool light(int index) const { return index >= 0 && index < m_on.size() && m_on.at(index); }
    // By group and caption ("TCP Engine", "Connected"); false for an unknown light.
    bool light(const QString& group, const QString& caption) const;
    int signalLevel() const { return m_tcpsr >> 12; }
    int outBufMessCount() const { return m_outBuf; }
    int sentCounter() const { return m_sent; }

    // The last values, kept for the module log's register line.
    quint8 mc55iFlags() const { return m_flags; }
    quint8 mc55iCR() const { return m_cr; }
    quint8 mc55iSR() const { return m_sr; }
    quint16 tcpsr() const { return m_tcpsr; }

    // The signal level of the last ten minutes of the module connected now (emptied when one connects).
    const SignalHistory& signalHistory() const { return m_history; }
    // Milliseconds on the clock of the history's samples.
    qint64 clockMs() const { return m_clock.elapsed(); }

signals:
    void changed();
    // A monitoring block arrived (the copies on the modem page follow these only: they keep their last
    // state when the module goes away).
    void stateApplied();

private:
    void setLights(MonitorField field, quint32 value);

    QList<bool> m_on = QList<bool>(lights().size(), false);
    quint8 m_flags = 0;
    quint8 m_cr = 0;
    quint8 m_sr = 0;
    quint16 m_tcpsr = 0;
    int m_outBuf = 0;
    int m_sent = 0;
    SignalHistory m_history;
    QElapsedTimer m_clock;
    bool m_connected = false;
};

} // namespace qel::loader
