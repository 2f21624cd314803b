/*
 * Renders a SummaryDocument as plain text in two passes per section. The first pass finds the
 * widest label, capped, separately for phone-number items and for the other items. The second pass
 * pads each label to its own column.
 */
#include "SummaryPlainText.h"

#include <algorithm>

namespace qel::config {

namespace {
// A longer label pushes its value to the right instead of widening the whole section's column.
constexpr qsizetype MaxLabelColumn = 40;
constexpr int ColumnGap = 2;
} // namespace

QString summaryPlainText(const SummaryDocument& summary)
{
    QString out;
    bool firstSection = true;
    for (const SummarySection& section : summary.sections) {
        if (!firstSection)
            out += QLatin1Char('\n');
        firstSection = false;
        if (!section.heading.isEmpty())
            out += section.heading + QLatin1Char('\n') + QString(section.heading.size(), QLatin1Char('=')) +
                   QLatin1Char('\n');
        // Phone numbers and labels each have a column of their own.
        qsizetype labelColumn = 0;
        qsizetype numberColumn = 0;
        for (const SummaryItem& item : section.items) {
            qsizetype& column = item.emphasis == SummaryItem::Emphasis::Number ? numberColumn : labelColumn;
            if (item.emphasis != SummaryItem::Emphasis::Title)
                column = std::max(column, std::min(item.label.size(), MaxLabelColumn));
        }
        for (const SummaryItem& item : section.items) {
            if (item.emphasis == SummaryItem::Emphasis::Title) {
                const QString title = item.label + item.value;
                out += title + QLatin1Char('\n') + QString(title.size(), QLatin1Char('-')) + QLatin1Char('\n');
                continue;
            }
            QString line = item.label;
            // A line without a value is its bare label with no trailing spaces. With the labels
            // "APN:" and "Account:" the column is 8, so "APN:" is followed by four spaces and then
            // the two-space gap.
            if (!item.value.isEmpty())
                line = line.leftJustified(item.emphasis == SummaryItem::Emphasis::Number ? numberColumn : labelColumn) +
                       QString(ColumnGap, QLatin1Char(' ')) + item.value;
            out += line + QLatin1Char('\n');
        }
    }
    return out;
}

} // namespace qel::config
