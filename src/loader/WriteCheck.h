#pragma once
// The check that follows a full write: when the read-back that the write arms starts, the model still holds
// what was sent, and its template lines and module form are taken; when the read-back has completed, the
// model holds what the module kept, and WriteVerification compares the two. The window and `qelctl write`
// both verify through it, so that nothing reports a success that was not read back.

#include "WriteVerification.h"

#include <QObject>

#include <functional>
#include <optional>

namespace qel::loader {

class LoaderController;

class WriteCheck : public QObject
{
    Q_OBJECT
public:
    // lines: the configuration's template lines as the caller writes them (its language, its flag panel).
    using Lines = std::function<QList<QByteArray>()>;
    WriteCheck(LoaderController& controller, Lines lines, QObject* parent = nullptr);

    // Before a full write: its read-back is compared (only `keys`, when given). A failed write or read-back
    // ends the check without a result.
    void arm(const QList<QByteArray>& keys = {});
    void disarm();
    bool armed() const { return m_armed; }
    // The last comparison, once a read-back completed.
    const std::optional<Verification>& result() const { return m_result; }

signals:
    void verified(const qel::loader::Verification& verification);

private:
    void onReadOutStarted();
    void onReadOutCompleted();

    LoaderController& m_controller;
    Lines m_lines;
    QList<QByteArray> m_keys;
    bool m_armed = false;
    std::optional<ConfigForm> m_sent;
    std::optional<Verification> m_result;
};

} // namespace qel::loader
