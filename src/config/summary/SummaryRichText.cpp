#include "SummaryRichText.h"

#include <QFontMetricsF>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace qel::config {

namespace {

// Tab stops in average character widths: a user number, a typical label, a long label.
constexpr int TabStopColumns[] = {20, 32, 46};
// The separator is drawn smaller than the text so that its 114 characters fit the width of a page.
constexpr qreal SeparatorScale = 0.8;
const QColor TitleColour(0, 0, 255);

} // namespace

void RenderSummaryRichText(const SummaryDocument& summary, QTextDocument* document, const QFont& font)
{
    document->clear();
    document->setDefaultFont(font);
    QTextCursor cursor(document);

    QTextBlockFormat block;
    const qreal average = QFontMetricsF(font).averageCharWidth();
    QList<QTextOption::Tab> tabs;
    for (int columns : TabStopColumns)
        tabs << QTextOption::Tab(columns * average, QTextOption::LeftTab);
    block.setTabPositions(tabs);

    QTextCharFormat plain;
    plain.setFont(font);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat heading = bold;
    heading.setFontUnderline(true);
    QTextCharFormat separator = plain;
    separator.setFontPointSize(font.pointSizeF() > 0 ? font.pointSizeF() * SeparatorScale : 7);
    QTextBlockFormat separatorBlock = block;
    separatorBlock.setNonBreakableLines(true);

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
        for (const SummaryItem& item : section.items) {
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
                cursor.insertText(QLatin1Char('\t') + item.value, value);
        }
    }
}

} // namespace qel::config
