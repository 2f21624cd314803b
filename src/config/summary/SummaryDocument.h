#pragma once
// The summary of a configuration as a structured document: sections with a heading and items, each item a
// bold label and a plain value. The same document is shown in the window, printed, exported as PDF and
// printed as text by qelctl; each renderer decides how the emphasis looks.

#include <QList>
#include <QString>

namespace qel::config {

struct SummaryItem
{
    enum class Emphasis {
        Plain,  // bold label, plain value
        Number, // a phone number as the label (bold), or a further line of the same number (no label); the
                // numbers' values stand in a column of their own
        Title,  // the title line of an input or an output: the whole line stands out (blue)
    };
    QString label; // empty for a continuation line (a further flag of the same user)
    QString value;
    Emphasis emphasis = Emphasis::Plain;
    bool operator==(const SummaryItem&) const = default;
};

struct SummarySection
{
    QString heading; // empty for the work-mode line, which stands alone
    QList<SummaryItem> items;
    bool operator==(const SummarySection&) const = default;
};

struct SummaryDocument
{
    QList<SummarySection> sections;
    bool operator==(const SummaryDocument&) const = default;
};

} // namespace qel::config
