/*
 * Counts attempt results by kind and keeps each serial's latest result. programmed() counts
 * verified plus mismatch, which --count compares against, and exitCode() judges each serial by its
 * last attempt only.
 */
#include "ProvisionTally.h"

#include "Command.h"

namespace qelctl {

namespace {

// The order must follow AttemptResult's values, because index() uses the enum's value as the array
// position; at() throws for any value outside 0 to 3.
constexpr std::array<const char*, 4> Names = {"verified", "mismatch", "incomplete", "failed"};

int index(AttemptResult result)
{
    return int(result);
}

} // namespace

QString ProvisionTally::name(AttemptResult result)
{
    return QString::fromLatin1(Names.at(index(result)));
}

void ProvisionTally::add(const QString& serial, AttemptResult result)
{
    ++m_counts.at(index(result));
    m_lastBySerial.insert(serial, result);
}

int ProvisionTally::programmed() const
{
    return m_counts.at(index(AttemptResult::Verified)) + m_counts.at(index(AttemptResult::Mismatch));
}

QString ProvisionTally::summary() const
{
    const int n = programmed();
    return QStringLiteral("provisioned %1 %2: %3 verified, %4 differ, %5 incomplete, %6 failed")
        .arg(n)
        .arg(n == 1 ? QStringLiteral("module") : QStringLiteral("modules"))
        .arg(m_counts.at(index(AttemptResult::Verified)))
        .arg(m_counts.at(index(AttemptResult::Mismatch)))
        .arg(m_counts.at(index(AttemptResult::Incomplete)))
        .arg(m_counts.at(index(AttemptResult::Failed)));
}

int ProvisionTally::exitCode() const
{
    int code = Success;
    // A serial that failed and then verified on a retry counts as verified here, though summary()
    // still shows the failed attempt. A failed or incomplete last result returns at once.
    for (const AttemptResult result : m_lastBySerial) {
        if (result == AttemptResult::Incomplete || result == AttemptResult::Failed)
            return DeviceOrFileError;
        if (result == AttemptResult::Mismatch)
            code = VerificationMismatch;
    }
    return code;
}

} // namespace qelctl
