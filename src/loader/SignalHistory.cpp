#include "SignalHistory.h"

#include <algorithm>

namespace qel::loader {

void SignalHistory::add(qint64 atMs, int level)
{
    // A clock never runs back; a sample out of order would make the line run backwards.
    if (!m_samples.isEmpty() && atMs < m_samples.last().atMs)
        atMs = m_samples.last().atMs;
    if (!m_samples.isEmpty() && atMs - m_samples.last().atMs < SpacingMs)
        m_samples.last().level = level;
    else
        m_samples.append({atMs, level});
    dropOlderThanWindow(atMs);
}

void SignalHistory::dropOlderThanWindow(qint64 nowMs)
{
    const auto firstKept = std::find_if(m_samples.cbegin(), m_samples.cend(),
                                        [&](const SignalSample& s) { return nowMs - s.atMs <= WindowMs; });
    m_samples.erase(m_samples.cbegin(), firstKept);
}

} // namespace qel::loader
