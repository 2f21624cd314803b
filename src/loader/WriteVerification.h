#pragma once
// Whether a module holds what a write sequence sent, compared in the module's form: each template item is
// looked up in the report that carries it, in the sequence as sent and in the module's form of the
// read-back (its full write), and the two reports' bytes decide. Items that the sequence did not send by
// its rules (no SIM PIN while "Use SIM PIN" is off, no empty user number, no key below the firmware that
// takes one, ...) are kept by the module and listed apart. The rows of ModuleSettings say which report
// carries which item.

#include "ConfigModel.h"
#include "LoaderText.h"
#include "SendStep.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace qel::loader {

// One side of the comparison: the configuration as template lines, and the reports that carry it.
struct ConfigForm
{
    QList<QByteArray> lines;
    QList<SendStep> reports;
};

struct ItemDifference
{
    QByteArray key; // the template key
    QString name;   // readable
    QByteArray expected;
    QByteArray actual;
};

struct Verification
{
    QList<ItemDifference> differences; // sent, and the module holds something else
    QList<ItemDifference> kept;        // not sent, and the module holds something else than the configuration
    QList<int> staleUsers;             // user numbers (0-based) the module keeps where the configuration has none
    int compared = 0;                  // items sent and compared
    bool ok() const { return differences.isEmpty(); }
};

class WriteVerification
{
public:
    // The module's form of a configuration: its full write, help text included.
    static QList<SendStep> moduleForm(const config::ConfigModel& model, const LoaderText& text);
    // Every item of `sent.lines` (only `keys`, when given) against `held`, whose reports are its module form.
    static Verification compare(const ConfigForm& sent, const ConfigForm& held, const QList<QByteArray>& keys = {});
    // The readable name of a template key ("user 3 number"); the key itself when the table has no row.
    static QString itemName(const QByteArray& key);
    // Keys that name the file, not the module.
    static bool fileOnlyKey(const QByteArray& key);
};

} // namespace qel::loader
