#pragma once
// The summary out of the window: printed ("Print", once per copy the printer dialog asks for) and saved as
// a PDF file ("Export PDF"), each with its message when it fails.

class QPrinter;
class QString;

namespace qel::ui {

class MainWindow;

class SummaryExport
{
public:
    explicit SummaryExport(MainWindow& window);

    // The buttons: a printer dialog, a file dialog.
    void chooseAndPrint();
    void chooseAndExportPdf();
    // Past their dialogs: the summary on a chosen printer, and as a PDF file (false after its message when it
    // cannot be written).
    void printTo(QPrinter& printer);
    bool exportPdfTo(const QString& path);

private:
    QString title() const;

    MainWindow& m_window;
};

} // namespace qel::ui
