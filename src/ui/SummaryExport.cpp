/*
 * Prints the summary page's document or saves it as a PDF, both titled after the connected
 * module's product. The choose methods open the print or file dialog and hand over to printTo and
 * exportPdfTo, which do the work and report failure in an error box.
 */
#include "SummaryExport.h"

#include "FileBox.h"
#include "LanguageContext.h"
#include "MainWindow.h"
#include "MessageDialog.h"
#include "PhraseNumbers.h"
#include "SummaryPdf.h"
#include "TQEL2.h"
#include "WizardSheet.h"
#include "pages/summary/SummaryPage.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextEdit>

namespace qel::ui {

SummaryExport::SummaryExport(MainWindow& window) : m_window(window) {}

QString SummaryExport::title() const
{
    // With no link, an empty product string goes to summaryTitle.
    const TQEL2* link = m_window.controller().link();
    return config::summaryTitle(QString::fromLatin1(link ? link->productString() : QByteArray()));
}

void SummaryExport::chooseAndPrint()
{
    QPrinter printer;
    printer.setDocName(title());
    QPrintDialog dialog(&printer, &m_window);
    if (dialog.exec() == QDialog::Accepted)
        printTo(printer);
}

void SummaryExport::printTo(QPrinter& printer)
{
    // Assumes the wizard page at SummaryPageIndex is a SummaryPage.
    auto* page = static_cast<SummaryPage*>(m_window.wizard()->page(SummaryPageIndex));
    printer.setDocName(title());
    // Each copy is printed whole, whatever the printer driver would do with a copy count.
    const int copies = printer.copyCount();
    printer.setCopyCount(1);
    // The copy count read from the dialog goes to the painter instead.
    if (!config::paintSummaryPages(*page->summary()->document(), &printer, copies, {}))
        MessageDialog::show(
            &m_window,
            lang::widePhraseOr(lang::phrase::SummaryNotPrinted, QStringLiteral("The summary could not be printed.")),
            MessageDialog::Error, MessageDialog::Ok);
}

void SummaryExport::chooseAndExportPdf()
{
    // Proposes the program folder and the trimmed title, e.g. "<programDir>/<title>.pdf".
    const QString proposal = QDir(m_window.options().programDir).filePath(title().trimmed() + QStringLiteral(".pdf"));
    // An empty path means the dialog was cancelled: nothing is written.
    if (const QString path = FileBox(&m_window, FileBox::Kind::Pdf, QFileDialog::AcceptSave, proposal).choose();
        !path.isEmpty())
        exportPdfTo(path);
}

bool SummaryExport::exportPdfTo(const QString& path)
{
    auto* page = static_cast<SummaryPage*>(m_window.wizard()->page(SummaryPageIndex));
    config::SummaryModule module;
    // Product, serial and firmware are filled only while the link is connected; otherwise they
    // keep their defaults.
    if (const TQEL2* link = m_window.controller().link(); link && link->isConnected()) {
        module.product = QString::fromLatin1(link->productString());
        module.serial = QString::fromLatin1(link->serialString());
        module.firmwareVersion = link->firmwareVersion();
    }
    module.date = QDate::currentDate();
    QString why;
    // On failure, writeSummaryPdf puts its reason in why, which the message shows below the path.
    if (config::writeSummaryPdf(page->document(), path, module, &why))
        return true;
    const QString text = lang::widePhraseOr(lang::phrase::PdfNotSaved, QStringLiteral("The PDF could not be saved:"));
    MessageDialog::show(&m_window, text + QLatin1Char(' ') + QDir::toNativeSeparators(path) + QLatin1Char('\n') + why,
                        MessageDialog::Error, MessageDialog::Ok);
    return false;
}

} // namespace qel::ui
