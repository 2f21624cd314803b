#pragma once
// What a provisioning run has done so far: each attempt's result, what --count counts (modules programmed,
// whether they verified or differ), the closing line and the exit code. A module is known by its serial; the
// exit code follows each module's last attempt, so a module that was pulled during its read-out and then
// programmed on its return ends as programmed.

#include <QHash>
#include <QString>

#include <array>

namespace qelctl {

enum class AttemptResult { Verified, Mismatch, Incomplete, Failed };

class ProvisionTally
{
public:
    // The result's word in the log and on the terminal: verified, mismatch, incomplete, failed.
    static QString name(AttemptResult result);

    void add(const QString& serial, AttemptResult result);
    // Attempts that programmed their module: verified or found to differ.
    int programmed() const;
    // "provisioned 1 module: 1 verified, 0 differ, 0 incomplete, 0 failed"
    QString summary() const;
    // Success when every module's last attempt verified, DeviceOrFileError when one failed or was left
    // incomplete, else VerificationMismatch when one differs.
    int exitCode() const;

private:
    std::array<int, 4> m_counts{};
    QHash<QString, AttemptResult> m_lastBySerial;
};

} // namespace qelctl
