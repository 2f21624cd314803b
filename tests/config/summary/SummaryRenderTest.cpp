// The summary's renderings: plain text against a stored expected text, the rich text's formatting, the PDF
// file (read back with pdftotext) and the paging of prints.
#include "LanguageContext.h"
#include "SummaryBuilder.h"
#include "SummaryConfiguration.h"
#include "SummaryPdf.h"
#include "SummaryPlainText.h"
#include "SummaryRichText.h"

#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace qel::config;

namespace {

// Runs pdftotext with -layout and "-" as the output, so the PDF's text comes back through standard
// output. A run that has not finished within 30 seconds or exits non-zero gives an empty string,
// which the callers treat as failure.
QString pdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// One summary of the fixed configuration, built once for all renderings.
class SummaryRender : public ::testing::Test
{
protected:
    // Loads comps.txt and selects English before anything is built, because the summary's phrases
    // are read through the language context. A failed assertion here stops the suite's setup.
    static void SetUpTestSuite()
    {
        auto& languages = qel::lang::LanguageContext::instance();
        languages.reset();
        ASSERT_TRUE(languages.load(QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt")).ok);
        ASSERT_TRUE(languages.selectLanguage(QByteArray("English")));
        // The model lives on the heap behind a static pointer, so it outlives setup and every test
        // shares it. TearDownTestSuite deletes it and clears the pointer.
        fixedModel = new ConfigModel;
        summarytest::fixedConfiguration(*fixedModel);
        fixedSummary = buildSummary(*fixedModel, summarytest::DefaultCaptions());
    }

    static void TearDownTestSuite()
    {
        delete fixedModel;
        fixedModel = nullptr;
    }

    static inline ConfigModel* fixedModel = nullptr;
    // Built once in SetUpTestSuite and only read by the tests.
    static inline SummaryDocument fixedSummary;
};

TEST_F(SummaryRender, PlainTextMatchesTheStoredText)
{
    // The stored text is compared whole, so any change in the summary's wording or order needs
    // this file updated too.
    QFile expected(QStringLiteral(QEL_TEST_DATA_DIR "/fixed-configuration-summary.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    const QString text = summaryPlainText(fixedSummary);
    ASSERT_EQ(text, QString::fromUtf8(expected.readAll()));
}

TEST_F(SummaryRender, RichTextHasSeparatorsUnderlinedHeadingsBoldLabelsAndBlueTitles)
{
    QTextDocument document;
    renderSummaryRichText(fixedSummary, &document, QFont());
    int separators = 0;
    bool blueTitle = false;
    bool boldLabel = false;
    QStringList headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // A separator is a line of exactly SeparatorLength underscores. It must be followed by an
        // empty block and then the heading, whose first fragment is underlined.
        if (text == QString(SeparatorLength, QLatin1Char('_'))) {
            ++separators;
            // An empty line, then the heading, underlined.
            ASSERT_TRUE(block.next().text().isEmpty());
            const QTextBlock heading = block.next().next();
            ASSERT_TRUE(heading.begin().fragment().charFormat().fontUnderline());
            headings << heading.text();
        }
        // Only the first fragment's colour is checked, and it must be pure blue (0, 0, 255).
        if (text == QStringLiteral("Input 1 - Send CID"))
            blueTitle = block.begin().fragment().charFormat().foreground().color() == QColor(0, 0, 255);
        // "APN:" must be the whole first fragment and bold. The block must carry exactly three tab
        // positions.
        if (text.startsWith(QStringLiteral("APN:\t"))) {
            boldLabel = block.begin().fragment().charFormat().fontWeight() == QFont::Bold &&
                        block.begin().fragment().text() == QStringLiteral("APN:");
            ASSERT_EQ(block.blockFormat().tabPositions().size(), 3);
        }
    }
    QStringList expected;
    // Sections with an empty heading get no separator. Both the collected headings and the
    // separator count are therefore compared against the non-empty headings only.
    for (const SummarySection& section : fixedSummary.sections) {
        if (!section.heading.isEmpty())
            expected << section.heading;
    }
    ASSERT_EQ(headings, expected);
    ASSERT_EQ(separators, expected.size());
    ASSERT_TRUE(blueTitle);
    ASSERT_TRUE(boldLabel);
}

TEST_F(SummaryRender, PdfHoldsEverySectionAndNoSecret)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("summary.pdf"));
    const SummaryModule module{"QEL4M v.4005", "000123", 4005, QDate(2026, 12, 17)};
    QString error;
    ASSERT_TRUE(writeSummaryPdf(fixedSummary, path, module, &error)) << qPrintable(error);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every PDF file begins with the bytes "%PDF-".
    ASSERT_TRUE(file.read(5) == "%PDF-");
    file.close();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(info.waitForFinished(30000));
    // pdfinfo's output must contain the module name followed by "settings".
    ASSERT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("QEL4M v.4005 settings")));

    const QString text = pdfText(path);
    ASSERT_TRUE(!text.isEmpty()) << "pdftotext (poppler-utils) read nothing";
    // simplified() collapses the runs of spaces that -layout produces, so the header line matches
    // with single spaces.
    ASSERT_TRUE(text.simplified().contains(QStringLiteral("QEL4M v.4005 SN 000123 firmware 4005 2026-12-17")));
    for (const SummarySection& section : fixedSummary.sections) {
        if (!section.heading.isEmpty()) {
            ASSERT_TRUE(text.contains(section.heading)) << qPrintable(section.heading);
        }
    }
    ASSERT_TRUE(text.contains(QStringLiteral("Garage door")));
    // None of the strings in Secrets, which the fixed configuration sets as its PIN and password
    // values, may appear in the PDF text.
    for (const char* secret : summarytest::Secrets) {
        ASSERT_TRUE(!text.contains(QLatin1String(secret))) << secret;
    }
}

TEST_F(SummaryRender, PdfThatCannotBeWrittenSaysWhyAndLeavesNoFile)
{
    QTemporaryDir dir;
    // The subfolder "missing" is never created, so the write must fail with a message and leave no
    // file behind.
    const QString path = dir.filePath(QStringLiteral("missing/summary.pdf"));
    QString error;
    ASSERT_TRUE(!writeSummaryPdf(fixedSummary, path, {}, &error));
    ASSERT_TRUE(!error.isEmpty());
    ASSERT_TRUE(!QFile::exists(path));
}

TEST_F(SummaryRender, EachCopyIsPaintedWhole)
{
    QTemporaryDir dir;
    QTextDocument document;
    QFont font;
    font.setPointSize(9);
    renderSummaryRichText(fixedSummary, &document, font);
    // With 1 and then 3 copies, a text that appears once in a single summary must appear exactly
    // copies times. This shows that each copy is painted in full.
    for (int copies : {1, 3}) {
        const QString path = dir.filePath(QStringLiteral("copies%1.pdf").arg(copies));
        QPdfWriter writer(path);
        ASSERT_TRUE(paintSummaryPages(document, &writer, copies, {}));
        ASSERT_TRUE(QFile::exists(path));
        ASSERT_EQ(pdfText(path).count(QStringLiteral("Alarm server privacy")), copies);
    }
}
