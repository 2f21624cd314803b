#pragma once
// The bench's CSV log of provisioned modules. Each record goes out in one write on a file opened for
// appending, so a log never holds half a line, also when two benches share it or the program is killed.

#include <QDateTime>
#include <QString>

namespace qelctl {

struct ProvisionRecord
{
    QDateTime time;
    QString product;
    QString serial;
    int firmware = 0;
    QString templateSha256;
    QString result; // verified, mismatch, failed, incomplete
    int differences = 0;
    // mismatch: the differing items' keys, separated by spaces; incomplete: how far the attempt got;
    // failed: the reason.
    QString detail;
};

class ProvisionLog
{
public:
    static const char* header();
    // One CSV line (with its line break); fields holding a comma, a quote or a line break are quoted.
    static QByteArray line(const ProvisionRecord& record);
    // Appends the record, preceded by the header when the file is new or empty; false with *error set.
    static bool append(const QString& path, const ProvisionRecord& record, QString* error);
};

} // namespace qelctl
