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

void ReadOutWalker::start()
{
    m_failed = false;
    m_active = true;
    m_watchdog.start();
    m_firstAnswerTicks = 0;
    m_firstAnswer.start();
    const protocol::WalkItem first = protocol::firstWalkItem();
    m_send(ModuleRequests::requestItem(first.code, first.first, first.second));
}

void ReadOutWalker::answerArrived(quint8 code)
{
    if (code == protocol::FirstReadCode)
        m_firstAnswer.stop();
}

void ReadOutWalker::request(protocol::WalkItem item)
{
    m_watchdog.start();
    m_send(ModuleRequests::requestItem(item.code, item.first, item.second));
}

void ReadOutWalker::acknowledge(protocol::WalkItem answered, int firmwareVersion)
{
    if (!protocol::readItem(answered.code) || !m_active)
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
    ++m_firstAnswerTicks;
    m_watchdog.start();
    if (m_firstAnswerTicks >= FirstAnswerTicks)
        m_firstAnswerTicks = 0;
    else
        m_firstAnswer.start();
}

void ReadOutWalker::onWatchdogTick()
{
    m_failed = true;
    qCWarning(lcLink) << "read-out: no answer within" << m_watchdog.interval() << "ms";
}

} // namespace qel
