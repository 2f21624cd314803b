#pragma once

#include "PdfNavigationWriter.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>

class QTextDocument;

// Where the pages of a paginated document land in the PDF: document coordinates are layout units, one page
// of the document after the other; the PDF measures points from the bottom left corner of each page.
struct PageMapping
{
    qreal pageHeight = 0; // layout units
    QPointF origin;       // the top left corner of a page's layout, in PDF points
    qreal pointsPerUnit = 0.75;

    int pageOf(qreal y) const;
    PdfDestination place(qreal y) const;
    // The area on its page (the page its top lies on).
    QRectF area(const QRectF& rect) const;
};

// The chapters (## headings) and sections (###) of a manual: the table of contents printed after its
// introduction, each line with the page number and a link to it, and the PDF bookmarks.
class ManualContents
{
public:
    // Inserts the table, headed title, right before the first chapter, which then starts a new page.
    // Nothing when the document has fewer than two chapters.
    void insert(QTextDocument& document, const QString& title);

    // Writes the page of every heading into the table. The table ends on a page of its own, so the numbers'
    // widths never move a heading.
    void numberPages(const PageMapping& pages);

    // Makes the Markdown links to headings ([Templates](#6-templates), with the anchors GitHub gives
    // headings) jump to their heading. Returns a warning for each link that names no heading; such a link
    // stays plain text.
    QStringList linkHeadings(QTextDocument& document);

    QList<PdfOutlineItem> outline(const PageMapping& pages) const;
    QList<PdfLink> links(const PageMapping& pages) const;

    // The word for "Contents" in the manual's language (the Markdown file's base name); English by default.
    static QString title(const QString& language);

private:
    struct Entry
    {
        int level = 0;
        QTextBlock heading;
        QTextBlock line; // in the table
    };

    // A link in the text to a heading; the cursor follows the edits of the table's numbers.
    struct CrossReference
    {
        QTextCursor text;
        QTextBlock heading;
    };

    qreal headingTop(const QTextBlock& heading) const;

    QTextDocument* m_document = nullptr;
    QList<Entry> m_entries;
    QList<CrossReference> m_references;
};
