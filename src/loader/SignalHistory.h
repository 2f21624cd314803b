#pragma once
// The GSM signal level of the last ten minutes, so that an installer sees whether moving the antenna helped.
// Times are milliseconds on a monotonic clock; a sample older than the window before the newest time seen is
// dropped. A module may send monitoring blocks continuously: blocks within a second of the last sample only
// update its level, so the history holds at most one sample a second.

#include <QList>

namespace qel::loader {

struct SignalSample
{
    qint64 atMs;
    int level; // 0 to 15
    bool operator==(const SignalSample&) const = default;
};

class SignalHistory
{
public:
    static constexpr qint64 WindowMs = 10 * 60 * 1000;
    static constexpr qint64 SpacingMs = 1000;

    void add(qint64 atMs, int level);
    // Drops what is older than the window before nowMs (time passes without blocks too).
    void dropOlderThanWindow(qint64 nowMs);
    void clear() { m_samples.clear(); }
    const QList<SignalSample>& samples() const { return m_samples; }

private:
    QList<SignalSample> m_samples; // oldest first
};

} // namespace qel::loader
