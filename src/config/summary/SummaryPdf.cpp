/*
 * Lays a SummaryDocument out on A4 pages and writes it as a PDF, or paints an already rendered
 * QTextDocument on any paged device. writeSummaryPdf renders the summary to rich text in a 9-point
 * font and passes it to paintSummaryPages with the line from summaryHeaderLine. paintSummaryPages
 * cuts the laid-out document into page-high slices between a header band and a footer band that
 * carries the page count.
 */
#include "SummaryPdf.h"

#include "SummaryRichText.h"

#include "LanguageContext.h"
#include "PhraseNumbers.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <memory>

namespace qel::config {

namespace {

constexpr qreal PdfPointSize = 9;
// Applied to all four sides in millimetres, so the paint area is A4 (210 by 297 mm) less 30 mm in
// each direction.
constexpr qreal PageMarginMm = 15;
// Header and footer lines take this many text lines of room.
constexpr qreal BandLines = 2;

} // namespace

// Each part is added only when it is known, so an empty serial, a zero firmware version or an
// invalid date simply drops out. A module with only the serial 000123 gives "SN 000123", and no
// parts give an empty string, which paintSummaryPages takes as no header.
QString summaryHeaderLine(const SummaryModule& module)
{
    QStringList parts;
    if (!module.product.isEmpty())
        parts << module.product;
    if (!module.serial.isEmpty())
        parts << lang::widePhraseOr(lang::phrase::SerialNumberShort, QStringLiteral("SN")) + QLatin1Char(' ') +
                     module.serial;
    if (module.firmwareVersion > 0)
        parts << lang::widePhraseOr(lang::phrase::FirmwareWord, QStringLiteral("firmware")) + QLatin1Char(' ') +
                     QString::number(module.firmwareVersion);
    if (module.date.isValid())
        parts << module.date.toString(Qt::ISODate);
    return parts.join(QStringLiteral("   "));
}

QString summaryTitle(const QString& product)
{
    return lang::widePhraseOr(lang::phrase::SummaryTitle, QStringLiteral("%1 settings")).arg(product);
}

bool paintSummaryPages(const QTextDocument& document, QPagedPaintDevice* device, int copies, const QString& header)
{
    QPainter painter;
    if (!painter.begin(device))
        return false;
    // The copy is laid out for the device, so that point sizes become the device's pixels.
    std::unique_ptr<QTextDocument> pages(document.clone());
    pages->documentLayout()->setPaintDevice(device);

    const QRectF paper = device->pageLayout().paintRectPixels(device->logicalDpiX());
    // Header and footer without ligatures, so that their words are found as typed in a PDF reader.
    QFont font = document.defaultFont();
    font.setStyleStrategy(QFont::PreferNoShaping);
    painter.setFont(font);
    const qreal band = BandLines * painter.fontMetrics().height();
    // The footer band is always reserved and the header band only when there is a header. With a
    // 40-pixel band and a paint height of 1000, the body is 920 pixels high, or 960 without a
    // header.
    const qreal top = header.isEmpty() ? 0 : band;
    const QSizeF body(paper.width(), paper.height() - top - band);
    pages->setPageSize(body);
    const int pageCount = pages->pageCount();

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int copy = 0; copy < std::max(1, copies); ++copy) {
        for (int page = 0; page < pageCount; ++page) {
            // begin() has already opened the first page, so a new page is started only before each
            // later one.
            if (copy > 0 || page > 0)
                device->newPage();
            painter.setPen(Qt::black);
            if (!header.isEmpty())
                painter.drawText(QRectF(0, 0, paper.width(), band), Qt::AlignLeft | Qt::AlignTop, header);
            painter.drawText(QRectF(0, paper.height() - band, paper.width(), band), Qt::AlignRight | Qt::AlignBottom,
                             QStringLiteral("%1 / %2").arg(page + 1).arg(pageCount));
            painter.save();
            // Page n shows the document strip that starts at n times the body height. Shifting up
            // by that amount and down by the header band puts the strip under the header, and the
            // clip keeps the neighbouring pages' lines out.
            painter.translate(0, top - page * body.height());
            context.clip = QRectF(0, page * body.height(), body.width(), body.height());
            painter.setClipRect(context.clip);
            pages->documentLayout()->draw(&painter, context);
            painter.restore();
        }
    }
    return painter.end();
}

bool writeSummaryPdf(const SummaryDocument& summary, const QString& path, const SummaryModule& module, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    {
        // The writer lives in this block so that it is destroyed before commit. If painting fails,
        // the early return leaves the QSaveFile uncommitted, and it discards what was written.
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(PageMarginMm, PageMarginMm, PageMarginMm, PageMarginMm),
                              QPageLayout::Millimeter);
        writer.setTitle(summaryTitle(module.product));
        writer.setCreator(QStringLiteral("qel4m-loader"));
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setPointSizeF(PdfPointSize);
        // The text is copied and searched as typed in a PDF reader when no ligature replaces "fi".
        font.setStyleStrategy(QFont::PreferNoShaping);
        QTextDocument document;
        renderSummaryRichText(summary, &document, font);
        if (!paintSummaryPages(document, &writer, 1, summaryHeaderLine(module)))
            return fail(
                lang::widePhraseOr(lang::phrase::PdfNotWritten, QStringLiteral("the PDF could not be written")));
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace qel::config
