#pragma once
// The read-out walk of the link: requests the module's items one at a time in the order of the item table
// (protocol/ReadOutWalk.h), each once the answer to the one before was acknowledged, and ends the exchange
// after the firmware's last item.
//
// A watchdog restarts with every request; when it expires the read-out is marked failed (it stays active,
// so a late answer still moves it on). The first answer may take longer: until it arrives the first-answer
// timer restarts the watchdog, FirstAnswerTicks times at most.
//
// Within one walk an item's answer is taken once. A module that gives an answer again (sends each answer
// twice, or repeats its previous one in place of the item asked for) would otherwise have that answer
// stored twice and acknowledged twice, each acknowledgement one more request. Such an answer is not taken;
// it marks the walk failed and ends its requests, as nothing the module says after it can be trusted.

#include "protocol/ReadOutWalk.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>
#include <optional>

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

    // An answer for an item the walk had taken before, and the item asked for when it came.
    struct RepeatedAnswer
    {
        protocol::WalkItem answered;
        protocol::WalkItem asked;
    };

    explicit ReadOutWalker(Sender send, QObject* parent = nullptr);

    bool isActive() const { return m_active; }
    bool hasFailed() const { return m_failed; }
    // Set when the walk failed on a repeated answer.
    std::optional<RepeatedAnswer> repeatedAnswer() const { return m_repeated; }

    // Requests the first item.
    void start();
    // An answer arrived, before its event is raised: the first item's answer ends the first-answer wait.
    void answerArrived(quint8 code);
    // Whether an answer is taken (its event raised and acknowledged): false for an item this walk took
    // before, which fails the walk. Outside a walk every answer is taken.
    bool takes(protocol::WalkItem answered);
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
    protocol::WalkItem m_asked{};
    QSet<quint32> m_taken; // items answered in this walk
    std::optional<RepeatedAnswer> m_repeated;
};

} // namespace qel
