/*
 * Runs a one-shot comparison around a write's read-back, driven by the controller's signals. When
 * the read-out starts, it takes the model's template lines and module form. When the read-out
 * completes, it takes them again, compares the two, stores the result and emits verified. A failed
 * read-out, a disconnect or a failed sequence disarms the check without a result.
 */
#include "WriteCheck.h"

#include "LoaderController.h"

namespace qel::loader {

WriteCheck::WriteCheck(LoaderController& controller, Lines lines, QObject* parent)
    : QObject(parent), m_controller(controller), m_lines(std::move(lines))
{
    connect(&controller, &LoaderController::readOutStarted, this, &WriteCheck::onReadOutStarted);
    connect(&controller, &LoaderController::readOutCompleted, this, &WriteCheck::onReadOutCompleted);
    connect(&controller, &LoaderController::readOutFailed, this, &WriteCheck::disarm);
    connect(&controller, &LoaderController::disconnected, this, &WriteCheck::disarm);
    // Only a failed sequence disarms the check; a successful one leaves it armed for the read-out
    // that the write triggers.
    connect(&controller, &LoaderController::sequenceFinished, this, [this](bool ok) {
        if (!ok)
            disarm();
    });
}

void WriteCheck::arm(const QList<QByteArray>& keys)
{
    m_keys = keys;
    m_armed = true;
    m_sent.reset();
    m_result.reset();
}

void WriteCheck::disarm()
{
    m_armed = false;
    m_sent.reset();
}

void WriteCheck::onReadOutStarted()
{
    // The read-back starts once everything was written: the model still holds what was sent.
    if (!m_armed || m_sent)
        return;
    // Only the first read-out start after arming is captured; later starts keep this snapshot
    // until disarm resets it.
    m_sent = ConfigForm{m_lines(), WriteVerification::moduleForm(*m_controller.model(), m_controller.options().text)};
}

void WriteCheck::onReadOutCompleted()
{
    if (!m_armed || !m_sent)
        return;
    const ConfigForm held{m_lines(), WriteVerification::moduleForm(*m_controller.model(), m_controller.options().text)};
    m_result = WriteVerification::compare(*m_sent, held, m_keys);
    // Disarming before the emit means a handler that re-arms from verified keeps its new state.
    disarm();
    emit verified(*m_result);
}

} // namespace qel::loader
