#pragma once
// The read-out walk of the link: requests the module's items one at a time in the order of the item table
// (protocol/ReadOutWalk.h), each once the answer to the one before was acknowledged, and ends the exchange
// after the firmware's last item.
//
// A watchdog restarts with every request; when it expires the read-out is marked failed (it stays active,
// so a late answer still moves it on). The first answer may take longer: until it arrives the first-answer
// timer restarts the watchdog, FirstAnswerTicks times at most.

#include "protocol/ReadOutWalk.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <functional>

namespace qel {

class ReadOutWalker : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultWatchdogMs = 6000;
    static constexpr int DefaultFirstAnswerMs = 4000;
    static constexpr int FirstAnswerTicks = 4;

    // Sends one request body to the module (the link's sendReport).
    using Sender = std::function<void(const QByteArray& body)>;

    explicit ReadOutWalker(Sender send, QObject* parent = nullptr);

    bool isActive() const { return m_active; }
    bool hasFailed() const { return m_failed; }

    // Requests the first item.
    void start();
    // An answer arrived, before its event is raised: the first item's answer ends the first-answer wait.
    void answerArrived(quint8 code);
    // An answer was handled: requests the item after it, or ends the exchange after the firmware's last one.
    // Nothing happens outside a read-out or for a code outside the item table.
    void acknowledge(protocol::WalkItem answered, int firmwareVersion);

    void setWatchdogInterval(int ms) { m_watchdog.setInterval(ms); }
    int watchdogInterval() const { return m_watchdog.interval(); }
    void setFirstAnswerInterval(int ms) { m_firstAnswer.setInterval(ms); }
    int firstAnswerInterval() const { return m_firstAnswer.interval(); }

private:
    void request(protocol::WalkItem item);
    void onFirstAnswerTick();
    void onWatchdogTick();

    Sender m_send;
    QTimer m_watchdog;
    QTimer m_firstAnswer;
    int m_firstAnswerTicks = 0;
    bool m_active = false;
    bool m_failed = false;
};

} // namespace qel
