#pragma once
// One entry of the link's send queue: a report body to write, a pause, or an action that runs once
// everything before it has been written. Write sequences are lists of these, built before any is sent.

#include <QByteArray>
#include <QString>
#include <functional>

namespace qel {

struct SendStep
{
    enum class Kind { Report, Pause, Action };

    Kind kind = Kind::Report;
    QByteArray body;              // Report: the 63-byte body
    int pauseMs = 0;              // Pause: how long nothing is written
    std::function<void()> action; // Action: runs on the GUI thread
    QString name;                 // Action: a label for tests and logs

    static SendStep report(QByteArray body) { return {Kind::Report, std::move(body), 0, {}, {}}; }
    static SendStep pause(int ms) { return {Kind::Pause, {}, ms, {}, {}}; }
    static SendStep call(std::function<void()> action, QString name = {})
    {
        return {Kind::Action, {}, 0, std::move(action), std::move(name)};
    }

    // Equal in kind, body, pause and name (actions themselves cannot be compared).
    bool sameAs(const SendStep& other) const
    {
        return kind == other.kind && body == other.body && pauseMs == other.pauseMs && name == other.name;
    }
};

} // namespace qel
