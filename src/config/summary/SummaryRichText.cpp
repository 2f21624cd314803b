#include "SummaryRichText.h"

#include <QFontMetricsF>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace qel::config {

namespace {

// Tab stops in average character widths: after a user number, a typical label, a long label.
constexpr int TabStopColumns[] = {20, 38, 60};
// The least room between a label and its value, in average character widths.
constexpr int LabelGap = 2;
// The separator is drawn smaller than the text so that its 114 characters fit the width of a page.
constexpr qreal SeparatorScale = 0.7;
const QColor TitleColour(0, 0, 255);

// The first stop that leaves room after the widest label of these items, or -1 when none does.
qreal valueColumn(const SummarySection& section, SummaryItem::Emphasis emphasis, const QList<qreal>& stops,
                  const QFontMetricsF& labelMetrics, qreal gap)
{
    qreal widest = 0;
    for (const SummaryItem& item : section.items) {
        if (item.emphasis == emphasis)
            widest = std::max(widest, labelMetrics.horizontalAdvance(item.label));
    }
    for (qreal stop : stops) {
        if (stop >= widest + gap)
            return stop;
    }
    return -1;
}

// The tabs that bring the values of a section to one column, and the values of its phone numbers to another;
// a label wider than every stop gets one tab.
QList<int> tabsPerItem(const SummarySection& section, const QList<qreal>& stops, const QFontMetricsF& labelMetrics,
                       qreal gap)
{
    using E = SummaryItem::Emphasis;
    const qreal labels = valueColumn(section, E::Plain, stops, labelMetrics, gap);
    const qreal numbers = valueColumn(section, E::Number, stops, labelMetrics, gap);
    QList<int> tabs;
    for (const SummaryItem& item : section.items) {
        const qreal column = item.emphasis == E::Number ? numbers : labels;
        const qreal width = labelMetrics.horizontalAdvance(item.label);
        int count = 0;
        for (qreal stop : stops)
            count += stop > width && stop <= column ? 1 : 0;
        tabs << std::max(1, count);
    }
    return tabs;
}

} // namespace

void renderSummaryRichText(const SummaryDocument& summary, QTextDocument* document, const QFont& font)
{
    document->clear();
    document->setDefaultFont(font);
    QTextCursor cursor(document);

    QTextBlockFormat block;
    const qreal average = QFontMetricsF(font).averageCharWidth();
    QList<QTextOption::Tab> tabs;
    QList<qreal> stops;
    for (int columns : TabStopColumns) {
        stops << columns * average;
        tabs << QTextOption::Tab(stops.last(), QTextOption::LeftTab);
    }
    block.setTabPositions(tabs);

    QTextCharFormat plain;
    plain.setFont(font);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat heading = bold;
    heading.setFontUnderline(true);
    QTextCharFormat separator = plain;
    separator.setFontPointSize(font.pointSizeF() > 0 ? font.pointSizeF() * SeparatorScale : 7);
    const QTextBlockFormat separatorBlock = block;
    QFont boldFont = font;
    boldFont.setBold(true);
    const QFontMetricsF labelMetrics(boldFont);

    bool firstBlock = true;
    auto newBlock = [&](const QTextBlockFormat& format) {
        if (firstBlock)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        firstBlock = false;
    };

    for (const SummarySection& section : summary.sections) {
        if (!section.heading.isEmpty()) {
            newBlock(separatorBlock);
            cursor.insertText(QString(SeparatorLength, QLatin1Char('_')), separator);
            newBlock(block);
            newBlock(block);
            cursor.insertText(section.heading, heading);
        }
        const QList<int> tabCounts = tabsPerItem(section, stops, labelMetrics, LabelGap * average);
        for (qsizetype i = 0; i < section.items.size(); ++i) {
            const SummaryItem& item = section.items[i];
            newBlock(block);
            QTextCharFormat label = bold;
            QTextCharFormat value = plain;
            if (item.emphasis == SummaryItem::Emphasis::Title) {
                label.setForeground(TitleColour);
                value.setForeground(TitleColour);
                value.setFontWeight(QFont::Bold);
                cursor.insertText(item.label, label);
                cursor.insertText(item.value, value);
                continue;
            }
            cursor.insertText(item.label, label);
            if (!item.value.isEmpty())
                cursor.insertText(QString(tabCounts[i], QLatin1Char('\t')) + item.value, value);
        }
    }
}

} // namespace qel::config
