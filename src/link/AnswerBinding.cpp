#include "AnswerBinding.h"

#include "TQEL2.h"
#include "protocol/ResponseTable.h"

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

void BindEveryAnswer(TQEL2& link, QObject* context)
{
    auto* sink = new AnswerSink(context);
    const QMetaMethod slot = sink->metaObject()->method(sink->metaObject()->indexOfSlot("take()"));
    const QMetaObject* meta = link.metaObject();
    for (const auto& row : protocol::ResponseTable) {
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod m = meta->method(i);
            if (m.methodType() == QMetaMethod::Signal && m.name() == row.event)
                QObject::connect(&link, m, sink, slot);
        }
    }
}

} // namespace qel

#include "AnswerBinding.moc"
