// The summary page in the real window on the emulated module: rebuilt from the current values when its step
// is clicked, captions from the window's widgets, printing once per copy, the PDF export and its failure,
// and every control whose caption the summary reads exists in the window.
#include "SummaryPage.h"
#include "MainWindow.h"
#include "MessageDialog.h"
#include "ModuleEmulator.h"
#include "PhraseNumbers.h"
#include "SpinUntil.h"
#include "SummaryCaptions.h"
#include "SummaryExport.h"
#include "TQEL2.h"
#include "VirtualHidBus.h"
#include "WindowRig.h"
#include "WizardSheet.h"

#include "LanguageContext.h"

#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using namespace qel;
using ui::MessageDialog;

namespace {

// Each rig emulates a QEL4M v.4005 module and passes the language to the window as a "Language="
// line ending in CR LF.
struct SummaryRig : WindowRig
{
    explicit SummaryRig(const QByteArray& language = "English")
        : WindowRig(emulatedProduct("QEL4M v.4005"), "Language=" + language + "\r\n")
    {
    }
    // Waits up to 15 s for the first read-out, because the summary is built from the module's
    // values.
    bool ready()
    {
        return spinUntil([&] { return readOuts->count() >= 1; }, 15000);
    }
    ui::SummaryPage* page() const
    {
        // Finds the page by its index in the wizard and casts it to SummaryPage to reach the
        // summary's text edit.
        return static_cast<ui::SummaryPage*>(window->wizard()->page(ui::SummaryPageIndex));
    }
    // The summary as plain text, which the tests compare and search.
    QString shown() const { return page()->summary()->toPlainText(); }
    void clickStep(int index)
    {
        // Clicks the step label as a user would, the path that rebuilds the summary.
        QLabel* step = window->wizard()->stepLabel(index);
        QTest::mouseClick(step, Qt::LeftButton);
    }
};

// Runs pdftotext with "-" so the text goes to standard output; if the tool is missing or takes
// longer than 30 s, the string comes back empty or partial and the callers' contains checks fail.
QString pdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Controls the summary names that are built by the pages of other groups; the list empties as they come.
// built by the users/reporting/inputs pages

} // namespace

// Each slot builds its own SummaryRig; init resets the dialog history and the language, so the
// Russian and Lithuanian runs do not leak into the English ones.
class SummaryPageTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        MessageDialog::resetHistory();
        lang::LanguageContext::instance().reset();
    }

    void theStepRebuildsTheSummaryFromTheCurrentValues()
    {
        SummaryRig rig;
        QVERIFY(rig.ready());
        rig.window->openConfiguration();
        // The print and export buttons are visible only while the summary page is current.
        QVERIFY(!rig.window->wizard()->printButton()->isVisible());
        QVERIFY(!rig.window->wizard()->exportPdfButton()->isVisible());
        // Set before the step is clicked, to show that the summary is built from the model's
        // current values.
        rig.window->model().setText(config::ConfigItem::OwnerName, "Petras");
        rig.clickStep(ui::SummaryPageIndex);
        QCOMPARE(rig.window->wizard()->currentPage(), int(ui::SummaryPageIndex));
        QVERIFY(rig.window->wizard()->printButton()->isVisible());
        QVERIFY(rig.window->wizard()->exportPdfButton()->isVisible());
        const QString first = rig.shown();
        QVERIFY(first.contains(QStringLiteral("Petras")));
        // A line of 114 underscores is part of the built text.
        QVERIFY(first.contains(QString(114, QLatin1Char('_'))));
        // The cursor starts at position 0, so the view opens at the top.
        QCOMPARE(rig.page()->summary()->textCursor().position(), 0);

        rig.clickStep(ui::SummaryPageIndex);
        // A second click with nothing changed gives the same text.
        QCOMPARE(rig.shown(), first);
        rig.window->model().setText(config::ConfigItem::OwnerName, "Jonas");
        rig.clickStep(ui::SummaryPageIndex);
        QVERIFY(rig.shown().contains(QStringLiteral("Jonas")));
        // The old name is gone, so the text is built again rather than added to.
        QVERIFY(!rig.shown().contains(QStringLiteral("Petras")));

        // Leaving for step 0 hides both buttons again.
        rig.clickStep(0);
        QVERIFY(!rig.window->wizard()->printButton()->isVisible());
        QVERIFY(!rig.window->wizard()->exportPdfButton()->isVisible());
    }

    void captionsAreTheWindowsTexts()
    {
        SummaryRig rig("Russian");
        QVERIFY(rig.ready());
        rig.window->openConfiguration();
        rig.clickStep(ui::SummaryPageIndex);
        // The caption comes from the window's radio button in Russian, so it must differ from the
        // English word.
        const QString mode = rig.window->findChild<QRadioButton*>("TntRadioButton10")->text();
        QVERIFY(!mode.isEmpty());
        QVERIFY(mode != QStringLiteral("Communicator"));
        // The summary begins with the group's title, a colon and a tab, then the chosen mode's
        // caption; the first 80 characters are printed on failure.
        QVERIFY2(rig.shown().startsWith(rig.window->findChild<QWidget*>("qelTypeGroup")->property("title").toString() +
                                        QStringLiteral(":\t") + mode),
                 qPrintable(rig.shown().left(80)));
        QVERIFY(rig.shown().contains(lang::widePhrase(lang::phrase::ModemPageTitle)));
    }

    void printsOnceForEveryCopyUnderTheModulesTitle()
    {
        SummaryRig rig;
        QVERIFY(rig.ready());
        rig.window->openConfiguration();
        rig.clickStep(ui::SummaryPageIndex);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = rig.dir.filePath(QStringLiteral("print.pdf"));
        printer.setOutputFileName(path);
        // With two copies, the modem page title appears twice in the PDF, once for each copy.
        printer.setCopyCount(2);
        rig.window->summaryExport().printTo(printer);
        QCOMPARE(printer.docName(), QStringLiteral("QEL4M v.4005 settings"));
        QCOMPARE(pdfText(path).count(lang::widePhrase(lang::phrase::ModemPageTitle)), 2);
    }

    void exportsThePdfAndReportsAFileThatCannotBeWritten()
    {
        SummaryRig rig;
        QVERIFY(rig.ready());
        rig.window->openConfiguration();
        rig.clickStep(ui::SummaryPageIndex);
        const QString path = rig.dir.filePath(QStringLiteral("summary.pdf"));
        // A successful export returns true and shows no message.
        QVERIFY(rig.window->summaryExport().exportPdfTo(path));
        const QString text = pdfText(path);
        QVERIFY(text.contains(QStringLiteral("QEL4M v.4005")));
        QVERIFY(text.contains(QStringLiteral("SN QEL000001")));
        QVERIFY(text.contains(lang::widePhrase(lang::phrase::ModemPageTitle)));
        QCOMPARE(MessageDialog::shownCount(), 0);

        const QString bad = rig.dir.filePath(QStringLiteral("no/such/folder/summary.pdf"));
        // The next message dialog is answered OK without waiting for a user.
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        QVERIFY(!rig.window->summaryExport().exportPdfTo(bad));
        QCOMPARE(MessageDialog::shownCount(), 1);
        // The message names the failed path with native separators.
        QVERIFY(MessageDialog::lastText().contains(QDir::toNativeSeparators(bad)));
    }

    void thePdfPrintingAndTheirErrorsSpeakTheWindowsLanguage_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::newRow("Russian") << QByteArray("Russian");
        QTest::newRow("Lithuanian") << QByteArray("Lithuanian");
    }

    // The title, the header line's words and the messages of a print or an export that failed, in the language
    // of the window.
    void thePdfPrintingAndTheirErrorsSpeakTheWindowsLanguage()
    {
        QFETCH(QByteArray, language);
        SummaryRig rig(language);
        QVERIFY(rig.ready());
        // The rig's settings text made this the current language.
        QCOMPARE(lang::LanguageContext::instance().current()->name, language);
        rig.window->openConfiguration();
        rig.clickStep(ui::SummaryPageIndex);
        using namespace lang::phrase;

        const QString path = rig.dir.filePath(QStringLiteral("summary.pdf"));
        QVERIFY(rig.window->summaryExport().exportPdfTo(path));
        const QString text = pdfText(path);
        const QString serial = lang::widePhrase(SerialNumberShort) + QStringLiteral(" QEL000001");
        const QString firmware = lang::widePhrase(FirmwareWord) + QStringLiteral(" 4005");
        QVERIFY2(text.contains(serial) && text.contains(firmware), qPrintable(text.left(200)));
        // The English header words are absent, so the header is not left in English.
        QVERIFY(!text.contains(QStringLiteral("SN QEL000001")));
        QVERIFY(!text.contains(QStringLiteral("firmware")));

        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(rig.dir.filePath(QStringLiteral("print.pdf")));
        rig.window->summaryExport().printTo(printer);
        // The document name is the translated title filled in with the product string through
        // arg().
        QCOMPARE(printer.docName(), lang::widePhrase(SummaryTitle).arg(QStringLiteral("QEL4M v.4005")));
        QVERIFY(!printer.docName().contains(QStringLiteral("settings")));

        const QString bad = rig.dir.filePath(QStringLiteral("no/such/folder/summary.pdf"));
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        QVERIFY(!rig.window->summaryExport().exportPdfTo(bad));
        // A failed export starts with the translated phrase and a space, followed by the path.
        QVERIFY(MessageDialog::lastText().startsWith(lang::widePhrase(PdfNotSaved) + QLatin1Char(' ')));
        QVERIFY(MessageDialog::lastText().contains(QDir::toNativeSeparators(bad)));

        QPrinter failing;
        failing.setOutputFormat(QPrinter::PdfFormat);
        // A printer that writes into a missing folder makes printing fail.
        failing.setOutputFileName(bad);
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        rig.window->summaryExport().printTo(failing);
        QCOMPARE(MessageDialog::lastText(), lang::widePhrase(SummaryNotPrinted));
        // The phrase is not empty, so the equality above cannot pass on two empty strings.
        QVERIFY(!MessageDialog::lastText().isEmpty());
    }

    void everyCaptionTheSummaryReadsIsAControlOfTheWindow()
    {
        SummaryRig rig;
        // Each row names a widget whose caption the summary reads; the window is built but no
        // read-out is waited for, since only the widgets' existence is checked.
        for (const config::SummaryCaptionDefault& row : config::summaryCaptionDefaults()) {
            const QString name = QString::fromLatin1(row.objectName);
            QVERIFY2(rig.window->findChild<QWidget*>(name) != nullptr, qPrintable(name));
        }
    }
};

// Creates the application the window needs and runs each private slot, with the _data slot feeding
// its rows.
QTEST_MAIN(SummaryPageTest)
#include "SummaryPageTest.moc"
