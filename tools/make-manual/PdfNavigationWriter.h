#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

// A place in the PDF: a page (from 0) and the height on it, in PDF points from the bottom edge.
struct PdfDestination
{
    int page = 0;
    qreal top = 0;
};

// One bookmark of the viewer's side panel; level 1 entries are chapters, deeper ones nest under the
// closest entry of a lower level before them.
struct PdfOutlineItem
{
    QString title;
    int level = 1;
    PdfDestination destination;
};

// A clickable area on a page (PDF points, origin at the bottom left) that jumps to a place in the document.
struct PdfLink
{
    int page = 0;
    QRectF area;
    PdfDestination target;
};

// Adds bookmarks and internal links to a finished PDF by appending an incremental update: new outline and
// link objects, new revisions of the catalog and of the pages' annotation arrays, and a cross-reference
// section pointing back at the original one. The original bytes are kept as they are, so any PDF reader
// that reads the first revision still reads the document. Qt writes no outline and no links inside the
// document, and has no interface for them.
class PdfNavigationWriter
{
public:
    void setOutline(const QList<PdfOutlineItem>& outline) { m_outline = outline; }
    void setLinks(const QList<PdfLink>& links) { m_links = links; }

    // Appends the update to pdf, which must be a complete PDF with a cross-reference table (as QPdfWriter
    // writes). False, with pdf unchanged and the reason in error(), when its structure is not understood.
    bool appendTo(QByteArray& pdf);
    QString error() const { return m_error; }

private:
    QList<PdfOutlineItem> m_outline;
    QList<PdfLink> m_links;
    QString m_error;
};
