#include "ManualContents.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// The headings listed: chapters and their sections.
constexpr int DeepestListed = 3;
constexpr qreal SectionIndent = 18;
constexpr qreal TabInsideEdge = 2;
// A text of one chapter is read without a table of contents.
constexpr int MinimumChapters = 2;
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

// The anchor GitHub gives a heading: lower case, spaces as hyphens, other punctuation dropped.
QString anchorOf(const QString& heading)
{
    QString anchor;
    for (const QChar c : heading.trimmed().toLower()) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            anchor += c;
        else if (c.isSpace())
            anchor += QLatin1Char('-');
    }
    return anchor;
}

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
    int chapters = 0;
    for (QTextBlock block = chapter; block.isValid(); block = block.next())
        chapters += block.blockFormat().headingLevel() == 2 ? 1 : 0;
    if (chapters < MinimumChapters)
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
        // The page number stands at the right edge; a tab stop right on the edge would push it onto a line of
        // its own.
        line.setTabPositions({QTextOption::Tab(width - indent - TabInsideEdge, QTextOption::RightTab)});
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

qreal ManualContents::headingTop(const QTextBlock& heading) const
{
    m_document->pageCount(); // lays the whole document out, if an edit left it to be done
    const QRectF block = m_document->documentLayout()->blockBoundingRect(heading);
    return block.top() + heading.layout()->lineAt(0).y();
}

QStringList ManualContents::linkHeadings(QTextDocument& document)
{
    m_document = &document;
    QHash<QString, QTextBlock> anchors;
    QHash<QString, int> seen;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        const QString slug = anchorOf(block.text());
        const int repeat = seen[slug]++;
        anchors.insert(repeat == 0 ? slug : slug + QLatin1Char('-') + QString::number(repeat), block);
    }
    struct Link
    {
        int position;
        int length;
        QTextCharFormat format;
    };
    QList<Link> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref().startsWith(QLatin1Char('#')))
                found.append({fragment.position(), fragment.length(), fragment.charFormat()});
        }
    }
    // Changed after the walk: a new format splits and joins the fragments walked over.
    QStringList warnings;
    for (const Link& link : std::as_const(found)) {
        QTextCursor cursor(&document);
        cursor.setPosition(link.position);
        cursor.setPosition(link.position + link.length, QTextCursor::KeepAnchor);
        const QString href = link.format.anchorHref();
        const QString anchor = QUrl::fromPercentEncoding(href.mid(1).toUtf8());
        if (anchors.contains(anchor))
            m_references.append({cursor, anchors.value(anchor)});
        else
            warnings.append(QStringLiteral("link %1 names no heading; left as text").arg(href));
        // The PDF writer would make the href a web address; the jump inside the document is added later.
        QTextCharFormat plain = link.format;
        plain.setAnchor(false);
        plain.clearProperty(QTextFormat::AnchorHref);
        cursor.setCharFormat(plain);
    }
    return warnings;
}

void ManualContents::numberPages(const PageMapping& pages)
{
    // All pages first: every edit of the table drops the layout that the positions are read from.
    QList<int> numbers;
    for (const Entry& entry : std::as_const(m_entries))
        numbers.append(pages.pageOf(headingTop(entry.heading)) + 1);
    for (int i = 0; i < m_entries.size(); ++i) {
        const QTextBlock line = m_entries.at(i).line;
        QTextCursor cursor(line);
        cursor.setPosition(line.position() + int(line.text().indexOf(QLatin1Char('\t'))) + 1);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(QString::number(numbers.at(i)));
    }
}

QList<PdfOutlineItem> ManualContents::outline(const PageMapping& pages) const
{
    QList<PdfOutlineItem> items;
    for (const Entry& entry : m_entries)
        items.append({entry.heading.text(), entry.level - 1, pages.place(headingTop(entry.heading) - AboveHeading)});
    return items;
}

QList<PdfLink> ManualContents::links(const PageMapping& pages) const
{
    QList<PdfLink> links;
    for (const Entry& entry : m_entries) {
        const QRectF line = m_document->documentLayout()->blockBoundingRect(entry.line);
        links.append(
            {pages.pageOf(line.top()), pages.area(line), pages.place(headingTop(entry.heading) - AboveHeading)});
    }
    for (const CrossReference& reference : m_references) {
        // One area for each line the link's text runs over.
        const QTextBlock block = reference.text.block();
        const QPointF offset = m_document->documentLayout()->blockBoundingRect(block).topLeft();
        const int start = reference.text.selectionStart() - block.position();
        const int end = reference.text.selectionEnd() - block.position();
        const PdfDestination target = pages.place(headingTop(reference.heading) - AboveHeading);
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            const int from = std::max(start, line.textStart());
            const int to = std::min(end, line.textStart() + line.textLength());
            if (from >= to)
                continue;
            const qreal left = line.cursorToX(from);
            const QRectF area = QRectF(left, line.y(), line.cursorToX(to) - left, line.height()).translated(offset);
            links.append({pages.pageOf(area.top()), pages.area(area), target});
        }
    }
    return links;
}
