#include "PageBreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// A table of at most this many rows is short enough to be kept on one page.
constexpr int ShortTableRows = 10;
// Lines of the following text that a heading keeps on its page.
constexpr int LinesKeptWithHeading = 2;

bool isHeading(const QTextBlock& block)
{
    return block.blockFormat().headingLevel() > 0;
}

// Blocks and frames (tables) keep their page break policy in the same property.
bool breaksBefore(const QTextFormat& format)
{
    return format.intProperty(QTextFormat::PageBreakPolicy) & QTextFormat::PageBreak_AlwaysBefore;
}

class Pages
{
public:
    explicit Pages(QTextDocument& document) : m_document(document), m_layout(*document.documentLayout()) {}

    int pageOf(qreal y) const { return int(std::floor(y / m_document.pageSize().height())); }

    // The top and the bottom of one line of a block, in document coordinates.
    QPair<qreal, qreal> line(const QTextBlock& block, int index) const
    {
        const QTextLine line = block.layout()->lineAt(index);
        const qreal top = m_layout.blockBoundingRect(block).top() + line.y();
        return {top, top + line.height()};
    }

    // The first heading of the chain of headings right before block (the block itself if there is none).
    static QTextBlock groupStart(QTextBlock block)
    {
        while (block.previous().isValid() && isHeading(block.previous()))
            block = block.previous();
        return block;
    }

    // Whether nothing stands above the block's first line (at top) on its page: a break would only add an
    // empty page.
    bool startsPage(const QTextBlock& block, qreal top) const
    {
        const qreal pageTop = pageOf(top) * m_document.pageSize().height();
        return top - pageTop <= m_document.rootFrame()->frameFormat().topMargin() + block.blockFormat().topMargin() + 1;
    }

    void breakBefore(const QTextBlock& block)
    {
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
    }

    // Where the first fault lies (document y), and how to mend it; no fault: y is infinite.
    struct Fault
    {
        qreal y = std::numeric_limits<qreal>::infinity();
        std::function<void()> mend;
    };

    // A heading chain and the first lines after it on different pages: the chain moves on.
    Fault orphanedHeading()
    {
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            if (!isHeading(block) || (block.previous().isValid() && isHeading(block.previous())))
                continue;
            QTextBlock text = block.next();
            while (text.isValid() && isHeading(text))
                text = text.next();
            if (!text.isValid() || text.layout()->lineCount() == 0 || breaksBefore(block.blockFormat()))
                continue;
            const qreal top = line(block, 0).first;
            const int lastKept = std::min(LinesKeptWithHeading, text.layout()->lineCount()) - 1;
            if (pageOf(top) != pageOf(line(text, lastKept).second - 0.5) && !startsPage(block, top))
                return {top, [this, block] { breakBefore(block); }};
        }
        return {};
    }

    // A short table across a page end: it moves on whole, with the headings right above it.
    Fault splitTable()
    {
        for (QTextFrame* frame : m_document.rootFrame()->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            if (!table || table->rows() > ShortTableRows || breaksBefore(table->format()))
                continue;
            const QRectF bounds = m_layout.frameBoundingRect(table);
            if (pageOf(bounds.top()) == pageOf(bounds.bottom() - 0.5))
                continue;
            const QTextBlock before = m_document.findBlock(table->firstPosition() - 1);
            if (before.isValid() && isHeading(before)) {
                const QTextBlock start = groupStart(before);
                if (breaksBefore(start.blockFormat()) || startsPage(start, line(start, 0).first))
                    continue;
                return {bounds.top(), [this, start] { breakBefore(start); }};
            }
            return {bounds.top(), [table] {
                        QTextTableFormat format = table->format();
                        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                        table->setFormat(format);
                    }};
        }
        return {};
    }

private:
    QTextDocument& m_document;
    QAbstractTextDocumentLayout& m_layout;
};

} // namespace

void placePageBreaks(QTextDocument& document)
{
    Pages pages(document);
    // The fault nearest the start first: its break moves everything after it, which may mend or make later
    // faults. Every round adds one break to an element that had none, so this ends.
    for (;;) {
        document.pageCount(); // the whole layout, after the last break
        const Pages::Fault heading = pages.orphanedHeading();
        const Pages::Fault table = pages.splitTable();
        const Pages::Fault& first = heading.y <= table.y ? heading : table;
        if (!first.mend)
            return;
        first.mend();
    }
}
