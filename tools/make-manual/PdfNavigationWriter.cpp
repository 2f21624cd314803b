/*
 * Adds bookmarks and page links to a finished PDF by appending an incremental update, so no byte
 * of the existing file changes. Reader follows the final startxref to the newest cross-reference
 * table and trailer, then walks catalog, page tree and /Kids to list the pages in order. appendTo
 * checks every page index first, then gives new objects numbers from the old /Size upward and
 * writes new revisions of the catalog and of each page's annotation array. A new xref section and
 * a trailer with /Prev pointing at the old table follow them. The buffer is changed only by the
 * final append, so any error leaves it as it was.
 */
#include "PdfNavigationWriter.h"

#include <QMap>
#include <QRegularExpression>

namespace {

// An indirect reference, written as "number generation R".
struct Reference
{
    int number = 0;
    int generation = 0;
};

// The parts of the original file the update builds on.
struct Original
{
    // Only entries marked n are kept; free entries are skipped, so body() finds nothing for them.
    QMap<int, qsizetype> offsets; // object number -> byte offset, of the objects in use
    QMap<int, int> generations;
    qsizetype xrefOffset = 0;
    // The trailer's /Size: one past the highest object number, and so the first number free for
    // new objects.
    int size = 0;
    Reference root;
    QByteArray trailerExtras; // /Info and /ID, carried into the new trailer
    QList<Reference> pages;
};

// Matches against the Latin-1 text, which has one character per byte, so captured offsets are byte
// offsets. Only the first match is returned, and the pattern is compiled on every call.
QRegularExpressionMatch matchIn(const QByteArray& text, const char* pattern)
{
    return QRegularExpression(QString::fromLatin1(pattern)).match(QString::fromLatin1(text));
}

// Every "N G R" in the text, in order: "[3 0 R 7 0 R]" gives {3, 0} and {7, 0}.
QList<Reference> references(const QByteArray& text)
{
    QList<Reference> result;
    static const QRegularExpression reference(QStringLiteral("(\\d+)\\s+(\\d+)\\s+R"));
    for (auto it = reference.globalMatch(QString::fromLatin1(text)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result.append({match.captured(1).toInt(), match.captured(2).toInt()});
    }
    return result;
}

class Reader
{
public:
    explicit Reader(const QByteArray& pdf) : m_pdf(pdf) {}

    // Reads only the newest revision: the offset after the last startxref, that xref table, and
    // the trailer between it and startxref. Any older /Prev sections are not followed.
    bool read(Original& original)
    {
        const qsizetype start = m_pdf.lastIndexOf("startxref");
        if (start < 0)
            return fail(QStringLiteral("no startxref"));
        const QRegularExpressionMatch offset = matchIn(m_pdf.mid(start), "^startxref\\s+(\\d+)\\s+%%EOF");
        if (!offset.hasMatch())
            return fail(QStringLiteral("no cross-reference offset"));
        original.xrefOffset = offset.captured(1).toLongLong();
        if (!readXref(original))
            return false;
        const qsizetype trailerStart = m_pdf.indexOf("trailer", original.xrefOffset);
        // A trailer found past startxref belongs to no table read here.
        if (trailerStart < 0 || trailerStart > start)
            return fail(QStringLiteral("no trailer"));
        const QByteArray trailer = m_pdf.mid(trailerStart, start - trailerStart);
        const QRegularExpressionMatch size = matchIn(trailer, "/Size\\s+(\\d+)");
        const QRegularExpressionMatch root = matchIn(trailer, "/Root\\s+(\\d+)\\s+(\\d+)\\s+R");
        if (!size.hasMatch() || !root.hasMatch())
            return fail(QStringLiteral("the trailer names no /Size or /Root"));
        original.size = size.captured(1).toInt();
        original.root = {root.captured(1).toInt(), root.captured(2).toInt()};
        // /Info and /ID are copied verbatim so the new trailer keeps the document information and
        // identifier.
        for (const char* pattern : {"/Info\\s+\\d+\\s+\\d+\\s+R", "/ID\\s*\\[[^\\]]*\\]"}) {
            const QRegularExpressionMatch extra = matchIn(trailer, pattern);
            if (extra.hasMatch())
                original.trailerExtras += extra.captured(0).toLatin1() + '\n';
        }
        return readPages(original);
    }

    // The dictionary or array between "N G obj" and "endobj".
    QByteArray body(const Original& original, int number)
    {
        // An unknown number (or -1) gives an empty result, which callers then reject through their
        // prefix checks. For "5 0 obj\n<<...>>\nendobj" the result is "<<...>>".
        const qsizetype offset = original.offsets.value(number, -1);
        if (offset < 0)
            return {};
        const qsizetype begin = m_pdf.indexOf("obj", offset);
        const qsizetype end = m_pdf.indexOf("endobj", offset);
        if (begin < 0 || end < begin)
            return {};
        return m_pdf.mid(begin + 3, end - begin - 3).trimmed();
    }

    QString error() const { return m_error; }

private:
    bool readXref(Original& original)
    {
        // Only a classic xref table is read; a cross-reference stream fails here.
        if (!m_pdf.mid(original.xrefOffset, 4).startsWith("xref"))
            return fail(QStringLiteral("no cross-reference table at the startxref offset"));
        qsizetype at = original.xrefOffset + 4;
        // A subsection header "first count"; a 40-byte window is enough for the two numbers. The
        // loop ends at the first text that is not a header, normally "trailer".
        static const QRegularExpression section(QStringLiteral("^\\s*(\\d+)\\s+(\\d+)[ \\t]*\\r?\\n"));
        for (;;) {
            const QRegularExpressionMatch header = section.match(QString::fromLatin1(m_pdf.mid(at, 40)));
            if (!header.hasMatch())
                break;
            at += header.capturedLength(0);
            const int first = header.captured(1).toInt();
            const int count = header.captured(2).toInt();
            // Each entry is exactly 20 bytes: 10 digits offset, 5 digits generation, n or f, end of line.
            for (int i = 0; i < count; ++i, at += 20) {
                const QByteArray entry = m_pdf.mid(at, 20);
                if (entry.size() != 20)
                    return fail(QStringLiteral("cross-reference table cut short"));
                // Byte 17 is the type letter: after 10 offset digits, a space, 5 generation digits
                // and a space.
                if (entry.at(17) == 'n') {
                    original.offsets.insert(first + i, entry.left(10).toLongLong());
                    original.generations.insert(first + i, entry.mid(11, 5).toInt());
                }
            }
        }
        return true;
    }

    bool readPages(Original& original)
    {
        // Catalog, then /Pages, then /Kids: the page references in page order, so a page index
        // selects the same entry.
        const QRegularExpressionMatch pages =
            matchIn(body(original, original.root.number), "/Pages\\s+(\\d+)\\s+\\d+\\s+R");
        if (!pages.hasMatch())
            return fail(QStringLiteral("the catalog names no page tree"));
        const QRegularExpressionMatch kids =
            matchIn(body(original, pages.captured(1).toInt()), "/Kids\\s*\\[([^\\]]*)\\]");
        if (!kids.hasMatch())
            return fail(QStringLiteral("the page tree has no /Kids"));
        original.pages = references(kids.captured(1).toLatin1());
        for (const Reference& page : std::as_const(original.pages)) {
            // One flat page tree, as QPdfWriter writes it.
            if (body(original, page.number).contains("/Kids"))
                return fail(QStringLiteral("nested page trees are not supported"));
        }
        return true;
    }

    // Stores the reason and returns false, so a caller can write "return fail(...)".
    bool fail(const QString& reason)
    {
        m_error = reason;
        return false;
    }

    const QByteArray& m_pdf;
    QString m_error;
};

// PDF text strings outside ASCII (Cyrillic, Lithuanian letters) are UTF-16BE behind a byte order mark.
QByteArray textString(const QString& text)
{
    // Each UTF-16 code unit becomes two bytes, high first; "Ž" (U+017D) gives <FEFF017D>.
    // Characters outside the BMP pass as their two surrogates.
    QByteArray utf16;
    for (const QChar c : text) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xff));
    }
    return "<FEFF" + utf16.toHex().toUpper() + ">";
}

// Fixed notation with two decimals: 841.5 gives "841.50".
QByteArray number(qreal value)
{
    return QByteArray::number(value, 'f', 2);
}

QByteArray reference(const Reference& object)
{
    return QByteArray::number(object.number) + ' ' + QByteArray::number(object.generation) + " R";
}

// /XYZ places place.top of the target page at the window's top, left edge 0; null keeps the
// viewer's zoom.
QByteArray destination(const Original& original, const PdfDestination& place)
{
    return "[" + reference(original.pages.at(place.page)) + " /XYZ 0 " + number(place.top) + " null]";
}

// Links an outline entry into the tree by index; the children lists are in document order.
struct OutlineNode
{
    int parent = -1; // index into the nodes, -1 for the outline root
    QList<int> children;
};

} // namespace

bool PdfNavigationWriter::appendTo(QByteArray& pdf)
{
    // Nothing to add: the PDF stays untouched and this counts as success.
    if (m_outline.isEmpty() && m_links.isEmpty())
        return true;
    Original original;
    Reader reader(pdf);
    if (!reader.read(original)) {
        m_error = QStringLiteral("unexpected PDF structure: ") + reader.error();
        return false;
    }
    // Every page index is checked before anything is built, so no half-built update can result.
    const auto pageExists = [&](int page) { return page >= 0 && page < original.pages.size(); };
    for (const PdfOutlineItem& item : std::as_const(m_outline)) {
        if (!pageExists(item.destination.page)) {
            m_error = QStringLiteral("the bookmark \"%1\" points at page %2 of %3")
                          .arg(item.title)
                          .arg(item.destination.page + 1)
                          .arg(original.pages.size());
            return false;
        }
    }
    for (const PdfLink& link : std::as_const(m_links)) {
        if (!pageExists(link.page) || !pageExists(link.target.page)) {
            m_error = QStringLiteral("a link from page %1 to page %2 lies outside the %3 pages")
                          .arg(link.page + 1)
                          .arg(link.target.page + 1)
                          .arg(original.pages.size());
            return false;
        }
    }

    // QMap keeps the numbers sorted, so objects are written in ascending order and the xref runs
    // below can be grouped.
    QMap<int, QByteArray> objects; // object number -> body; numbers below original.size are new revisions
    int nextNumber = original.size;

    if (!m_outline.isEmpty()) {
        // The tree: each entry nests under the last entry before it with a lower level.
        QList<OutlineNode> nodes(m_outline.size());
        QList<int> topLevel;
        QList<int> open; // the chain of entries a following entry may nest under
        // Levels 2, 3, 3, 2 give entry 0 and entry 3 at top level, with entries 1 and 2 as
        // children of 0.
        for (int i = 0; i < m_outline.size(); ++i) {
            while (!open.isEmpty() && m_outline.at(open.last()).level >= m_outline.at(i).level)
                open.removeLast();
            nodes[i].parent = open.isEmpty() ? -1 : open.last();
            (open.isEmpty() ? topLevel : nodes[open.last()].children).append(i);
            open.append(i);
        }
        // With /Size 40 and five entries, the root is 40, the entries 41 to 45, and the next free
        // number 46.
        const int rootNumber = nextNumber++;
        const int firstItem = nextNumber;
        nextNumber += int(m_outline.size());
        const auto itemRef = [&](int index) { return QByteArray::number(firstItem + index) + " 0 R"; };
        const auto siblings = [&](int index) -> const QList<int>& {
            return nodes[index].parent < 0 ? topLevel : nodes[nodes[index].parent].children;
        };
        // A positive /Count lists the top-level entries as visible when the outline opens;
        // topLevel is never empty because the first entry always lands there.
        objects.insert(rootNumber, "<<\n/Type /Outlines\n/First " + itemRef(topLevel.first()) + "\n/Last " +
                                       itemRef(topLevel.last()) + "\n/Count " + QByteArray::number(topLevel.size()) +
                                       "\n>>");
        for (int i = 0; i < m_outline.size(); ++i) {
            const QList<int>& row = siblings(i);
            const qsizetype at = row.indexOf(i);
            QByteArray item =
                "<<\n/Title " + textString(m_outline.at(i).title) + "\n/Parent " +
                (nodes[i].parent < 0 ? QByteArray::number(rootNumber) + " 0 R" : itemRef(nodes[i].parent));
            if (at > 0)
                item += "\n/Prev " + itemRef(row.at(at - 1));
            if (at + 1 < row.size())
                item += "\n/Next " + itemRef(row.at(at + 1));
            if (!nodes[i].children.isEmpty()) {
                // Chapters start closed: the side panel lists the chapters, each opens onto its sections.
                item += "\n/First " + itemRef(nodes[i].children.first()) + "\n/Last " +
                        itemRef(nodes[i].children.last()) + "\n/Count -" + QByteArray::number(nodes[i].children.size());
            }
            item += "\n/Dest " + destination(original, m_outline.at(i).destination) + "\n>>";
            objects.insert(firstItem + i, item);
        }
        const QByteArray catalog = reader.body(original, original.root.number);
        // The catalog is revised by textual insertion, so it must be one inline dictionary that
        // does not already hold /Outlines.
        if (!catalog.startsWith("<<") || !catalog.endsWith(">>") || catalog.contains("/Outlines")) {
            m_error = QStringLiteral("unexpected PDF structure: the catalog is not a plain dictionary");
            return false;
        }
        // chopped(2) drops the closing ">>"; the same object number makes this the catalog's new
        // revision.
        objects.insert(original.root.number, catalog.chopped(2).trimmed() + "\n/Outlines " +
                                                 QByteArray::number(rootNumber) + " 0 R\n/PageMode /UseOutlines\n>>");
    }

    // Sorted by page, each page's annotation array is revised exactly once.
    QMap<int, QList<int>> linksOfPage; // page index -> object numbers of its new link annotations
    for (const PdfLink& link : std::as_const(m_links)) {
        const int annotation = nextNumber++;
        const QRectF& a = link.area;
        // The corners go out in the order left, top, right, bottom of link.area, exactly as the
        // caller gives them.
        objects.insert(annotation, "<<\n/Type /Annot\n/Subtype /Link\n/Rect [" + number(a.left()) + ' ' +
                                       number(a.top()) + ' ' + number(a.right()) + ' ' + number(a.bottom()) +
                                       "]\n/Border [0 0 0]\n/Dest " + destination(original, link.target) + "\n>>");
        linksOfPage[link.page].append(annotation);
    }
    for (auto it = linksOfPage.cbegin(); it != linksOfPage.cend(); ++it) {
        // QPdfWriter gives every page an annotation array of its own, as an object: a new revision of that
        // array adds the links without rewriting the page.
        const QRegularExpressionMatch annots =
            matchIn(reader.body(original, original.pages.at(it.key()).number), "/Annots\\s+(\\d+)\\s+\\d+\\s+R");
        // No /Annots reference gives -1, an empty body and the error below.
        const int arrayNumber = annots.hasMatch() ? annots.captured(1).toInt() : -1;
        const QByteArray array = reader.body(original, arrayNumber);
        if (!array.startsWith('[') || !array.endsWith(']')) {
            m_error = QStringLiteral("unexpected PDF structure: page %1 has no annotation array").arg(it.key() + 1);
            return false;
        }
        // Existing annotations are kept first; the new link annotations follow them.
        QByteArray updated = "[ ";
        for (const Reference& existing : references(array))
            updated += reference(existing) + ' ';
        for (const int annotation : it.value())
            updated += QByteArray::number(annotation) + " 0 R ";
        objects.insert(arrayNumber, updated + ']');
    }

    QByteArray update;
    // The first appended object must start on a line of its own.
    if (!pdf.endsWith('\n'))
        update += '\n';
    QMap<int, qsizetype> offsets;
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        // Offsets are absolute in the final file, because the update lands right after the current
        // bytes.
        offsets.insert(it.key(), pdf.size() + update.size());
        // New numbers are absent from generations, so value() gives 0; revised objects keep their
        // old generation.
        update += QByteArray::number(it.key()) + ' ' + QByteArray::number(original.generations.value(it.key())) +
                  " obj\n" + it.value() + "\nendobj\n";
    }
    const qsizetype xrefOffset = pdf.size() + update.size();
    update += "xref\n";
    // Numbers 12, 40, 41 and 42 give the subsections "12 1" and "40 3".
    for (auto it = offsets.cbegin(); it != offsets.cend();) {
        // One subsection for every run of consecutive object numbers.
        auto end = it;
        int count = 0;
        while (end != offsets.cend() && end.key() == it.key() + count) {
            ++end;
            ++count;
        }
        update += QByteArray::number(it.key()) + ' ' + QByteArray::number(count) + '\n';
        for (; it != end; ++it) {
            // Padded to 10 and 5 digits, each line takes exactly 20 bytes, as the table format
            // requires.
            update += QByteArray::number(it.value()).rightJustified(10, '0') + ' ' +
                      QByteArray::number(original.generations.value(it.key())).rightJustified(5, '0') + " n \n";
        }
    }
    // /Prev chains the new table to the old one; /Size covers every new number.
    update += "trailer\n<<\n/Size " + QByteArray::number(nextNumber) + "\n/Root " + reference(original.root) + '\n' +
              original.trailerExtras + "/Prev " + QByteArray::number(original.xrefOffset) + "\n>>\nstartxref\n" +
              QByteArray::number(xrefOffset) + "\n%%EOF\n";
    // The only write to the buffer, reached after every check has passed.
    pdf += update;
    return true;
}
