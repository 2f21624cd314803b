/*
 * Walks the module's read-out one item at a time. start sends the first walk item; each
 * acknowledged read item is recorded, and the item from protocol::nextWalkItem is requested next,
 * with an end-exchange request once none follows. An item answered again while the walk is active
 * marks the walk failed for good and stops all further requests. Two single-shot timers watch
 * progress. The watchdog only flags failure when it runs out. The first-answer timer, stopped by
 * the first read code's answer, restarts the watchdog for a bounded number of ticks.
 */
#include "ReadOutWalker.h"

#include "LinkLogging.h"
#include "ModuleRequests.h"
#include "protocol/Commands.h"

namespace qel {

ReadOutWalker::ReadOutWalker(Sender send, QObject* parent) : QObject(parent), m_send(std::move(send))
{
    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(DefaultWatchdogMs);
    connect(&m_watchdog, &QTimer::timeout, this, &ReadOutWalker::onWatchdogTick);
    m_firstAnswer.setSingleShot(true);
    m_firstAnswer.setInterval(DefaultFirstAnswerMs);
    connect(&m_firstAnswer, &QTimer::timeout, this, &ReadOutWalker::onFirstAnswerTick);
}

namespace {

quint32 key(protocol::WalkItem item)
{
    // Packs code, first and second into one integer, so code 0x12 [2,3] gives 0x00120203.
    return quint32(item.code) << 16 | quint32(item.first) << 8 | item.second;
}

QString itemText(protocol::WalkItem item)
{
    return QStringLiteral("0x%1 [%2,%3]").arg(item.code, 2, 16, QLatin1Char('0')).arg(item.first).arg(item.second);
}

} // namespace

void ReadOutWalker::start()
{
    // Clears what an earlier walk left behind, so a repeat seen before does not stop this walk.
    m_failed = false;
    m_active = true;
    m_taken.clear();
    m_repeated.reset();
    m_watchdog.start();
    m_firstAnswerTicks = 0;
    m_firstAnswer.start();
    m_asked = protocol::firstWalkItem();
    m_send(ModuleRequests::requestItem(m_asked.code, m_asked.first, m_asked.second));
}

void ReadOutWalker::answerArrived(quint8 code)
{
    if (code == protocol::FirstReadCode)
        m_firstAnswer.stop();
}

bool ReadOutWalker::takes(protocol::WalkItem answered)
{
    // An answer is accepted when no walk is running, when it is not a read item, or when it is the
    // first answer to its item.
    if (!m_active || !protocol::readItem(answered.code) || !m_taken.contains(key(answered)))
        return true;
    // Only the first repetition is kept and logged; later ones only reassert failure.
    if (!m_repeated) {
        m_repeated = RepeatedAnswer{answered, m_asked};
        qCWarning(lcLink).noquote() << QStringLiteral("read-out: the module answered %1 again while %2 was asked")
                                           .arg(itemText(answered), itemText(m_asked));
    }
    // Failed for good: no watchdog or first-answer tick may restart anything, and no request follows.
    m_failed = true;
    m_watchdog.stop();
    m_firstAnswer.stop();
    return false;
}

void ReadOutWalker::request(protocol::WalkItem item)
{
    m_asked = item;
    m_watchdog.start();
    m_send(ModuleRequests::requestItem(item.code, item.first, item.second));
}

void ReadOutWalker::acknowledge(protocol::WalkItem answered, int firmwareVersion)
{
    if (!protocol::readItem(answered.code) || !m_active)
        return;
    // The item is recorded even after a repetition, but from then on no next request is sent.
    m_taken.insert(key(answered));
    if (m_repeated)
        return;
    const std::optional<protocol::WalkItem> next = protocol::nextWalkItem(answered, firmwareVersion);
    if (next) {
        request(*next);
        return;
    }
    m_active = false;
    m_failed = false;
    // The walk is over: its watchdog must not flag the finished read-out as failed later, nor may a
    // first-answer tick still to come (the first request answered as another item) restart it.
    m_watchdog.stop();
    m_firstAnswer.stop();
    m_firstAnswerTicks = 0;
    m_send(ModuleRequests::endExchange(true));
}

void ReadOutWalker::onFirstAnswerTick()
{
    // Each tick restarts the watchdog so that a slow first answer does not trip it. After
    // FirstAnswerTicks ticks the timer is not restarted, and the watchdog is left to run out.
    ++m_firstAnswerTicks;
    m_watchdog.start();
    if (m_firstAnswerTicks >= FirstAnswerTicks)
        m_firstAnswerTicks = 0;
    else
        m_firstAnswer.start();
}

void ReadOutWalker::onWatchdogTick()
{
    // Only flags and logs: no request is repeated and m_active stays set.
    m_failed = true;
    qCWarning(lcLink) << "read-out: no answer within" << m_watchdog.interval() << "ms";
}

} // namespace qel
