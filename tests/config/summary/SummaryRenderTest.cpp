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
#include <QtTest>

using namespace qel::config;

namespace {

QString pdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class SummaryRenderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        auto& languages = qel::lang::LanguageContext::instance();
        languages.reset();
        QVERIFY(languages.load(QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt")).ok);
        QVERIFY(languages.selectLanguage(QByteArray("English")));
        summarytest::fixedConfiguration(m_model);
        m_summary = BuildSummary(m_model, summarytest::DefaultCaptions());
    }

    void plainTextMatchesTheStoredText()
    {
        QFile expected(QStringLiteral(QEL_TEST_DATA_DIR "/fixed-configuration-summary.txt"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        const QString text = SummaryPlainText(m_summary);
        QCOMPARE(text, QString::fromUtf8(expected.readAll()));
    }

    void richTextHasSeparatorsUnderlinedHeadingsBoldLabelsAndBlueTitles()
    {
        QTextDocument document;
        RenderSummaryRichText(m_summary, &document, QFont());
        int separators = 0;
        bool blueTitle = false;
        bool boldLabel = false;
        QStringList headings;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            if (text == QString(SeparatorLength, QLatin1Char('_'))) {
                ++separators;
                // An empty line, then the heading, underlined.
                QVERIFY(block.next().text().isEmpty());
                const QTextBlock heading = block.next().next();
                QVERIFY(heading.begin().fragment().charFormat().fontUnderline());
                headings << heading.text();
            }
            if (text == QStringLiteral("Input 1 - Send CID"))
                blueTitle = block.begin().fragment().charFormat().foreground().color() == QColor(0, 0, 255);
            if (text.startsWith(QStringLiteral("APN:\t"))) {
                boldLabel = block.begin().fragment().charFormat().fontWeight() == QFont::Bold &&
                            block.begin().fragment().text() == QStringLiteral("APN:");
                QCOMPARE(block.blockFormat().tabPositions().size(), 3);
            }
        }
        QStringList expected;
        for (const SummarySection& section : m_summary.sections) {
            if (!section.heading.isEmpty())
                expected << section.heading;
        }
        QCOMPARE(headings, expected);
        QCOMPARE(separators, expected.size());
        QVERIFY(blueTitle);
        QVERIFY(boldLabel);
    }

    void pdfHoldsEverySectionAndNoSecret()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("summary.pdf"));
        const SummaryModule module{"QEL4M v.4005", "000123", 4005, QDate(2026, 12, 17)};
        QString error;
        QVERIFY2(WriteSummaryPdf(m_summary, path, module, &error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        file.close();
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {path});
        QVERIFY(info.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("QEL4M v.4005 settings")));

        const QString text = pdfText(path);
        QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) read nothing");
        QVERIFY(text.simplified().contains(QStringLiteral("QEL4M v.4005 SN 000123 firmware 4005 2026-12-17")));
        for (const SummarySection& section : m_summary.sections) {
            if (!section.heading.isEmpty())
                QVERIFY2(text.contains(section.heading), qPrintable(section.heading));
        }
        QVERIFY(text.contains(QStringLiteral("Garage door")));
        for (const char* secret : summarytest::Secrets)
            QVERIFY2(!text.contains(QLatin1String(secret)), secret);
    }

    void pdfThatCannotBeWrittenSaysWhyAndLeavesNoFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/summary.pdf"));
        QString error;
        QVERIFY(!WriteSummaryPdf(m_summary, path, {}, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    void eachCopyIsPaintedWhole()
    {
        QTemporaryDir dir;
        QTextDocument document;
        QFont font;
        font.setPointSize(9);
        RenderSummaryRichText(m_summary, &document, font);
        for (int copies : {1, 3}) {
            const QString path = dir.filePath(QStringLiteral("copies%1.pdf").arg(copies));
            QPdfWriter writer(path);
            QVERIFY(PaintSummaryPages(document, &writer, copies, {}));
            QVERIFY(QFile::exists(path));
            QCOMPARE(pdfText(path).count(QStringLiteral("Alarm server privacy")), copies);
        }
    }

private:
    ConfigModel m_model;
    SummaryDocument m_summary;
};

QTEST_MAIN(SummaryRenderTest)
#include "SummaryRenderTest.moc"
