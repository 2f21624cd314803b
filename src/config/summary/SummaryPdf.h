#pragma once
// The summary on pages: printing (once per copy) and the PDF export, A4 with a header line that names the
// module and the date on every page, and the page number at the foot.

#include "SummaryDocument.h"

#include <QDate>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

namespace qel::config {

struct SummaryModule
{
    QString product; // the module's USB product string
    QString serial;
    int firmwareVersion = 0;
    QDate date;
};

// "QEL4M v.4005   SN 000123   firmware 4005   2026-12-17", its words in the current language.
QString summaryHeaderLine(const SummaryModule& module);
// The document's title: "QEL4M v.4005 settings" in the current language.
QString summaryTitle(const QString& product);

// Paints the document on the device's pages, the whole document once per copy; a non-empty header stands
// at the top of every page. False when the device cannot be painted on (a file that cannot be written).
bool paintSummaryPages(const QTextDocument& document, QPagedPaintDevice* device, int copies, const QString& header);

// The summary as an A4 PDF file, saved whole or not at all; false with the reason in *error.
bool writeSummaryPdf(const SummaryDocument& summary, const QString& path, const SummaryModule& module,
                     QString* error = nullptr);

} // namespace qel::config
