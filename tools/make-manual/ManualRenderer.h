#pragma once

#include "ManualContents.h"

#include <QString>
#include <QStringList>
#include <QTextDocument>

// Turns one Markdown file into a PDF: A4, 2 cm margins, page numbers in the footer, a table of contents after
// the introduction, headings kept on the page of their text, bookmarks for the chapters and sections.
// Images are resolved against the Markdown file's folder; a missing or unreadable image is left out
// and reported as a warning, never as an error.
class QIODevice;

class ManualRenderer
{
public:
    // Reads the Markdown file. False, with the reason in error(), when it cannot be read.
    bool load(const QString& markdownPath);

    // Writes the PDF atomically: on failure no file (and no partial file) is left at the path and the
    // previous file, if any, is kept. False, with the reason in error().
    bool writePdf(const QString& pdfPath);

    // One line per image that was left out.
    QStringList warnings() const { return m_warnings; }
    QString error() const { return m_error; }
    int imageCount() const { return m_images; }

private:
    void resolveImages(const QString& baseFolder);
    // Fixes the page breaks, then numbers the table of contents.
    void paginate();
    bool paint(QIODevice& output);

    QTextDocument m_document;
    ManualContents m_contents;
    QStringList m_warnings;
    QString m_error;
    int m_images = 0;
};
