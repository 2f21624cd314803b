#include "ManualRenderer.h"

#include "ManualContents.h"
#include "PageBreaks.h"
#include "PdfNavigationWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace {

// The text is laid out at 96 dots per inch (main() makes the application assume that screen, so that the
// pages do not depend on the machine) inside 2 cm margins: an A4 page leaves about 620 of those dots for the
// text. Wider images are scaled down to this width.
constexpr qreal LayoutDpi = 96.0;
constexpr qreal MaxImageWidth = 600.0;
constexpr qreal TextMarginCm = 2.0;
constexpr int PdfDpi = 300;
// The page number stands this far (points) under the text.
constexpr qreal PageNumberGap = 5.0;

// The printable part of the paper; the text keeps its own margins inside it.
QPageLayout pageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
}

PageMapping pageMapping(const QTextDocument& document)
{
    const QPageLayout layout = pageLayout();
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    return {document.pageSize().height(),
            QPointF(printable.left(), layout.fullRect(QPageLayout::Point).height() - printable.top()),
            72.0 / LayoutDpi};
}

struct ImageRun
{
    int position;
    int length;
    QTextImageFormat format;
};

QString localPath(const QString& name, const QString& baseFolder)
{
    const QUrl url(name);
    if (url.isLocalFile())
        return url.toLocalFile();
    if (QFileInfo(name).isAbsolute())
        return name;
    return QDir(baseFolder).filePath(QUrl::fromPercentEncoding(name.toUtf8()));
}

// The Markdown reader leaves tables without borders or padding; printed, their columns run together.
void frameTables(QTextFrame* frame)
{
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            format.setBorder(0.5);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderBrush(QBrush(Qt::gray));
            format.setBorderCollapse(false);
            format.setCellPadding(4);
            format.setCellSpacing(0);
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            table->setFormat(format);
        }
        frameTables(child);
    }
}

// Headings get air above them so that chapters stand apart on the page.
void spaceHeadings(QTextDocument& document)
{
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(level <= 2 ? 18 : 12);
        format.setBottomMargin(6);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

// Code blocks (commands to type) on a light grey ground, a size smaller, so that a line of 85 characters fits.
void shadeCodeBlocks(QTextDocument& document)
{
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        if (!format.hasProperty(QTextFormat::BlockCodeFence) && !format.hasProperty(QTextFormat::BlockCodeLanguage))
            continue;
        QTextBlockFormat shaded = format;
        shaded.setBackground(QColor(242, 242, 242));
        cursor.setPosition(block.position());
        cursor.setBlockFormat(shaded);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat smaller;
        smaller.setFontPointSize(9);
        cursor.mergeCharFormat(smaller);
    }
}

} // namespace

bool ManualRenderer::load(const QString& markdownPath)
{
    QFile file(markdownPath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read %1: %2").arg(markdownPath, file.errorString());
        return false;
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    m_document.setDefaultFont(font);
    m_document.setMarkdown(QString::fromUtf8(file.readAll()), QTextDocument::MarkdownDialectGitHub);
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 1) {
            m_document.setMetaInformation(QTextDocument::DocumentTitle, block.text());
            break;
        }
    }
    resolveImages(QFileInfo(markdownPath).absolutePath());
    frameTables(m_document.rootFrame());
    spaceHeadings(m_document);
    shadeCodeBlocks(m_document);

    // Paginated here rather than by print(), so that headings can be kept with their text and the table of
    // contents knows the pages.
    m_document.setPageSize(pageLayout().paintRect(QPageLayout::Inch).size() * LayoutDpi);
    QTextFrameFormat frame = m_document.rootFrame()->frameFormat();
    const qreal margin = TextMarginCm / 2.54 * LayoutDpi;
    frame.setMargin(margin);
    m_document.rootFrame()->setFrameFormat(frame);
    // Glyph advances as the font designs them, not as rounded for a 96 dpi screen: the PDF prints finer.
    QTextOption option = m_document.defaultTextOption();
    option.setUseDesignMetrics(true);
    m_document.setDefaultTextOption(option);
    m_contents.insert(m_document, ManualContents::title(QFileInfo(markdownPath).baseName()));
    m_warnings += m_contents.linkHeadings(m_document);
    return true;
}

void ManualRenderer::resolveImages(const QString& baseFolder)
{
    QList<ImageRun> runs;
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                runs.append({fragment.position(), fragment.length(), fragment.charFormat().toImageFormat()});
        }
    }
    // From the end, so that removing one run leaves the positions of the earlier ones valid.
    std::reverse(runs.begin(), runs.end());
    QTextCursor cursor(&m_document);
    for (const ImageRun& run : runs) {
        const QString name = run.format.name();
        const QString path = localPath(name, baseFolder);
        const QImage image(path);
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        if (image.isNull()) {
            m_warnings.append(QFileInfo::exists(path)
                                  ? QStringLiteral("image %1 (%2) cannot be read; left out").arg(name, path)
                                  : QStringLiteral("image %1 (%2) not found; left out").arg(name, path));
            cursor.removeSelectedText();
            // A paragraph that held only the image would leave an empty line behind.
            if (cursor.block().text().isEmpty() && cursor.block().previous().isValid()) {
                cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            }
            continue;
        }
        m_document.addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat format = run.format;
        qreal width = image.width();
        qreal height = image.height();
        if (run.format.hasProperty(QTextFormat::ImageWidth))
            width = run.format.width();
        if (width > MaxImageWidth) {
            height = height * MaxImageWidth / width;
            width = MaxImageWidth;
        }
        format.setWidth(width);
        format.setHeight(height);
        cursor.setCharFormat(format);
        ++m_images;
    }
}

void ManualRenderer::paginate()
{
    placePageBreaks(m_document);
    m_contents.numberPages(pageMapping(m_document));
}

bool ManualRenderer::paint(QIODevice& output)
{
    QPdfWriter writer(&output);
    writer.setPageLayout(pageLayout());
    writer.setResolution(PdfDpi);
    writer.setTitle(m_document.metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(QStringLiteral("make-manual"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.scale(PdfDpi / LayoutDpi, PdfDpi / LayoutDpi);
    const QSizeF page = m_document.pageSize();
    const QTextFrameFormat frame = m_document.rootFrame()->frameFormat();
    const qreal numberTop = page.height() - frame.bottomMargin() + PageNumberGap * LayoutDpi / 72.0;
    const QRectF numberBox(0, numberTop, page.width() - frame.rightMargin(), frame.bottomMargin());
    // Point sizes count in the writer's dots, which the painter's scale enlarges: the number keeps the text's size.
    QFont numberFont = m_document.defaultFont();
    numberFont.setPointSizeF(numberFont.pointSizeF() * LayoutDpi / PdfDpi);
    painter.setFont(numberFont);
    for (int index = 0; index < m_document.pageCount(); ++index) {
        if (index > 0)
            writer.newPage();
        const QRectF view(QPointF(0, index * page.height()), page);
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        m_document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.drawText(numberBox, Qt::AlignRight | Qt::AlignTop, QString::number(index + 1));
    }
    return painter.end();
}

bool ManualRenderer::writePdf(const QString& pdfPath)
{
    const QFileInfo info(pdfPath);
    if (!QDir().mkpath(info.absolutePath())) {
        m_error = QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
        return false;
    }
    QSaveFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write %1: %2").arg(pdfPath, file.errorString());
        return false;
    }
    paginate();
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    if (!paint(buffer) || pdf.isEmpty()) {
        file.cancelWriting();
        m_error = QStringLiteral("cannot write %1: the PDF writer produced nothing").arg(pdfPath);
        return false;
    }
    const PageMapping pages = pageMapping(m_document);
    PdfNavigationWriter navigation;
    navigation.setOutline(m_contents.outline(pages));
    navigation.setLinks(m_contents.links(pages));
    if (!navigation.appendTo(pdf)) {
        file.cancelWriting();
        m_error = QStringLiteral("cannot write %1: %2").arg(pdfPath, navigation.error());
        return false;
    }
    if (file.write(pdf) != pdf.size() || !file.commit()) {
        m_error = QStringLiteral("cannot write %1: %2").arg(pdfPath, file.errorString());
        return false;
    }
    return true;
}
