/*
 * Connects every item's answer signal of the link to one empty slot of a sink owned by the
 * context, so each answer has a receiver; deleting the context deletes the sink and ends the
 * connections.
 */
#include "AnswerBinding.h"

#include "TQEL2.h"
#include "protocol/ItemTable.h"

#include <QMetaMethod>

namespace qel {

namespace {

class AnswerSink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
public slots:
    void take() {}
};

} // namespace

void bindEveryAnswer(TQEL2& link, QObject* context)
{
    auto* sink = new AnswerSink(context);
    const QMetaMethod slot = sink->metaObject()->method(sink->metaObject()->indexOfSlot("take()"));
    for (const protocol::ReadItem& item : protocol::ItemTable)
        QObject::connect(&link, TQEL2::answerSignal(item.code), sink, slot);
}

} // namespace qel

#include "AnswerBinding.moc"
