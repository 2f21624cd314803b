// The bookmarks and links appended to a finished PDF: the exact bytes for a tiny document, what qpdf (an
// independent PDF reader) reads back from them, and the documents that are refused untouched.

#include "PdfNavigationWriter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A two-page PDF laid out as QPdfWriter lays its files out: a flat page tree, an annotation array object
// for every page (the second already holding a web link), a classic cross-reference table.
QByteArray tinyPdf()
{
    const QList<QByteArray> objects = {
        "<<\n/Type /Catalog\n/Pages 2 0 R\n>>",
        "<<\n/Type /Pages\n/Kids \n[\n3 0 R\n5 0 R\n]\n/Count 2\n>>",
        "<<\n/Type /Page\n/Parent 2 0 R\n/Resources << >>\n/Annots 4 0 R\n/MediaBox [0 0 200 100]\n>>",
        "[ ]",
        "<<\n/Type /Page\n/Parent 2 0 R\n/Resources << >>\n/Annots 6 0 R\n/MediaBox [0 0 200 100]\n>>",
        "[ 7 0 R ]",
        "<<\n/Type /Annot\n/Subtype /Link\n/Rect [0 0 10 10]\n/Border [0 0 0]\n"
        "/A << /Type /Action /S /URI /URI (https://example.com/) >>\n>>",
        "<<\n/Title (Tiny)\n>>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QByteArray xref = "xref\n0 9\n0000000000 65535 f \n";
    for (int i = 0; i < objects.size(); ++i) {
        xref += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype start = pdf.size();
    pdf += xref + "trailer\n<<\n/Size 9\n/Info 8 0 R\n/Root 1 0 R\n>>\nstartxref\n" + QByteArray::number(start) +
           "\n%%EOF\n";
    return pdf;
}

// A chapter in Russian on the first page with a section in Lithuanian on the second, a chapter after it,
// and a link on the first page to the section.
PdfNavigationWriter tinyNavigation()
{
    PdfNavigationWriter writer;
    writer.setOutline({
        {QString::fromUtf8("1. Подключение"), 1, {0, 90}},
        {QString::fromUtf8("Šablonai ąčęėįšųūž"), 2, {1, 80.5}},
        {QStringLiteral("2. Chapter"), 1, {1, 50}},
    });
    writer.setLinks({{0, QRectF(10, 20, 100, 12), {1, 80.5}}});
    return writer;
}

struct Qpdf
{
    int exitCode = -1;
    QByteArray output;
};

Qpdf runQpdf(const QByteArray& pdf, const QStringList& args)
{
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    EXPECT_FALSE(qpdf.isEmpty()) << "qpdf is missing: run scripts/setup-debian.sh";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.pdf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    QProcess process;
    process.start(qpdf, args + QStringList{path});
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), process.readAllStandardOutput() + process.readAllStandardError()};
}

} // namespace

TEST(PdfNavigationWriter, AppendsTheOutlineAndLinksAsAnIncrementalUpdate)
{
    const QByteArray original = tinyPdf();
    QByteArray pdf = original;
    PdfNavigationWriter writer = tinyNavigation();
    ASSERT_TRUE(writer.appendTo(pdf)) << qPrintable(writer.error());

    // The first revision stays byte for byte; the update follows it. The titles are UTF-16BE behind a byte
    // order mark; every cross-reference offset points at its "N 0 obj", /Prev at the first table (549).
    ASSERT_TRUE(pdf.startsWith(original));
    const QByteArray expected =
        "1 0 obj\n<<\n/Type /Catalog\n/Pages 2 0 R\n/Outlines 9 0 R\n/PageMode /UseOutlines\n>>\nendobj\n"
        "4 0 obj\n[ 13 0 R ]\nendobj\n"
        "9 0 obj\n<<\n/Type /Outlines\n/First 10 0 R\n/Last 12 0 R\n/Count 2\n>>\nendobj\n"
        "10 0 obj\n<<\n/Title <FEFF0031002E0020041F043E0434043A043B044E04470435043D04380435>\n/Parent 9 0 R\n/Next 12 "
        "0 R\n/First 11 0 R\n/Last 11 0 R\n/Count -1\n/Dest [3 0 R /XYZ 0 90.00 null]\n>>\nendobj\n"
        "11 0 obj\n<<\n/Title <FEFF016000610062006C006F006E0061006900200105010D01190117012F01610173016B017E>\n/Parent "
        "10 0 R\n/Dest [5 0 R /XYZ 0 80.50 null]\n>>\nendobj\n"
        "12 0 obj\n<<\n/Title <FEFF0032002E00200043006800610070007400650072>\n/Parent 9 0 R\n/Prev 10 0 R\n/Dest [5 0 "
        "R /XYZ 0 50.00 null]\n>>\nendobj\n"
        "13 0 obj\n<<\n/Type /Annot\n/Subtype /Link\n/Rect [10.00 20.00 110.00 32.00]\n/Border [0 0 0]\n/Dest [5 0 R "
        "/XYZ 0 80.50 null]\n>>\nendobj\n"
        "xref\n"
        "1 1\n0000000804 00000 n \n"
        "4 1\n0000000892 00000 n \n"
        "9 5\n0000000918 00000 n \n"
        "0000000991 00000 n \n"
        "0000001179 00000 n \n"
        "0000001334 00000 n \n"
        "0000001469 00000 n \n"
        "trailer\n"
        "<<\n/Size 14\n/Root 1 0 R\n/Info 8 0 R\n/Prev 549\n>>\nstartxref\n1600\n%%EOF\n";
    EXPECT_EQ(pdf.mid(original.size()).toStdString(), expected.toStdString());
}

// qpdf checks the cross-references and objects of both revisions and reads the outline as a viewer does.
TEST(PdfNavigationWriter, QpdfReadsTheNestedOutlineAndTheLink)
{
    QByteArray pdf = tinyPdf();
    PdfNavigationWriter writer = tinyNavigation();
    ASSERT_TRUE(writer.appendTo(pdf)) << qPrintable(writer.error());

    const Qpdf check = runQpdf(pdf, {QStringLiteral("--check")});
    EXPECT_EQ(check.exitCode, 0) << check.output.constData();
    EXPECT_FALSE(check.output.contains("WARNING")) << check.output.constData();

    const Qpdf json = runQpdf(pdf, {QStringLiteral("--json")});
    ASSERT_EQ(json.exitCode, 0) << json.output.constData();
    const QJsonObject document = QJsonDocument::fromJson(json.output).object();
    const QJsonArray chapters = document.value(QStringLiteral("outlines")).toArray();
    ASSERT_EQ(chapters.size(), 2);
    struct Bookmark
    {
        QJsonObject item;
        QString title;
        int page; // from 1, as qpdf counts
        int kids;
    };
    const QJsonObject section = chapters.at(0).toObject().value(QStringLiteral("kids")).toArray().at(0).toObject();
    const Bookmark bookmarks[] = {
        {chapters.at(0).toObject(), QString::fromUtf8("1. Подключение"), 1, 1},
        {section, QString::fromUtf8("Šablonai ąčęėįšųūž"), 2, 0},
        {chapters.at(1).toObject(), QStringLiteral("2. Chapter"), 2, 0},
    };
    for (const Bookmark& b : bookmarks) {
        SCOPED_TRACE(b.title.toStdString());
        EXPECT_EQ(b.item.value(QStringLiteral("title")).toString(), b.title);
        EXPECT_EQ(b.item.value(QStringLiteral("destpageposfrom1")).toInt(), b.page);
        EXPECT_EQ(b.item.value(QStringLiteral("kids")).toArray().size(), b.kids);
    }

    // The first page now carries the link to the second; the second keeps its web link.
    const QJsonArray pages = document.value(QStringLiteral("pages")).toArray();
    ASSERT_EQ(pages.size(), 2);
    const QJsonObject objects = document.value(QStringLiteral("qpdf")).toArray().at(1).toObject();
    const auto object = [&](const QString& reference) {
        return objects.value(QStringLiteral("obj:") + reference).toObject().value(QStringLiteral("value"));
    };
    const auto linksOf = [&](int page) {
        const QString pageObject = pages.at(page).toObject().value(QStringLiteral("object")).toString();
        return object(object(pageObject).toObject().value(QStringLiteral("/Annots")).toString()).toArray();
    };
    const QJsonArray firstPageLinks = linksOf(0);
    ASSERT_EQ(firstPageLinks.size(), 1);
    const QJsonObject link = object(firstPageLinks.at(0).toString()).toObject();
    EXPECT_EQ(link.value(QStringLiteral("/Subtype")).toString(), QStringLiteral("/Link"));
    EXPECT_EQ(link.value(QStringLiteral("/Dest")).toArray().at(0).toString(),
              pages.at(1).toObject().value(QStringLiteral("object")).toString());
    EXPECT_EQ(linksOf(1).size(), 1);
}

TEST(PdfNavigationWriter, RefusesWhatItCannotUpdateAndLeavesItUnchanged)
{
    QByteArray noXref = tinyPdf();
    noXref.replace("startxref", "startxreg");
    struct Case
    {
        const char* name;
        QByteArray pdf;
        QList<PdfOutlineItem> outline;
        QList<PdfLink> links;
        const char* error;
    };
    const Case cases[] = {
        {"not a PDF", "plain text", {{QStringLiteral("A"), 1, {0, 10}}}, {}, "startxref"},
        {"no cross-reference offset", noXref, {{QStringLiteral("A"), 1, {0, 10}}}, {}, "startxref"},
        {"bookmark beyond the last page", tinyPdf(), {{QStringLiteral("Late"), 1, {2, 10}}}, {}, "page 3 of 2"},
        {"link from beyond the last page", tinyPdf(), {}, {{5, QRectF(0, 0, 1, 1), {0, 10}}}, "outside the 2 pages"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray pdf = c.pdf;
        PdfNavigationWriter writer;
        writer.setOutline(c.outline);
        writer.setLinks(c.links);
        EXPECT_FALSE(writer.appendTo(pdf));
        EXPECT_EQ(pdf, c.pdf);
        EXPECT_TRUE(writer.error().contains(QLatin1String(c.error))) << qPrintable(writer.error());
    }

    // Nothing to add: nothing appended.
    QByteArray pdf = tinyPdf();
    PdfNavigationWriter empty;
    EXPECT_TRUE(empty.appendTo(pdf));
    EXPECT_EQ(pdf, tinyPdf());
}
