#include "ManualContents.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <cmath>

namespace {

// The headings listed: chapters and their sections.
constexpr int DeepestListed = 3;
constexpr qreal SectionIndent = 18;
// A bookmark shows a little of the page above its heading.
constexpr qreal AboveHeading = 6;

struct TitleWord
{
    const char* language;
    const char* contents;
};

const TitleWord ContentsTitles[] = {
    {"English", "Contents"},
    {"Lithuanian", "Turinys"},
    {"Russian", "Содержание"},
};

bool listed(const QTextBlock& block)
{
    const int level = block.blockFormat().headingLevel();
    return level >= 2 && level <= DeepestListed;
}

} // namespace

int PageMapping::pageOf(qreal y) const
{
    return int(std::floor(y / pageHeight));
}

PdfDestination PageMapping::place(qreal y) const
{
    const int page = pageOf(y);
    return {page, origin.y() - (y - page * pageHeight) * pointsPerUnit};
}

QRectF PageMapping::area(const QRectF& rect) const
{
    const PdfDestination top = place(rect.top());
    const qreal bottom = top.top - rect.height() * pointsPerUnit;
    return QRectF(QPointF(origin.x() + rect.left() * pointsPerUnit, bottom),
                  QPointF(origin.x() + rect.right() * pointsPerUnit, top.top));
}

QString ManualContents::title(const QString& language)
{
    for (const TitleWord& word : ContentsTitles) {
        if (language == QLatin1String(word.language))
            return QString::fromUtf8(word.contents);
    }
    return QString::fromUtf8(ContentsTitles[0].contents);
}

void ManualContents::insert(QTextDocument& document, const QString& title)
{
    m_document = &document;
    QTextBlock chapter = document.begin();
    while (chapter.isValid() && !listed(chapter))
        chapter = chapter.next();
    if (!chapter.isValid())
        return;
    const QTextBlockFormat chapterFormat = chapter.blockFormat();
    const int at = chapter.position();

    // A new block at the chapter's start: the table goes between it and the chapter.
    QTextCursor cursor(&document);
    cursor.setPosition(at);
    cursor.insertBlock(chapterFormat);
    QTextBlockFormat tableTitle;
    tableTitle.setTopMargin(chapterFormat.topMargin());
    tableTitle.setBottomMargin(chapterFormat.bottomMargin() * 2);
    cursor.setPosition(at);
    cursor.setBlockFormat(tableTitle);
    QTextCharFormat titleFont;
    titleFont.setFontPointSize(document.defaultFont().pointSizeF() * 1.6);
    titleFont.setFontWeight(QFont::Bold);
    cursor.insertText(title, titleFont);

    const QTextFrameFormat frame = document.rootFrame()->frameFormat();
    const qreal width = document.pageSize().width() - frame.leftMargin() - frame.rightMargin();
    QList<QTextBlock> headings;
    for (QTextBlock block = cursor.block().next(); block.isValid(); block = block.next()) {
        if (listed(block))
            headings.append(block);
    }
    for (const QTextBlock& heading : std::as_const(headings)) {
        const int level = heading.blockFormat().headingLevel();
        QTextBlockFormat line;
        const qreal indent = (level - 2) * SectionIndent;
        line.setLeftMargin(indent);
        line.setTopMargin(level == 2 ? 4 : 0);
        // The page number stands at the right edge.
        line.setTabPositions({QTextOption::Tab(width - indent - 2, QTextOption::RightTab)});
        QTextCharFormat font;
        font.setFontWeight(level == 2 ? QFont::DemiBold : QFont::Normal);
        cursor.insertBlock(line, font);
        // A placeholder as wide as the numbers, until the pages are known.
        cursor.insertText(heading.text() + QStringLiteral("\t00"), font);
        m_entries.append({level, heading, cursor.block()});
    }

    // The first chapter opens a page, after the table.
    QTextBlockFormat opening = chapterFormat;
    opening.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(m_entries.first().heading).setBlockFormat(opening);
}

qreal ManualContents::headingTop(const Entry& entry) const
{
    const QRectF block = m_document->documentLayout()->blockBoundingRect(entry.heading);
    return block.top() + entry.heading.layout()->lineAt(0).y();
}

void ManualContents::numberPages(const PageMapping& pages)
{
    for (const Entry& entry : std::as_const(m_entries)) {
        QTextCursor cursor(entry.line);
        cursor.setPosition(entry.line.position() + int(entry.line.text().indexOf(QLatin1Char('\t'))) + 1);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(QString::number(pages.pageOf(headingTop(entry)) + 1));
    }
}

QList<PdfOutlineItem> ManualContents::outline(const PageMapping& pages) const
{
    QList<PdfOutlineItem> items;
    for (const Entry& entry : m_entries)
        items.append({entry.heading.text(), entry.level - 1, pages.place(headingTop(entry) - AboveHeading)});
    return items;
}

QList<PdfLink> ManualContents::links(const PageMapping& pages) const
{
    QList<PdfLink> links;
    for (const Entry& entry : m_entries) {
        const QRectF line = m_document->documentLayout()->blockBoundingRect(entry.line);
        links.append({pages.pageOf(line.top()), pages.area(line), pages.place(headingTop(entry) - AboveHeading)});
    }
    return links;
}
